// From the start of the program to the main menu: two splash windows, two pauses of two seconds.

#include <QtTest>

#include "shell_fixture.h"

using namespace brambix;
using namespace brambix::testing;

class ShellStartupTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fx = std::make_unique<ShellFixture>(); }
  void cleanup() { EndFixture(fx); }

  void reachesTheMenuAfterTwoPausesOfTwoSeconds() {
    // The pauses run inside Start(), so what is on screen meanwhile is looked at from inside them.
    QStringList seen;
    for (double at : {0.5, 1.9, 2.1, 3.9}) {
      fx->fake.time.After(at, [this, &seen, at] { seen << QString("%1 s: %2").arg(at).arg(fx->Visible()); });
    }
    QVERIFY(fx->Play({"start"}));

    QCOMPARE(seen, QStringList({"0.5 s: Frmflash1", "1.9 s: Frmflash1", "2.1 s: frmflash2", "3.9 s: frmflash2"}));
    QCOMPARE(fx->Visible(), "Frmmenu");
    QCOMPARE(fx->ShownSince(0), QStringList({"Frmflash1", "frmflash2", "Frmmenu"}));
    QCOMPARE(fx->shown[0].at, 0.0);
    QCOMPARE_GE(fx->shown[1].at, 2.0);
    QCOMPARE_GE(fx->shown[2].at - fx->shown[1].at, 2.0);
    QCOMPARE_GE(fx->shown[2].at, 4.0);
    QCOMPARE_LT(fx->shown[2].at, 4.1);
    // "start.wav" starts as the first window comes up and nothing cuts it short on the way.
    QCOMPARE(fx->HeardSince(0), QStringList({"start.wav async on Frmflash1"}));
    QCOMPARE(fx->heard[0].at, 0.0);
    QVERIFY(!fx->fake.time.Pending());
    QVERIFY(!fx->Ending());
  }

  void splashWindowsIgnoreClicks() {
    // Each splash window gets a click on every one of its controls and on itself.
    QStringList before, after;
    auto clickEverything = [this, &before, &after] {
      Page* window = fx->game.Windows().Window().CurrentPage();
      QVERIFY(window != nullptr);
      before << fx->State(window->objectName());
      for (QWidget* control : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        QTest::mouseClick(control, Qt::LeftButton);
      }
      QTest::mouseClick(window, Qt::LeftButton);
      after << fx->State(window->objectName()) << fx->Visible();
      before << window->objectName();
    };
    fx->fake.time.After(0.5, clickEverything);
    fx->fake.time.After(2.5, clickEverything);
    QVERIFY(fx->Play({"start"}));

    QCOMPARE(after, before);
    QCOMPARE(before.filter(QRegularExpression("^[Ff]rmflash[12]$")), QStringList({"Frmflash1", "frmflash2"}));
    QCOMPARE(fx->ShownSince(0), QStringList({"Frmflash1", "frmflash2", "Frmmenu"}));
    QCOMPARE_GE(fx->shown[2].at, 4.0);
    QCOMPARE(fx->HeardSince(0), QStringList({"start.wav async on Frmflash1"}));
    QCOMPARE(fx->Visible(), "Frmmenu");
  }

 private:
  std::unique_ptr<ShellFixture> fx;
};

QTEST_MAIN(ShellStartupTest)
#include "test_shell_startup.moc"
