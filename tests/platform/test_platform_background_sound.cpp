// The sound thread: windows never wait for the device to open or for a file to be read, a
// synchronous sound still holds its caller to the end, and a newer sound supersedes a waiting one.

#include <QTest>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "background_sound.h"

using namespace brambix;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// A player whose every play takes `playTime`, recording what it played and on which thread.
struct SlowPlayer final : SoundPlayer {
  struct Log {
    std::mutex mutex;
    std::vector<std::string> played;
    std::thread::id thread;
    int started = 0;
  };
  SlowPlayer(Log& log, std::chrono::milliseconds playTime) : log_(log), playTime_(playTime) {}
  void Play(std::string_view file, SoundMode) override {
    {
      std::lock_guard lock(log_.mutex);
      ++log_.started;
    }
    std::this_thread::sleep_for(playTime_);
    std::lock_guard lock(log_.mutex);
    log_.played.emplace_back(file);
    log_.thread = std::this_thread::get_id();
  }
  void SetMuted(bool muted) override {
    std::lock_guard lock(log_.mutex);
    log_.played.push_back(muted ? "muted" : "unmuted");
  }
  Log& log_;
  std::chrono::milliseconds playTime_;
};

std::chrono::milliseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

}  // namespace

class BackgroundSoundTest : public QObject {
  Q_OBJECT
 private slots:
  void neitherOpeningNorAnAsynchronousSoundHoldsTheCaller() {
    SlowPlayer::Log log;
    const auto start = Clock::now();
    BackgroundSoundPlayer sound([&] {
      std::this_thread::sleep_for(150ms);  // a slow device
      return std::make_unique<SlowPlayer>(log, 100ms);
    });
    sound.Play("start.wav", SoundMode::async);
    QVERIFY(Since(start) < 50ms);
    sound.Play("level.wav", SoundMode::sync);  // waits for the device, then for the sound
    QVERIFY(Since(start) >= 250ms);
    std::lock_guard lock(log.mutex);
    QVERIFY(log.thread != std::this_thread::get_id());
    QVERIFY(!log.played.empty());
    QCOMPARE(log.played.back(), std::string("level.wav"));
  }

  void aNewerSoundSupersedesOneThatHasNotStarted() {
    SlowPlayer::Log log;
    BackgroundSoundPlayer sound([&] { return std::make_unique<SlowPlayer>(log, 300ms); });
    sound.Begin();
    sound.Play("star.wav", SoundMode::async);
    QTRY_VERIFY_WITH_TIMEOUT(([&] { std::lock_guard lock(log.mutex); return log.started == 1; })(), 5000);
    // star.wav is playing now: the next two wait, and each newer one replaces the one before.
    sound.Play("bam.wav", SoundMode::async);
    sound.Play("mb_touch.wav", SoundMode::async);
    sound.Play("eyesound.wav", SoundMode::sync);
    std::lock_guard lock(log.mutex);
    QCOMPARE(log.played, (std::vector<std::string>{"star.wav", "eyesound.wav"}));
  }

  void soundsAskedForBeforeBeginWaitForIt() {
    SlowPlayer::Log log;
    bool made = false;
    BackgroundSoundPlayer sound([&] {
      made = true;
      return std::make_unique<SlowPlayer>(log, 10ms);
    });
    sound.Play("start.wav", SoundMode::async);
    std::this_thread::sleep_for(100ms);
    {
      std::lock_guard lock(log.mutex);
      QVERIFY(log.played.empty());  // nothing is loaded before the first window is drawn
    }
    sound.Begin();
    QTRY_VERIFY_WITH_TIMEOUT(([&] { std::lock_guard lock(log.mutex); return !log.played.empty(); })(), 5000);
    QVERIFY(made);
    std::lock_guard lock(log.mutex);
    QCOMPARE(log.played, std::vector<std::string>{"start.wav"});
  }

  // --mute is set before the player exists: the player is muted before it plays the first
  // sound; a later change reaches it between sounds, in the order asked.
  void muteReachesThePlayerBeforeLaterSounds() {
    SlowPlayer::Log log;
    BackgroundSoundPlayer sound([&] { return std::make_unique<SlowPlayer>(log, 10ms); });
    sound.SetMuted(true);
    sound.Begin();
    sound.Play("level.wav", SoundMode::sync);
    sound.SetMuted(false);
    sound.Play("star.wav", SoundMode::sync);
    std::lock_guard lock(log.mutex);
    QCOMPARE(log.played, (std::vector<std::string>{"muted", "level.wav", "unmuted", "star.wav"}));
  }

  void withoutAPlayerNothingWaits() {
    BackgroundSoundPlayer sound([] { return std::unique_ptr<SoundPlayer>(); });
    const auto start = Clock::now();
    sound.Play("level.wav", SoundMode::sync);
    QVERIFY(Since(start) < 100ms);
  }
};

QTEST_GUILESS_MAIN(BackgroundSoundTest)
#include "test_platform_background_sound.moc"
