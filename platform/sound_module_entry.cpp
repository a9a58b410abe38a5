// The entry point of the sound module.

#include "sdl_sound.h"

extern "C" __attribute__((visibility("default"))) brambix::SoundPlayer* BrambixMakeSoundPlayer() {
  return new brambix::SdlSoundPlayer();
}
