// The draw from 1 to 10, its re-seeding, the deal and where the cells lie.

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "closed_boxes.h"
#include "board.h"
#include "random.h"
#include "rules_test_support.h"

using namespace brambix;
using namespace brambix::testing;

namespace {

using Cells = std::vector<Cell>;

// Lists the cells in kAllBoxes order, so the entry at position i belongs to the i-th box of that
// order; the deal tests below compare against literal lists written the same way.
Cells CellsOf(const Board& board) {
  Cells cells;
  for (const BoxId box : kAllBoxes) cells.push_back(board.CellOf(box));
  return cells;
}

// Sorts a copy and compares it with 1 to 10, which checks range and uniqueness at once: a cell
// dealt twice pushes another out, so 4, 4 in place of 4, 5 fails.
bool IsPermutationOfAllCells(const Board& board) {
  Cells cells = CellsOf(board);
  std::sort(cells.begin(), cells.end());
  return cells == Cells{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

}  // namespace

// QTest runs a slot once for each row its `_data` partner adds, so a new case is a new row and the
// checking slot stays as it is.
class BoardTest : public QObject {
  Q_OBJECT

 private slots:
  void drawMapsUToOneToTen_data() {
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("draw");
    QTest::newRow("u = 0") << 0.0 << 1;
    // The largest double below 0.1. With the next row it pins the edge between draws 1 and 2 to
    // the exact double.
    QTest::newRow("just below a tenth") << std::nextafter(0.1, 0.0) << 1;
    QTest::newRow("a tenth") << 0.1 << 2;
    QTest::newRow("a half") << 0.5 << 6;
    // The expected draw is the whole part of ten times u, plus one: 0.85 gives 8.5, so 8 + 1 = 9.
    QTest::newRow("u = 0.85") << 0.85 << 9;
    QTest::newRow("u = 0.95") << 0.95 << 10;
    QTest::newRow("largest u below 1") << std::nextafter(1.0, 0.0) << 10;
    QTest::newRow("a source breaking its promise, u = 1") << 1.0 << 10;
    // Converting a double this large, an infinity or a NaN to int is undefined in C++, so the rows
    // from here on need the range settled before any conversion. Too high ends at 10, too low at
    // 1, and NaN, which compares false with everything, at 1.
    QTest::newRow("a huge u") << 1e300 << 10;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 10;
    QTest::newRow("a negative u") << -0.5 << 1;
    QTest::newRow("a hugely negative u") << -1e300 << 1;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 1;
  }
  void drawMapsUToOneToTen() {
    QFETCH(double, u);
    QFETCH(int, draw);
    ScriptedSource source({u});
    // One value and one clock reading are all there is: a second draw would throw ScriptSpent or
    // ClockBudgetSpent.
    Randomizer randomizer(FrozenClock(4321.5, 1), source);
    QCOMPARE(randomizer.DrawOneToTen(), draw);
    QCOMPARE(randomizer.DrawCount(), std::uint64_t{1});
  }

  void everyDrawReseedsFromTheClock() {
    ScriptedSource source = ScriptedSource::OfDraws({3, 3, 3});
    // Steps of 0.25 are exact in binary, so the recorded seeds can be compared for equality.
    Randomizer randomizer(SteppingClock(100.0, 0.25), source);
    for (int draw = 0; draw < 3; ++draw) randomizer.DrawOneToTen();
    QCOMPARE(source.Seeds(), (std::vector<double>{100.0, 100.25, 100.5}));
  }

  // Many draws inside one clock tick: the same seed again and again must not restart the run.
  void reseedWithSameClockValueMovesOn_data() {
    QTest::addColumn<double>("clockValue");
    QTest::newRow("midnight") << 0.0;
    QTest::newRow("noon") << 43200.0;
    QTest::newRow("a fraction") << 12345.678;
    QTest::newRow("just before midnight") << 86399.99;
  }
  // Each seed has to be mixed into what the source already holds. If Reseed set the state from the
  // clock value alone, all 1000 values would be the same and the set would hold one.
  void reseedWithSameClockValueMovesOn() {
    QFETCH(double, clockValue);
    MixingSource source;
    std::set<double> seen;
    for (int draw = 0; draw < 1000; ++draw) {
      source.Reseed(clockValue);
      const double u = source.Next();
      QVERIFY2(u >= 0.0 && u < 1.0, qPrintable(QString::number(u, 'g', 17)));
      seen.insert(u);
    }
    QCOMPARE(seen.size(), std::size_t{1000});
  }

  // The counterpart of the test above: a source that moved on but ignored its seed would pass
  // there, yet give two fresh sources the same first value here.
  void reseedMixesInTheClockValue() {
    MixingSource early;
    MixingSource late;
    early.Reseed(1000.0);
    late.Reseed(1000.001);
    QVERIFY(early.Next() != late.Next());
  }

  void dealGivesTenDistinctCells() {
    MixingSource source;
    Randomizer randomizer(SteppingClock(30000.0, 0.001), source);
    Board board;
    // The same board is dealt again and again with nothing cleared in between, so each deal has to
    // forget the cells of the one before.
    for (int deal = 0; deal < 2000; ++deal) {
      board.Deal(randomizer);
      QVERIFY2(IsPermutationOfAllCells(board), qPrintable(QString("deal %1").arg(deal)));
    }
  }

  // With the clock stuck in one tick the deal still ends at once: about 29 draws on average.
  void dealWithFrozenClockEnds_data() { reseedWithSameClockValueMovesOn_data(); }
  void dealWithFrozenClockEnds() {
    QFETCH(double, clockValue);
    constexpr int kDeals = 1000;
    MixingSource source;
    // Allows 100 readings a deal, over three times the expected number, so only a deal that cannot
    // find its free cells runs out.
    Randomizer randomizer(FrozenClock(clockValue, 100 * kDeals), source);
    Board board;
    try {
      for (int deal = 0; deal < kDeals; ++deal) {
        board.Deal(randomizer);
        QVERIFY(IsPermutationOfAllCells(board));
      }
    } catch (const ClockBudgetSpent&) {
      QFAIL("the deals kept drawing while the clock stood still");
    }
    // With k cells free a draw succeeds k times in ten and takes 10/k tries on average; 10/10 +
    // 10/9 + ... + 10/1 is about 29.3.
    const double drawsPerDeal = static_cast<double>(randomizer.DrawCount()) / kDeals;
    QVERIFY2(drawsPerDeal > 25.0 && drawsPerDeal < 34.0, qPrintable(QString::number(drawsPerDeal)));
  }

  // The deal as scripted draws play it: the cells in canonical box order.
  void dealFollowsItsDraws_data() {
    QTest::addColumn<std::vector<double>>("draws");
    QTest::addColumn<Cells>("cells");
    const auto draws = [](std::initializer_list<int> numbers) {
      std::vector<double> values;
      for (int n : numbers) values.push_back(UForDraw(n));
      return values;
    };
    QTest::newRow("every first draw free") << draws({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
                                           << Cells{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("backwards") << draws({10, 9, 8, 7, 6, 5, 4, 3, 2, 1})
                               << Cells{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    // The star keeps 4; goomba1 draws 4 again and moves on to 7; goomba2 passes 4 and 7.
    QTest::newRow("a taken cell is drawn again") << draws({4, 4, 7, 4, 7, 2, 1, 3, 5, 6, 8, 9, 10})
                                                 << Cells{4, 7, 2, 1, 3, 5, 6, 8, 9, 10};
    // Nine boxes take nine draws and leave only cell 7. The skull then draws ten taken cells, 3
    // among them twice, before the 7 comes.
    QTest::newRow("the skull waits for the last free cell")
        << draws({3, 1, 4, 10, 5, 9, 2, 6, 8, 1, 2, 3, 4, 5, 6, 8, 9, 10, 3, 7})
        << Cells{3, 1, 4, 10, 5, 9, 2, 6, 8, 7};
  }
  void dealFollowsItsDraws() {
    QFETCH(std::vector<double>, draws);
    QFETCH(Cells, cells);
    ScriptedSource source(draws);
    Randomizer randomizer(SteppingClock(0.0, 1.0), source);
    Board board;
    board.Deal(randomizer);
    QCOMPARE(CellsOf(board), cells);
    // A draw too many throws ScriptSpent and one too few leaves a value over, so this fixes the
    // exact number of draws.
    QCOMPARE(source.Used(), source.Size());
  }

  // Only this deal's cells count as taken, so a box may take another's old cell or its own.
  void boxMayLandOnItsOldCell() {
    // Twenty draws suffice for two deals only if none is refused. In the second the star takes 2,
    // which was goomba1's, goomba1 takes the star's 6, and the others stay where they were.
    ScriptedSource source = ScriptedSource::OfDraws({6, 2, 9, 1, 3, 4, 5, 7, 8, 10,  //
                                                     2, 6, 9, 1, 3, 4, 5, 7, 8, 10});
    Randomizer randomizer(SteppingClock(0.0, 1.0), source);
    Board board;
    board.Deal(randomizer);
    QCOMPARE(CellsOf(board), (Cells{6, 2, 9, 1, 3, 4, 5, 7, 8, 10}));
    board.Deal(randomizer);
    QCOMPARE(CellsOf(board), (Cells{2, 6, 9, 1, 3, 4, 5, 7, 8, 10}));
    QCOMPARE(source.Used(), source.Size());
  }

  // Open flags belong to boxes, not cells: Deal moves the boxes and leaves the flags alone, and
  // CloseAll is what clears them. A new game therefore needs both calls.
  void dealKeepsOpenFlags() {
    MixingSource source;
    Randomizer randomizer(SteppingClock(500.0, 0.01), source);
    Board board;
    board.MarkOpen(BoxId::eye);
    board.MarkOpen(BoxId::star);
    board.Deal(randomizer);
    for (const BoxId box : kAllBoxes) QCOMPARE(board.IsOpen(box), box == BoxId::eye || box == BoxId::star);
    QCOMPARE(ClosedBoxes(board), 8);
    QVERIFY(!board.AllOpen());

    board.CloseAll();
    QCOMPARE(ClosedBoxes(board), 10);
    for (const BoxId box : kAllBoxes) board.MarkOpen(box);
    QVERIFY(board.AllOpen());
    QCOMPARE(ClosedBoxes(board), 0);
  }

  // Over many deals each box stands on each cell about a tenth of the time. The clock runs
  // through a fixed sequence, so the counts are the same on every run.
  void everyBoxLandsOnEveryCellEvenly() {
    constexpr int kDeals = 20000;
    constexpr double kExpected = kDeals / 10.0;
    // Chi-square with 9 degrees of freedom: a fair deal exceeds 33.7 once in 10,000 runs.
    constexpr double kLimit = 33.7;
    MixingSource source;
    Randomizer randomizer(SteppingClock(25000.0, 0.001), source);
    Board board;
    std::array<std::array<int, kBoxCount>, kBoxCount> counts{};
    for (int deal = 0; deal < kDeals; ++deal) {
      board.Deal(randomizer);
      // Cells count from 1 and the array from 0.
      for (const BoxId box : kAllBoxes) ++counts[IndexOf(box)][static_cast<std::size_t>(board.CellOf(box) - 1)];
    }
    for (const BoxId box : kAllBoxes) {
      double chiSquare = 0.0;
      // Each cell is expected 2000 times. Two cells off by 200 in opposite directions add 20 each,
      // and their 40 is already over the limit.
      for (const int count : counts[IndexOf(box)]) chiSquare += (count - kExpected) * (count - kExpected) / kExpected;
      QVERIFY2(chiSquare < kLimit,
               qPrintable(QString("%1: chi-square %2").arg(BoxName(box).data()).arg(chiSquare)));
    }
  }
};

QTEST_APPLESS_MAIN(BoardTest)
#include "test_board.moc"
