#pragma once
// The services of the game as it runs for real: the steady clock, the event loop, the time of day
// seeding the draw. The sound player and the pictures are the caller's, made before.

#include "pause.h"
#include "pictures.h"
#include "random.h"
#include "services.h"

namespace brambix {

class SystemServices {
 public:
  SystemServices(SoundPlayer& sound, PictureLoader& pictures, Lifetime& lifetime)
      : pump_(lifetime),
        pause_(clock_, pump_, lifetime),
        random_(SystemTimeOfDay(), source_),
        services_{sound, pictures, pause_, random_, lifetime} {}
  SystemServices(const SystemServices&) = delete;
  SystemServices& operator=(const SystemServices&) = delete;

  Services& Get() { return services_; }

 private:
  SteadyClock clock_;
  QtEventPump pump_;
  TimedPause pause_;
  MixingSource source_;
  Randomizer random_;
  Services services_;
};

}  // namespace brambix
