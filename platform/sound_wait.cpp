#include "sound_wait.h"

namespace brambix {

using std::chrono::steady_clock;

bool BlockingSoundWait::WaitFor(std::chrono::nanoseconds limit, const std::function<bool()>& ended) {
  const auto deadline = steady_clock::now() + limit;
  std::unique_lock lock(mutex_);
  for (;;) {
    // The count is taken before `ended` is looked at, so a wake in between is not lost.
    const std::uint64_t wakes = wakes_;
    lock.unlock();
    if (ended()) return true;
    lock.lock();
    if (!woken_.wait_until(lock, deadline, [&] { return wakes_ != wakes; })) return false;
  }
}

void BlockingSoundWait::Wake() {
  {
    std::lock_guard lock(mutex_);
    ++wakes_;
  }
  woken_.notify_all();
}

}  // namespace brambix
