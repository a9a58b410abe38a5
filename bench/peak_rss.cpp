// Runs a program in a folder and reports its peak resident memory when it ends.
//
//   bench_peak_rss <folder> <program> [arguments...]
//
// Prints "peak_rss_kb=<n> status=<exit status>" once the program has ended.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <folder> <program> [arguments...]\n", argv[0]);
    return 2;
  }
  const pid_t pid = fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    std::error_code error;
    std::filesystem::current_path(argv[1], error);
    if (error) _exit(126);
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return 1;
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // ru_maxrss is in kilobytes on Linux.
  std::printf("peak_rss_kb=%ld status=%d\n", usage.ru_maxrss, code);
  return 0;
}
