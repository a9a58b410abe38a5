// The entry point of the SDL module for the pads.

#include "sdl_gamepads.h"

extern "C" __attribute__((visibility("default"))) brambix::GamepadReader* BrambixMakeGamepadReader(
    const brambix::PadRepeat& repeat) {
  return new brambix::SdlGamepadReader(repeat);
}
