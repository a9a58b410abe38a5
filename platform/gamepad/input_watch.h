#pragma once
// Sleeps until the pads may have something to say, so that the pads' reader wakes only when
// there is input: a device file coming or going in /dev/input (a pad plugged in or out), input
// waiting on an attached pad's device file, a deadline (a held direction's repeat), or a wake
// from another thread. With no pad attached, nothing but a plug wakes it. Linux only.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace brambix {

class InputWatch {
 public:
  using Time = std::chrono::steady_clock::time_point;
  enum class Woken { devicesChanged, input, deadline, asked };

  // Watches /dev/input, or /dev for /dev/input to come where there is none yet. Without
  // inotify nothing is seen to come or go; the other wakes still work.
  InputWatch();
  ~InputWatch();
  InputWatch(const InputWatch&) = delete;
  InputWatch& operator=(const InputWatch&) = delete;

  // The device files of the pads attached now, whose input wakes the watch. A file that cannot
  // be read (a pad without one, such as a virtual pad) is left out.
  void Watch(const std::vector<std::string>& devices);
  // Sleeps until something of the above, or `until` when given. What woke it has been read:
  // the next wait sleeps again.
  Woken Wait(std::optional<Time> until);
  // From any thread: the next or the current Wait returns `asked`.
  void Wake();

 private:
  void WatchInputFolder();
  void CloseDevices();

  int changes_ = -1;  // inotify
  int inputFolder_ = -1;  // its watch on /dev/input
  int devFolder_ = -1;    // its watch on /dev while there is no /dev/input
  int wake_ = -1;     // eventfd
  std::vector<std::string> watched_;
  std::vector<int> devices_;  // the watched files, opened; -1 for one gone
};

}  // namespace brambix
