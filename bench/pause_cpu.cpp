// Processor time during the game's timed pauses: the real waits on Qt's precise timers, the event
// loop and the steady clock, with a match window on the screen, as a share of one core; and how
// late each pause ends.
//
//   bench_pause_cpu <run folder> <1-s pauses> <2-s pauses>
//
// Runs on the X server named by DISPLAY. The last row is the first splash window's case: a 2-s
// pause while "start.wav" plays through SDL (whichever audio driver SDL_AUDIODRIVER names).

#include <time.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include "figures.h"
#include "match_page.h"
#include "sdl_sound.h"
#include "system_services.h"

namespace {

using bench::Clock;

constexpr double kTargetPercent = 2.0;
// A Qt coarse timer may end a 1-s wait up to 50 ms either way (5%, to wake up on a round fraction
// of the second together with other timers); a precise one ends it within a millisecond or two.
constexpr double kTargetLateMs = 10.0;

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
  brambix::WaitEnd end;
};

struct Measured {
  std::vector<double> cpuPercents;
  std::vector<double> lateMs;  // the pause's real length beyond what it was asked for
};

// Percent of one core used during each pause, and how late it ended; `before` runs, untimed,
// before each. The pauses begin at different fractions of a second, as a player's clicks do: a
// coarse timer's end is moved to a round fraction, so pauses begun in step would hide it.
Measured MeasurePauses(brambix::WaitStack& waits, Pause what, int count, const std::function<void()>& before = {}) {
  Measured measured;
  for (int i = 0; i < count; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(37 + (i * 373) % 1000));
    if (before) before();
    QEventLoop loop;
    const double cpu = ProcessCpuSeconds();
    const Clock::time_point started = Clock::now();
    Clock::time_point ended;
    waits.Begin(what.seconds, what.end, [&] {
      ended = Clock::now();
      loop.quit();
    });
    loop.exec();
    const double wall = bench::SecondsBetween(started, ended);
    const double used = ProcessCpuSeconds() - cpu;
    measured.cpuPercents.push_back(100.0 * used / wall);
    measured.lateMs.push_back(bench::Ms(wall - what.seconds));
    std::printf("%.0f-s pause: %.4f s long, %.3f ms of processor time\n", what.seconds, wall, bench::Ms(used));
  }
  return measured;
}

void Report(const char* figure, const std::vector<double>& percents, bool targeted) {
  const bench::Summary s = bench::Summarize(percents);
  bench::PrintRow(figure, bench::Text("%.3f %%", s.median),
                  bench::Text("max %.3f %% (%zu pauses)", s.max, s.count),
                  targeted ? bench::Text("under %.0f %%", kTargetPercent) : std::string("(for comparison)"),
                  targeted ? bench::Verdict(s.max < kTargetPercent) : "—");
}

void ReportLateness(const char* figure, const std::vector<double>& lateMs) {
  const bench::Summary s = bench::Summarize(lateMs);
  bench::PrintRow(figure, bench::Text("%.2f ms late", s.median),
                  bench::Text("%.2f–%.2f ms (min–max, %zu pauses)", s.min, s.max, s.count),
                  bench::Text("never early, at most %.0f ms late", kTargetLateMs),
                  bench::Verdict(s.min >= 0 && s.max <= kTargetLateMs));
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
  brambix::BmpFileLoader pictures;
  brambix::SystemServices system(silent, pictures, lifetime);
  brambix::WaitStack pause(system.Get().timers, lifetime);

  brambix::VersusComputerPage window(system.Get());
  window.Load();
  window.show();
  // Let the window be mapped and drawn before anything is measured.
  MeasurePauses(pause, {0.5, brambix::WaitEnd::atLeast}, 1);

  const Measured oneSecond =
      MeasurePauses(pause, {brambix::VersusComputerPage::kComputerPause, brambix::WaitEnd::moreThan}, shortPauses);
  const Measured twoSeconds = MeasurePauses(pause, {2.0, brambix::WaitEnd::atLeast}, longPauses);

  brambix::SdlSoundPlayer sound(brambix::SdlAudioOutput::Open());
  const Measured withSound = MeasurePauses(pause, {2.0, brambix::WaitEnd::atLeast}, longPauses,
                                           [&sound] { sound.Play("start.wav", brambix::SoundMode::async); });

  Report("Processor time in the 1-s pause (computer's answer)", oneSecond.cpuPercents, true);
  Report("Processor time in the 2-s pause (splash, goodbye)", twoSeconds.cpuPercents, true);
  Report("Processor time in the 2-s pause while start.wav plays (SDL audio thread included)", withSound.cpuPercents,
         false);
  ReportLateness("Length of the 1-s pause (computer's answer): its end past 1 s", oneSecond.lateMs);
  ReportLateness("Length of the 2-s pause (splash, goodbye): its end past 2 s", twoSeconds.lateMs);
  return 0;
}
