#pragma once
// What the pages need from the outside world, gathered so tests can put in their own.

#include "lifetime.h"
#include "pictures.h"
#include "random.h"
#include "sound.h"
#include "timers.h"

namespace brambix {

struct Services {
  SoundPlayer& sound;
  PictureLoader& pictures;
  Timers& timers;
  Randomizer& random;
  Lifetime& lifetime;
};

}  // namespace brambix
