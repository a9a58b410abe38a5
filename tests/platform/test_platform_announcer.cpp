// What the announcer hands a screen reader, and that a sighted player sees nothing of it.

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "announcer.h"
#include "heard.h"

using namespace brambix;
using testing::HeardAnnouncements;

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
