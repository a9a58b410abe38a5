/*
 * Keeps the pending waits as a stack and one alarm for the latest. Begin pushes a wait and sets
 * the alarm; its ring ends waits from the latest down until one is not yet over, then sets the
 * alarm for that one.
 */
#include "wait_stack.h"

#include <algorithm>

namespace brambix {

WaitStack::WaitStack(Timers& timers, Lifetime& lifetime)
    : timers_(timers), lifetime_(lifetime), alarm_(timers.MakeAlarm([this] { EndWhatIsOver(); })) {
  QObject::connect(&lifetime_, &Lifetime::endingStarted, &guard_, [this] {
    alarm_->Cancel();
    waits_.clear();
  });
}

void WaitStack::Begin(double seconds, WaitEnd end, std::function<void()> done) {
  if (lifetime_.Ending()) return;
  waits_.push_back({timers_.Seconds(), seconds, end, std::move(done)});
  SetAlarm();
}

bool WaitStack::Over(const Wait& wait) const {
  const double elapsed = timers_.Seconds() - wait.start;
  return wait.end == WaitEnd::atLeast ? elapsed >= wait.seconds : elapsed > wait.seconds;
}

void WaitStack::EndWhatIsOver() {
  while (!waits_.empty() && !lifetime_.Ending() && Over(waits_.back())) {
    // Moved out and popped before it runs, because the callback may call Begin, which pushes onto
    // this same vector and can move its elements.
    const std::function<void()> done = std::move(waits_.back().done);
    waits_.pop_back();
    done();
  }
  SetAlarm();
}

void WaitStack::SetAlarm() {
  if (waits_.empty()) {
    alarm_->Cancel();
    return;
  }
  const Wait& latest = waits_.back();
  const double left = latest.start + latest.seconds - timers_.Seconds();
  // Rung early, or due exactly where more than its length is wanted: a millisecond more, the
  // timers' own step.
  alarm_->Set(std::max(left, 0.001));
}

}  // namespace brambix
