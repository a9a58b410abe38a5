// The window side of a synchronous sound: the window paints and hears a close request (the
// frame, the quit key) meanwhile and drops every other click and key; the wait ends when the
// sound does, when the program begins to end, or at its limit.

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <thread>

#include "lifetime.h"
#include "sound_wait.h"

using namespace brambix;
using namespace std::chrono_literals;

namespace {

// A window that counts its paints and the input that reaches it, and ends the program when it
// is closed, as the game's windows do.
class Window final : public QPushButton {
 public:
  explicit Window(Lifetime& lifetime) : QPushButton("Play"), lifetime_(lifetime) {}
  int paints = 0;
  int clicks = 0;
  int keys = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    QPushButton::paintEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    ++clicks;
    QPushButton::mousePressEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    ++keys;
    if (event->matches(QKeySequence::Quit)) close();
    QPushButton::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    lifetime_.EndProgram();
    QPushButton::closeEvent(event);
  }

 private:
  Lifetime& lifetime_;
};

}  // namespace

class SoundWaitTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    lifetime_ = std::make_unique<Lifetime>();
    window_ = std::make_unique<Window>(*lifetime_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  // The sound ends on its own thread: the wait ends with it, having painted and dropped input.
  void endsWithTheSoundPaintingAndDroppingInput() {
    WindowSoundWait wait(*lifetime_);
    std::atomic<bool> ended = false;
    const int paintsBefore = window_->paints;
    QTimer::singleShot(0, window_.get(), [&] {
      window_->update();
      QTest::mouseClick(window_.get(), Qt::LeftButton);
      QTest::keyClick(window_.get(), Qt::Key_Space);
      QTest::keyClick(window_.get(), Qt::Key_M);
    });
    std::jthread sound;
    QTimer::singleShot(50, window_.get(), [&] {
      sound = std::jthread([&] {
        ended = true;
        wait.Wake();
      });
    });
    QVERIFY(wait.WaitFor(10s, [&] { return ended.load(); }));
    QVERIFY(window_->paints > paintsBefore);
    QCOMPARE(window_->clicks, 0);
    QCOMPARE(window_->keys, 0);
  }

  // The quit key and a close by the frame end the game at once, the sound still playing.
  void aCloseRequestEndsTheWaitAtOnce_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("the quit key") << true;
    QTest::newRow("the frame") << false;
  }
  void aCloseRequestEndsTheWaitAtOnce() {
    QFETCH(bool, byKey);
    // The quit key is the desktop's: Ctrl+Q on every Linux desktop, none on a bare platform.
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (byKey && quitKeys.isEmpty()) QSKIP("this platform binds no quit key");
    WindowSoundWait wait(*lifetime_);
    QTimer::singleShot(20, window_.get(), [&] {
      if (byKey) {
        const QKeyCombination quit = quitKeys.front()[0];
        QTest::keyClick(window_.get(), quit.key(), quit.keyboardModifiers());
      } else {
        QCloseEvent close;
        QCoreApplication::sendEvent(window_.get(), &close);
      }
    });
    QElapsedTimer timer;
    timer.start();
    QVERIFY(wait.WaitFor(10s, [] { return false; }));
    QVERIFY(timer.elapsed() < 5000);
    QVERIFY(lifetime_->Ending());
  }

  // An output that never answers: the wait ends at its limit, saying so.
  void anUnansweredSoundEndsAtTheLimit() {
    WindowSoundWait wait(*lifetime_);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!wait.WaitFor(30ms, [] { return false; }));
    QVERIFY(timer.elapsed() >= 30);
  }

 private:
  std::unique_ptr<Lifetime> lifetime_;
  std::unique_ptr<Window> window_;
};

QTEST_MAIN(SoundWaitTest)
#include "test_platform_sound_wait.moc"
