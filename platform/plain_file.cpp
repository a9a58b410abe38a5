/*
 * Opens a path, keeps the descriptor only when fstat shows a regular file, and reads its bytes up
 * to a cap. The resulting object owns the descriptor until destruction. The status taken at
 * opening sizes the first read buffer and can be compared later through SameVersion.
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
  // Asks about the descriptor, not the path, so the answer holds even if the name is replaced
  // meanwhile.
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
  // A moved-from object holds -1 and closes nothing.
  if (descriptor_ >= 0) ::close(descriptor_);
}

PlainFile::PlainFile(PlainFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), status_(other.status_) {}

std::optional<std::vector<char>> PlainFile::ReadAtMost(std::size_t limit) {
  std::vector<char> bytes;
  // Room for what the file says it holds, grown for a file that holds more than it says.
  bytes.resize(std::min<std::uint64_t>(limit, Size() > 0 ? Size() : 64 * 1024));
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got == limit) break;
      // A full buffer does not prove the end: a zero-length read would also return 0. An empty
      // claim grows from 65536 to 135168 bytes, capped at the limit.
      bytes.resize(std::min<std::size_t>(limit, got * 2 + 4096));
    }
    const ssize_t read = ::read(descriptor_, bytes.data() + got, bytes.size() - got);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return std::nullopt;
    if (read == 0) break;
    got += static_cast<std::size_t>(read);
  }
  bytes.resize(got);
  return bytes;
}

bool SameVersion(const struct stat& a, const struct stat& b) {
  // The change time also catches a rewrite whose modification time was set back.
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

}  // namespace brambix
