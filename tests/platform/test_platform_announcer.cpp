// What a page's announcements hand a screen reader, and when, on a clock of the test's own; and
// that a sighted player sees nothing of them.

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "announcer.h"
#include "fakes.h"
#include "heard.h"

using namespace brambix;
using testing::FakeTime;
using testing::HeardAnnouncements;

namespace {

// A page shown on its own, its announcements on `time`.
struct ShownPage {
  explicit ShownPage(FakeTime& time) : queue(Announcements::Of(page)) {
    queue.UseTimers(time);
    page.resize(100, 100);
    page.show();
  }
  QWidget page;
  Announcements& queue;
};

}  // namespace

class AnnouncerTest : public QObject {
  Q_OBJECT
 private slots:
  // A reader drops an announcement that comes too soon after the last one: each waits its turn,
  // a quarter of a second after the one before, in order, none lost.
  void spokenApartInOrderNoneLost() {
    FakeTime time;
    ShownPage shown(time);
    HeardAnnouncements heard;
    Announce(new QLabel(&shown.page), "Player 1 opens box 1: Star.");  // any control of the page
    QCOMPARE(heard.Take(), QStringList{"Player 1 opens box 1: Star."});  // the first at once
    time.Advance(0.125);
    shown.queue.Say("Player 2 opens box 2: Skull.");
    shown.queue.Say("Sound off");
    QCOMPARE(heard.Texts(), QStringList{});
    time.Advance(0.125);
    shown.queue.SpeakDue();
    QCOMPARE(heard.Take(), QStringList{"Player 2 opens box 2: Skull."});
    time.Advance(1);  // woken late: the next is due at once, and none after it
    shown.queue.SpeakDue();
    QCOMPARE(heard.Take(), QStringList{"Sound off"});
    time.Advance(0.25);
    shown.queue.Say("Sound on");  // after a quiet spell, at once
    QCOMPARE(heard.Take(), QStringList{"Sound on"});
  }

  // Texts told faster than they can be spoken are never more than a second behind: what would
  // wait longer goes with the last one waiting. The same text again, while it waits, once.
  void neverMoreThanASecondBehind() {
    FakeTime time;
    ShownPage shown(time);
    HeardAnnouncements heard;
    const double start = time.Seconds();
    for (int box = 1; box <= 9; ++box) shown.queue.Say(QString("Box %1.").arg(box));
    shown.queue.Say("Box 9.");
    QStringList spoken;
    while (time.Seconds() < start + 3) {
      spoken << heard.Take();
      time.Advance(0.05);
      shown.queue.SpeakDue();
    }
    QCOMPARE(spoken, (QStringList{"Box 1.", "Box 2.", "Box 3.", "Box 4.", "Box 5. Box 6. Box 7. Box 8. Box 9."}));
  }

  // A page not shown says nothing; what it had to say when it was left is dropped, and so is
  // what a new game has made stale. What it is to tell on the player's return comes once, after
  // the page and its focus have been heard.
  void aPageNotShownSaysNothingAndDropsWhatWaits() {
    FakeTime time;
    ShownPage shown(time);
    HeardAnnouncements heard;
    shown.queue.Say("Player 1 opens box 1: Star.");
    shown.queue.Say("Player 2 opens box 2: Skull.");
    shown.page.hide();
    shown.queue.Say("Sound off");
    shown.queue.SayOnReturn("CPU opened box 4: Star.");
    time.Advance(5);
    shown.queue.SpeakDue();
    QCOMPARE(heard.Take(), QStringList{"Player 1 opens box 1: Star."});

    shown.page.show();
    shown.queue.SpeakDue();
    QCOMPARE(heard.Texts(), QStringList{});
    time.Advance(0.25);
    shown.queue.SpeakDue();
    QCOMPARE(heard.Take(), QStringList{"CPU opened box 4: Star."});
    shown.page.hide();
    shown.page.show();
    time.Advance(5);
    shown.queue.SpeakDue();
    QCOMPARE(heard.Texts(), QStringList{});

    shown.queue.Say("Player 1 opens box 3: Eye.");
    shown.queue.Say("Player 2 opens box 5: POW.");
    shown.queue.Drop();
    time.Advance(5);
    shown.queue.SpeakDue();
    QCOMPARE(heard.Take(), QStringList{"Player 1 opens box 3: Eye."});
  }

  // The end of a game goes out at once, with everything that waits before it.
  void atOnceWithWhatWaits() {
    FakeTime time;
    ShownPage shown(time);
    HeardAnnouncements heard;
    shown.queue.Say("Player 1 opens box 1: Star.");
    shown.queue.Say("Player 2 opens box 2: Skull.");
    shown.queue.SayAtOnce("Player 1 Wins!");
    QCOMPARE(heard.Take(), (QStringList{"Player 1 opens box 1: Star.", "Player 2 opens box 2: Skull. Player 1 Wins!"}));
    time.Advance(5);
    shown.queue.SpeakDue();
    QCOMPARE(heard.Texts(), QStringList{});
  }

  // The real way to the screen reader: nothing is drawn, and clicks at the page's corner reach
  // the page.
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
    QVERIFY(window.childAt(0, 0) == nullptr);
  }
};

QTEST_MAIN(AnnouncerTest)
#include "test_platform_announcer.moc"
