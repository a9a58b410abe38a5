#include "sound_wait.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include "pause.h"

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

WindowSoundWait::WindowSoundWait(Lifetime& lifetime)
    : lifetime_(lifetime), dispatcher_(QAbstractEventDispatcher::instance()) {}

bool WindowSoundWait::WaitFor(std::chrono::nanoseconds limit, const std::function<bool()>& ended) {
  const auto deadline = steady_clock::now() + limit;
  const DroppedInput dropped;
  // Wakes the loop at the limit; a wake from the sound thread ends it sooner.
  QTimer limitReached;
  limitReached.setSingleShot(true);
  limitReached.setTimerType(Qt::PreciseTimer);
  limitReached.start(std::chrono::ceil<std::chrono::milliseconds>(limit) + std::chrono::milliseconds(1));
  while (!ended() && !lifetime_.Ending()) {
    if (steady_clock::now() >= deadline) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

void WindowSoundWait::Wake() {
  // Thread-safe: a loop waiting for events returns, and one about to wait does not wait.
  if (dispatcher_ != nullptr) dispatcher_->wakeUp();
}

}  // namespace brambix
