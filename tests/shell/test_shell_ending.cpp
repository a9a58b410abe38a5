// The way out: the goodbye window, the credits and "The End!", and a window closed by its frame,
// also in the middle of a game and inside the computer's pause.

#include <QtTest>

#include "closed_boxes.h"
#include "shell_fixture.h"

using namespace brambix;
using namespace brambix::testing;

class ShellEndingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fx = std::make_unique<ShellFixture>(); }
  void cleanup() { EndFixture(fx); }

  void goodbyeStaysTwoSecondsThenTheCredits() {
    QVERIFY(fx->Play({"start", "cmdexit"}));
    const std::size_t shownBefore = fx->shown.size();
    const double yesAt = fx->Elapsed();
    QStringList seen;
    for (double at : {0.1, 1.9}) {
      fx->fake.time.After(at, [this, &seen, at] { seen << QString("%1 s: %2").arg(at).arg(fx->Visible()); });
    }

    QVERIFY(fx->Play({"cmdyes"}));

    QCOMPARE(seen, QStringList({"0.1 s: frmleaving2", "1.9 s: frmleaving2"}));
    QCOMPARE(fx->ShownSince(shownBefore), QStringList({"frmleaving2", "frmcredits"}));
    QCOMPARE(fx->shown[shownBefore].at, yesAt);
    QCOMPARE_GE(fx->shown[shownBefore + 1].at - yesAt, 2.0);
    QCOMPARE_LT(fx->shown[shownBefore + 1].at - yesAt, 2.1);
    QCOMPARE(fx->Visible(), "frmcredits");
    QVERIFY(!fx->Ending());
  }

  void theEndEndsTheProgram_data() {
    QTest::addColumn<QStringList>("before");  // clicks from the menu before the way out
    QTest::newRow("straight from the menu") << QStringList{};
    QTest::newRow("after the help and a No")
        << QStringList{"cmdhelp", "cmdnexthelp", "cmdtomenu", "cmdexit", "cmdno"};
    QTest::newRow("two-player game unfinished")
        << QStringList{"cmd2P", "img2Pstar", "img2Pskull", "img2Psmile1", "cmdleave2P"};
    QTest::newRow("game versus the computer unfinished") << QStringList{"cmd1P", "img1Pgoomba1", "cmdleave1P"};
  }

  void theEndEndsTheProgram() {
    QFETCH(QStringList, before);
    QVERIFY(fx->Play(QStringList{"start"} + before + QStringList{"cmdexit", "cmdyes"}));
    QVERIFY(!fx->Ending());
    const QStringList state = fx->StateOfAll();
    const std::size_t shownBefore = fx->shown.size();

    QVERIFY(fx->Play({"cmdend"}));

    QVERIFY(fx->Ending());
    QCOMPARE(fx->Visible(), "frmcredits");
    QCOMPARE(fx->ShownSince(shownBefore), QStringList());
    QCOMPARE(fx->StateOfAll(), state);
  }

  // Ctrl+Q closes the window it is pressed in, just as its frame does.
  void closingAnyWindowByItsFrameEndsTheProgram_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("window");
    for (const QString how : {"close", "key Ctrl+Q"}) {
      const auto row = [&how](const char* window, const QString& steps) -> QTestData& {
        return QTest::newRow(qPrintable(QString("%1, %2").arg(window, how == "close" ? "frame" : how.mid(4))))
               << QString(steps).arg(how).split(',') << QString(window);
      };
      // The splash and goodbye windows are on screen only inside their pauses: they are closed there.
      row("Frmflash1", "at 1 %1,start");
      row("frmflash2", "at 3 %1,start");
      row("Frmmenu", "start,%1");
      row("Frm1P", "start,cmd1P,%1");
      row("Frm2P", "start,cmd2P,img2Pstar,%1");
      row("frmhelp", "start,cmdhelp,%1");
      row("frmhelp2", "start,cmdhelp,cmdnexthelp,%1");
      row("Frmleaving", "start,cmdexit,%1");
      row("frmleaving2", "start,cmdexit,at 1 %1,cmdyes");
      row("frmcredits", "start,cmdexit,cmdyes,%1");
    }
  }

  void closingAnyWindowByItsFrameEndsTheProgram() {
    QFETCH(QStringList, steps);
    QFETCH(QString, window);

    QVERIFY(fx->Play(steps));

    QVERIFY(fx->Ending());
    QVERIFY(fx->closed != nullptr);
    QCOMPARE(fx->closed->objectName(), window);
    // The window stays as it was, and nothing comes after it: a pause under way stops at once.
    QCOMPARE(fx->Find(window), fx->closed);
    QCOMPARE(fx->Visible(), window);
    QCOMPARE(fx->shown.back().window, window);
    QVERIFY(!fx->fake.time.Pending());
  }

  // A close that comes in the last moment of "level.wav" ends the game on the menu: the screen
  // chosen is never shown.
  void aCloseInTheSoundsLastMomentEndsTheGameOnTheMenu() {
    QVERIFY(fx->Play({"start"}));
    fx->fake.sound.onEnd = [this] { QCoreApplication::postEvent(&fx->game.Windows().Window(), new QCloseEvent); };

    QVERIFY(fx->Play({"cmd1P"}));

    QVERIFY(fx->Ending());
    QVERIFY(fx->closed != nullptr);
    QCOMPARE(fx->closed->objectName(), "Frmmenu");
    QCOMPARE(fx->Visible(), "Frmmenu");
    QCOMPARE(fx->Find("Frm1P"), nullptr);
  }

  void endingInsideTheComputersPauseStopsItsPick_data() {
    QTest::addColumn<QStringList>("during");  // steps scheduled inside the pause
    QTest::addColumn<QString>("window");      // the window closed by its frame, still on screen
    QTest::newRow("match screen closed") << QStringList{"at 0.5 close"} << "Frm1P";
    QTest::newRow("menu closed after Return to Menu") << QStringList{"at 0.2 cmdleave1P", "at 0.5 close"}
                                                      << "Frmmenu";
    // The goodbye page's pause runs while the computer's does: both stop.
    QTest::newRow("goodbye window closed on the way out")
        << QStringList{"at 0.1 cmdleave1P", "at 0.2 cmdexit", "at 0.3 cmdyes", "at 1.0 close"} << "frmleaving2";
  }

  void endingInsideTheComputersPauseStopsItsPick() {
    QFETCH(QStringList, during);
    QFETCH(QString, window);
    QVERIFY(fx->Play({"start", "cmd1P"}));
    MatchPage* versus = fx->Match("Frm1P");
    QVERIFY(versus != nullptr);
    const std::uint64_t draws = fx->fake.random.DrawCount();

    QVERIFY(fx->Play(during + QStringList{"img1Pstar"}));

    QVERIFY(fx->Ending());
    QCOMPARE(fx->Visible(), window);
    QCOMPARE(fx->shown.back().window, window);
    QCOMPARE(fx->Find("frmcredits"), nullptr);
    // The player's pick stands; the computer's answer never comes.
    QCOMPARE(ClosedBoxes(versus->GameBoard()), 9);
    QCOMPARE(fx->fake.random.DrawCount(), draws);
    QCOMPARE(versus->Label("lbluser1P")->text(), "CPU");
    QCOMPARE(versus->Label("lblCPscore")->text(), "0");
    QCOMPARE(fx->fake.pictures.loads, QStringList({"Star.bmp", "nblock.bmp"}));
    QCOMPARE(fx->HeardSince(0).last(), "star.wav async on Frm1P");
  }

  void theWayOutInsideTheComputersPause() {
    // Return to Menu, Exit and Yes inside the pause: the computer's answer comes at its second on
    // the hidden screen, while the goodbye page is up, and brings no page back.
    QVERIFY(fx->Play({"start", "cmd1P"}));
    MatchPage* versus = fx->Match("Frm1P");
    QVERIFY(versus != nullptr);
    const std::size_t shownBefore = fx->shown.size();

    QVERIFY(fx->Play({"at 0.1 cmdleave1P", "at 0.2 cmdexit", "at 0.3 cmdyes", "img1Pstar"}));

    QCOMPARE(fx->ShownSince(shownBefore), QStringList({"Frmmenu", "Frmleaving", "frmleaving2", "frmcredits"}));
    QCOMPARE(fx->Visible(), "frmcredits");
    QVERIFY(versus->isHidden());
    QCOMPARE(ClosedBoxes(versus->GameBoard()), 8);
    QCOMPARE(versus->Label("lbluser1P")->text(), "Player 1");

    QVERIFY(fx->Play({"cmdend"}));
    QVERIFY(fx->Ending());
    QCOMPARE(fx->Visible(), "frmcredits");
    QCOMPARE(fx->ShownSince(shownBefore).size(), 4);
  }

 private:
  std::unique_ptr<ShellFixture> fx;
};

QTEST_MAIN(ShellEndingTest)
#include "test_shell_ending.moc"
