/*
 * Opens a path without blocking, checks the open descriptor and hands it to a PlainFile, which
 * reads through it and closes it when destroyed.
 */
#include "plain_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace brambix {

std::variant<PlainFile, PlainFileProblem> PlainFile::Open(const char* path) {
  // Without O_NONBLOCK, opening a pipe waits until something opens its other end.
  const int descriptor = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return errno == ENOENT ? PlainFileProblem::missing : PlainFileProblem::cannotOpen;
  struct stat status {};
  // Asking the descriptor, not the path, describes the very file that was opened, even if the name
  // is replaced meanwhile.
  if (::fstat(descriptor, &status) != 0) {
    ::close(descriptor);
    return PlainFileProblem::cannotStat;
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return PlainFileProblem::notPlain;
  }
  return PlainFile(descriptor, status);
}

PlainFile::~PlainFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

// The source is left with -1, which its destructor skips, so the descriptor is closed only once.
PlainFile::PlainFile(PlainFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), status_(other.status_) {}

std::optional<std::vector<char>> PlainFile::ReadAtMost(std::size_t limit) {
  std::vector<char> bytes;
  if (!ReadOnInto(bytes, limit)) return std::nullopt;
  return bytes;
}

std::optional<std::size_t> PlainFile::ReadSome(char* into, std::size_t room) {
  for (;;) {
    const ssize_t read = ::read(descriptor_, into, room);
    if (read >= 0) return static_cast<std::size_t>(read);
    // A signal that interrupts the read before any byte came is no failure: the read is tried
    // again.
    if (errno != EINTR) return std::nullopt;
  }
}
}  // namespace brambix
