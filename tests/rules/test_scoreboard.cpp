// Scoring, turns, results and win totals of one game.

#include <QtTest>

#include <algorithm>
#include <array>
#include <optional>
#include <random>

#include "board.h"
#include "items.h"
#include "rules_test_support.h"
#include "scoreboard.h"

using namespace brambix;

namespace {

// What each box holds and is worth, written out here rather than read from the game's table.
struct BoxWorth {
  BoxId box;
  // Serves twice: as the label of the box's test row and as the text `BoxName` must return for it.
  const char* name;
  ItemKind kind;
  int toOpener;
  // Non-zero only for the POW, the one box whose opening changes both scores.
  int toOther;
};

// Opening all ten boxes adds 5 + 3 - 2 + (3 - 2) - 3 = 4 to the two scores together, whoever opens
// what; `wholeGamesAddUp` depends on that sum. A missing row would still compile, leaving a zeroed
// entry with a null name, so a new box needs its row here.
constexpr std::array<BoxWorth, kBoxCount> kBoxWorths{{
    {BoxId::star, "star", ItemKind::star, 5, 0},
    {BoxId::goomba1, "goomba1", ItemKind::goomba, 0, 0},
    {BoxId::goomba2, "goomba2", ItemKind::goomba, 0, 0},
    {BoxId::goomba3, "goomba3", ItemKind::goomba, 0, 0},
    {BoxId::smile1, "smile1", ItemKind::smile, 1, 0},
    {BoxId::smile2, "smile2", ItemKind::smile, 1, 0},
    {BoxId::smile3, "smile3", ItemKind::smile, 1, 0},
    {BoxId::eye, "eye", ItemKind::eye, -2, 0},
    {BoxId::POW, "POW", ItemKind::POW, 3, -2},
    {BoxId::skull, "skull", ItemKind::skull, -3, 0},
}};

// Brings one side's score to `target` with items that touch no other score (star, smile, eye).
void ScoreTo(Scoreboard& scoreboard, Side side, int target) {
  while (scoreboard.Score(side) + 5 <= target) scoreboard.ApplyPickBy(side, BoxId::star);
  while (scoreboard.Score(side) > target) scoreboard.ApplyPickBy(side, BoxId::eye);
  while (scoreboard.Score(side) < target) scoreboard.ApplyPickBy(side, BoxId::smile1);
}

// Works out the expected result from the bare scores, so `wholeGamesAddUp` does not check
// `FinishIfOver` against itself.
GameResult ResultOf(int first, int second) {
  if (first > second) return GameResult::firstWins;
  return first == second ? GameResult::tie : GameResult::secondWins;
}

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in `_data` fills the table for its
// namesake, which then runs once per row. Each test makes its own `Scoreboard`, so no score, turn
// or total carries over between tests or rows.
class ScoreboardTest : public QObject {
  Q_OBJECT

 private slots:
  void boxHoldsItsItem_data() {
    QTest::addColumn<BoxId>("box");
    QTest::addColumn<ItemKind>("kind");
    QTest::addColumn<QString>("name");
    for (const BoxWorth& worth : kBoxWorths)
      QTest::newRow(worth.name) << worth.box << worth.kind << QString(worth.name);
  }
  void boxHoldsItsItem() {
    QFETCH(BoxId, box);
    QFETCH(ItemKind, kind);
    QFETCH(QString, name);
    QCOMPARE(ItemOf(box), kind);
    // The length is passed along with the pointer, so the comparison does not depend on a
    // terminating null after the name.
    QCOMPARE(QString::fromUtf8(BoxName(box).data(), static_cast<qsizetype>(BoxName(box).size())), name);
  }

  // Every box opened at 0 to 0 by each side: the opener, the other side, and the turn passing.
  void pickScoresBothSides_data() {
    QTest::addColumn<Side>("opener");
    QTest::addColumn<BoxId>("box");
    QTest::addColumn<ItemKind>("kind");
    QTest::addColumn<int>("firstScore");
    QTest::addColumn<int>("secondScore");
    for (const Side opener : {Side::first, Side::second}) {
      for (const BoxWorth& worth : kBoxWorths) {
        // The table is written as opener and other, but the columns are first and second, so the
        // two values swap when the second side opens. The POW gives 3 and -2 by the first side, -2
        // and 3 by the second.
        const bool byFirst = opener == Side::first;
        QTest::addRow("%s by %s", worth.name, byFirst ? "first" : "second")
            << opener << worth.box << worth.kind << (byFirst ? worth.toOpener : worth.toOther)
            << (byFirst ? worth.toOther : worth.toOpener);
      }
    }
  }
  void pickScoresBothSides() {
    QFETCH(Side, opener);
    QFETCH(BoxId, box);
    QFETCH(ItemKind, kind);
    QFETCH(int, firstScore);
    QFETCH(int, secondScore);
    Scoreboard scoreboard;
    // `ApplyPick` takes no side and scores for whoever has the turn, so the turn must be set
    // before the pick.
    scoreboard.PassTurnTo(opener);

    QCOMPARE(scoreboard.ApplyPick(box), kind);
    QCOMPARE(scoreboard.Score(Side::first), firstScore);
    QCOMPARE(scoreboard.Score(Side::second), secondScore);
    QCOMPARE(scoreboard.Turn(), OtherSide(opener));
    // Picks alone never touch the win totals; those change in `FinishIfOver`.
    QCOMPARE(scoreboard.Total(Side::first), 0);
    QCOMPARE(scoreboard.Total(Side::second), 0);
  }

  // The rows include scores that would order differently as text: "11" sorts before "9", and "-7"
  // after "-3". Negative scores and ties on either side of zero are covered too.
  void resultComparesNumbers_data() {
    QTest::addColumn<int>("firstScore");
    QTest::addColumn<int>("secondScore");
    QTest::addColumn<GameResult>("result");
    QTest::addColumn<int>("firstTotal");
    QTest::addColumn<int>("secondTotal");
    QTest::newRow("11 beats 9") << 11 << 9 << GameResult::firstWins << 1 << 0;
    QTest::newRow("9 loses to 11") << 9 << 11 << GameResult::secondWins << 0 << 1;
    QTest::newRow("0 beats -1") << 0 << -1 << GameResult::firstWins << 1 << 0;
    QTest::newRow("-1 loses to 0") << -1 << 0 << GameResult::secondWins << 0 << 1;
    QTest::newRow("-7 loses to -3") << -7 << -3 << GameResult::secondWins << 0 << 1;
    QTest::newRow("tie at 2") << 2 << 2 << GameResult::tie << 0 << 0;
    QTest::newRow("tie at -3") << -3 << -3 << GameResult::tie << 0 << 0;
    QTest::newRow("tie at 0") << 0 << 0 << GameResult::tie << 0 << 0;
  }
  void resultComparesNumbers() {
    QFETCH(int, firstScore);
    QFETCH(int, secondScore);
    QFETCH(GameResult, result);
    QFETCH(int, firstTotal);
    QFETCH(int, secondTotal);
    Scoreboard scoreboard;
    // The same box may be applied repeatedly, because the scoreboard does not track which boxes
    // are open. For -7, four eyes give -8 and one smile brings it back to -7; for 9, one star and
    // four smiles.
    ScoreTo(scoreboard, Side::first, firstScore);
    ScoreTo(scoreboard, Side::second, secondScore);
    // Confirms the setup first, so a wrong score is not mistaken for a wrong result.
    QCOMPARE(scoreboard.Score(Side::first), firstScore);
    QCOMPARE(scoreboard.Score(Side::second), secondScore);

    QCOMPARE(scoreboard.FinishIfOver(true), std::optional(result));
    QCOMPARE(scoreboard.Total(Side::first), firstTotal);
    QCOMPARE(scoreboard.Total(Side::second), secondTotal);
    // Finishing leaves the scores standing; only `ResetScores` clears them.
    QCOMPARE(scoreboard.Score(Side::first), firstScore);
    QCOMPARE(scoreboard.Score(Side::second), secondScore);
  }

  void finishWaitsWhileABoxIsClosed() {
    Scoreboard scoreboard;
    ScoreTo(scoreboard, Side::first, 6);
    // A new game starts with the first side, so giving the turn to the second lets the loop notice
    // if an early call resets it.
    scoreboard.PassTurnTo(Side::second);
    for (int call = 0; call < 3; ++call) {
      QCOMPARE(scoreboard.FinishIfOver(false), std::optional<GameResult>());
      QCOMPARE(scoreboard.Score(Side::first), 6);
      QCOMPARE(scoreboard.Score(Side::second), 0);
      QCOMPARE(scoreboard.Total(Side::first), 0);
      QCOMPARE(scoreboard.Total(Side::second), 0);
      QCOMPARE(scoreboard.Turn(), Side::second);
    }
    // Asking early does not use up the game's one count.
    QCOMPARE(scoreboard.FinishIfOver(true), std::optional(GameResult::firstWins));
    QCOMPARE(scoreboard.Total(Side::first), 1);
  }

  // A finished game is counted once, however often the end test runs before the next game.
  void finishedGameCountedOnce() {
    Scoreboard scoreboard;
    ScoreTo(scoreboard, Side::first, 3);
    QCOMPARE(scoreboard.FinishIfOver(true), std::optional(GameResult::firstWins));
    for (int call = 0; call < 3; ++call) {
      // An empty result therefore has two meanings: a box is still closed, or this game has
      // already been counted.
      QCOMPARE(scoreboard.FinishIfOver(true), std::optional<GameResult>());
      QCOMPARE(scoreboard.Total(Side::first), 1);
      QCOMPARE(scoreboard.Total(Side::second), 0);
    }
    // Starting a new game is what allows `FinishIfOver` to count again.
    scoreboard.ResetScores();
    ScoreTo(scoreboard, Side::second, 1);
    QCOMPARE(scoreboard.FinishIfOver(true), std::optional(GameResult::secondWins));
    QCOMPARE(scoreboard.FinishIfOver(true), std::optional<GameResult>());
    QCOMPARE(scoreboard.Total(Side::first), 1);
    QCOMPARE(scoreboard.Total(Side::second), 1);
  }

  void totalsOutliveNewGames() {
    Scoreboard scoreboard;
    // The reset must come first: it allows another count and puts both scores at 0, so a single
    // star makes the game 5 to 0.
    const auto win = [&scoreboard](Side winner) {
      scoreboard.ResetScores();
      ScoreTo(scoreboard, winner, 5);
      scoreboard.FinishIfOver(true);
    };
    win(Side::first);
    win(Side::second);
    win(Side::first);

    scoreboard.ResetScores();
    QCOMPARE(scoreboard.Score(Side::first), 0);
    QCOMPARE(scoreboard.Score(Side::second), 0);
    QCOMPARE(scoreboard.Turn(), Side::first);
    QCOMPARE(scoreboard.Total(Side::first), 2);
    QCOMPARE(scoreboard.Total(Side::second), 1);

    scoreboard.ClearTotals();
    QCOMPARE(scoreboard.Total(Side::first), 0);
    QCOMPARE(scoreboard.Total(Side::second), 0);
    // Counting goes on from zero after the totals are cleared.
    win(Side::second);
    QCOMPARE(scoreboard.Total(Side::first), 0);
    QCOMPARE(scoreboard.Total(Side::second), 1);
  }

  // Thousands of games with every opening scored, the boxes opened in random order.
  void wholeGamesAddUp() {
    // A fixed seed repeats the same games on each run with the same standard library, so the game
    // number in a failure message can be reproduced.
    std::mt19937 random(1988);
    Board board;
    Scoreboard scoreboard;
    std::array<int, 2> wins{0, 0};
    int lowest = 0;
    int highest = 0;

    for (int game = 0; game < 5000; ++game) {
      board.CloseAll();
      scoreboard.ResetScores();
      std::array<BoxId, kBoxCount> order = kAllBoxes;
      std::shuffle(order.begin(), order.end(), random);

      for (std::size_t opening = 0; opening < kBoxCount; ++opening) {
        QCOMPARE(scoreboard.Turn(), opening % 2 == 0 ? Side::first : Side::second);
        scoreboard.ApplyPick(order[opening]);
        // The box must be marked before `AllOpen` is asked, or the tenth opening would not end the
        // game.
        board.MarkOpen(order[opening]);
        const std::optional<GameResult> result = scoreboard.FinishIfOver(board.AllOpen());

        for (const Side side : {Side::first, Side::second}) {
          const int score = scoreboard.Score(side);
          // The top is star, three smiles and POW, 5 + 3 + 3 = 11, exactly one side's five
          // openings. The bottom is eye and skull with the POW opened by the other side, -2 - 3 -
          // 2 = -7.
          QVERIFY2(score >= -7 && score <= 11, qPrintable(QString("score %1 in game %2").arg(score).arg(game)));
          lowest = std::min(lowest, score);
          highest = std::max(highest, score);
        }
        if (opening + 1 < kBoxCount) {
          QCOMPARE(result, std::optional<GameResult>());
        } else {
          const int first = scoreboard.Score(Side::first);
          const int second = scoreboard.Score(Side::second);
          QCOMPARE(first + second, 4);
          QCOMPARE(result, std::optional(ResultOf(first, second)));
          if (*result == GameResult::firstWins) ++wins[0];
          if (*result == GameResult::secondWins) ++wins[1];
        }
      }
      // Ten openings are an even number, so the turn is back with the first side even before the
      // next reset.
      QCOMPARE(scoreboard.Turn(), Side::first);
      QCOMPARE(scoreboard.Total(Side::first), wins[0]);
      QCOMPARE(scoreboard.Total(Side::second), wins[1]);
    }
    // The walk reaches both ends of the range, so the bounds above are the tight ones.
    QCOMPARE(lowest, -7);
    QCOMPARE(highest, 11);
  }
};

// No application object is created, as these tests need no event loop or window. The include after
// it supplies the moc code for a `Q_OBJECT` class defined in a .cpp file.
QTEST_APPLESS_MAIN(ScoreboardTest)
#include "test_scoreboard.moc"
