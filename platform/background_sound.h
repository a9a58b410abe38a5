#pragma once
// Sounds played from a thread of their own, so that neither opening the sound device at start
// nor reading and converting a file ever holds up a window.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "sound.h"

namespace brambix {

class BackgroundSoundPlayer final : public SoundPlayer {
 public:
  // `makePlayer` runs on the sound thread once Begin is called or a synchronous sound is asked
  // for; that thread then does every play.
  explicit BackgroundSoundPlayer(std::function<std::unique_ptr<SoundPlayer>()> makePlayer);
  ~BackgroundSoundPlayer() override;
  BackgroundSoundPlayer(const BackgroundSoundPlayer&) = delete;
  BackgroundSoundPlayer& operator=(const BackgroundSoundPlayer&) = delete;

  // Asynchronous: hands the sound over and returns. A sound handed over before the one before
  // it has started replaces it, as it would have cut it off. Synchronous: returns once the
  // sound has ended.
  void Play(std::string_view file, SoundMode mode) override;
  // Handed to the sound thread's player before any sound asked for later; kept until then if
  // that player is not made yet.
  void SetMuted(bool muted) override;

  // Lets the sound thread make its player and play what was asked for meanwhile. The game calls
  // it once its first window is drawn: loading libraries any sooner holds up the window
  // thread's own loading.
  void Begin();

 private:
  struct Request {
    std::string file;
    SoundMode mode;
    std::uint64_t number;
  };
  void Run(std::function<std::unique_ptr<SoundPlayer>()> makePlayer);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Request> next_;
  std::uint64_t requested_ = 0;
  std::uint64_t finished_ = 0;
  bool muted_ = false;
  bool begun_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace brambix
