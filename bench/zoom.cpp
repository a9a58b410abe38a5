// A zoom step: from the key's action to the end of the window's repaint at the new scale, every
// place, font and picture of the page laid out anew, on the menu and on the page of the most text.
//
//   bench_zoom <run folder> <steps per page>
//
// The window runs on Qt's offscreen platform, on a screen of 3840 x 2160 that holds every step:
// the steps go up from 100 % to 300 % and back down, again and again.

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "figures.h"
#include "pages.h"
#include "shell_layouts.h"
#include "shell_names.h"

namespace {

using bench::Clock;

constexpr double kTargetMedianMs = 50.0;

std::vector<double> ZoomSteps(brambix::Pages& pages, std::string_view page, int steps) {
  pages.Show(page);
  brambix::MainWindow& window = pages.Window();
  QApplication::processEvents();
  std::vector<double> seconds;
  bool larger = true;
  while (static_cast<int>(seconds.size()) < steps) {
    const double before = window.Scale();
    const Clock::time_point pressed = Clock::now();
    larger ? window.ZoomLarger() : window.ZoomSmaller();
    window.repaint();
    const Clock::time_point painted = Clock::now();
    if (window.Scale() == before) {
      // At either end the step turns back, untimed.
      larger = !larger;
      continue;
    }
    seconds.push_back(bench::SecondsBetween(pressed, painted));
    QApplication::processEvents();
  }
  window.ZoomToOwnSize();
  return seconds;
}

void Report(const std::string& figure, const std::vector<double>& seconds) {
  const bench::Summary s = bench::Summarize(seconds);
  bench::PrintRow(figure, bench::Text("%.2f ms", bench::Ms(s.median)),
                  bench::Text("p99 %.2f ms (max %.2f ms, %zu steps)", bench::Ms(s.p99), bench::Ms(s.max), s.count),
                  bench::Text("median under %.0f ms", kTargetMedianMs),
                  bench::Verdict(bench::Ms(s.median) < kTargetMedianMs));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <run folder> <steps per page>\n", argv[0]);
    return 2;
  }
  QTemporaryFile screens;
  if (!screens.open() ||
      screens.write(R"({"screens": [{"name": "tv", "x": 0, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96}]})") < 0) {
    std::fprintf(stderr, "bench_zoom: cannot write the screen's description\n");
    return 1;
  }
  screens.flush();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toLocal8Bit());
  QApplication app(argc, argv);
  if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "bench_zoom: no folder %s\n", argv[1]);
    return 1;
  }
  const int steps = std::atoi(argv[2]);
  brambix::Lifetime lifetime;
  brambix::Pages pages(lifetime);
  for (const brambix::FormSpec* form : brambix::ShellForms()) {
    pages.Register(*form, [form] { return std::make_unique<brambix::Page>(*form); });
  }
  Report("Zoom step to end of repaint: \"The Game!\"", ZoomSteps(pages, brambix::page::Frmmenu, steps));
  Report("Zoom step to end of repaint: \"Credits!\"", ZoomSteps(pages, brambix::page::frmcredits, steps));
  return 0;
}
