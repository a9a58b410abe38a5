#pragma once
// The timed pause: waits while it keeps handling window events, so clicks are handled nested
// inside it, and a pause inside a pause works.

#include <QObject>
#include <chrono>

#include "lifetime.h"

namespace brambix {

// Seconds on a clock that never jumps and never wraps at midnight.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual double Seconds() const = 0;
};

class SteadyClock final : public MonotonicClock {
 public:
  double Seconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

// Handles window events for up to `seconds`, sleeping while there are none.
class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void DispatchFor(double seconds) = 0;
};

// A nested event loop ended by a precise timer, or at once when the program is ending.
class QtEventPump final : public EventPump {
 public:
  explicit QtEventPump(Lifetime& lifetime) : lifetime_(lifetime) {}
  void DispatchFor(double seconds) override;

 private:
  Lifetime& lifetime_;
};

// While it lives, the player's clicks and keys are dropped before any window sees them, all but
// the quit key: they were meant for a screen that does not answer them now. (Qt counts a frame's
// close request among the player's input, so leaving input out of the event loop would leave
// the close out too.)
class DroppedInput final : public QObject {
 public:
  DroppedInput();
  ~DroppedInput() override;
  DroppedInput(const DroppedInput&) = delete;
  DroppedInput& operator=(const DroppedInput&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Handles the window events that came while the window thread was busy, such as a close
// request by a window's frame or the quit key, and drops the player's other input of that time.
void HandleEventsButInput();

enum class PauseEnd {
  atLeast,   // ends once d seconds have passed (splash and goodbye windows)
  moreThan,  // ends only once more than d seconds have passed (before the computer's pick)
};

class TimedPause {
 public:
  TimedPause(MonotonicClock& clock, EventPump& pump, Lifetime& lifetime)
      : clock_(clock), pump_(pump), lifetime_(lifetime) {}

  // Returns false when the program began to end during the pause: the caller then stops at
  // once and touches no window and plays no sound.
  [[nodiscard]] bool Wait(double seconds, PauseEnd end = PauseEnd::atLeast);

 private:
  MonotonicClock& clock_;
  EventPump& pump_;
  Lifetime& lifetime_;
};

}  // namespace brambix
