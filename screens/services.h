#pragma once
// What the windows need from the outside world, gathered so tests can put in their own.

#include "pause.h"
#include "pictures.h"
#include "random.h"
#include "sound.h"

namespace brambix {

struct Services {
  SoundPlayer& sound;
  PictureLoader& pictures;
  TimedPause& pause;
  Randomizer& random;
  Lifetime& lifetime;
};

}  // namespace brambix
