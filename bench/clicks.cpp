// A click on a box, on each match screen: the time to handle it, and the time from the click to
// the end of the window's repaint.
//
//   bench_clicks <run folder> <clicks per screen>
//
// The screens run on Qt's offscreen platform with the real picture loader reading the game's
// files from the run folder. The computer's one-second pause ends at once (its clock jumps
// ahead) and sounds are silent, so what is timed is the game's own work: the handler, the
// pictures it loads, and the drawing.

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPaintEvent>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "figures.h"
#include "match_page.h"

namespace {

using bench::Clock;

constexpr double kTargetP99Ms = 2.0;

// Time that never waits: each alarm rings as soon as it is asked to, the clock jumping to it.
class JumpingTime final : public brambix::Timers {
 public:
  double Seconds() const override { return now_; }
  std::unique_ptr<brambix::Alarm> MakeAlarm(std::function<void()> ring) override {
    return std::make_unique<JumpingAlarm>(*this, std::move(ring));
  }
  // Rings every alarm set, and those they set in turn.
  void RingAll() {
    while (!set_.empty()) {
      auto [alarm, due] = set_.front();
      set_.erase(set_.begin());
      now_ = std::max(now_, due);
      alarm->ring();
    }
  }

 private:
  struct JumpingAlarm final : brambix::Alarm {
    JumpingAlarm(JumpingTime& time, std::function<void()> ring) : time(time), ring(std::move(ring)) {}
    ~JumpingAlarm() override { Cancel(); }
    void Set(double seconds) override {
      Cancel();
      time.set_.push_back({this, time.now_ + seconds});
    }
    void Cancel() override { std::erase_if(time.set_, [this](const auto& set) { return set.first == this; }); }
    JumpingTime& time;
    std::function<void()> ring;
  };
  double now_ = 1000.0;
  std::vector<std::pair<JumpingAlarm*, double>> set_;
};

class SilentSound final : public brambix::SoundPlayer {
 public:
  void Play(std::string_view, brambix::SoundMode) override {}
  void SetMuted(bool) override {}
};

// Counts the paint events of one window and its controls.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget& window) : window_(window) {}
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget == &window_ || (widget != nullptr && window_.isAncestorOf(widget))) ++paints;
    }
    return false;
  }

 private:
  QWidget& window_;
};

void Click(QWidget& target) {
  const QPointF inside(8, 8);
  const QPointF global = target.mapToGlobal(inside);
  QMouseEvent press(QEvent::MouseButtonPress, inside, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, inside, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &release);
}

// The next closed box, taking the boxes in turn so that every item is opened about as often.
std::optional<brambix::BoxId> NextClosed(const brambix::MatchPage& window, std::size_t& turn) {
  for (std::size_t tried = 0; tried < brambix::kBoxCount; ++tried) {
    const brambix::BoxId box = brambix::kAllBoxes[turn++ % brambix::kBoxCount];
    if (!window.GameBoard().IsOpen(box)) return box;
  }
  return std::nullopt;
}

struct Timings {
  std::vector<double> handled;
  std::vector<double> repainted;
};

Timings ClickBoxes(brambix::MatchPage& window, JumpingTime& time, int clicks) {
  window.Load();
  window.show();
  QApplication::processEvents();
  PaintCounter counter(window);
  qApp->installEventFilter(&counter);
  Timings timings;
  std::size_t turn = 0;
  while (static_cast<int>(timings.handled.size()) < clicks) {
    const std::optional<brambix::BoxId> box = NextClosed(window, turn);
    if (!box) {
      window.StartNewGame();
      QApplication::processEvents();
      continue;
    }
    counter.paints = 0;
    const Clock::time_point clicked = Clock::now();
    Click(*window.Box(*box));
    time.RingAll();  // the computer's answer, at once
    const Clock::time_point handled = Clock::now();
    window.repaint();
    const Clock::time_point painted = Clock::now();
    if (!window.GameBoard().IsOpen(*box) || counter.paints == 0) {
      std::fprintf(stderr, "bench_clicks: a click did not open its box or the window was not painted\n");
      std::exit(1);
    }
    timings.handled.push_back(bench::SecondsBetween(clicked, handled));
    timings.repainted.push_back(bench::SecondsBetween(clicked, painted));
    // Whatever the click left for later is handled outside the timed part.
    QApplication::processEvents();
  }
  qApp->removeEventFilter(&counter);
  window.hide();
  return timings;
}

void Report(const std::string& figure, const std::vector<double>& seconds) {
  const bench::Summary s = bench::Summarize(seconds);
  bench::PrintRow(figure, bench::Text("%.3f ms", bench::Ms(s.median)),
                  bench::Text("p99 %.3f ms (max %.3f ms, %zu clicks)", bench::Ms(s.p99), bench::Ms(s.max), s.count),
                  bench::Text("p99 under %.0f ms", kTargetP99Ms), bench::Verdict(bench::Ms(s.p99) < kTargetP99Ms));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <run folder> <clicks per screen>\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "bench_clicks: no folder %s\n", argv[1]);
    return 1;
  }
  const int clicks = std::atoi(argv[2]);

  JumpingTime time;
  SilentSound sound;
  brambix::BmpFileLoader pictures([](const QString& message) {
    std::fprintf(stderr, "bench_clicks: %s\n", message.toLocal8Bit().constData());
    std::exit(1);
  });
  brambix::Lifetime lifetime;
  brambix::MixingSource source;
  brambix::Randomizer random(brambix::SystemTimeOfDay(), source);
  brambix::Services services{sound, pictures, time, random, lifetime};

  brambix::TwoPlayerPage twoPlayer(services);
  const Timings two = ClickBoxes(twoPlayer, time, clicks);
  brambix::VersusComputerPage versus(services);
  const Timings one = ClickBoxes(versus, time, clicks);

  Report("Box click handled: \"1 on 1!\"", two.handled);
  Report("Box click handled: \"Versus CP!\" (with the computer's answer)", one.handled);
  Report("Box click to end of repaint: \"1 on 1!\"", two.repainted);
  Report("Box click to end of repaint: \"Versus CP!\"", one.repainted);
  return 0;
}
