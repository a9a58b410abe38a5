#pragma once
// Sounds played from a thread of their own, so that neither opening the sound device at start
// nor reading and converting a file ever holds up a window, and a sound output that stops
// answering (a hung sound server, a stalled device) never holds it up for longer than the sound.

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "sound.h"

namespace brambix {

// How long a sound file lasts by its header, cut at the longest synchronous sound; the default
// tone's length for a file that says none.
std::chrono::nanoseconds SynchronousSoundLength(std::string_view file);

class BackgroundSoundPlayer final : public SoundPlayer {
 public:
  // Beyond a synchronous sound's own length, how long its caller waits for the output to play it.
  static constexpr std::chrono::milliseconds kAnswerMargin{500};
  // How long loading the sound module and opening the device may take before the output is
  // taken to be one that does not answer.
  static constexpr std::chrono::seconds kOpeningAllowance{5};

  using MakePlayer = std::function<std::unique_ptr<SoundPlayer>()>;
  using SoundLength = std::function<std::chrono::nanoseconds(std::string_view file)>;

  // `makePlayer` runs on the sound thread once Begin is called or a sound is played to its end;
  // that thread then does every play. A sound played to its end is waited for `lengthOf` it plus
  // the margin at most.
  explicit BackgroundSoundPlayer(MakePlayer makePlayer, SoundLength lengthOf = SynchronousSoundLength);
  // Stops the sound thread and waits for it.
  ~BackgroundSoundPlayer() override;
  BackgroundSoundPlayer(const BackgroundSoundPlayer&) = delete;
  BackgroundSoundPlayer& operator=(const BackgroundSoundPlayer&) = delete;

  // Hands the sound over and returns: the window thread never waits. A sound handed over before
  // the one before it has started replaces it, as it would have cut it off. A synchronous one is
  // played to its end as PlayToEnd plays it, with nothing to run then.
  void Play(std::string_view file, SoundMode mode) override;
  // On the window thread: hands the sound over and returns; `ended` runs from the thread's event
  // loop once the sound has ended, or once the output has had its length and the margin to play
  // it: the sound is then given up, and while the sound thread stays held inside the output every
  // later sound is silence of its own length (standard error hears why once). A sound played to
  // its end meanwhile cuts it off: `ended` runs then. With no sound thread, the sound is silence
  // of its own length.
  void PlayToEnd(std::string_view file, std::function<void()> ended) override;
  // Handed to the sound thread's player before any sound asked for later; kept until then if
  // that player is not made yet.
  void SetMuted(bool muted) override;

  // Lets the sound thread make its player and play what was asked for meanwhile. The game calls
  // it once its first window is drawn: loading libraries any sooner holds up the window
  // thread's own loading.
  void Begin();

  // Asks the sound thread to end, and waits for it up to `grace`. False when it is still inside
  // the player (said on standard error where the output holds it): the program then ends
  // without destroying this player.
  [[nodiscard]] bool StopWithin(std::chrono::milliseconds grace);

 private:
  struct Request {
    std::string file;
    SoundMode mode;
    std::uint64_t number;
    std::chrono::nanoseconds length;  // of a synchronous sound; its player returns at the end
  };
  void Run(MakePlayer makePlayer);
  // Hands a sound to the sound thread: its number, or nothing when it is to be silence.
  std::optional<std::uint64_t> HandOver(std::string_view file, SoundMode mode, std::chrono::nanoseconds length);
  // Under the lock: the output did not play a synchronous sound in its time.
  void GiveUp(std::uint64_t number);
  // Under the lock: the sound thread has been inside the player for longer than the call allows.
  bool HeldTooLong() const;
  void TellOnce();
  // On the window thread: `ended` runs once sound `number` or a later one has been played, or
  // when `limit` has passed.
  void Await(std::uint64_t number, std::chrono::nanoseconds limit, std::function<void()> ended);
  void Heard(std::uint64_t number);
  void LimitReached();
  void EndAwaited();

  SoundLength lengthOf_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Request> next_;
  std::uint64_t requested_ = 0;
  std::uint64_t finished_ = 0;
  bool muted_ = false;
  bool begun_ = false;
  bool stopping_ = false;
  bool busy_ = false;       // the sound thread is inside the player (or making it)
  std::chrono::steady_clock::time_point busySince_{};
  std::chrono::nanoseconds busyAllowance_{};  // how long that call may take
  bool unanswered_ = false; // a synchronous sound was given up while the thread was busy
  bool told_ = false;       // standard error has heard why there is no sound
  bool ended_ = false;      // the sound thread has returned
  // The window thread's side: the sound played to its end that it waits for, and its limit.
  static constexpr std::uint64_t kSilence = UINT64_MAX;  // no sound played: only the limit ends it
  QObject windowSide_;
  QTimer limit_;
  std::uint64_t awaited_ = 0;  // 0 when nothing is awaited
  std::function<void()> onEnd_;
  std::thread thread_;
};

}  // namespace brambix
