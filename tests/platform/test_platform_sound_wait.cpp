// The window side of a sound played to its end: the window thread is never held up, it hears
// of the end from its event loop, or at the limit when the output does not answer; meanwhile
// the player's input is dropped but for the quit key.

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "background_sound.h"
#include "dropped_input.h"

using namespace brambix;
using namespace std::chrono_literals;

namespace {

// A window that counts the input that reaches it.
class Window final : public QPushButton {
 public:
  Window() : QPushButton("Play") {}
  int clicks = 0;
  int keys = 0;
  int quitKeys = 0;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    ++clicks;
    QPushButton::mousePressEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    ++keys;
    if (event->matches(QKeySequence::Quit)) ++quitKeys;
    QPushButton::keyPressEvent(event);
  }
};

// A player whose every sound takes `playTime` on the sound thread, or, `held`, never ends.
struct TimedPlayer final : SoundPlayer {
  explicit TimedPlayer(std::chrono::milliseconds playTime, bool held = false) : playTime_(playTime), held_(held) {}
  void Play(std::string_view, SoundMode) override {
    if (!held_) {
      std::this_thread::sleep_for(playTime_);
      return;
    }
    std::unique_lock lock(mutex_);
    released_.wait(lock, [&] { return release_; });
  }
  void SetMuted(bool) override {}
  void Release() {
    {
      std::lock_guard lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
  }
  std::chrono::milliseconds playTime_;
  bool held_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
};

std::chrono::nanoseconds Short(std::string_view) { return 30ms; }

}  // namespace

class SoundWaitTest : public QObject {
  Q_OBJECT
 private slots:
  // The sound ends on its own thread; the window thread went on meanwhile and hears of the end
  // from its event loop.
  void theEndIsHeardFromTheEventLoop() {
    TimedPlayer* player = nullptr;
    BackgroundSoundPlayer sound(
        [&]() -> std::unique_ptr<SoundPlayer> {
          auto made = std::make_unique<TimedPlayer>(100ms);
          player = made.get();
          return made;
        },
        [](std::string_view) -> std::chrono::nanoseconds { return 5s; });
    QElapsedTimer elapsed;
    elapsed.start();
    bool ended = false;
    std::thread::id endedOn;
    sound.PlayToEnd("level.wav", [&] {
      ended = true;
      endedOn = std::this_thread::get_id();
    });
    QVERIFY2(elapsed.elapsed() < 50, qPrintable(QString::number(elapsed.elapsed())));  // not held up
    QVERIFY(!ended);
    bool timerRan = false;
    QTimer::singleShot(10, [&] { timerRan = true; });
    QTRY_VERIFY_WITH_TIMEOUT(ended, 5000);
    QVERIFY(timerRan);
    QCOMPARE_GE(elapsed.elapsed(), 100);
    QCOMPARE(endedOn, std::this_thread::get_id());
    QVERIFY(player != nullptr);
  }

  // An output that never answers: the end comes at the sound's length and the margin.
  void anUnansweredSoundEndsAtItsLimit() {
    TimedPlayer* player = nullptr;
    BackgroundSoundPlayer sound(
        [&]() -> std::unique_ptr<SoundPlayer> {
          auto made = std::make_unique<TimedPlayer>(0ms, true);
          player = made.get();
          return made;
        },
        Short);
    QElapsedTimer elapsed;
    elapsed.start();
    int ended = 0;
    sound.PlayToEnd("level.wav", [&] { ++ended; });
    QTRY_COMPARE_WITH_TIMEOUT(ended, 1, 5000);
    QCOMPARE_GE(elapsed.elapsed(), 30 + BackgroundSoundPlayer::kAnswerMargin.count());
    // Still held: the next is silence of its own length.
    elapsed.restart();
    sound.PlayToEnd("level.wav", [&] { ++ended; });
    QTRY_COMPARE_WITH_TIMEOUT(ended, 2, 5000);
    QCOMPARE_GE(elapsed.elapsed(), 30);
    QCOMPARE_LT(elapsed.elapsed(), BackgroundSoundPlayer::kAnswerMargin.count());
    QTest::qWait(50);
    QCOMPARE(ended, 2);  // each end told once
    player->Release();
    QVERIFY(sound.StopWithin(2s));
  }

  // While it lives the player's clicks and keys are dropped, but for the quit key.
  void inputIsDroppedButTheQuitKey() {
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const DroppedInput dropped;
    QTest::mouseClick(&window, Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_Space);
    QTest::keyClick(&window, Qt::Key_M);
    QCOMPARE(window.clicks, 0);
    QCOMPARE(window.keys, 0);
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty()) QSKIP("this platform binds no quit key");
    const QKeyCombination quit = quitKeys.front()[0];
    QTest::keyClick(&window, quit.key(), quit.keyboardModifiers());
    QCOMPARE(window.quitKeys, 1);
  }
};

QTEST_MAIN(SoundWaitTest)
#include "test_platform_sound_wait.moc"
