// Random play: thousands of random clicks on every window of the game, at every moment, pauses
// included, with the game's invariants checked after each. A failure names its seed; run again
// with RANDOM_PLAY_SEED=<seed> to replay just that sequence.

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>

#include "fake_services.h"
#include "window_state.h"
#include "game.h"
#include "match_layouts.h"
#include "match_page.h"

using namespace brambix;
using brambix::testing::FakeServices;

namespace {

// An upper limit only: 1000 sequences of 400 events would make 400,000, but a sequence stops as
// soon as the game ends.
constexpr int kSequences = 1000;
constexpr int kEventsPerSequence = 400;

// Aborts the whole run, naming the seed, if one sequence takes far too long: a handler that
// never returns is a hang.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Run(); }) {}
  // The flag is set under the lock, and the lock is released before the join, because Run needs
  // the mutex back to leave its wait and see the flag.
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  // Seed and deadline change under one lock, so Run never pairs a new seed with the previous
  // deadline. Each call gives the coming sequence the full limit again.
  void Arm(std::uint32_t seed) {
    std::lock_guard lock(mutex_);
    seed_ = seed;
    deadline_ = std::chrono::steady_clock::now() + limit_;
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
      // The wait gives up the mutex, which lets Arm in. It ends by itself every 200 ms, so a hang
      // is noticed shortly after the deadline without any notification.
      wake_.wait_for(lock, std::chrono::milliseconds(200));
      // Seed 0 means that nothing is armed yet. Until the first Arm the deadline is the clock's
      // epoch and would count as passed.
      if (!stop_ && seed_ != 0 && std::chrono::steady_clock::now() > deadline_) {
        std::fprintf(stderr, "random play hung: seed %u\n", seed_);
        std::abort();
      }
    }
  }
  std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::uint32_t seed_ = 0;
  std::chrono::steady_clock::time_point deadline_;
  // Declared last, since members are built in this order: the thread starts running at once and
  // uses the mutex, the flag and the seed above.
  std::thread thread_;
};

struct Stats {
  int events = 0;
  int boxClicks = 0;
  int clicksInPauses = 0;
  int finishedChecks = 0;
};
// Shared by all sequences of the run, so the figures checked at the end are sums over every seed.
Stats stats;

// What the checks remember of one match screen from event to event: the totals last seen, and the
// most games that can have been counted since Reset.
struct ScreenRecord {
  std::array<int, 2> totals{0, 0};
  int gamesSinceReset = 1;  // the first game starts when the screen is made
};

class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint32_t seed) : seed_(seed), random_(seed), game_(fake_.services) {
    // Derived from the seed as well, so a replay hands the game the same time.
    fake_.timeOfDay = 1000.0 + seed;
  }

  // Returns an empty string, or what went wrong.
  QString Play() {
    game_.Start();
    fake_.time.Run();
    if (QString problem = Check(); !problem.isEmpty()) return problem;
    for (int event = 0; event < kEventsPerSequence && !fake_.lifetime.Ending(); ++event) {
      ++stats.events;
      ScheduleClicksInsideLaterPauses();
      // Cleared before the first click of the event, so that a Reset click made later, while the
      // fake time runs, is still known to Check.
      resetClicked_ = {};
      ClickSomewhere();
      fake_.time.Run();
      // A game that is ending is not checked, since Check insists on exactly one window being
      // shown.
      if (fake_.lifetime.Ending()) break;
      if (QString problem = Check(); !problem.isEmpty()) return QString("event %1: %2").arg(event).arg(problem);
    }
    return {};
  }

 private:
  // Clicks that land while a pause is running, as a player's impatient clicks would.
  void ScheduleClicksInsideLaterPauses() {
    if (Chance(0.3)) {
      const int clicks = Between(1, 3);
      for (int i = 0; i < clicks; ++i) {
        // Window and position are drawn when the click fires, not here, so it lands on whatever is
        // shown by then.
        fake_.time.After(std::uniform_real_distribution<double>(0.0, 2.5)(random_), [this] { ClickSomewhere(); });
      }
    }
  }

  void ClickSomewhere() {
    // A click scheduled earlier can fire after another one has ended the game.
    if (fake_.lifetime.Ending()) return;
    Page* window = AnyVisiblePage();
    if (window == nullptr) return;
    // The End! and the frame close are rare, so that most sequences play on for a long time.
    if (Chance(0.002)) {
      // About one click in 500 closes the frame.
      game_.Windows().Window().close();
      return;
    }
    QWidget* target = window;
    QPoint where(Between(0, window->width() - 1), Between(0, window->height() - 1));
    if (Chance(0.7)) {
      QList<QWidget*> controls;
      for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Disabled controls stay in the list, so open boxes are clicked too. "cmdend" enters it
        // one time in twenty and then still competes with the others: among ten controls, 0.7 x
        // 0.05 / 10 is about 0.35% of the clicks.
        if (child->isVisible() && (child->objectName() != "cmdend" || Chance(0.05))) controls << child;
      }
      if (!controls.isEmpty()) {
        target = controls[Between(0, static_cast<int>(controls.size()) - 1)];
        where = QPoint(Between(0, target->width() - 1), Between(0, target->height() - 1));
      }
    } else if (QWidget* child = window->childAt(where)) {
      where = child->mapFrom(window, where);
      // mouseClick takes a position in the target's own coordinates, hence the mapping above.
      // Where no child lies under the point, the page itself is clicked.
      target = child;
    }
    NoteButton(window, target);
    if (dynamic_cast<BoxButton*>(target) != nullptr && dynamic_cast<MatchPage*>(window) != nullptr) ++stats.boxClicks;
    // Asked before the click, so a pause that this very click starts is not counted.
    if (fake_.time.Running()) ++stats.clicksInPauses;
    QTest::mouseClick(target, Qt::LeftButton, {}, where);
  }

  // Keeps the limit that CheckScreen holds the totals against: Reset puts it back to 1, and each
  // click on the again button raises it by one.
  void NoteButton(Page* window, QWidget* target) {
    auto* match = dynamic_cast<MatchPage*>(window);
    if (match == nullptr) return;
    ScreenRecord& record = Record(*match);
    if (target->objectName() == QLatin1String(RolesOf(*match).reset.data())) {
      record.gamesSinceReset = 1;
      resetClicked_[match == Find("Frm1P") ? 0 : 1] = true;
    } else if (target->objectName() == QLatin1String(RolesOf(*match).again.data())) {
      ++record.gamesSinceReset;
    }
  }

  QString Check() {
    if (testing::PagesShown(game_.Windows().Window()) != 1) {
      return QString("%1 windows visible").arg(testing::PagesShown(game_.Windows().Window()));
    }
    for (std::string_view name : {"Frm1P", "Frm2P"}) {
      // A page that Find does not return is skipped. One that exists is checked even while another
      // page is shown.
      if (auto* match = dynamic_cast<MatchPage*>(Find(name))) {
        if (QString problem = CheckScreen(*match, resetClicked_[name == "Frm1P" ? 0 : 1]); !problem.isEmpty()) {
          return QString::fromUtf8(name.data(), name.size()) + ": " + problem;
        }
      }
    }
    return {};
  }

  QString CheckScreen(MatchPage& screen, bool resetThisEvent) {
    // Accepts "0", "17" and "-3", but not "", "007", "-0" or "1e+06". It has to come before toInt
    // below, which turns unreadable text into 0 and could so match a real score of 0.
    static const QRegularExpression kDecimal("^(0|-?[1-9][0-9]*)$");
    const MatchRoles& roles = RolesOf(screen);
    const Scoreboard& scores = screen.Scores();
    ScreenRecord& record = Record(screen);
    for (int side = 0; side < 2; ++side) {
      const Side which = side == 0 ? Side::first : Side::second;
      const QString score = screen.Label(roles.score[side])->text();
      const QString total = screen.Label(roles.total[side])->text();
      if (!kDecimal.match(score).hasMatch() || !kDecimal.match(total).hasMatch()) {
        return "not plain decimal: " + score + " / " + total;
      }
      if (score.toInt() != scores.Score(which) || total.toInt() != scores.Total(which)) {
        return "labels differ from the scoreboard";
      }
      // Both limits compare with the totals after the previous event. Reset lifts them for one
      // event, so 3 may fall to 0, and the new values become the next baseline.
      if (scores.Total(which) < record.totals[side] && !resetThisEvent) return "a total fell without Reset";
      if (scores.Total(which) > record.totals[side] + 1 && !resetThisEvent) return "a total rose by more than one";
      record.totals[side] = scores.Total(which);
    }
    if (screen.GameBoard().AllOpen()) ++stats.finishedChecks;
    // After Reset the limit is 1, so totals of 1 and 0 pass and 1 and 1 fail until the again
    // button has been clicked. A smaller sum is accepted.
    if (record.totals[0] + record.totals[1] > record.gamesSinceReset) return "a game was counted twice";
    const bool allOpen = screen.GameBoard().AllOpen();
    // isHidden tells whether the button itself was hidden; isVisible would also be false whenever
    // its page is not on show.
    if (!screen.Button(roles.again)->isHidden() != allOpen) return "\"Again?\" shown while a box is closed, or not at the end";
    for (BoxId box : kAllBoxes) {
      // Enabled must be the exact opposite of open, so a closed box that is disabled fails here as
      // well.
      if (screen.Box(box)->isEnabled() == screen.GameBoard().IsOpen(box)) return "an open box reacts to clicks";
    }
    // Outside a pause the versus-computer screen always waits for Player 1.
    const QString turn = screen.Label(roles.turn)->text();
    // Against "CPU" the scoreboard itself must name the first side. With two players the expected
    // side is the scoreboard's own, so only the label is really tested.
    const Side expected = roles.sideName[1] == "CPU" ? Side::first : scores.Turn();
    if (scores.Turn() != expected || turn != QLatin1String(roles.sideName[expected == Side::first ? 0 : 1].data())) {
      return "the turn reads " + turn;
    }
    return {};
  }

  // The layout roles of a screen, as the game's layouts give them.
  const MatchRoles& RolesOf(const MatchPage& screen) const {
    return &screen == Find("Frm1P") ? VersusComputerRoles() : TwoPlayerRoles();
  }

  Page* AnyVisiblePage() const {
    for (std::string_view name : {"Frmflash1", "frmflash2", "Frmmenu", "Frm1P", "Frm2P", "frmhelp", "frmhelp2",
                                  "Frmleaving", "frmleaving2", "frmcredits"}) {
      if (Page* window = Find(name); window != nullptr && window->isVisible()) return window;
    }
    return nullptr;
  }
  Page* Find(std::string_view name) const { return game_.Windows().Find(name); }
  ScreenRecord& Record(MatchPage& screen) { return records_[&screen == Find("Frm1P") ? 0 : 1]; }

  // Every choice draws from the one generator, so an added or reordered draw changes all that
  // follows, and an old seed then no longer replays the same sequence.
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::uint32_t seed_;
  std::mt19937 random_;
  FakeServices fake_;
  // Declared after the fake services it is built on, and so destroyed before them.
  Game game_;
  std::array<ScreenRecord, 2> records_;
  std::array<bool, 2> resetClicked_{};
};

}  // namespace

class RandomPlayTest : public QObject {
  Q_OBJECT
 private slots:
  void randomClicksNeverBreakTheGame() {
    std::vector<std::uint32_t> seeds;
    if (const QByteArray replay = qgetenv("RANDOM_PLAY_SEED"); !replay.isEmpty()) {
      seeds.push_back(replay.toUInt());
    } else {
      // Seeds run from 7919 to 7,919,000: the same on every run, and never the 0 that means
      // unarmed to the watchdog.
      for (std::uint32_t seed = 1; seed <= kSequences; ++seed) seeds.push_back(seed * 7919u);
    }
    Watchdog watchdog(std::chrono::seconds(60));
    for (std::uint32_t seed : seeds) {
      watchdog.Arm(seed);
      // A new game and new records for each seed, so a failing sequence does not depend on those
      // before it.
      RandomPlayer player(seed);
      const QString problem = player.Play();
      QVERIFY2(problem.isEmpty(), qPrintable(QString("seed %1, %2").arg(seed).arg(problem)));
    }
    qInfo("%d events, %d box clicks, %d clicks while a pause runs, %d checks at a game's end", stats.events,
          stats.boxClicks, stats.clicksInPauses, stats.finishedChecks);
    // A single seed gives at most 400 events and could never reach the figures below.
    if (seeds.size() == 1) return;
    // The run reaches what it is for: the seeds are fixed, so these stand near half of what they
    // give today, and fall below only when the clicks no longer reach the boxes, the pauses or
    // the games' ends.
    QCOMPARE_GE(stats.events, 60000);
    QCOMPARE_GE(stats.boxClicks, 12000);
    QCOMPARE_GE(stats.clicksInPauses, 20000);
    QCOMPARE_GE(stats.finishedChecks, 5000);
  }
};

// Real widgets are created and clicked, which needs the full QApplication that this macro sets up.
QTEST_MAIN(RandomPlayTest)
#include "test_random_play.moc"
