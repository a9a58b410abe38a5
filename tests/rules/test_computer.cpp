// The computer opponent: which box it opens and what its opening does to the scores and turn.

#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <random>
#include <vector>

#include "closed_boxes.h"
#include "board.h"
#include "computer.h"
#include "random.h"
#include "rules_test_support.h"
#include "scoreboard.h"

using namespace brambix;
using namespace brambix::testing;

namespace {

// Only opens boxes and never closes one, so the board must start closed for exactly the listed
// boxes to stay closed. An empty list opens all ten.
void OpenAllBut(Board& board, std::initializer_list<BoxId> closed) {
  for (const BoxId box : kAllBoxes) {
    if (std::find(closed.begin(), closed.end(), box) == closed.end()) board.MarkOpen(box);
  }
}

// The result is in kAllBoxes order, whatever order the boxes were opened in, so expected lists
// must be written in that order too.
std::vector<BoxId> OpenBoxes(const Board& board) {
  std::vector<BoxId> open;
  for (const BoxId box : kAllBoxes) {
    if (board.IsOpen(box)) open.push_back(box);
  }
  return open;
}

}  // namespace

// The board, scoreboard and randomizer are the real ones; only the clock and, in some tests, the
// source are scripted. Both matter to the result, because the computer draws a number, looks up
// its box and draws again while that box is open.
class ComputerTest : public QObject {
  Q_OBJECT

 private slots:
  // One draw on a board of closed boxes: the box it names and the scores from 0 to 0 after it.
  void drawTable_data() {
    QTest::addColumn<double>("u");
    QTest::addColumn<BoxId>("box");
    QTest::addColumn<int>("firstScore");
    QTest::addColumn<int>("computerScore");
    // Each u lies in the middle of its tenth, away from rounding at the edges: 0.05 is draw 1 and
    // 0.95 is draw 10.
    QTest::newRow("1 is the star") << 0.05 << BoxId::star << 0 << 5;
    QTest::newRow("2 is goomba1") << 0.15 << BoxId::goomba1 << 0 << 0;
    QTest::newRow("3 is goomba2") << 0.25 << BoxId::goomba2 << 0 << 0;
    QTest::newRow("4 is goomba3") << 0.35 << BoxId::goomba3 << 0 << 0;
    QTest::newRow("5 is smile1") << 0.45 << BoxId::smile1 << 0 << 1;
    QTest::newRow("6 is smile2") << 0.55 << BoxId::smile2 << 0 << 1;
    QTest::newRow("7 is smile3") << 0.65 << BoxId::smile3 << 0 << 1;
    QTest::newRow("8 is the eye") << 0.75 << BoxId::eye << 0 << -2;
    // The draw numbers have an order of their own: here the skull comes before the POW, while
    // kAllBoxes has the POW first.
    QTest::newRow("9 is the skull") << 0.85 << BoxId::skull << 0 << -3;
    // The POW is the one box that touches both scores: 3 to its opener and -2 to the other side.
    QTest::newRow("10 is the POW") << 0.95 << BoxId::POW << -2 << 3;
  }
  void drawTable() {
    QFETCH(double, u);
    QFETCH(BoxId, box);
    QFETCH(int, firstScore);
    QFETCH(int, computerScore);
    ScriptedSource source({u});
    Randomizer randomizer(SteppingClock(0.0, 1.0), source);
    Board board;
    Scoreboard scoreboard;
    // Gives the computer the turn first, so that finding it with Player 1 afterwards shows the
    // call passed it on.
    scoreboard.PassTurnTo(Side::second);

    QCOMPARE(PlayComputerTurn(board, scoreboard, randomizer), std::optional(box));
    QCOMPARE(OpenBoxes(board), std::vector<BoxId>{box});
    QCOMPARE(scoreboard.Score(Side::first), firstScore);
    QCOMPARE(scoreboard.Score(Side::second), computerScore);
    QCOMPARE(scoreboard.Turn(), Side::first);
    QCOMPARE(randomizer.DrawCount(), std::uint64_t{1});
  }

  // However many draws it takes, all within one clock tick.
  void opensTheLastClosedBox_data() {
    QTest::addColumn<BoxId>("box");
    for (const BoxId box : kAllBoxes) QTest::newRow(BoxName(box).data()) << box;
  }
  void opensTheLastClosedBox() {
    QFETCH(BoxId, box);
    MixingSource source;
    // One draw in ten hits the closed box, so about ten are needed and 10000 readings are ample.
    // Were the source to restart at each equal seed, it would name the same box until
    // ClockBudgetSpent.
    Randomizer randomizer(FrozenClock(50000.0, 10000), source);
    Board board;
    OpenAllBut(board, {box});
    Scoreboard scoreboard;
    scoreboard.PassTurnTo(Side::second);

    QCOMPARE(PlayComputerTurn(board, scoreboard, randomizer), std::optional(box));
    QVERIFY(board.AllOpen());
    QCOMPARE(scoreboard.Turn(), Side::first);
  }

  void drawnOpenBoxOnlyDrawsAgain() {
    // The skull, the POW, the star and the skull again are refused as open; the 5 then names
    // smile1.
    ScriptedSource source = ScriptedSource::OfDraws({9, 10, 1, 9, 5});
    Randomizer randomizer(SteppingClock(0.0, 1.0), source);
    Board board;
    board.MarkOpen(BoxId::skull);
    board.MarkOpen(BoxId::POW);
    board.MarkOpen(BoxId::star);
    Scoreboard scoreboard;
    scoreboard.PassTurnTo(Side::second);

    QCOMPARE(PlayComputerTurn(board, scoreboard, randomizer), std::optional(BoxId::smile1));
    QCOMPARE(source.Used(), std::size_t{5});
    // Refused draws re-seed from the clock as well, so there are five seeds for one opened box.
    QCOMPARE(source.Seeds().size(), std::size_t{5});
    QCOMPARE(OpenBoxes(board), (std::vector<BoxId>{BoxId::star, BoxId::smile1, BoxId::POW, BoxId::skull}));
    QCOMPARE(scoreboard.Score(Side::first), 0);
    QCOMPARE(scoreboard.Score(Side::second), 1);
  }

  // A new game begun during the computer's pause hands the turn to Player 1; the pick that
  // follows is still the computer's.
  void pickScoresForComputerAfterNewGame() {
    ScriptedSource source = ScriptedSource::OfDraws({10});
    Randomizer randomizer(SteppingClock(0.0, 1.0), source);
    Board board;
    Scoreboard scoreboard;
    // This pick passes the turn to the computer; ResetScores below hands it back to Player 1
    // before the computer has answered.
    scoreboard.ApplyPick(BoxId::star);
    board.MarkOpen(BoxId::star);
    board.CloseAll();
    scoreboard.ResetScores();
    QCOMPARE(scoreboard.Turn(), Side::first);

    QCOMPARE(PlayComputerTurn(board, scoreboard, randomizer), std::optional(BoxId::POW));
    // Scoring by whose turn it is would give 3 and -2 here. The computer's turn has to name its
    // own side.
    QCOMPARE(scoreboard.Score(Side::first), -2);
    QCOMPARE(scoreboard.Score(Side::second), 3);
    QCOMPARE(scoreboard.Turn(), Side::first);
  }

  // Clicks during the pause opened the last box and finished the game; the computer's turn
  // then ends at once and the game is not counted again.
  void noClosedBoxEndsTheTurn() {
    // With no values to hand out, a single draw would throw, so the search for a closed box must
    // come before the first draw. On a full board a loop that drew first would never find one.
    ScriptedSource source(std::vector<double>{});
    Randomizer randomizer(SteppingClock(0.0, 1.0), source);
    Board board;
    OpenAllBut(board, {});
    Scoreboard scoreboard;
    // Names the side instead of relying on the turn, which gives Player 1 a 5 to 0 win to be
    // counted.
    scoreboard.ApplyPickBy(Side::first, BoxId::star);
    QCOMPARE(scoreboard.FinishIfOver(board.AllOpen()), std::optional(GameResult::firstWins));
    scoreboard.PassTurnTo(Side::second);

    QCOMPARE(ChooseComputerBox(board, randomizer), std::optional<BoxId>());
    QCOMPARE(PlayComputerTurn(board, scoreboard, randomizer), std::optional<BoxId>());
    QCOMPARE(randomizer.DrawCount(), std::uint64_t{0});
    QCOMPARE(scoreboard.Turn(), Side::first);
    QCOMPARE(scoreboard.Score(Side::first), 5);
    QCOMPARE(scoreboard.Score(Side::second), 0);
    // The first FinishIfOver counted this game, so a second call on the same full board reports
    // nothing and the total stays at 1.
    QCOMPARE(scoreboard.FinishIfOver(board.AllOpen()), std::optional<GameResult>());
    QCOMPARE(scoreboard.Total(Side::first), 1);
    QCOMPARE(scoreboard.Total(Side::second), 0);
  }

  // With k boxes closed each is chosen about 1/k of the time, and an open one never.
  void choiceIsEvenAmongClosedBoxes() {
    constexpr int kChoices = 6000;
    MixingSource source;
    Randomizer randomizer(SteppingClock(70000.0, 0.001), source);
    Board board;
    OpenAllBut(board, {BoxId::star, BoxId::eye, BoxId::skull});
    std::array<int, kBoxCount> counts{};
    for (int choice = 0; choice < kChoices; ++choice) {
      // Choosing opens nothing, so the same three boxes stay closed for all 6000 choices.
      const std::optional<BoxId> box = ChooseComputerBox(board, randomizer);
      QVERIFY(box && !board.IsOpen(*box));
      ++counts[IndexOf(*box)];
    }
    // A fair choice stays within 200 of 2000 with all but certainty (5 standard deviations).
    for (const BoxId box : {BoxId::star, BoxId::eye, BoxId::skull}) {
      // 6000 / 3 is 2000, so counts from 1801 to 2199 pass.
      QVERIFY2(std::abs(counts[IndexOf(box)] - kChoices / 3) < 200,
               qPrintable(QString("%1 chosen %2 times").arg(BoxName(box).data()).arg(counts[IndexOf(box)])));
    }
  }

  // Whole games against the computer, the player opening closed boxes at random.
  void wholeGamesEndOnTheComputersPick() {
    // A fixed seed, so a failing game comes back on the next run with the same standard library.
    std::mt19937 player(2024);
    MixingSource source;
    Randomizer randomizer(SteppingClock(40000.0, 0.001), source);
    Board board;
    Scoreboard scoreboard;
    for (int game = 0; game < 1000; ++game) {
      // Deal keeps the open flags, so without this the second game would begin with no closed box
      // to pick.
      board.CloseAll();
      board.Deal(randomizer);
      scoreboard.ResetScores();
      for (int round = 1; round <= 5; ++round) {
        std::vector<BoxId> closed;
        for (const BoxId box : kAllBoxes) {
          if (!board.IsOpen(box)) closed.push_back(box);
        }
        // Never empty here: the rounds begin with 10, 8, 6, 4 and 2 closed boxes, so size() - 1
        // cannot wrap around.
        const BoxId pick = closed[std::uniform_int_distribution<std::size_t>(0, closed.size() - 1)(player)];
        QCOMPARE(scoreboard.Turn(), Side::first);
        scoreboard.ApplyPick(pick);
        board.MarkOpen(pick);

        // Taken before the computer moves, because afterwards its box is open in any case and
        // could not be told from one that was open already.
        const std::vector<BoxId> openBefore = OpenBoxes(board);
        const std::optional<BoxId> answer = PlayComputerTurn(board, scoreboard, randomizer);
        QVERIFY(answer);
        QVERIFY(std::find(openBefore.begin(), openBefore.end(), *answer) == openBefore.end());
        QVERIFY(board.IsOpen(*answer));
        // Each round opens two boxes, one a side: after round 3 there are 10 - 6 = 4 left.
        QCOMPARE(ClosedBoxes(board), 10 - 2 * round);
        QCOMPARE(scoreboard.Turn(), Side::first);

        const std::optional<GameResult> result = scoreboard.FinishIfOver(board.AllOpen());
        QCOMPARE(result.has_value(), round == 5);
      }
      // The boxes add up to the same sum whoever opens them: star 5, three smiles 3, eye -2, skull
      // -3, POW 3 - 2 = 1 and the goombas 0 make 4.
      QCOMPARE(scoreboard.Score(Side::first) + scoreboard.Score(Side::second), 4);
    }
  }
};

QTEST_APPLESS_MAIN(ComputerTest)
#include "test_computer.moc"
