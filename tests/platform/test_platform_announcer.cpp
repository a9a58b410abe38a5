// What the announcer hands a screen reader, and that a sighted player sees nothing of it.

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "announcer.h"
#include "heard.h"

using namespace brambix;
using testing::HeardAnnouncements;

namespace {

class StepClock final : public MonotonicClock {
 public:
  double Seconds() const override { return now; }
  double now = 100;
};

// What an `AnnouncementSpacing` 0.25 s apart speaks, and when on `clock`.
struct Spoken {
  explicit Spoken(const StepClock& clock)
      : spacing(clock, 0.25, [this, &clock](QWidget*, const QString& text) { texts.append({text, clock.now}); }) {}
  QList<std::pair<QString, double>> texts;
  AnnouncementSpacing spacing;
};

}  // namespace

class AnnouncerTest : public QObject {
  Q_OBJECT
 private slots:
  void toldOnceInOrderAtTheNextTurn() {
    QWidget window;
    window.resize(100, 100);
    auto* label = new QLabel(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HeardAnnouncements heard;
    Announce(label, "Player 1 opens box 3: Star.");
    Announce(&window, "Player 1 5, CPU 0.");
    QVERIFY(heard.Texts().isEmpty());
    QTRY_COMPARE(heard.Texts(), QStringList{"Player 1 opens box 3: Star. Player 1 5, CPU 0."});
    heard.Take();
    Announce(&window, "Sound off");
    QTRY_COMPARE(heard.Texts(), QStringList{"Sound off"});
    heard.Take();
    // The same text again is told again.
    Announce(&window, "Sound off");
    QTRY_COMPARE(heard.Texts(), QStringList{"Sound off"});
    heard.Take();
  }

  void aHiddenWindowTellsNothingAndNothingStale() {
    QWidget window;
    window.resize(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HeardAnnouncements heard;
    Announce(&window, "Sound on");
    QTRY_COMPARE(heard.Texts(), QStringList{"Sound on"});
    heard.Take();
    window.hide();
    Announce(&window, "Sound off");
    QTest::qWait(20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    QCOMPARE(heard.Texts(), QStringList{});
  }

  // A reader drops an announcement that comes too soon after the last one: each waits its turn.
  void spokenApartInOrderNoneLost() {
    QWidget window;
    window.show();
    StepClock clock;
    Spoken spoken(clock);
    spoken.spacing.Add(&window, "Player 1 opens box 1: Star.");
    QVERIFY(!spoken.spacing.SpeakDue());  // the first at once
    clock.now += 0.125;
    spoken.spacing.Add(&window, "Player 2 opens box 2: Skull.");
    spoken.spacing.Add(&window, "Sound off");
    QCOMPARE(spoken.spacing.SpeakDue().value_or(-1), 0.125);
    QCOMPARE(spoken.texts.size(), 1);
    clock.now += 0.125;
    QCOMPARE(spoken.spacing.SpeakDue().value_or(-1), 0.25);
    clock.now += 1;  // woken late: the next is due at once, and none after it
    QVERIFY(!spoken.spacing.SpeakDue());
    clock.now += 0.25;
    spoken.spacing.Add(&window, "Sound on");  // after a quiet spell, at once
    QVERIFY(!spoken.spacing.SpeakDue());
    const QList<std::pair<QString, double>> expected{{"Player 1 opens box 1: Star.", 100},
                                                     {"Player 2 opens box 2: Skull.", 100.25},
                                                     {"Sound off", 101.25},
                                                     {"Sound on", 101.5}};
    QCOMPARE(spoken.texts, expected);
  }

  void aWindowGoneOrHiddenMeanwhileTellsNothingAndHoldsNoOneUp() {
    QWidget window;
    window.show();
    auto* closed = new QWidget;
    closed->show();
    QWidget hidden;
    hidden.show();
    StepClock clock;
    Spoken spoken(clock);
    spoken.spacing.Add(&window, "Player 1 opens box 1: Star.");
    spoken.spacing.Add(closed, "Player 2 opens box 2: Skull.");
    spoken.spacing.Add(&hidden, "Sound off");
    spoken.spacing.Add(&window, "Player 1 Wins!");
    QCOMPARE(spoken.spacing.SpeakDue().value_or(-1), 0.25);
    delete closed;
    hidden.hide();
    clock.now += 0.25;
    QVERIFY(!spoken.spacing.SpeakDue());
    const QList<std::pair<QString, double>> expected{{"Player 1 opens box 1: Star.", 100}, {"Player 1 Wins!", 100.25}};
    QCOMPARE(spoken.texts, expected);
  }

  // The real way to the screen reader.
  void nothingToSee() {
    QWidget window;
    window.resize(100, 100);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage before = window.grab().toImage();
    Announce(&window, "Player 1 Wins!");
    QTest::qWait(20);
    QCOMPARE(window.grab().toImage(), before);
    QWidget* corner = window.childAt(0, 0);
    QVERIFY(corner == nullptr);  // clicks at the corner reach the window itself
  }
};

QTEST_MAIN(AnnouncerTest)
#include "test_platform_announcer.moc"
