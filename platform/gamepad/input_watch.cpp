#include "input_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

namespace brambix {
namespace {

constexpr const char* kInputFolder = "/dev/input";
constexpr std::uint32_t kDeviceChanges = IN_CREATE | IN_DELETE | IN_MOVE | IN_ATTRIB;

// Reads what is waiting on a non-blocking descriptor and throws it away.
void Drain(int fd) {
  std::array<char, 4096> buffer;
  while (::read(fd, buffer.data(), buffer.size()) > 0) {
  }
}

}  // namespace

InputWatch::InputWatch()
    : changes_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), wake_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  WatchInputFolder();
}

InputWatch::~InputWatch() {
  CloseDevices();
  if (changes_ >= 0) ::close(changes_);
  if (wake_ >= 0) ::close(wake_);
}

void InputWatch::WatchInputFolder() {
  if (changes_ < 0 || inputFolder_ >= 0) return;
  inputFolder_ = ::inotify_add_watch(changes_, kInputFolder, kDeviceChanges);
  if (inputFolder_ >= 0 && devFolder_ >= 0) {
    ::inotify_rm_watch(changes_, devFolder_);
    devFolder_ = -1;
  }
  // No /dev/input yet (a machine without input devices): /dev says when it comes.
  if (inputFolder_ < 0 && devFolder_ < 0) {
    devFolder_ = ::inotify_add_watch(changes_, "/dev", IN_CREATE | IN_MOVED_TO | IN_ONLYDIR);
  }
}

void InputWatch::CloseDevices() {
  for (const int fd : devices_) {
    if (fd >= 0) ::close(fd);
  }
  devices_.clear();
}

void InputWatch::Watch(const std::vector<std::string>& devices) {
  if (devices == watched_) return;
  CloseDevices();
  watched_ = devices;
  for (const std::string& path : devices) {
    // A second reader of the pad's device: each reader of an event device gets every event, so
    // this one only wakes the watch and never takes input from the pads' reader.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) devices_.push_back(fd);
  }
}

InputWatch::Woken InputWatch::Wait(std::optional<Time> until) {
  std::vector<pollfd> watched;
  watched.push_back({wake_, POLLIN, 0});
  watched.push_back({changes_, POLLIN, 0});
  for (const int fd : devices_) watched.push_back({fd, POLLIN, 0});
  for (;;) {
    int timeout = -1;
    if (until) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - std::chrono::steady_clock::now());
      if (left.count() <= 0) return Woken::deadline;
      timeout = static_cast<int>(std::min<std::chrono::milliseconds::rep>(left.count(), INT_MAX));
    }
    const int ready = ::poll(watched.data(), watched.size(), timeout);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return Woken::deadline;
    if (ready < 0) {
      // Not one of the waits that end by themselves: the reader looks again, a moment later.
      ::usleep(100'000);
      return Woken::deadline;
    }
    if (watched[0].revents != 0) {
      Drain(wake_);
      return Woken::asked;
    }
    if (watched[1].revents != 0) {
      Drain(changes_);
      // /dev/input may have come, or gone and come again: watched again from here on.
      if (::access(kInputFolder, F_OK) != 0) inputFolder_ = -1;
      WatchInputFolder();
      return Woken::devicesChanged;
    }
    bool input = false;
    for (std::size_t i = 2; i < watched.size(); ++i) {
      if (watched[i].revents == 0) continue;
      input = true;
      Drain(watched[i].fd);
      // A device gone (a pad pulled out) says so for good: it is closed, and left out of the
      // waits until its reader lets the pad go.
      if ((watched[i].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
        ::close(devices_[i - 2]);
        devices_[i - 2] = -1;
      }
    }
    if (input) return Woken::input;
  }
}

void InputWatch::Wake() {
  const std::uint64_t one = 1;
  if (wake_ >= 0) (void)!::write(wake_, &one, sizeof one);
}

}  // namespace brambix
