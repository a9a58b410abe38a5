// Start-up: from the start of a process to its window "Inc." on the screen, for the game, for
// a bare Qt window program and, if given, for that window with one label and for the game in
// another language (LANGUAGE=<language>, its translation loaded), started in turn on the same X
// server.
//
//   bench_startup <runs> <warm-up runs> <game> <bare window program> [<label window program> [<language>]]
//
// Each program is started in its own folder. Two moments are taken for every start, on the
// steady clock of this process, from just before the fork:
//   mapped  the X server reports the window titled "Inc." mapped (MapNotify on the root), or in
//           another language the first window of the process (_NET_WM_PID);
//   drawn   the first pixels of it are on the screen: a point inside its client area, which shows
//           the root's marker colour while nothing is drawn there, has changed colour.
// No window manager runs, so the window stands exactly where the program puts it.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "figures.h"
#include "processes.h"

namespace {

using namespace std::chrono_literals;
using bench::Clock;
using bench::Stop;

constexpr const char* kTitle = "Inc.";
// Two pixels into the client area of a window at 84,103: both programs paint their background here.
constexpr int kProbeX = 86;
constexpr int kProbeY = 105;
// A root colour neither program paints.
constexpr unsigned long kMarker = 0x123456;
constexpr auto kGiveUp = 20s;
constexpr double kTargetRatio = 1.3;

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

std::string Property(Display* display, Window window, Atom property, Atom type) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 256, False, type, &actual, &format, &count, &after, &data) !=
          Success ||
      data == nullptr) {
    return {};
  }
  std::string text(reinterpret_cast<char*>(data), format == 8 ? count : 0);
  XFree(data);
  return text;
}

std::string TitleOf(Display* display, Window window) {
  std::string title = Property(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                               XInternAtom(display, "UTF8_STRING", False));
  return title.empty() ? Property(display, window, XA_WM_NAME, AnyPropertyType) : title;
}

unsigned long PixelAt(Display* display, int x, int y) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return kMarker;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel;
}

struct Program {
  std::string name;
  std::filesystem::path path;
  std::string language = {};  // LANGUAGE for the program; its first window's title is then translated
};

long PidOf(Display* display, Window window) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                         &actual, &format, &count, &after, &data) != Success ||
      data == nullptr) {
    return 0;
  }
  const long pid = count == 1 && format == 32 ? *reinterpret_cast<long*>(data) : 0;
  XFree(data);
  return pid;
}

struct Start {
  double mapped = 0;  // seconds from the fork
  double drawn = 0;
};

class Starter {
 public:
  explicit Starter(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
    XSelectInput(display_, root_, SubstructureNotifyMask);
    XSetWindowBackground(display_, root_, kMarker);
    XClearWindow(display_, root_);
    XSync(display_, False);
    marker_ = PixelAt(display_, kProbeX, kProbeY);
  }

  std::optional<Start> Run(const Program& program) {
    if (!WaitForBareRoot()) {
      std::fprintf(stderr, "bench_startup: the screen did not clear before starting %s\n", program.name.c_str());
      return std::nullopt;
    }
    Drain();
    // Made before the fork: the child only changes folder and runs the program.
    const std::string file = program.path.string();
    const std::string folder = program.path.parent_path().string();
    // The language is read as gettext reads it: LANGUAGE counts only under a locale other than C.
    const std::string language = "LANGUAGE=" + program.language;
    std::string locale = "LC_ALL=C.UTF-8";
    std::vector<char*> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
      const std::string_view name(*variable);
      const bool replaced = name.starts_with("LANGUAGE=") || name.starts_with("LC_ALL=");
      if (program.language.empty() || !replaced) environment.push_back(*variable);
    }
    if (!program.language.empty()) {
      environment.push_back(const_cast<char*>(language.c_str()));
      environment.push_back(locale.data());
    }
    environment.push_back(nullptr);
    const Clock::time_point started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(folder.c_str()) != 0) _exit(127);
      execle(file.c_str(), file.c_str(), static_cast<char*>(nullptr), environment.data());
      _exit(127);
    }
    std::optional<Start> start = Watch(started, pid, !program.language.empty());
    Stop(pid);
    if (!start) std::fprintf(stderr, "bench_startup: no window \"%s\" from %s\n", kTitle, program.name.c_str());
    return start;
  }

 private:
  bool WaitForBareRoot() {
    const Clock::time_point until = Clock::now() + 5s;
    while (PixelAt(display_, kProbeX, kProbeY) != marker_) {
      if (Clock::now() > until) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  void Drain() {
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
    }
  }

  std::optional<Start> Watch(Clock::time_point started, pid_t pid, bool translated) {
    std::optional<double> mapped;
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    while (Clock::now() - started < kGiveUp) {
      while (!mapped && XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        const bool first = event.type == MapNotify && event.xmap.event == root_ &&
                           (translated ? PidOf(display_, event.xmap.window) == pid
                                       : TitleOf(display_, event.xmap.window) == kTitle);
        if (first) {
          mapped = bench::SecondsBetween(started, Clock::now());
        }
      }
      if (mapped) {
        if (PixelAt(display_, kProbeX, kProbeY) != marker_) {
          return Start{*mapped, bench::SecondsBetween(started, Clock::now())};
        }
        std::this_thread::sleep_for(100us);
      } else {
        poll(&connection, 1, 1);
      }
      if (waitpid(pid, nullptr, WNOHANG) == pid) return std::nullopt;
    }
    return std::nullopt;
  }

  Display* display_;
  Window root_;
  unsigned long marker_ = kMarker;
};

std::string Spread(const bench::Summary& a, const char* aName, const bench::Summary& b, const char* bName) {
  return bench::Text("%s %.0f–%.0f, %s %.0f–%.0f ms (min–max)", aName, bench::Ms(a.min), bench::Ms(a.max), bName,
                     bench::Ms(b.min), bench::Ms(b.max));
}

// One row comparing two programs' medians; `target` is the largest ratio that passes, or 0 for a
// row shown only for comparison.
void Report(const char* figure, const std::vector<double>& a, const char* aName, const std::vector<double>& b,
            const char* bName, double target) {
  const bench::Summary sa = bench::Summarize(a);
  const bench::Summary sb = bench::Summarize(b);
  const double ratio = sa.median / sb.median;
  bench::PrintRow(figure,
                  bench::Text("%s %.0f ms / %s %.0f ms = %.2fx", aName, bench::Ms(sa.median), bName,
                              bench::Ms(sb.median), ratio),
                  Spread(sa, aName, sb, bName), target > 0 ? bench::Text("at most %.1fx", target) : "(for comparison)",
                  target > 0 ? bench::Verdict(ratio <= target) : "—");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || argc > 7) {
    std::fprintf(stderr,
                 "usage: %s <runs> <warm-up runs> <game> <bare window program> [<label window program> [<language>]]\n",
                 argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const int warmups = std::atoi(argv[2]);
  std::vector<Program> programs{{"the game", std::filesystem::absolute(argv[3])},
                                {"the bare window", std::filesystem::absolute(argv[4])}};
  if (argc >= 6) programs.push_back({"the label window", std::filesystem::absolute(argv[5])});
  if (argc == 7) programs.push_back({std::string("the game in ") + argv[6], programs[0].path, argv[6]});
  const std::size_t count = programs.size();
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "bench_startup: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  Starter starter(display);

  std::vector<std::vector<double>> mapped(count), drawn(count);
  for (int round = 0; round < warmups + runs; ++round) {
    // Rotate which program goes first, so that none always follows the same one.
    for (std::size_t turn = 0; turn < count; ++turn) {
      const std::size_t which = (static_cast<std::size_t>(round) + turn) % count;
      const std::optional<Start> start = starter.Run(programs[which]);
      if (!start) return 1;
      std::printf("%s start %d: mapped %.1f ms, drawn %.1f ms\n", programs[which].name.c_str(), round,
                  bench::Ms(start->mapped), bench::Ms(start->drawn));
      if (round < warmups) continue;
      mapped[which].push_back(start->mapped);
      drawn[which].push_back(start->drawn);
    }
  }
  XCloseDisplay(display);

  Report("Start-up: process start to Frmflash1 drawn on screen (game / bare Qt window)", drawn[0], "game", drawn[1],
         "bare", kTargetRatio);
  Report("Start-up: process start to Frmflash1 mapped (game / bare Qt window)", mapped[0], "game", mapped[1], "bare",
         kTargetRatio);
  if (count >= 3) {
    Report("Start-up, drawn: a Qt window with one label, the splash's \"Corvalen\" (label window / bare Qt window)",
           drawn[2], "label", drawn[1], "bare", 0);
    Report("Start-up, drawn: the game against that one-label window (game / label window)", drawn[0], "game",
           drawn[2], "label", 0);
  }
  if (count == 4) {
    const std::string drawnRow = bench::Text(
        "Start-up in another language (LANGUAGE=%s): process start to Frmflash1 drawn (game / bare Qt window)", argv[6]);
    const std::string mappedRow = bench::Text(
        "Start-up in another language (LANGUAGE=%s): process start to Frmflash1 mapped (game / bare Qt window)", argv[6]);
    Report(drawnRow.c_str(), drawn[3], "game", drawn[1], "bare", kTargetRatio);
    Report(mappedRow.c_str(), mapped[3], "game", mapped[1], "bare", kTargetRatio);
  }
  return 0;
}
