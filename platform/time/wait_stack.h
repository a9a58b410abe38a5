#pragma once
// Timed waits on the program's one event loop that end in the reverse order of their start, as
// the game's pauses always have: a wait begun while another runs ends first, and the one below
// it ends right after, once its own time has passed too. Nothing waits inside anything else.

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "lifetime.h"
#include "timers.h"

namespace brambix {

enum class WaitEnd {
  atLeast,   // ends once its length has passed (splash and goodbye pages)
  moreThan,  // ends only once more than its length has passed (before the computer's pick)
};

class WaitStack {
 public:
  // Once the program begins to end, every wait is dropped and none ends.
  WaitStack(Timers& timers, Lifetime& lifetime);
  WaitStack(const WaitStack&) = delete;
  WaitStack& operator=(const WaitStack&) = delete;

  // `done` runs from the event loop once the wait has lasted `seconds` on the clock and every
  // wait begun after it has ended. It may begin a wait of its own.
  void Begin(double seconds, WaitEnd end, std::function<void()> done);
  bool Waiting() const { return !waits_.empty(); }

 private:
  struct Wait {
    double start;
    double seconds;
    WaitEnd end;
    std::function<void()> done;
  };
  bool Over(const Wait& wait) const;
  void EndWhatIsOver();
  void SetAlarm();

  Timers& timers_;
  Lifetime& lifetime_;
  std::vector<Wait> waits_;  // the latest begun last
  std::unique_ptr<Alarm> alarm_;
  QObject guard_;  // ends the connection to the lifetime with the stack
};

}  // namespace brambix
