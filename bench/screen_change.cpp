// A change of screen: from a button's click to the new screen drawn, the menu's "Help" to
// "Instructions" and its "Return to Menu" back, for one or more builds of the game started in
// turn on the same X server (the build of today beside an older one, say).
//
//   bench_screen_change <changes> <name>=<game> [<name>=<game>...]
//
// The click is a real press and release of the pointer (XTest). *Drawn* is the moment the game's
// client area, read back from the X server about every half millisecond, first shows the new
// screen whole, pixel for pixel as it looked once settled. No window manager runs, so the
// window stands where the game puts it.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "figures.h"
#include "processes.h"

namespace {

using namespace std::chrono_literals;
using bench::Clock;
using bench::Stop;

// The client area of the game's window, and the two buttons, in pixels from its corner (the
// layouts' twips over 15, then a few pixels in).
constexpr int kLeft = 84, kTop = 103, kWidth = 459, kHeight = 406;
constexpr int kHelpX = 2640 / 15 + 10, kHelpY = 4320 / 15 + 10;          // "Help" on the menu
constexpr int kReturnX = 480 / 15 + 10, kReturnY = 4920 / 15 + 8;        // "Return to Menu" on "Instructions"
constexpr auto kMenuComes = 8s;   // past the two splash screens
constexpr auto kSettle = 600ms;   // a screen left alone this long is drawn
constexpr auto kGiveUp = 3s;

std::vector<char> Grab(Display* display) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), kLeft, kTop, kWidth, kHeight, AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::vector<char> pixels(image->data, image->data + static_cast<std::ptrdiff_t>(image->bytes_per_line) * kHeight);
  XDestroyImage(image);
  return pixels;
}

// A click, and the pointer off the window again, so that no button of the new screen is drawn
// as hovered.
void Click(Display* display, int x, int y) {
  XTestFakeMotionEvent(display, -1, kLeft + x, kTop + y, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XTestFakeMotionEvent(display, -1, 1000, 740, CurrentTime);
  XFlush(display);
}

// Seconds from the click until the screen shows `wanted`, or -1 if it never does.
double ClickUntil(Display* display, int x, int y, const std::vector<char>& wanted) {
  const Clock::time_point clicked = Clock::now();
  Click(display, x, y);
  while (Clock::now() - clicked < kGiveUp) {
    const Clock::time_point asked = Clock::now();
    if (Grab(display) == wanted) return bench::SecondsBetween(clicked, asked);
    std::this_thread::sleep_for(200us);
  }
  return -1;
}

// The screen once nothing on it has changed for a while.
std::vector<char> Settled(Display* display) {
  std::vector<char> last = Grab(display);
  for (Clock::time_point same = Clock::now(); Clock::now() - same < kSettle;) {
    std::this_thread::sleep_for(50ms);
    std::vector<char> now = Grab(display);
    if (now != last) {
      last = std::move(now);
      same = Clock::now();
    }
  }
  return last;
}

pid_t Start(const std::filesystem::path& game) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(game.parent_path().c_str()) != 0) _exit(127);
    execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

struct Changes {
  std::vector<double> toHelp, toMenu;  // seconds
};

std::optional<Changes> Measure(Display* display, const std::filesystem::path& game, int changes) {
  const pid_t pid = Start(game);
  std::this_thread::sleep_for(kMenuComes);
  // A first round gives each screen's focus to the button clicked on it, where it stays: the
  // screens look the same on every round after that.
  Click(display, kHelpX, kHelpY);
  std::this_thread::sleep_for(kSettle);
  Click(display, kReturnX, kReturnY);
  const std::vector<char> menu = Settled(display);
  Click(display, kHelpX, kHelpY);
  const std::vector<char> help = Settled(display);
  Click(display, kReturnX, kReturnY);
  if (menu.empty() || help == menu || Settled(display) != menu) {
    std::fprintf(stderr, "bench_screen_change: %s did not go from the menu to the help and back\n", game.c_str());
    Stop(pid);
    return std::nullopt;
  }
  Changes measured;
  for (int i = 0; i < changes; ++i) {
    const double toHelp = ClickUntil(display, kHelpX, kHelpY, help);
    // Pointer events apart from the last click's, as a player's are.
    std::this_thread::sleep_for(30ms);
    const double toMenu = toHelp >= 0 ? ClickUntil(display, kReturnX, kReturnY, menu) : -1;
    std::this_thread::sleep_for(30ms);
    if (toHelp < 0 || toMenu < 0) {
      std::fprintf(stderr, "bench_screen_change: %s stopped changing screens after %d changes\n", game.c_str(), i);
      Stop(pid);
      return std::nullopt;
    }
    measured.toHelp.push_back(toHelp);
    measured.toMenu.push_back(toMenu);
  }
  Stop(pid);
  return measured;
}

void Report(const std::string& name, const char* change, const std::vector<double>& seconds) {
  const bench::Summary s = bench::Summarize(seconds);
  bench::PrintRow(bench::Text("Screen change, click to the new screen drawn (%s): %s", name.c_str(), change),
                  bench::Text("%.2f ms", bench::Ms(s.median)),
                  bench::Text("p99 %.2f ms (min %.2f, max %.2f ms, %zu changes)", bench::Ms(s.p99), bench::Ms(s.min),
                              bench::Ms(s.max), s.count),
                  "(before and after)", "—");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: bench_screen_change <changes> <name>=<game>...\n", stderr);
    return 2;
  }
  const int changes = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  int event = 0, error = 0, major = 0, minor = 0;
  if (display == nullptr || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
    std::fputs("bench_screen_change: no X server with the XTest extension\n", stderr);
    return 1;
  }
  int status = 0;
  for (int i = 2; i < argc; ++i) {
    const char* equals = std::strchr(argv[i], '=');
    if (equals == nullptr) {
      std::fprintf(stderr, "bench_screen_change: %s is not <name>=<game>\n", argv[i]);
      return 2;
    }
    const std::string name(argv[i], static_cast<std::size_t>(equals - argv[i]));
    const std::optional<Changes> measured = Measure(display, equals + 1, changes);
    if (!measured) {
      bench::PrintRow(bench::Text("Screen change, click to the new screen drawn (%s)", name.c_str()), "not measured",
                      "the game did not change screens", "(before and after)", "**FAIL**");
      status = 1;
      continue;
    }
    Report(name, "\"Help\" to \"Instructions\"", measured->toHelp);
    Report(name, "\"Return to Menu\" to \"The Game!\"", measured->toMenu);
  }
  XCloseDisplay(display);
  return status;
}
