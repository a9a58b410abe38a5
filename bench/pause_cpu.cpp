// Processor time during the game's timed pauses: the real pause, its Qt event loop and the steady
// clock, with a match window on the screen, as a share of one core.
//
//   bench_pause_cpu <run folder> <1-s pauses> <2-s pauses>
//
// Runs on the X server named by DISPLAY. The last row is the first splash window's case: a 2-s
// pause while "start.wav" plays through SDL (whichever audio driver SDL_AUDIODRIVER names).

#include <time.h>

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "figures.h"
#include "match_window.h"
#include "sdl_sound.h"
#include "system_services.h"

namespace {

using bench::Clock;

constexpr double kTargetPercent = 2.0;

class SilentSound final : public brambix::SoundPlayer {
 public:
  void Play(std::string_view, brambix::SoundMode) override {}
  void SetMuted(bool) override {}
};

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Pause {
  double seconds;
  brambix::PauseEnd end;
};

// Percent of one core used during each pause; `before` runs, untimed, before each.
std::vector<double> MeasurePauses(brambix::TimedPause& pause, Pause what, int count,
                                  const std::function<void()>& before = {}) {
  std::vector<double> percents;
  for (int i = 0; i < count; ++i) {
    if (before) before();
    const double cpu = ProcessCpuSeconds();
    const Clock::time_point started = Clock::now();
    if (!pause.Wait(what.seconds, what.end)) std::exit(1);
    const double wall = bench::SecondsBetween(started, Clock::now());
    const double used = ProcessCpuSeconds() - cpu;
    percents.push_back(100.0 * used / wall);
    std::printf("%.0f-s pause: %.4f s long, %.3f ms of processor time\n", what.seconds, wall, bench::Ms(used));
  }
  return percents;
}

void Report(const char* figure, const std::vector<double>& percents, bool targeted) {
  const bench::Summary s = bench::Summarize(percents);
  bench::PrintRow(figure, bench::Text("%.3f %%", s.median),
                  bench::Text("max %.3f %% (%zu pauses)", s.max, s.count),
                  targeted ? bench::Text("under %.0f %%", kTargetPercent) : std::string("(for comparison)"),
                  targeted ? bench::Verdict(s.max < kTargetPercent) : "—");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <run folder> <1-s pauses> <2-s pauses>\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) return 1;
  const int shortPauses = std::atoi(argv[2]);
  const int longPauses = std::atoi(argv[3]);

  SilentSound silent;
  brambix::Lifetime lifetime;
  brambix::SystemServices system(silent, lifetime);
  brambix::TimedPause& pause = system.Get().pause;

  brambix::VersusComputerWindow window(system.Get());
  window.Load();
  window.show();
  // Let the window be mapped and drawn before anything is measured.
  if (!pause.Wait(0.5)) return 1;

  const std::vector<double> oneSecond =
      MeasurePauses(pause, {brambix::VersusComputerWindow::kComputerPause, brambix::PauseEnd::moreThan}, shortPauses);
  const std::vector<double> twoSeconds = MeasurePauses(pause, {2.0, brambix::PauseEnd::atLeast}, longPauses);

  brambix::SdlSoundPlayer sound;
  const std::vector<double> withSound = MeasurePauses(
      pause, {2.0, brambix::PauseEnd::atLeast}, longPauses, [&sound] { sound.Play("start.wav", brambix::SoundMode::async); });

  Report("Processor time in the 1-s pause (computer's answer)", oneSecond, true);
  Report("Processor time in the 2-s pause (splash, goodbye)", twoSeconds, true);
  Report("Processor time in the 2-s pause while start.wav plays (SDL audio thread included)", withSound, false);
  return 0;
}
