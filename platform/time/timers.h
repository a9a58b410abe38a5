#pragma once
// Wake-ups delivered by the program's one event loop, and the clock they are measured on. The
// game runs on Qt's timers and the steady clock; tests put in a clock that moves when they say.

#include <QTimer>
#include <functional>
#include <memory>

#include "clock.h"

namespace brambix {

// Rings once, a given time after it is set, from the event loop. A timer may ring a little
// early by the clock: whoever waits looks at the clock and sets it again.
class Alarm {
 public:
  virtual ~Alarm() = default;
  // Replaces the time set before, if any.
  virtual void Set(double seconds) = 0;
  virtual void Cancel() = 0;
};

class Timers : public MonotonicClock {
 public:
  // The alarm goes with its owner, and with it the ring.
  virtual std::unique_ptr<Alarm> MakeAlarm(std::function<void()> ring) = 0;
};

class QtTimers final : public Timers {
 public:
  double Seconds() const override { return clock_.Seconds(); }
  std::unique_ptr<Alarm> MakeAlarm(std::function<void()> ring) override;

 private:
  SteadyClock clock_;
};

}  // namespace brambix
