#pragma once
// How the caller of a synchronous sound passes its time: a window keeps painting and hears a
// close request meanwhile, and never waits past a limit, whatever the sound output does.

#include <QObject>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

#include "lifetime.h"

class QAbstractEventDispatcher;

namespace brambix {

class SoundWait {
 public:
  virtual ~SoundWait() = default;
  // Returns once `ended()` holds or the program is ending (true), or once `limit` has passed
  // first (false). `ended` is looked at again each time Wake is called.
  virtual bool WaitFor(std::chrono::nanoseconds limit, const std::function<bool()>& ended) = 0;
  // From any thread: what `ended` looks at may have changed.
  virtual void Wake() = 0;
};

// Holds the calling thread, handling nothing; for a caller without windows.
class BlockingSoundWait final : public SoundWait {
 public:
  bool WaitFor(std::chrono::nanoseconds limit, const std::function<bool()>& ended) override;
  void Wake() override;

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
  std::uint64_t wakes_ = 0;
};

// Handles the window thread's events meanwhile, so that the window paints and a close request
// (the frame, the quit key, a signal) ends the game at once; the player's other clicks and keys
// of that time are dropped, as the screen they were meant for does not answer them.
class WindowSoundWait final : public SoundWait {
 public:
  // On the window thread, once the application exists.
  explicit WindowSoundWait(Lifetime& lifetime);
  bool WaitFor(std::chrono::nanoseconds limit, const std::function<bool()>& ended) override;
  void Wake() override;

 private:
  Lifetime& lifetime_;
  QAbstractEventDispatcher* dispatcher_;
};

}  // namespace brambix
