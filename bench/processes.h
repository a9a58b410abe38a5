#pragma once
// The programs a benchmark starts and times: each ended as a player's desktop would end it.

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

namespace bench {

// Asks the program to end, then makes it after three seconds; reaps it either way.
inline void Stop(pid_t pid) {
  using namespace std::chrono_literals;
  kill(pid, SIGTERM);
  for (int tries = 0; tries < 300; ++tries) {
    const pid_t done = waitpid(pid, nullptr, WNOHANG);
    if (done == pid || done < 0) return;
    std::this_thread::sleep_for(10ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace bench
