#pragma once
// How a caller without windows waits for a synchronous sound: never past a limit, whatever the
// sound output does. (A window thread never waits: it hears of the sound's end from its event
// loop, see BackgroundSoundPlayer::PlayToEnd.)

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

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

}  // namespace brambix
