// Start-up under a Wayland compositor: from the start of a process to its first window on the
// screen, for the game and for a bare Qt window program, started in turn under the same compositor
// (the one WAYLAND_DISPLAY names; bench/run.sh starts one headless).
//
//   bench_wayland_startup <runs> <warm-up runs> <game> <bare window program>
//
// A Wayland client draws into buffers of its own that only the compositor reads, so each program
// writes its side of the protocol (libwayland's WAYLAND_DEBUG=client) into a pipe to this process,
// which notes when each line arrives, on the steady clock from just before the fork:
//   committed   the first buffer of the first top-level window handed to the compositor
//               (wl_surface.commit after the attach of a buffer), which shows it at its next
//               repaint whatever the program does meanwhile;
//   called back the compositor's word that it has drawn that frame (the frame callback asked for
//               with that commit is done) as the program reads it: later by as long as the
//               program is busy elsewhere just then (the game starts loading its sound module
//               once its first window is painted).
// Writing the log costs both programs one write a message; the game sends no more messages than
// the bare window before its first frame.
//
// Qt's Wayland platform sets up EGL before the first window whether or not it draws with OpenGL;
// with no GPU (Mesa's software renderer) that takes both programs longer than everything else.
// So both are also started without it, for comparison: told to use a client buffer integration
// that does not exist ("none"), Qt says so and draws into shared memory alone, as it does anyway.

#include <fcntl.h>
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

constexpr auto kGiveUp = 20s;
constexpr double kTargetRatio = 1.3;

struct Program {
  std::string name;
  std::filesystem::path path;
  bool withEgl = true;
};

struct Start {
  double committed = 0;  // seconds from the fork
  double calledBack = 0;
};

// One message of a protocol log line: "[  time] {queue}  -> wl_surface@9.attach(wl_buffer@31, 0, 0)";
// libwayland releases write an object "interface@id" or "interface#id", with or without a queue.
struct Message {
  bool request = false;  // sent by the program ("->"), else an event it received
  std::string_view object;
  std::string_view method;
  std::vector<std::string_view> arguments;
};

std::optional<Message> Parse(std::string_view line) {
  const std::size_t open = line.find('(');
  const std::size_t close = line.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
  const std::size_t start = line.rfind(' ', open);
  const std::size_t dot = line.rfind('.', open);
  if (start == std::string_view::npos || dot == std::string_view::npos || dot < start) return std::nullopt;
  Message message;
  message.request = line.substr(0, start).find("->") != std::string_view::npos;
  message.object = line.substr(start + 1, dot - start - 1);
  message.method = line.substr(dot + 1, open - dot - 1);
  std::string_view rest = line.substr(open + 1, close - open - 1);
  while (!rest.empty()) {
    const std::size_t comma = rest.find(", ");
    std::string_view argument = rest.substr(0, comma);
    if (argument.starts_with("new id ")) argument.remove_prefix(7);
    message.arguments.push_back(argument);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 2);
  }
  return message;
}

// Follows one program's protocol log to its first frame drawn.
class FirstFrame {
 public:
  // Takes one line, arrived `at` seconds from the fork; true once the first frame is called back.
  bool Take(std::string_view line, double at) {
    const std::optional<Message> message = Parse(line);
    if (!message) return false;
    if (message->request) {
      if (surface_.empty() && message->method == "get_xdg_surface" && message->arguments.size() == 2) {
        surface_ = message->arguments[1];
      } else if (!surface_.empty() && message->object == surface_) {
        Request(*message, at);
      }
      return false;
    }
    if (committed_ && !callback_.empty() && message->object == callback_ && message->method == "done") {
      calledBack_ = at;
      return true;
    }
    return false;
  }

  std::optional<Start> Result() const {
    if (!committed_ || !calledBack_) return std::nullopt;
    return Start{*committed_, *calledBack_};
  }

 private:
  void Request(const Message& message, double at) {
    if (committed_) {
      // A first commit that asked for no frame callback is drawn once the next one asked for is.
      if (callback_.empty() && message.method == "frame" && !message.arguments.empty()) {
        callback_ = message.arguments[0];
      }
      return;
    }
    if (message.method == "frame" && !message.arguments.empty()) {
      pendingCallback_ = message.arguments[0];
    } else if (message.method == "attach" && !message.arguments.empty()) {
      attached_ = message.arguments[0] != "nil";
    } else if (message.method == "commit" && attached_) {
      committed_ = at;
      callback_ = pendingCallback_;
    }
  }

  std::string surface_;  // the first top-level window's wl_surface
  std::string pendingCallback_;
  std::string callback_;  // the frame callback of the first frame
  bool attached_ = false;
  std::optional<double> committed_;
  std::optional<double> calledBack_;
};

std::optional<Start> Run(const Program& program) {
  int log[2];
  if (pipe2(log, O_CLOEXEC) != 0) return std::nullopt;
  const Clock::time_point started = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(log[1], STDERR_FILENO);
    std::filesystem::current_path(program.path.parent_path());
    setenv("QT_QPA_PLATFORM", "wayland", 1);
    setenv("WAYLAND_DEBUG", "client", 1);
    if (!program.withEgl) setenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none", 1);
    const std::string file = program.path.string();
    execl(file.c_str(), file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(log[1]);
  FirstFrame frame;
  std::string pending;
  bool calledBack = false;
  pollfd reading{log[0], POLLIN, 0};
  char buffer[65536];
  while (!calledBack && Clock::now() - started < kGiveUp) {
    if (poll(&reading, 1, 100) <= 0) continue;
    const ssize_t count = read(log[0], buffer, sizeof buffer);
    if (count <= 0) break;  // the program ended
    const double at = bench::SecondsBetween(started, Clock::now());
    pending.append(buffer, static_cast<std::size_t>(count));
    std::size_t begin = 0;
    for (std::size_t end = pending.find('\n'); end != std::string::npos && !calledBack;
         begin = end + 1, end = pending.find('\n', begin)) {
      calledBack = frame.Take(std::string_view(pending).substr(begin, end - begin), at);
    }
    pending.erase(0, begin);
  }
  Stop(pid);
  close(log[0]);
  const std::optional<Start> start = frame.Result();
  if (!start) std::fprintf(stderr, "bench_wayland_startup: no first frame from %s\n", program.name.c_str());
  return start;
}

void Report(const char* figure, const std::vector<double>& game, const std::vector<double>& bare, double target) {
  const bench::Summary g = bench::Summarize(game);
  const bench::Summary b = bench::Summarize(bare);
  const double ratio = g.median / b.median;
  bench::PrintRow(figure,
                  bench::Text("game %.0f ms / bare %.0f ms = %.2fx", bench::Ms(g.median), bench::Ms(b.median), ratio),
                  bench::Text("game %.0f–%.0f, bare %.0f–%.0f ms (min–max)", bench::Ms(g.min), bench::Ms(g.max),
                              bench::Ms(b.min), bench::Ms(b.max)),
                  target > 0 ? bench::Text("at most %.1fx", target) : "(for comparison)",
                  target > 0 ? bench::Verdict(ratio <= target) : "—");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <runs> <warm-up runs> <game> <bare window program>\n", argv[0]);
    return 2;
  }
  if (std::getenv("WAYLAND_DISPLAY") == nullptr) {
    std::fprintf(stderr, "bench_wayland_startup: WAYLAND_DISPLAY names no compositor\n");
    return 1;
  }
  const int runs = std::atoi(argv[1]);
  const int warmups = std::atoi(argv[2]);
  const std::filesystem::path game = std::filesystem::absolute(argv[3]);
  const std::filesystem::path bare = std::filesystem::absolute(argv[4]);
  const std::vector<Program> programs{{"the game", game},
                                      {"the bare window", bare},
                                      {"the game without EGL", game, false},
                                      {"the bare window without EGL", bare, false}};
  std::vector<std::vector<double>> committed(programs.size()), calledBack(programs.size());
  for (int round = 0; round < warmups + runs; ++round) {
    // Rotate which program goes first, so that none always follows the same one.
    for (std::size_t turn = 0; turn < programs.size(); ++turn) {
      const std::size_t which = (static_cast<std::size_t>(round) + turn) % programs.size();
      const std::optional<Start> start = Run(programs[which]);
      if (!start) return 1;
      std::printf("%s start %d: committed %.1f ms, called back %.1f ms\n", programs[which].name.c_str(), round,
                  bench::Ms(start->committed), bench::Ms(start->calledBack));
      if (round < warmups) continue;
      committed[which].push_back(start->committed);
      calledBack[which].push_back(start->calledBack);
    }
  }
  Report("Start-up under Wayland (mutter, headless): process start to Frmflash1's first frame handed to the "
         "compositor (game / bare Qt window)",
         committed[0], committed[1], kTargetRatio);
  Report("Start-up under Wayland: process start to the compositor's callback for that frame, as the program reads "
         "it (game / bare Qt window)",
         calledBack[0], calledBack[1], 0);
  Report("Start-up under Wayland, first frame handed over, both without Qt's EGL set-up "
         "(QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none) (game / bare Qt window)",
         committed[2], committed[3], 0);
  return 0;
}
