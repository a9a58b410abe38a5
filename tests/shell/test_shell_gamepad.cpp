// Gamepads in the whole game, through SDL's virtual pads and the game's own pad reader: each
// button does what its key does, two pads in "1 on 1!" each play their own side, and pads come
// and go mid-game without a message.

#include <QApplication>
#include <QtTest>

#include "game_pads.h"
#include "heard.h"
#include "shell_fixture.h"
#include "virtual_pads.h"

using namespace brambix;
using namespace brambix::testing;

namespace {

// The whole game, its application-wide keys as the program installs them, and virtual pads.
struct PadGame {
  std::unique_ptr<ShellFixture> fx = std::make_unique<ShellFixture>();
  GamePads pads{fx->game};
  VirtualPads virtualPads{pads.Keys()};

  // Each reading of the pads is followed by what it set going, as the fixture's own clicks are.
  PadGame() {
    virtualPads.afterReading = [this] { fx->fake.time.Run(); };
  }

  // What the player sees and hears of the game now.
  QStringList Outcome() const {
    QWidget* focus = fx->game.Windows().Window().focusWidget();
    return QStringList{"shows " + fx->Visible(), "focus " + (focus != nullptr ? focus->objectName() : "none"),
                       fx->fake.sound.muted ? "muted" : "sound on"} +
           fx->StateOfAll();
  }
  // "1 on 1!" on screen, a pad for each player.
  [[nodiscard]] bool TwoPlayersWithTwoPads() {
    if (!fx->Play({"start", "cmd2P"})) return false;
    virtualPads.Plug(1);
    virtualPads.Plug(2);
    return true;
  }
  QString Focused() const {
    const QWidget* focus = fx->game.Windows().Window().focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
  }
  MatchPage* Match() const { return dynamic_cast<MatchPage*>(fx->game.Windows().Window().CurrentPage()); }
  int OpenBoxes() const {
    int open = 0;
    for (const BoxId box : kAllBoxes) open += Match()->GameBoard().IsOpen(box) ? 1 : 0;
    return open;
  }
  // Plays the match on screen to its end by A alone, each press by the pad `onTurn` names:
  // every press opens one box, the player's or, against the computer, the player's and its
  // answer.
  [[nodiscard]] bool PlayOut(const std::function<int()>& onTurn) {
    for (int presses = 0; presses < 10 && !Match()->GameBoard().AllOpen(); ++presses) {
      const int before = OpenBoxes();
      if (!virtualPads.Press(onTurn(), "a")) return false;
      if (OpenBoxes() == before) return false;
    }
    return Match()->GameBoard().AllOpen();
  }
  int WindowsOnScreen() const {
    int windows = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets()) windows += widget->isVisible() ? 1 : 0;
    return windows;
  }
};

// The key each pad button stands for, as the tests' clicks name keys.
QString KeyOf(const QString& button) {
  const QMap<QString, QString> keys{{"a", "key Return"}, {"b", "key Escape"},  {"start", "key Ctrl+N"},
                                    {"back", "key M"},  {"up", "key Up"},     {"down", "key Down"},
                                    {"left", "key Left"}, {"right", "key Right"}};
  return keys.value(button);
}

}  // namespace

class ShellGamepadTest : public QObject {
  Q_OBJECT

 private slots:
  void eachButtonDoesWhatItsKeyDoes_data() {
    QTest::addColumn<QStringList>("way");      // clicks from the menu on
    QTest::addColumn<QStringList>("buttons");  // pressed on the pad, in turn
    QTest::addColumn<QString>("shows");        // the page on screen afterwards, where the buttons alone say

    QTest::newRow("menu: A") << QStringList{} << QStringList{"a"} << "Frm1P";
    // The menu's Help stands below between the mode buttons, Exit at the lower right.
    QTest::newRow("menu: down, A") << QStringList{} << QStringList{"down", "a"} << "frmhelp";
    QTest::newRow("menu: right, down, A") << QStringList{} << QStringList{"right", "down", "a"} << "Frmleaving";
    QTest::newRow("menu: up, left, A") << QStringList{} << QStringList{"up", "left", "a"} << "";
    QTest::newRow("menu: Back") << QStringList{} << QStringList{"back"} << "Frmmenu";
    QTest::newRow("menu: Back twice") << QStringList{} << QStringList{"back", "back"} << "Frmmenu";
    QTest::newRow("menu: Start, B") << QStringList{} << QStringList{"start", "b"} << "Frmmenu";
    QTest::newRow("help: B") << QStringList{"cmdhelp"} << QStringList{"b"} << "Frmmenu";
    QTest::newRow("help: A") << QStringList{"cmdhelp"} << QStringList{"a"} << "frmhelp2";
    QTest::newRow("items: B") << QStringList{"cmdhelp", "cmdnexthelp"} << QStringList{"b"} << "Frmmenu";
    QTest::newRow("leaving: B") << QStringList{"cmdexit"} << QStringList{"b"} << "Frmmenu";
    QTest::newRow("versus computer: B") << QStringList{"cmd1P"} << QStringList{"b"} << "Frmmenu";
    QTest::newRow("versus computer: Back") << QStringList{"cmd1P"} << QStringList{"back"} << "Frm1P";
    QTest::newRow("two players: B") << QStringList{"cmd2P"} << QStringList{"b"} << "Frmmenu";
    QTest::newRow("two players: right, down, left, up, A")
        << QStringList{"cmd2P"} << QStringList{"right", "down", "left", "up", "a"} << "";
  }
  void eachButtonDoesWhatItsKeyDoes() {
    QFETCH(QStringList, way);
    QFETCH(QStringList, buttons);
    QFETCH(QString, shows);

    QStringList byPad;
    {
      PadGame game;
      QVERIFY(game.virtualPads.Started());
      QVERIFY(game.fx->Play(QStringList{"start"} + way));
      game.virtualPads.Plug(1);
      for (const QString& button : buttons) QVERIFY(game.virtualPads.Press(1, button));
      byPad = game.Outcome();
      QVERIFY(game.fx->problems.isEmpty());
    }
    QStringList byKey;
    {
      PadGame game;
      QStringList keys;
      for (const QString& button : buttons) keys << KeyOf(button);
      QVERIFY(game.fx->Play(QStringList{"start"} + way + keys));
      byKey = game.Outcome();
    }
    if (!shows.isEmpty()) QCOMPARE(byPad.first(), "shows " + shows);
    QCOMPARE(byPad, byKey);
  }

  void twoPadsEachPlayTheirOwnSide() {
    PadGame game;
    HeardAnnouncements heard;
    QVERIFY(game.TwoPlayersWithTwoPads());
    // Player 1's turn: the second pad's presses do nothing but say so, once for each press.
    const QStringList before = game.Outcome();
    for (const char* button : {"b", "a", "start", "back", "down"}) {
      QVERIFY(game.virtualPads.Press(2, button));
      QTRY_COMPARE(heard.Texts(), QStringList{"It is Player 1's turn."});
      heard.Take();
    }
    QCOMPARE(game.Outcome(), before);
    QVERIFY(game.virtualPads.Press(1, "b"));
    QCOMPARE(game.fx->Visible(), "Frmmenu");
    // Off the match, either pad presses: "2 Player" has the menu's focus again.
    QVERIFY(game.virtualPads.Press(2, "a"));
    QCOMPARE(game.fx->Visible(), "Frm2P");
    QVERIFY(heard.Texts().filter("turn").isEmpty());
  }

  // A pad plays a whole session, from the menu to "The End!": a game against the computer and
  // one more by Start, then "1 on 1!" with a second pad, each playing its own side.
  void aPadPlaysAWholeSession() {
    PadGame game;
    HeardAnnouncements heard;
    QVERIFY(game.fx->Play({"start"}));
    game.virtualPads.Plug(1);
    QCOMPARE(game.Focused(), "cmd1P");
    QVERIFY(game.virtualPads.Press(1, "a"));
    QCOMPARE(game.fx->Visible(), "Frm1P");
    QVERIFY(game.PlayOut([] { return 1; }));
    QCOMPARE(game.Focused(), "cmdagain1P");
    const Scoreboard& versus = game.Match()->Scores();
    const std::array totals{versus.Total(Side::first), versus.Total(Side::second)};
    QVERIFY(game.virtualPads.Press(1, "start"));
    QCOMPARE(game.OpenBoxes(), 0);
    QCOMPARE((std::array{versus.Total(Side::first), versus.Total(Side::second)}), totals);
    QVERIFY(game.PlayOut([] { return 1; }));
    QVERIFY(game.virtualPads.Press(1, "b"));
    QCOMPARE(game.fx->Visible(), "Frmmenu");

    QVERIFY(game.virtualPads.Press(1, "right"));
    QCOMPARE(game.Focused(), "cmd2P");
    QVERIFY(game.virtualPads.Press(1, "a"));
    QCOMPARE(game.fx->Visible(), "Frm2P");
    game.virtualPads.Plug(2);
    const Scoreboard& twoPlayers = game.Match()->Scores();
    const auto onTurn = [&] { return twoPlayers.Turn() == Side::first ? 1 : 2; };
    // The pad out of turn opens nothing.
    QVERIFY(game.virtualPads.Press(2, "a"));
    QCOMPARE(game.OpenBoxes(), 0);
    QVERIFY(game.PlayOut(onTurn));
    QCOMPARE(game.Focused(), "cmdagain2P");
    QVERIFY(game.virtualPads.Press(2, "b"));
    QCOMPARE(game.fx->Visible(), "Frmmenu");

    for (const char* toExit : {"down", "right"}) {
      if (game.Focused() != "cmdexit") QVERIFY(game.virtualPads.Press(1, toExit));
    }
    QCOMPARE(game.Focused(), "cmdexit");
    QVERIFY(game.virtualPads.Press(1, "a"));
    QCOMPARE(game.fx->Visible(), "Frmleaving");
    QVERIFY(game.virtualPads.Press(2, "a"));
    QCOMPARE(game.fx->Visible(), "frmcredits");
    QVERIFY(!game.fx->Ending());
    QVERIFY(game.virtualPads.Press(1, "a"));
    QVERIFY(game.fx->Ending());
    QVERIFY(game.fx->problems.isEmpty());
  }

  void aPadHoldingEveryButtonOpensOneBoxPerPress() {
    PadGame game;
    QVERIFY(game.fx->Play({"start", "cmd2P"}));
    VirtualPad& pad = game.virtualPads.Plug(1);
    for (int press = 1; press <= 3; ++press) {
      for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        pad.Button(static_cast<SDL_GameControllerButton>(button), true);
      }
      game.virtualPads.Read();
      game.virtualPads.Read(std::chrono::seconds(2));
      QCOMPARE(game.OpenBoxes(), press);
      QCOMPARE(game.fx->Visible(), "Frm2P");
      for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        pad.Button(static_cast<SDL_GameControllerButton>(button), false);
      }
      game.virtualPads.Read();
    }
  }

  void padsComeAndGoMidGameWithoutAMessage() {
    PadGame game;
    HeardAnnouncements heard;
    QVERIFY(game.TwoPlayersWithTwoPads());
    QCOMPARE(game.WindowsOnScreen(), 1);
    // With the first pad gone, the second plays whoever's turn it is.
    game.virtualPads.Unplug(1);
    QCOMPARE(game.WindowsOnScreen(), 1);
    QVERIFY(game.virtualPads.Press(2, "b"));
    QCOMPARE(game.fx->Visible(), "Frmmenu");
    QVERIFY(game.virtualPads.Press(2, "a"));
    QCOMPARE(game.fx->Visible(), "Frm2P");
    // Back in, the first pad takes Player 1's seat again.
    game.virtualPads.Plug(1);
    QVERIFY(game.virtualPads.Press(2, "b"));
    QCOMPARE(game.fx->Visible(), "Frm2P");
    QTRY_COMPARE(heard.Texts().filter("turn"), QStringList{"It is Player 1's turn."});
    QVERIFY(game.virtualPads.Press(1, "b"));
    QCOMPARE(game.fx->Visible(), "Frmmenu");
    // A pad pulled out while its direction is held moves no more.
    VirtualPad& pad = game.virtualPads.Plug(3);
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    game.virtualPads.Read();
    const QStringList moved = game.Outcome();
    game.virtualPads.Unplug(3);
    game.virtualPads.Read(std::chrono::seconds(1));
    QCOMPARE(game.Outcome(), moved);
    QCOMPARE(game.WindowsOnScreen(), 1);
    QVERIFY(game.fx->problems.isEmpty());
  }
};

QTEST_MAIN(ShellGamepadTest)
#include "test_shell_gamepad.moc"
