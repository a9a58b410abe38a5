// One match as its screen drives it: picks, boxes opened while the computer's answer is pending,
// the ends of its pauses, "Again?" and "Reset", in the order the window makes the calls. A pause
// begun inside another ends first, so its "end" comes first.

#include <QtTest>

#include <algorithm>
#include <deque>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "closed_boxes.h"
#include "computer.h"
#include "match.h"
#include "rules_test_support.h"

using namespace brambix;
using namespace brambix::testing;

namespace {

// Hands out the values pushed just before the step that is to draw them.
class QueuedSource final : public UniformSource {
 public:
  // Seeds are ignored, so the queue alone decides the draws and the clock value plays no part.
  void Reseed(double) override {}
  double Next() override {
    // An extra draw throws instead of getting a made-up value. Run() catches this and writes it
    // into the traces, so it shows up at the step that made it.
    if (values.empty()) throw ScriptSpent();
    const double u = values.front();
    values.pop_front();
    return u;
  }
  std::deque<double> values;
};

// Every deal puts box n of the canonical order on cell n: draws 1 to 10.
void PushDeal(QueuedSource& source) {
  // The ten numbers all differ, so no cell is drawn twice and the deal uses exactly ten values.
  for (int cell = 1; cell <= 10; ++cell) source.values.push_back(UForDraw(cell));
}

// Turns a box into the draw that names it, the reverse of what the computer does with the table.
// Draws count from 1, so the POW at index 9 needs draw 10. The box must be in the table, or the
// position found would be one past its end.
void PushComputerDraw(QueuedSource& source, BoxId box) {
  const auto at = std::find(kComputerDrawTable.begin(), kComputerDrawTable.end(), box);
  source.values.push_back(UForDraw(static_cast<int>(at - kComputerDrawTable.begin()) + 1));
}

// The length is passed along with the pointer, so the name needs no closing zero.
QString NameOf(BoxId box) { return QString::fromLatin1(BoxName(box).data(), static_cast<qsizetype>(BoxName(box).size())); }

// The reverse of NameOf. The match is exact, including case, so "POW" is found and "pow" is not.
BoxId BoxNamed(const QString& name) {
  for (BoxId box : kAllBoxes) {
    if (name == NameOf(box)) return box;
  }
  // Run() does not catch this type, so a misspelt box name in a table ends the test instead of
  // turning into a trace.
  throw std::invalid_argument("no box is called " + name.toStdString());
}

QString SideText(Side side) { return side == Side::first ? "first" : "second"; }

QString ResultText(GameResult result) {
  // Indexed by the value of the enumerator, so the order here must stay that of GameResult.
  constexpr const char* names[] = {"firstWins", "secondWins", "tie"};
  return names[static_cast<std::size_t>(result)];
}

// "<opening> | <score>:<score>, turn <side>, <n> open", then the result and totals when the
// step ended the game. An opening reads "<opener> <box> <points to opener>/<points to other>"
// or "<opener> <box> for nothing", and "(answer due)" when the computer is to answer it.
QString Trace(const MatchStep& step, const Match& match) {
  QString opening = "nothing";
  if (const std::optional<Opening>& o = step.opening) {
    opening = SideText(o->opener) + ' ' + NameOf(o->box);
    opening += o->scored ? QString(" %1/%2").arg(o->toOpener).arg(o->toOther) : QString(" for nothing");
  }
  if (step.answerDue) opening += " (answer due)";
  const Scoreboard& scores = match.Scores();
  QString trace = QString("%1 | %2:%3, turn %4, %5 open")
                      .arg(opening)
                      .arg(scores.Score(Side::first))
                      .arg(scores.Score(Side::second))
                      .arg(SideText(match.Turn()))
                      .arg(10 - ClosedBoxes(match.GameBoard()));
  if (step.result) {
    trace += QString(", %1, totals %2:%3")
                 .arg(ResultText(*step.result))
                 .arg(scores.Total(Side::first))
                 .arg(scores.Total(Side::second));
  }
  return trace;
}

QString NewGameTrace(const Match& match) {
  const Scoreboard& scores = match.Scores();
  return QString("new game | %1:%2, turn %3, %4 open, totals %5:%6")
      .arg(scores.Score(Side::first))
      .arg(scores.Score(Side::second))
      .arg(SideText(match.Turn()))
      .arg(10 - ClosedBoxes(match.GameBoard()))
      .arg(scores.Total(Side::first))
      .arg(scores.Total(Side::second));
}

// Runs "pick <box>", "end [<box the computer draws>...]", "again" and "reset", one trace a step.
// Each step is given exactly the draws it should make; a draw more or one left over is traced.
QStringList Run(Opponent opponent, const QStringList& steps) {
  QueuedSource source;
  // The clock value does not matter here because QueuedSource ignores its seeds.
  Randomizer random(FrozenClock(0.5, 100'000), source);
  Match match(opponent, random);
  // The ten draws must be queued before Deal() asks for them. The same order holds for every step
  // below.
  PushDeal(source);
  match.Deal();
  QStringList traces;
  // The try block is the loop body, so a step that runs out of draws leaves its message in place
  // of its trace and the loop goes on with the next step.
  for (const QString& step : steps) try {
    const QStringList words = step.split(' ');
    if (words[0] == "pick") {
      // The pick runs before Trace() reads the match, so the trace shows the state after it. No
      // draw is queued, because a pick itself must not draw.
      traces << Trace(match.Pick(BoxNamed(words[1])), match);
    } else if (words[0] == "end") {
      // The boxes are queued in the order drawn, so "end star POW eye" makes the computer meet the
      // star and the POW before the eye. A bare "end" queues nothing, and any draw it made would
      // be reported.
      for (const QString& drawn : words.mid(1)) PushComputerDraw(source, BoxNamed(drawn));
      traces << Trace(match.EndPause(), match);
    } else if (words[0] == "again" || words[0] == "reset") {
      PushDeal(source);
      words[0] == "again" ? match.StartNewGame() : match.Reset();
      traces << NewGameTrace(match);
    } else {
      throw std::invalid_argument("no such step: " + step.toStdString());
    }
    // Leftover values stay in the queue and would feed the next step, so the message marks the
    // first step at which script and match part ways.
    if (!source.values.empty()) traces << "draws left after " + step;
  } catch (const ScriptSpent&) {
    traces << "a draw more than scripted at " + step;
  }
  return traces;
}

// Four rounds, each answered at once: goomba3 and smile2 stay closed, Player 1 leads 4 to -1.
const QStringList kFourRounds{"pick star",    "end smile3", "pick smile1",  "end eye",
                              "pick goomba1", "end skull",  "pick goomba2", "end POW"};

}  // namespace

class MatchTest : public QObject {
  Q_OBJECT

 private slots:
  void sequences_data() {
    QTest::addColumn<int>("opponent");
    QTest::addColumn<QStringList>("before");  // steps run first, their traces not compared
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("traces");
    const int player = int(Opponent::player);
    const int computer = int(Opponent::computer);

    QTest::newRow("two players: every opening scored, the tenth ends the game; Again keeps the totals, Reset "
                  "clears them")
        << player << QStringList{}
        << QStringList{"pick star",  "pick smile3",  "pick smile1",  "pick eye",     "pick smile2", "pick skull",
                       "pick goomba1", "pick POW", "pick goomba2", "pick goomba3", "again",      "reset"}
        << QStringList{"first star 5/0 | 5:0, turn second, 1 open",
                       "second smile3 1/0 | 5:1, turn first, 2 open",
                       "first smile1 1/0 | 6:1, turn second, 3 open",
                       "second eye -2/0 | 6:-1, turn first, 4 open",
                       "first smile2 1/0 | 7:-1, turn second, 5 open",
                       "second skull -3/0 | 7:-4, turn first, 6 open",
                       "first goomba1 0/0 | 7:-4, turn second, 7 open",
                       "second POW 3/-2 | 5:-1, turn first, 8 open",
                       "first goomba2 0/0 | 5:-1, turn second, 9 open",
                       "second goomba3 0/0 | 5:-1, turn first, 10 open, firstWins, totals 1:0",
                       "new game | 0:0, turn first, 0 open, totals 1:0",
                       "new game | 0:0, turn first, 0 open, totals 0:0"};

    QTest::newRow("the player's pick waits for the answer, which passes the turn back")
        << computer << QStringList{} << QStringList{"pick smile1", "end star"}
        << QStringList{"first smile1 1/0 (answer due) | 1:0, turn second, 1 open",
                       "second star 5/0 | 1:5, turn first, 2 open"};

    QTest::newRow("boxes opened in the pause score nothing; the answer draws past them")
        << computer << QStringList{} << QStringList{"pick smile1", "pick POW", "pick star", "end star POW eye"}
        << QStringList{"first smile1 1/0 (answer due) | 1:0, turn second, 1 open",
                       "first POW for nothing | 1:0, turn second, 2 open",
                       "first star for nothing | 1:0, turn second, 3 open",
                       "second eye -2/0 | 1:-2, turn first, 4 open"};

    QTest::newRow("the game ends on the computer's fifth answer")
        << computer << QStringList{} << (kFourRounds + QStringList{"pick goomba3", "end smile2"})
        << QStringList{"first star 5/0 (answer due) | 5:0, turn second, 1 open",
                       "second smile3 1/0 | 5:1, turn first, 2 open",
                       "first smile1 1/0 (answer due) | 6:1, turn second, 3 open",
                       "second eye -2/0 | 6:-1, turn first, 4 open",
                       "first goomba1 0/0 (answer due) | 6:-1, turn second, 5 open",
                       "second skull -3/0 | 6:-4, turn first, 6 open",
                       "first goomba2 0/0 (answer due) | 6:-4, turn second, 7 open",
                       "second POW 3/-2 | 4:-1, turn first, 8 open",
                       "first goomba3 0/0 (answer due) | 4:-1, turn second, 9 open",
                       "second smile2 1/0 | 4:0, turn first, 10 open, firstWins, totals 1:0"};

    // The last box opened in the pause ends the game there; "Again?" then opens a new game that
    // the pending answer begins, and the finished game is not counted again.
    QTest::newRow("the last box opened in the pause, then Again")
        << computer << kFourRounds << QStringList{"pick goomba3", "pick smile2", "again", "end star"}
        << QStringList{"first goomba3 0/0 (answer due) | 4:-1, turn second, 9 open",
                       "first smile2 for nothing | 4:-1, turn second, 10 open, firstWins, totals 1:0",
                       "new game | 0:0, turn first, 0 open, totals 1:0",
                       "second star 5/0 | 0:5, turn first, 1 open"};

    QTest::newRow("the last box opened in the pause: its end opens and counts nothing")
        << computer << kFourRounds << QStringList{"pick goomba3", "pick smile2", "end"}
        << QStringList{"first goomba3 0/0 (answer due) | 4:-1, turn second, 9 open",
                       "first smile2 for nothing | 4:-1, turn second, 10 open, firstWins, totals 1:0",
                       "nothing | 4:-1, turn first, 10 open"};

    QTest::newRow("Reset in the pause: the pending answer opens the new game")
        << computer << QStringList{} << QStringList{"pick smile1", "reset", "end POW", "pick star", "end eye"}
        << QStringList{"first smile1 1/0 (answer due) | 1:0, turn second, 1 open",
                       "new game | 0:0, turn first, 0 open, totals 0:0",
                       "second POW 3/-2 | -2:3, turn first, 1 open",
                       "first star 5/0 (answer due) | 3:3, turn second, 2 open",
                       "second eye -2/0 | 3:1, turn first, 3 open"};

    QTest::newRow("pick, Reset, pick in one pause: one answer, to the second pick")
        << computer << QStringList{}
        << QStringList{"pick smile1", "reset", "pick POW", "end star", "end", "pick eye", "end skull"}
        << QStringList{"first smile1 1/0 (answer due) | 1:0, turn second, 1 open",
                       "new game | 0:0, turn first, 0 open, totals 0:0",
                       "first POW 3/-2 (answer due) | 3:-2, turn second, 1 open",
                       "second star 5/0 | 3:3, turn first, 2 open",
                       "nothing | 3:3, turn first, 2 open",
                       "first eye -2/0 (answer due) | 1:3, turn second, 3 open",
                       "second skull -3/0 | 1:0, turn first, 4 open"};

    QTest::newRow("pick, Reset, pick, Reset in one pause: the innermost answer opens the last new game")
        << computer << QStringList{} << QStringList{"pick smile1", "reset", "pick POW", "reset", "end star", "end"}
        << QStringList{"first smile1 1/0 (answer due) | 1:0, turn second, 1 open",
                       "new game | 0:0, turn first, 0 open, totals 0:0",
                       "first POW 3/-2 (answer due) | 3:-2, turn second, 1 open",
                       "new game | 0:0, turn first, 0 open, totals 0:0",
                       "second star 5/0 | 0:5, turn first, 1 open",
                       "nothing | 0:5, turn first, 1 open"};

    QTest::newRow("pick, Again, pick in one pause: one answer, to the second pick")
        << computer << kFourRounds
        << QStringList{"pick goomba3", "pick smile2", "again", "pick POW", "end star", "end"}
        << QStringList{"first goomba3 0/0 (answer due) | 4:-1, turn second, 9 open",
                       "first smile2 for nothing | 4:-1, turn second, 10 open, firstWins, totals 1:0",
                       "new game | 0:0, turn first, 0 open, totals 1:0",
                       "first POW 3/-2 (answer due) | 3:-2, turn second, 1 open",
                       "second star 5/0 | 3:3, turn first, 2 open",
                       "nothing | 3:3, turn first, 2 open"};

    // The second pick's answer opens its game; a new game begun after it, and before the first
    // pause ends, is then opened by the first pause's answer: the computer's last opening was in
    // the game before.
    QTest::newRow("pick, Again, pick, its answer, Again: the first pause's end opens the newest game")
        << computer << QStringList{} << QStringList{"pick smile1", "again", "pick POW", "end star", "again", "end eye"}
        << QStringList{"first smile1 1/0 (answer due) | 1:0, turn second, 1 open",
                       "new game | 0:0, turn first, 0 open, totals 0:0",
                       "first POW 3/-2 (answer due) | 3:-2, turn second, 1 open",
                       "second star 5/0 | 3:3, turn first, 2 open",
                       "new game | 0:0, turn first, 0 open, totals 0:0",
                       "second eye -2/0 | 0:-2, turn first, 1 open"};

    // After a Reset in the pause, a pick and the boxes opened in its pause leave one box closed;
    // the next scored pick opens it, and its answer finds nothing to open.
    QTest::newRow("a scored pick of the last box")
        << computer << QStringList{}
        << QStringList{"pick smile1",  "reset",       "pick POW",    "pick star",   "pick goomba1", "pick goomba2",
                       "pick goomba3", "pick smile1", "pick smile2", "pick smile3", "end skull",    "pick eye",
                       "end",          "end"}
        << QStringList{"first smile1 1/0 (answer due) | 1:0, turn second, 1 open",
                       "new game | 0:0, turn first, 0 open, totals 0:0",
                       "first POW 3/-2 (answer due) | 3:-2, turn second, 1 open",
                       "first star for nothing | 3:-2, turn second, 2 open",
                       "first goomba1 for nothing | 3:-2, turn second, 3 open",
                       "first goomba2 for nothing | 3:-2, turn second, 4 open",
                       "first goomba3 for nothing | 3:-2, turn second, 5 open",
                       "first smile1 for nothing | 3:-2, turn second, 6 open",
                       "first smile2 for nothing | 3:-2, turn second, 7 open",
                       "first smile3 for nothing | 3:-2, turn second, 8 open",
                       "second skull -3/0 | 3:-5, turn first, 9 open",
                       "first eye -2/0 (answer due) | 1:-5, turn second, 10 open",
                       "nothing | 1:-5, turn first, 10 open, firstWins, totals 1:0",
                       "nothing | 1:-5, turn first, 10 open"};

    QTest::newRow("an open box picked again changes nothing")
        << player << QStringList{} << QStringList{"pick POW", "pick POW"}
        << QStringList{"first POW 3/-2 | 3:-2, turn second, 1 open", "nothing | 3:-2, turn second, 1 open"};
  }
  void sequences() {
    QFETCH(int, opponent);
    QFETCH(QStringList, before);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, traces);
    QCOMPARE(Run(Opponent(opponent), before + steps).mid(before.size()), traces);
  }

  // Any mix of clicks, "Again?", "Reset" and pause ends a fast player can make: the computer
  // never opens two boxes in a row in one game, nor more boxes than the game's scored picks and
  // one pending answer; the turn is Player 1's whenever no answer is pending; every game whose
  // boxes are all open with no answer pending is counted, and once.
  void anySequenceKeepsTheTurnsApart() {
    for (unsigned seed = 1; seed <= 300; ++seed) {
      std::mt19937 chance(seed);
      // The seed drives both the choice of steps and the draws of the match, so the seed number is
      // enough to replay a sequence.
      MixingSource source(seed);
      Randomizer random(SteppingClock(0.0, 0.001), source);
      Match match(Opponent::computer, random);
      match.Deal();
      // Mirrors the pauses the window would have running: up by one for a pick with an answer due,
      // down by one for each EndPause().
      int pending = 0;  // pauses running
      bool computerOpenedLast = false;
      int answers = 0, scoredPicks = 0, results = 0, pendingAtStart = 0;
      // A new game clears the counts of the old one but not the running pauses, which go on across
      // it. Their number at this moment is kept, because it decides whether the new game may
      // receive an answer to no pick of its own.
      const auto newGame = [&] {
        computerOpenedLast = false;
        answers = scoredPicks = results = 0;
        pendingAtStart = pending;
      };
      const auto where = [&](int step) { return qPrintable(QString("seed %1, step %2").arg(seed).arg(step)); };
      for (int step = 0; step < 80; ++step) {
        const int roll = std::uniform_int_distribution<int>(0, 99)(chance);
        std::vector<BoxId> closed;
        for (BoxId box : kAllBoxes) {
          if (!match.GameBoard().IsOpen(box)) closed.push_back(box);
        }
        MatchStep done;
        // One roll in ten resets. "Again?" needs a finished game and an end needs a running pause.
        // When its condition fails, a roll falls through to a later branch, so a 12 in an
        // unfinished game ends a pause if there is one and otherwise picks a box.
        if (roll < 10) {
          match.Reset();
          newGame();
        } else if (roll < 15 && results > 0) {
          match.StartNewGame();
          newGame();
        } else if (roll < 55 && pending > 0) {
          --pending;
          done = match.EndPause();
          // An end may open nothing, when every box is open or an earlier end has already given
          // the answer. So the checks on the opener apply just when there is an opening.
          if (done.opening) {
            QVERIFY2(!computerOpenedLast, where(step));
            QCOMPARE(done.opening->opener, Side::second);
            ++answers;
          }
        } else if (!closed.empty()) {
          const BoxId box = closed[std::uniform_int_distribution<std::size_t>(0, closed.size() - 1)(chance)];
          done = match.Pick(box);
          // Picking a closed box opens it for Player 1 even while an answer is pending. The pause
          // affects the score, not the opening.
          QVERIFY2(done.opening && done.opening->opener == Side::first, where(step));
          if (done.answerDue) ++pending;
          if (done.opening->scored) ++scoredPicks;
        }
        // Updated when a box was opened, so an end that opened nothing does not hide who opened
        // the last one.
        if (done.opening) computerOpenedLast = done.opening->opener == Side::second;
        if (done.result) ++results;
        // However many pauses were running when the game began, they add one answer at most. After
        // two scored picks in such a game the computer may have opened up to three boxes.
        QVERIFY2(answers <= scoredPicks + (pendingAtStart > 0 ? 1 : 0), where(step));
        QVERIFY2(results <= 1, where(step));
        // These two rules hold between pauses. During one the turn may be the computer's, and a
        // full board may still be waiting for its result: a scored pick of the last box is counted
        // at the end of its pause.
        if (pending == 0) {
          QVERIFY2(match.Turn() == Side::first, where(step));
          // Checks both directions: a full board has been counted exactly once, and a board with a
          // closed box has not been counted at all.
          QVERIFY2(results == (match.GameBoard().AllOpen() ? 1 : 0), where(step));
        }
      }
    }
  }
};

// Unlike the appless variant, this main creates a Qt application object before it runs the slots.
QTEST_MAIN(MatchTest)
#include "test_match.moc"
