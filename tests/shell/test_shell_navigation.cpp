// Moving between the windows from the menu on: every button that changes the window, and what
// the windows keep while hidden.

#include <QGuiApplication>
#include <QStyleHints>
#include <QSignalSpy>
#include <QtTest>

#include "closed_boxes.h"
#include "shell_fixture.h"

using namespace brambix;
using namespace brambix::testing;

Q_DECLARE_METATYPE(brambix::testing::ShellFixture::SecondPress)

class ShellNavigationTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fx = std::make_unique<ShellFixture>(); }
  void cleanup() { EndFixture(fx); }

  void everyButtonGoesWhereItShould_data() {
    QTest::addColumn<QStringList>("way");  // clicks from the menu to the window
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("shows");  // the windows the click shows, in order
    QTest::addColumn<QString>("visible");    // the one window on screen afterwards
    QTest::addColumn<QStringList>("sounds");
    QTest::addColumn<bool>("ends");

    // The mode buttons play their sound to its end while the menu is still up.
    const QStringList level{"level.wav sync on Frmmenu"};
    const QStringList menu{"Frmmenu"};
    const QStringList mute;
    QTest::newRow("menu: 1 Player") << mute << "Frmmenu" << "cmd1P" << QStringList{"Frm1P"} << "Frm1P" << level << false;
    QTest::newRow("menu: 2 Player") << mute << "Frmmenu" << "cmd2P" << QStringList{"Frm2P"} << "Frm2P" << level << false;
    QTest::newRow("menu: Help") << mute << "Frmmenu" << "cmdhelp" << QStringList{"frmhelp"} << "frmhelp" << mute
                                << false;
    QTest::newRow("menu: Exit") << mute << "Frmmenu" << "cmdexit" << QStringList{"Frmleaving"} << "Frmleaving"
                                << mute << false;
    QTest::newRow("versus computer: Return to Menu")
        << QStringList{"cmd1P"} << "Frm1P" << "cmdleave1P" << menu << "Frmmenu" << mute << false;
    QTest::newRow("two players: Return to Menu")
        << QStringList{"cmd2P"} << "Frm2P" << "cmdleave2P" << menu << "Frmmenu" << mute << false;
    QTest::newRow("help: Next") << QStringList{"cmdhelp"} << "frmhelp" << "cmdnexthelp" << QStringList{"frmhelp2"}
                                << "frmhelp2" << mute << false;
    QTest::newRow("help: Leave") << QStringList{"cmdhelp"} << "frmhelp" << "cmdleavehelp" << menu << "Frmmenu"
                                 << mute << false;
    QTest::newRow("items: Back") << QStringList{"cmdhelp", "cmdnexthelp"} << "frmhelp2" << "cmdbackto"
                                 << QStringList{"frmhelp"} << "frmhelp" << mute << false;
    QTest::newRow("items: Leave") << QStringList{"cmdhelp", "cmdnexthelp"} << "frmhelp2" << "cmdtomenu" << menu
                                  << "Frmmenu" << mute << false;
    QTest::newRow("leaving: Yes") << QStringList{"cmdexit"} << "Frmleaving" << "cmdyes"
                                  << QStringList{"frmleaving2", "frmcredits"} << "frmcredits" << mute << false;
    QTest::newRow("leaving: No") << QStringList{"cmdexit"} << "Frmleaving" << "cmdno" << menu << "Frmmenu" << mute
                                 << false;
    // Keys that press a button: the same route as a click.
    QTest::newRow("menu: F1") << mute << "Frmmenu" << "key F1" << QStringList{"frmhelp"} << "frmhelp" << mute << false;
    QTest::newRow("leaving: Escape") << QStringList{"cmdexit"} << "Frmleaving" << "key Escape" << menu << "Frmmenu"
                                     << mute << false;
    QTest::newRow("help: Escape") << QStringList{"cmdhelp"} << "frmhelp" << "key Escape" << menu << "Frmmenu" << mute
                                  << false;
    QTest::newRow("items: Escape") << QStringList{"cmdhelp", "cmdnexthelp"} << "frmhelp2" << "key Escape" << menu
                                   << "Frmmenu" << mute << false;
    QTest::newRow("versus computer: Escape")
        << QStringList{"cmd1P"} << "Frm1P" << "key Escape" << menu << "Frmmenu" << mute << false;
    QTest::newRow("two players: Escape")
        << QStringList{"cmd2P"} << "Frm2P" << "key Escape" << menu << "Frmmenu" << mute << false;
    // F1 is the menu's only: the help pages lead back to the menu alone.
    const struct {
      const char* name;
      QStringList way;
      QString window;
    } noF1[] = {{"help", {"cmdhelp"}, "frmhelp"},
                {"items", {"cmdhelp", "cmdnexthelp"}, "frmhelp2"},
                {"versus computer", {"cmd1P"}, "Frm1P"},
                {"leaving", {"cmdexit"}, "Frmleaving"}};
    for (const auto& at : noF1) {
      QTest::newRow(qPrintable(QString(at.name) + ": F1, nothing"))
          << at.way << at.window << "key F1" << QStringList{} << at.window << mute << false;
    }
    // Escape on the menu and the credits: no button to press.
    QTest::newRow("menu: Escape, nothing") << mute << "Frmmenu" << "key Escape" << QStringList{} << "Frmmenu" << mute
                                           << false;
    QTest::newRow("menu: Q alone, nothing") << mute << "Frmmenu" << "key Q" << QStringList{} << "Frmmenu" << mute
                                            << false;
    QTest::newRow("credits: Escape, nothing") << QStringList{"cmdexit", "cmdyes"} << "frmcredits" << "key Escape"
                                              << QStringList{} << "frmcredits" << mute << false;
    QTest::newRow("credits: The End!") << QStringList{"cmdexit", "cmdyes"} << "frmcredits" << "cmdend"
                                       << QStringList{} << "frmcredits" << mute << true;
  }

  void everyButtonGoesWhereItShould() {
    QFETCH(QStringList, way);
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QStringList, shows);
    QFETCH(QString, visible);
    QFETCH(QStringList, sounds);
    QFETCH(bool, ends);

    QVERIFY(fx->Play(QStringList{"start"} + way));
    QCOMPARE(fx->Visible(), window);
    const std::size_t shownBefore = fx->shown.size();
    const std::size_t heardBefore = fx->heard.size();

    QVERIFY(fx->Click(button));

    QCOMPARE(fx->ShownSince(shownBefore), shows);
    QCOMPARE(fx->Visible(), visible);
    QCOMPARE(fx->HeardSince(heardBefore), sounds);
    QCOMPARE(fx->Ending(), ends);
  }

  void aModeShownAgainIsTheSameGameAsLeft() {
    QVERIFY(fx->Play({"start", "cmd1P", "img1Pstar"}));
    MatchPage* versus = fx->Match("Frm1P");
    QVERIFY(versus != nullptr);
    QCOMPARE(ClosedBoxes(versus->GameBoard()), 8);  // the player's pick and the computer's answer
    QVERIFY(fx->Play({"cmdleave1P"}));
    const QStringList versusLeft = fx->State("Frm1P");

    // The other mode's game goes on meanwhile and leaves this one alone.
    QVERIFY(fx->Play({"cmd2P", "img2Pskull", "img2PPOW", "cmdleave2P"}));
    MatchPage* twoPlayer = fx->Match("Frm2P");
    QVERIFY(twoPlayer != nullptr);
    QCOMPARE(ClosedBoxes(twoPlayer->GameBoard()), 8);
    const QStringList twoPlayerLeft = fx->State("Frm2P");
    const std::uint64_t draws = fx->fake.random.DrawCount();

    QVERIFY(fx->Play({"cmd1P"}));
    QCOMPARE(fx->game.Windows().Window().CurrentPage(), versus);
    QCOMPARE(fx->State("Frm1P"), versusLeft);
    QVERIFY(fx->Play({"cmdleave1P", "cmd2P"}));
    QCOMPARE(fx->game.Windows().Window().CurrentPage(), twoPlayer);
    QCOMPARE(fx->State("Frm2P"), twoPlayerLeft);

    // No second Load: no new deal, each screen made once.
    QCOMPARE(fx->fake.random.DrawCount(), draws);
    QCOMPARE(fx->created.count("Frm1P"), 1);
    QCOMPARE(fx->created.count("Frm2P"), 1);
    QCOMPARE(fx->HeardSince(0).count("level.wav sync on Frmmenu"), 4);
  }

  void noReturnsToTheMenuWithEverythingAsItWas() {
    // Everything but the question itself, which is first made on the way.
    auto everythingElse = [this] {
      QStringList state;
      for (const QString& name : kAllWindows) {
        if (name != "Frmleaving") state << fx->State(name);
      }
      return state;
    };
    QVERIFY(fx->Play({"start", "cmd1P", "img1Peye", "cmdleave1P", "cmd2P", "img2Pstar", "cmdleave2P"}));
    const QStringList before = everythingElse();
    const std::uint64_t draws = fx->fake.random.DrawCount();

    QVERIFY(fx->Play({"cmdexit", "cmdno"}));

    QCOMPARE(fx->Visible(), "Frmmenu");
    QCOMPARE(everythingElse(), before);
    QCOMPARE(fx->fake.random.DrawCount(), draws);
    QCOMPARE(ClosedBoxes(fx->Match("Frm2P")->GameBoard()), 9);
    QVERIFY(!fx->Ending());
  }

  // "Next" stands just below the other help page's "Leave", "Back" just above: their top and
  // bottom rows overlap.
  // A double click there turns one page only; its second press presses nothing on the page it
  // brings, however Qt hands it over. A second click after the double-click interval is a click
  // of its own, as ever, and so is a click on the new page at once.
  void doubleClickTurnsOnePage_data() {
    using SecondPress = ShellFixture::SecondPress;
    QTest::addColumn<QStringList>("way");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("row");    // of the button, where the double click is made
    QTest::addColumn<int>("apart");  // ms between the two presses
    QTest::addColumn<SecondPress>("second");
    QTest::addColumn<QString>("visible");
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::newRow("Next") << QStringList{"cmdhelp"} << "cmdnexthelp" << 0 << interval / 2
                          << SecondPress::doubleClickEvent << "frmhelp2";
    QTest::newRow("Next, the second press as a press too")
        << QStringList{"cmdhelp"} << "cmdnexthelp" << 0 << interval / 2 << SecondPress::pressThenDoubleClickEvent
        << "frmhelp2";
    QTest::newRow("Back") << QStringList{"cmdhelp", "cmdnexthelp"} << "cmdbackto" << 16 << interval / 2
                          << SecondPress::doubleClickEvent << "frmhelp";
    QTest::newRow("Next, then a click after the interval")
        << QStringList{"cmdhelp"} << "cmdnexthelp" << 0 << interval + 100 << SecondPress::pressThenDoubleClickEvent
        << "Frmmenu";
  }
  void doubleClickTurnsOnePage() {
    QFETCH(QStringList, way);
    QFETCH(QString, button);
    QFETCH(int, row);
    QFETCH(int, apart);
    QFETCH(ShellFixture::SecondPress, second);
    QFETCH(QString, visible);
    QVERIFY(fx->Play(QStringList{"start"} + way));

    QVERIFY(fx->DoubleClick(button, QPoint(10, row), apart, second));

    QCOMPARE(fx->Visible(), visible);
    if (visible == "Frmmenu") return;
    // The page brought takes a single click at once.
    const QString leave = visible == "frmhelp2" ? "cmdtomenu" : "cmdleavehelp";
    QVERIFY(fx->Play({leave}));
    QCOMPARE(fx->Visible(), "Frmmenu");
  }

  // On a page that stays, a double click is two clicks, as ever: the button is pressed twice.
  void doubleClickOnAPageThatStaysPressesTwice() {
    QVERIFY(fx->Play({"start", "cmd2P"}));
    QSignalSpy pressed(fx->Find("Frm2P")->Button("cmdreset2P"), &QPushButton::clicked);
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();

    QVERIFY(fx->DoubleClick("cmdreset2P", QPoint(10, 8), interval / 2, ShellFixture::SecondPress::pressThenDoubleClickEvent));

    QCOMPARE(pressed.count(), 2);
    QCOMPARE(fx->Visible(), "Frm2P");
  }

  void helpPagesTurnForwardAndBackAnyNumberOfTimes() {
    QVERIFY(fx->Play({"start", "cmdhelp", "cmdnexthelp"}));
    const QStringList pages = fx->State("frmhelp") + fx->State("frmhelp2");
    for (int round = 0; round < 3; ++round) {
      QVERIFY(fx->Play({"cmdbackto"}));
      QCOMPARE(fx->Visible(), "frmhelp");
      QVERIFY(fx->Play({"cmdnexthelp"}));
      QCOMPARE(fx->Visible(), "frmhelp2");
    }
    QCOMPARE(fx->State("frmhelp") + fx->State("frmhelp2"), pages);
    QVERIFY(fx->Play({"cmdtomenu", "cmdhelp", "cmdleavehelp"}));
    QCOMPARE(fx->Visible(), "Frmmenu");
    QCOMPARE(fx->created.count("frmhelp"), 1);
    QCOMPARE(fx->created.count("frmhelp2"), 1);
    QCOMPARE(fx->ShownSince(0).count("frmhelp"), 5);
  }

 private:
  std::unique_ptr<ShellFixture> fx;
};

QTEST_MAIN(ShellNavigationTest)
#include "test_shell_navigation.moc"
