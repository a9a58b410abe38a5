// What both match windows share: a fresh window, a box opened by a click, whole games with their
// results and totals, "Again?" and "Reset", clicks that must do nothing, and the two screens'
// independence. The computer's pause and the clicks inside it have a file of their own.

#include <QEvent>
#include <QLabel>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>

#include "match_fixture.h"

using namespace brambix;
using namespace brambix::testing;

namespace {

using Openings = QList<BoxId>;

// Used only in the names of test rows, so a failing row says which window it ran on.
QString ScreenName(Screen screen) { return screen == Screen::twoPlayer ? "Frm2P" : "Frm1P"; }

// Starts a row whose first value is already the screen, so a table filled through this must
// declare "screen" as its first column. The caller streams the remaining values into the returned
// row in the order of its columns.
QTestData& Row(Screen screen, const QString& name) {
  return QTest::newRow(qPrintable(ScreenName(screen) + ", " + name)) << screen;
}

// The positions of the boxes at the moment their window is first shown.
class ShowWatcher final : public QObject {
 public:
  // Keeps a reference only, so the window must outlive the watcher.
  explicit ShowWatcher(const MatchPage& window) : window_(window) {}
  // Runs before the window handles the event itself. Once places are stored, later Show events
  // leave them alone, and returning false lets every event go on to the window.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show && placesAtFirstShow.isEmpty()) placesAtFirstShow = BoxPlaces(window_);
    return false;
  }
  QList<QPoint> placesAtFirstShow;

 private:
  const MatchPage& window_;
};

// Any word but "again" gives the Reset button.
QPushButton* ButtonByName(const MatchPage& window, const QString& which) {
  return which == "again" ? AgainButton(window) : ResetButton(window);
}

}  // namespace

// Qt Test runs each slot once for every row of the slot that has the same name with _data. Every
// test that plays builds its own MatchFixture, so sounds, picture loads, fake time and totals
// start anew for each row. The usual path is to script the deal, open a window, play boxes by
// their BoxId and compare the window's texts. Since games name boxes and not cells, the same game
// gives the same scores on any deal.
class MatchScreensTest : public QObject {
  Q_OBJECT
 private slots:
  void freshWindow_data() {
    QTest::addColumn<Screen>("screen");
    Row(Screen::twoPlayer, "fresh");
    Row(Screen::versusComputer, "fresh");
  }
  // Uses Make, Load and show as separate steps where the other tests call Open, because the
  // watcher has to be in place before the window is shown.
  void freshWindow() {
    QFETCH(Screen, screen);
    MatchFixture f;
    f.ScriptDeal(kFirstDeal);
    std::unique_ptr<MatchPage> window = f.Make(screen);
    ShowWatcher watcher(*window);
    // Must come before show(), or the first Show event would pass unseen and placesAtFirstShow
    // would stay empty.
    window->installEventFilter(&watcher);
    window->Load();
    window->show();
    QVERIFY(window->isVisible());

    // Snapshot lists the turn, both scores, both totals and the result, then the open boxes and
    // the reveal picture. Shown gives the same list without the last two, and adds "Again?" at its
    // end while that button is visible.
    QCOMPARE(Snapshot(*window), (QStringList{"Player 1", "0", "0", "0", "0", "", "open: ", "reveal: "}));
    QVERIFY(Reveal(*window)->Picture().isNull());
    // The deal had put every box on its cell before the window was first shown.
    QCOMPARE(watcher.placesAtFirstShow, PlacesOf(kFirstDeal));
    QCOMPARE(BoxPlaces(*window), PlacesOf(kFirstDeal));
    for (BoxId box : kAllBoxes) {
      const BoxButton* image = BoxImage(*window, box);
      QVERIFY(image->isEnabled());
      QCOMPARE(image->Picture().size(), QSize(16, 16));  // the closed box stored with the window
      QCOMPARE(window->GameBoard().CellOf(box), kFirstDeal[IndexOf(box)]);
    }
    QVERIFY(f.DrewAsScripted());
    QVERIFY(f.Sounds().isEmpty());
    QVERIFY(f.fake.pictures.loads.isEmpty());
  }

  // One click on Frm2P: the sound first, then the item in the reveal area and the box open.
  void twoPlayerPick_data() {
    // "before" holds the openings that lead up to the tested click. The sides take turns, so an
    // even number of them leaves the pick to Player 1 and an odd number to Player 2. "shown" holds
    // the texts after the click, when the turn has already passed on.
    QTest::addColumn<Openings>("before");
    QTest::addColumn<BoxId>("box");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("Player 1 finds the POW at 0 to 0")
        << Openings{} << BoxId::POW << "bam.wav" << "POW.bmp" << QStringList{"Player 2", "3", "-2", "0", "0", ""};
    // The goomba scores nothing and hands the turn to Player 2, whose POW then gives 3 to the
    // finder and -2 to the other side: the mirror of the row above.
    QTest::newRow("Player 2 finds the POW at 0 to 0") << Openings{BoxId::goomba1} << BoxId::POW << "bam.wav"
                                                      << "POW.bmp" << QStringList{"Player 1", "-2", "3", "0", "0", ""};
    QTest::newRow("Player 1 finds a goomba") << Openings{} << BoxId::goomba2 << "mb_touch.wav" << "Goomba.bmp"
                                             << QStringList{"Player 2", "0", "0", "0", "0", ""};
    QTest::newRow("Player 2 finds a goomba") << Openings{BoxId::star} << BoxId::goomba3 << "mb_touch.wav"
                                             << "Goomba.bmp" << QStringList{"Player 1", "5", "0", "0", "0", ""};
    QTest::newRow("Player 1 finds the skull at 0") << Openings{} << BoxId::skull << "smb_bowserfall.wav" << "skull.bmp"
                                                   << QStringList{"Player 2", "-3", "0", "0", "0", ""};
    // The smile first gives Player 1 a 1, then the eye costs Player 2 two points, so the row ends
    // at 1 to -2.
    QTest::newRow("Player 2 finds the eye") << Openings{BoxId::smile1} << BoxId::eye << "eyesound.wav" << "Eye.bmp"
                                            << QStringList{"Player 1", "1", "-2", "0", "0", ""};
    // Two goombas, one for each side, bring the turn back to Player 1 with the score still 0 to 0.
    QTest::newRow("Player 1 finds the star") << Openings{BoxId::goomba1, BoxId::goomba2} << BoxId::star << "star.wav"
                                             << "Star.bmp" << QStringList{"Player 2", "5", "0", "0", "0", ""};
    QTest::newRow("Player 2 finds a smile") << Openings{BoxId::skull} << BoxId::smile2 << "start.wav" << "Smile.bmp"
                                            << QStringList{"Player 1", "-3", "1", "0", "0", ""};
  }
  void twoPlayerPick() {
    QFETCH(Openings, before);
    QFETCH(BoxId, box);
    QFETCH(QString, sound);
    QFETCH(QString, picture);
    QFETCH(QStringList, shown);
    MatchFixture f;
    auto window = f.Open(Screen::twoPlayer);
    f.Play(*window, before);
    // Drops what the openings in "before" logged, so that both logs hold only what the tested
    // click causes.
    f.fake.sound.played.clear();
    f.fake.pictures.loads.clear();
    const QString revealBefore = PictureFileOf(*Reveal(*window));
    QStringList atSound;
    // Records the screen at the moment a sound starts: the reveal picture, the open boxes and the
    // pictures loaded so far. A second sound would add three more entries and fail the comparison
    // below. That comparison cuts the six characters "open: " off OpenLine, because the boxes are
    // recorded here without that prefix.
    f.fake.sound.onPlay = [&](const PlayedSound&) {
      atSound << PictureFileOf(*Reveal(*window)) << OpenBoxes(*window).join(' ') << f.fake.pictures.loads.join(' ');
    };

    f.Click(*window, box);

    // Nothing was on screen yet and no picture loaded when the sound started.
    QCOMPARE(atSound, (QStringList{revealBefore, OpenLine(before).mid(6), ""}));
    QCOMPARE(f.Sounds(), QStringList{sound});
    // The order counts: the item's picture is loaded first, then nblock.bmp.
    QCOMPARE(f.fake.pictures.loads, (QStringList{picture, "nblock.bmp"}));
    QCOMPARE(Snapshot(*window), QStringList(shown) << OpenLine(before + Openings{box}) << "reveal: " + picture);

    // The open box ignores a second click.
    const QStringList state = State(*window);
    f.Click(*window, box);
    QCOMPARE(State(*window), state);
    QCOMPARE(f.Sounds().size(), 1);
  }

  // Each game lists ten openings, alternately Player 1's and the other side's. On Frm1P the second
  // of each pair is the computer's answer.
  void wholeGames_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<Openings>("game");
    QTest::addColumn<QStringList>("shown");
    for (Screen screen : {Screen::twoPlayer, Screen::versusComputer}) {
      const QString second = screen == Screen::twoPlayer ? "Player 2 Wins!" : "CP Wins!";
      Row(screen, "Player 1 wins") << kFirstWinsGame
                                   << QStringList{"Player 1", "5", "-1", "1", "0", "Player 1 Wins!", "Again?"};
      Row(screen, "the other side wins") << kSecondWinsGame
                                         << QStringList{"Player 1", "-1", "5", "0", "1", second, "Again?"};
      // A tie shows its own text and adds to neither total.
      Row(screen, "a tie") << kTieGame << QStringList{"Player 1", "2", "2", "0", "0", "Tie!", "Again?"};
    }
  }
  void wholeGames() {
    QFETCH(Screen, screen);
    QFETCH(Openings, game);
    QFETCH(QStringList, shown);
    MatchFixture f;
    auto window = f.Open(screen);
    // Eight openings are four full rounds, which leaves one closed box for each side.
    f.Play(*window, game.first(8));
    // From index 3 on, Shown holds the totals, the result and, if visible, "Again?". Comparing
    // with exactly three entries therefore also proves that the button is still hidden.
    QCOMPARE(Shown(*window).mid(3), (QStringList{"0", "0", ""}));

    // The game ends with its tenth opening, the other side's; on Frm1P the end test comes after
    // the computer's answer, so nothing of the end is shown during the pause.
    if (screen == Screen::twoPlayer) {
      f.Play(*window, game.mid(8, 1));
      QCOMPARE(Shown(*window).mid(3), (QStringList{"0", "0", ""}));
      f.Play(*window, game.mid(9));
    } else {
      QStringList duringLastPause;
      // Has to be scheduled before Play, which lets the fake time run. The callback only stores
      // the texts, because a failing QCOMPARE inside it would return from the lambda and not from
      // the test.
      f.fake.time.After(0.5, [&] { duringLastPause = Shown(*window); });
      f.Play(*window, game.mid(8));
      // The turn label reads "CPU", which shows that the texts were taken while the computer was
      // still to answer.
      QCOMPARE(duringLastPause.first(), QString("CPU"));
      QCOMPARE(duringLastPause.mid(3), (QStringList{"0", "0", ""}));
    }
    QCOMPARE(Shown(*window), shown);
    QCOMPARE(OpenBoxes(*window).size(), 10);
    QVERIFY(f.DrewAsScripted());

    // A finished game: no box reacts any more.
    const QStringList state = State(*window);
    const qsizetype sounds = f.Sounds().size();
    for (BoxId box : kAllBoxes) f.Click(*window, box);
    QCOMPARE(State(*window), state);
    QCOMPARE(f.Sounds().size(), sounds);

    // "Again?" has the focus: Return plays again and keeps the totals.
    QCOMPARE(window->focusWidget(), AgainButton(*window));
    // The deal is scripted before the key press, since the press itself starts the new game and
    // draws its deal.
    f.ScriptDeal(kSecondDeal);
    f.PressKey(*window, Qt::Key_Return);
    // The totals are taken from the finished game's row, while the scores and the result are
    // cleared. The list ends after the result, so "Again?" must be hidden again.
    QCOMPARE(Shown(*window), (QStringList{"Player 1", "0", "0", shown[3], shown[4], ""}));
    QCOMPARE(BoxPlaces(*window), PlacesOf(kSecondDeal));
  }

  void totalsCountAcrossGames_data() {
    QTest::addColumn<Screen>("screen");
    Row(Screen::twoPlayer, "four games");
    Row(Screen::versusComputer, "four games");
  }
  void totalsCountAcrossGames() {
    QFETCH(Screen, screen);
    MatchFixture f;
    auto window = f.Open(screen);
    QStringList totals;
    for (const Openings& game : {kFirstWinsGame, kSecondWinsGame, kFirstWinsGame, kTieGame}) {
      // The button is hidden before the first game, which plays on the deal made by Open. Each
      // later game starts from a finished one and needs a new deal scripted first.
      if (!AgainButton(*window)->isHidden()) {
        f.ScriptDeal(kSecondDeal);
        f.Click(AgainButton(*window));
      }
      f.Play(*window, game);
      // Joins the two totals, so the four games give 1:0, 1:1, 2:1 and, as the tie counts for
      // nobody, 2:1 again.
      totals << Shown(*window).mid(3, 2).join(':');
    }
    QCOMPARE(totals, (QStringList{"1:0", "1:1", "2:1", "2:1"}));
    f.ScriptDeal(kFirstDeal);
    // Unlike "Again?", Reset also takes the totals back, here from 2:1 to 0:0.
    f.Click(ResetButton(*window));
    QCOMPARE(Shown(*window), (QStringList{"Player 1", "0", "0", "0", "0", ""}));
    QVERIFY(f.DrewAsScripted());
  }

  // "Again?" and "Reset": a fresh deal on closed boxes, the scores at 0, Player 1 to pick.
  void newGame_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QList<Openings>>("games");  // played one after another, "Again?" between them
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("totals");
    for (Screen screen : {Screen::twoPlayer, Screen::versusComputer}) {
      Row(screen, "Again? after a game") << QList<Openings>{kFirstWinsGame} << "again" << QStringList{"1", "0"};
      Row(screen, "Reset after a game") << QList<Openings>{kSecondWinsGame} << "reset" << QStringList{"0", "0"};
      // The first game brings the totals to 1 and 0 and the second stops after four openings, so
      // Reset has both a total and a half-played board to clear.
      Row(screen, "Reset in the middle of a game")
          << QList<Openings>{kFirstWinsGame, kSecondWinsGame.first(4)} << "reset" << QStringList{"0", "0"};
      Row(screen, "Reset before any pick") << QList<Openings>{} << "reset" << QStringList{"0", "0"};
    }
  }
  void newGame() {
    QFETCH(Screen, screen);
    QFETCH(QList<Openings>, games);
    QFETCH(QString, button);
    QFETCH(QStringList, totals);
    MatchFixture f;
    auto window = f.Open(screen);
    // With no games listed the loop does nothing and the button is pressed on a fresh window.
    // Every game but the last must be a whole one, because "Again?" is clicked before the next.
    for (qsizetype i = 0; i < games.size(); ++i) {
      if (i > 0) {
        f.ScriptDeal(kFirstDeal);
        f.Click(AgainButton(*window));
      }
      f.Play(*window, games[i]);
    }
    f.fake.sound.played.clear();
    f.fake.pictures.loads.clear();
    f.ScriptDeal(kSecondDeal);

    f.Click(ButtonByName(*window, button));

    // The reveal area now holds null.bmp, whereas a window that has just been loaded has no
    // picture there at all.
    QCOMPARE(Snapshot(*window),
             (QStringList{"Player 1", "0", "0", totals[0], totals[1], "", "open: ", "reveal: null.bmp"}));
    QCOMPARE(BoxPlaces(*window), PlacesOf(kSecondDeal));
    for (BoxId box : kAllBoxes) {
      QVERIFY(BoxImage(*window, box)->isEnabled());
      QCOMPARE(PictureFileOf(*BoxImage(*window, box)), QString("block.bmp"));
      QCOMPARE(window->GameBoard().CellOf(box), kSecondDeal[IndexOf(box)]);
    }
    // Sorted because the order of these loads is left open. Only their number counts: one
    // block.bmp for each of the ten boxes and one null.bmp.
    QStringList loads = f.fake.pictures.loads;
    loads.sort();
    QCOMPARE(loads, QStringList(10, "block.bmp") << "null.bmp");
    QVERIFY(f.Sounds().isEmpty());  // the buttons play nothing
    QVERIFY(f.DrewAsScripted());

    // Every box reacts again, the star too, which the games before had opened.
    f.Play(*window, {BoxId::star, BoxId::goomba1});
    // The star gives Player 1 five points and the goomba leaves the other side at 0, counted from
    // the cleared scores. The reveal area keeps the item opened last.
    QCOMPARE(Snapshot(*window), (QStringList{"Player 1", "5", "0", totals[0], totals[1], "",
                                             OpenLine({BoxId::star, BoxId::goomba1}), "reveal: Goomba.bmp"}));
  }

  // A tap plays as a click does, once: on a box, and on "Again?", the game drawn at twice its size.
  void tapsPlayAsClicks() {
    MatchFixture f;
    auto window = f.Open(Screen::twoPlayer);
    window->SetScale(2.0);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The test's own device: Qt registers it but leaves it to its maker to free.
    const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
    // Touches the middle of a control, given in the control's own coordinates. Press and release
    // are separate statements because each temporary sequence sends its event when it is
    // destroyed, so the control gets two events, one after the other.
    const auto tap = [&touchScreen](QWidget* control) {
      const QPoint centre = control->rect().center();
      QTest::touchEvent(control->window(), touchScreen.get()).press(0, centre, control);
      QTest::touchEvent(control->window(), touchScreen.get()).release(0, centre, control);
    };
    tap(BoxImage(*window, BoxId::star));
    QCOMPARE(OpenBoxes(*window), QStringList{"star"});
    // A tap that also counted as a mouse click would be heard as a second sound here.
    QCOMPARE(f.Sounds().size(), 1);
    QCOMPARE(Shown(*window).first(), QString("Player 2"));
    // The tap stands for this game's first opening, so play goes on from the second.
    f.Play(*window, kFirstWinsGame.mid(1));
    QCOMPARE(Shown(*window).last(), QString("Again?"));
    f.ScriptDeal(kSecondDeal);
    tap(AgainButton(*window));
    QCOMPARE(OpenBoxes(*window), QStringList{});
    // PixelsOf gives the place at normal size, and the window is drawn at scale 2, hence the
    // factor.
    QCOMPARE(BoxPlaces(*window).first(), PixelsOf(kSecondDeal.front()) * 2);
    QVERIFY(f.DrewAsScripted());  // one new deal, not two
  }

  // Clicks on what is not a closed box: no sound, no picture, no pause, nothing changed.
  void idleClicks_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("target");
    for (Screen screen : {Screen::twoPlayer, Screen::versusComputer}) {
      // These texts are also the keys of the map in idleClicks, and both must be changed together.
      // The last one is left out of the map on purpose: a text not found there means a click on
      // the window itself.
      for (const char* target : {"an open box", "the turn label", "a score label", "a total label", "the result label",
                                 "the reveal area", "an empty spot of the window"}) {
        Row(screen, target) << QString(target);
      }
    }
  }
  void idleClicks() {
    QFETCH(Screen, screen);
    QFETCH(QString, target);
    MatchFixture f;
    auto window = f.Open(screen);
    // One opening by each side, so the star is open and Player 1 is to pick. A click wrongly taken
    // for a pick would therefore change something.
    f.Play(*window, {BoxId::star, BoxId::goomba1});
    const ScreenControls& c = ControlsOf(*window);
    const std::map<QString, QWidget*> targets{
        {"an open box", BoxImage(*window, BoxId::star)}, {"the turn label", window->Label(c.turn)},
        {"a score label", window->Label(c.score[0])},    {"a total label", window->Label(c.total[1])},
        {"the result label", window->Label(c.result)},   {"the reveal area", Reveal(*window)}};
    const QStringList state = State(*window);
    const QStringList sounds = f.Sounds();
    const qsizetype loads = f.fake.pictures.loads.size();
    // The fake clock moves on when a pause is waited out, so an unchanged time proves that no
    // computer's turn was started.
    const double now = f.Now();

    if (targets.contains(target)) {
      f.Click(targets.at(target));
    } else {
      // Sent to the window itself and not to a control. The point has to stay clear of all
      // controls if the layout changes.
      QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(440, 20));
    }

    QCOMPARE(State(*window), state);
    QCOMPARE(f.Sounds(), sounds);
    QCOMPARE(f.fake.pictures.loads.size(), loads);
    QCOMPARE(f.Now(), now);
    QVERIFY(f.DrewAsScripted());
  }

  void buttonsTouchOnlyTheirOwnScreen_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("button");
    for (Screen screen : {Screen::twoPlayer, Screen::versusComputer}) {
      Row(screen, "Again?") << "again";
      Row(screen, "Reset") << "reset";
    }
  }
  // Both windows live in one fixture and are both played to the end, so each has a total to lose
  // and shows its "Again?" when the button of one is clicked.
  void buttonsTouchOnlyTheirOwnScreen() {
    QFETCH(Screen, screen);
    QFETCH(QString, button);
    MatchFixture f;
    auto twoPlayer = f.Open(Screen::twoPlayer, kFirstDeal);
    auto versus = f.Open(Screen::versusComputer, kSecondDeal);
    f.Play(*twoPlayer, kFirstWinsGame);
    f.Play(*versus, kSecondWinsGame);
    MatchPage& clicked = screen == Screen::twoPlayer ? *twoPlayer : *versus;
    const MatchPage& other = screen == Screen::twoPlayer ? *versus : *twoPlayer;
    const QStringList otherState = State(other);
    const QStringList otherShown = Shown(other);
    f.ScriptDeal(kSecondDeal);

    f.Click(ButtonByName(clicked, button));

    // Only the turn and the scores are compared, because the totals depend on the button: "Again?"
    // keeps them and Reset clears them.
    QCOMPARE(Shown(clicked).first(3), (QStringList{"Player 1", "0", "0"}));
    QCOMPARE(State(other), otherState);
    QCOMPARE(Shown(other), otherShown);
    QVERIFY(other.GameBoard().AllOpen());
    QVERIFY(f.DrewAsScripted());
  }

  void stateSurvivesHideAndShow_data() {
    QTest::addColumn<Screen>("screen");
    Row(Screen::twoPlayer, "mid-game");
    Row(Screen::versusComputer, "mid-game");
  }
  void stateSurvivesHideAndShow() {
    QFETCH(Screen, screen);
    MatchFixture f;
    auto window = f.Open(screen);
    // Two openings by each side, so there are open boxes and a running game to lose.
    f.Play(*window, kFirstWinsGame.first(4));
    const QStringList state = State(*window);

    window->hide();
    window->show();

    QCOMPARE(State(*window), state);
    QVERIFY(f.DrewAsScripted());  // showing again does not deal
    // The remaining six openings must end in the same scores and result as the uninterrupted game,
    // which shows that the earlier points and the turn were kept too.
    f.Play(*window, kFirstWinsGame.mid(4));
    QCOMPARE(Shown(*window), (QStringList{"Player 1", "5", "-1", "1", "0", "Player 1 Wins!", "Again?"}));
  }

  // Where a box on each cell stands, in twips.
  void cellPositions_data() {
    // Cells are numbered down each column of two. The left edge is 1560 + 480 * ((cell - 1) / 2)
    // in whole numbers, and the top is 2520 for odd cells and 3000 for even ones. Cell 7 gives
    // 1560 + 480 * 3 = 3000 and, being odd, 2520.
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("cell 1") << 1 << 1560 << 2520;
    QTest::newRow("cell 2") << 2 << 1560 << 3000;
    QTest::newRow("cell 3") << 3 << 2040 << 2520;
    QTest::newRow("cell 4") << 4 << 2040 << 3000;
    QTest::newRow("cell 5") << 5 << 2520 << 2520;
    QTest::newRow("cell 6") << 6 << 2520 << 3000;
    QTest::newRow("cell 7") << 7 << 3000 << 2520;
    QTest::newRow("cell 8") << 8 << 3000 << 3000;
    QTest::newRow("cell 9") << 9 << 3480 << 2520;
    QTest::newRow("cell 10") << 10 << 3480 << 3000;
  }
  void cellPositions() {
    QFETCH(Cell, cell);
    QFETCH(int, left);
    QFETCH(int, top);
    QCOMPARE(CellPosition(cell), QPoint(left, top));
  }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(MatchScreensTest)
#include "test_screens_match.moc"
