// The sound thread: windows never wait for the device to open or for a file to be read, a
// sound played to its end is heard of at its end but never past its length and a margin, an
// output that does not answer is given up and not waited for at the end, and a newer sound
// supersedes a waiting one.

#include <QFile>
#include <QTemporaryDir>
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

// A player held inside the output until the test lets it go.
struct HeldPlayer final : SoundPlayer {
  struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    int entered = 0;
    std::vector<std::string> played;
    bool Entered(int count) {
      std::lock_guard lock(mutex);
      return entered == count;
    }
  };
  explicit HeldPlayer(Gate& gate) : gate_(gate) {}
  void Play(std::string_view file, SoundMode) override {
    std::unique_lock lock(gate_.mutex);
    ++gate_.entered;
    gate_.opened.wait(lock, [&] { return gate_.open; });
    gate_.played.emplace_back(file);
  }
  void SetMuted(bool) override {}
  Gate& gate_;
};

// Sounds long enough that a slow player on a loaded machine is never taken for a stalled output.
std::chrono::nanoseconds Patient(std::string_view) { return 5s; }

std::chrono::milliseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// Plays `file` to its end and lets the event loop run until its end is heard.
bool PlayedToEnd(BackgroundSoundPlayer& sound, std::string_view file) {
  bool ended = false;
  sound.PlayToEnd(file, [&] { ended = true; });
  return QTest::qWaitFor([&] { return ended; }, 10000);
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
    }, Patient);
    sound.Play("start.wav", SoundMode::async);
    QVERIFY(Since(start) < 50ms);
    QVERIFY(PlayedToEnd(sound, "level.wav"));  // waits for the device, then for the sound
    QVERIFY(Since(start) >= 250ms);
    std::lock_guard lock(log.mutex);
    QVERIFY(log.thread != std::this_thread::get_id());
    QVERIFY(!log.played.empty());
    QCOMPARE(log.played.back(), std::string("level.wav"));
  }

  void aNewerSoundSupersedesOneThatHasNotStarted() {
    SlowPlayer::Log log;
    BackgroundSoundPlayer sound([&] { return std::make_unique<SlowPlayer>(log, 300ms); }, Patient);
    sound.Begin();
    sound.Play("star.wav", SoundMode::async);
    QTRY_VERIFY_WITH_TIMEOUT(([&] { std::lock_guard lock(log.mutex); return log.started == 1; })(), 5000);
    // star.wav is playing now: the next two wait, and each newer one replaces the one before.
    sound.Play("bam.wav", SoundMode::async);
    sound.Play("mb_touch.wav", SoundMode::async);
    QVERIFY(PlayedToEnd(sound, "eyesound.wav"));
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
    BackgroundSoundPlayer sound([&] { return std::make_unique<SlowPlayer>(log, 10ms); }, Patient);
    sound.SetMuted(true);
    sound.Begin();
    QVERIFY(PlayedToEnd(sound, "level.wav"));
    sound.SetMuted(false);
    QVERIFY(PlayedToEnd(sound, "star.wav"));
    std::lock_guard lock(log.mutex);
    QCOMPARE(log.played, (std::vector<std::string>{"muted", "level.wav", "unmuted", "star.wav"}));
  }

  // An output that does not answer: the synchronous sound is given up at its length and the
  // margin, every later sound is silence of its length while the output holds the thread, and
  // sounds are heard again once it lets go.
  void anOutputThatDoesNotAnswerIsGivenUp() {
    HeldPlayer::Gate gate;
    BackgroundSoundPlayer sound([&] { return std::make_unique<HeldPlayer>(gate); },
                                [](std::string_view file) { return file == "level.wav" ? 300ms : 100ms; });
    sound.Begin();
    sound.Play("start.wav", SoundMode::async);
    QTRY_VERIFY_WITH_TIMEOUT(gate.Entered(1), 5000);
    auto start = Clock::now();
    QVERIFY(PlayedToEnd(sound, "level.wav"));
    QVERIFY(Since(start) >= 300ms + BackgroundSoundPlayer::kAnswerMargin);
    sound.Play("star.wav", SoundMode::async);
    start = Clock::now();
    QVERIFY(PlayedToEnd(sound, "level.wav"));
    const auto silent = Since(start);
    QVERIFY2(silent >= 300ms && silent < 300ms + BackgroundSoundPlayer::kAnswerMargin,
             qPrintable(QString::number(silent.count())));
    {
      std::lock_guard lock(gate.mutex);
      gate.open = true;
    }
    gate.opened.notify_all();
    // Asked for until the thread is free again: until then each is dropped.
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                               sound.Play("bam.wav", SoundMode::async);
                               std::lock_guard lock(gate.mutex);
                               return gate.played.size() >= 2;
                             })(),
                             5000);
    std::lock_guard lock(gate.mutex);
    // Neither the given-up sound nor those of the silent time are heard late.
    QCOMPARE(gate.played[0], std::string("start.wav"));
    QCOMPARE(gate.played[1], std::string("bam.wav"));
  }

  // Ending the game does not wait for a thread the output holds.
  void stoppingDoesNotWaitForAHeldThread() {
    HeldPlayer::Gate gate;
    BackgroundSoundPlayer sound([&] { return std::make_unique<HeldPlayer>(gate); });
    sound.Begin();
    sound.Play("start.wav", SoundMode::async);
    QTRY_VERIFY_WITH_TIMEOUT(gate.Entered(1), 5000);
    QVERIFY(!sound.StopWithin(20ms));
    {
      std::lock_guard lock(gate.mutex);
      gate.open = true;
    }
    gate.opened.notify_all();
    QVERIFY(sound.StopWithin(5000ms));
  }

  void synchronousSoundsWaitForTheirLengthCutAtTheLimit_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("milliseconds");
    const auto wav = [](quint32 dataBytes, quint32 bytesPerSecond) {
      QByteArray bytes = "RIFF" + QByteArray(4, '\0') + "WAVEfmt " + QByteArray("\x10\0\0\0\1\0\1\0", 8) +
                         QByteArray("\x44\xac\0\0", 4);
      for (quint32 value : {bytesPerSecond}) bytes += QByteArray(reinterpret_cast<const char*>(&value), 4);
      bytes += QByteArray("\2\0\x10\0", 4) + "data";
      bytes += QByteArray(reinterpret_cast<const char*>(&dataBytes), 4);
      return bytes + QByteArray(static_cast<qsizetype>(std::min<quint32>(dataBytes, 88200)), '\0');
    };
    QTest::newRow("half a second") << wav(44100, 88200) << qint64{500};
    QTest::newRow("ten seconds, cut") << wav(88200, 8820) << qint64{5000};
    QTest::newRow("streamed, to the end of the file") << wav(0xffffffffu, 88200) << qint64{1000};
    QTest::newRow("no length in the header") << wav(44100, 0) << qint64{150};
    QTest::newRow("not a sound") << QByteArray("nothing of the kind") << qint64{150};
  }
  void synchronousSoundsWaitForTheirLengthCutAtTheLimit() {
    QFETCH(QByteArray, file);
    QFETCH(qint64, milliseconds);
    QTemporaryDir dir;
    QFile out(dir.filePath("level.wav"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    const std::string path = QFile::encodeName(out.fileName()).toStdString();
    QCOMPARE(std::chrono::duration_cast<std::chrono::milliseconds>(SynchronousSoundLength(path)).count(), milliseconds);
  }

  void withoutAPlayerNothingWaits() {
    BackgroundSoundPlayer sound([] { return std::unique_ptr<SoundPlayer>(); });
    const auto start = Clock::now();
    QVERIFY(PlayedToEnd(sound, "level.wav"));
    QVERIFY(Since(start) < 100ms);
  }
};

QTEST_GUILESS_MAIN(BackgroundSoundTest)
#include "test_platform_background_sound.moc"
