#pragma once
// The services of the game as it runs for real: Qt's timers on the steady clock, the time of day
// seeding the draw. The sound player and the pictures are the caller's, made before.

#include "pictures.h"
#include "random.h"
#include "services.h"
#include "timers.h"

namespace brambix {

class SystemServices {
 public:
  SystemServices(SoundPlayer& sound, PictureLoader& pictures, Lifetime& lifetime)
      : random_(SystemTimeOfDay(), source_), services_{sound, pictures, timers_, random_, lifetime} {}
  SystemServices(const SystemServices&) = delete;
  SystemServices& operator=(const SystemServices&) = delete;

  Services& Get() { return services_; }

 private:
  QtTimers timers_;
  MixingSource source_;
  Randomizer random_;
  Services services_;
};

}  // namespace brambix
