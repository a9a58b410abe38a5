// The entry point of the sound module.

#include "sdl_sound.h"

extern "C" __attribute__((visibility("default"))) brambix::SoundPlayer* BrambixMakeSoundPlayer(
    brambix::SoundNoticeSink tell) {
  // Through the system's sound device; silent when there is none.
  return new brambix::SdlSoundPlayer(brambix::SdlAudioOutput::Open(tell), tell);
}
