#pragma once
// Reading the game's files (pictures and sounds) without ever being held up by what stands
// under their names: opened without waiting, and read only when they are plain files, since a
// pipe could block forever and a device (a link to /dev/zero) never ends.

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace brambix {

enum class PlainFileProblem {
  missing,     // nothing by that name
  cannotOpen,  // there, but not open to us (permissions, a dangling link's loop, ...)
  cannotStat,  // opened, but the system would not say what it is
  notPlain,    // a pipe, a device, a folder
  cannotRead,  // a read failed part way
};

class PlainFile {
 public:
  // Opens `path` and looks at what it is; a problem when it is no plain file open for reading.
  static std::variant<PlainFile, PlainFileProblem> Open(const char* path);
  ~PlainFile();
  PlainFile(PlainFile&& other) noexcept;
  PlainFile& operator=(PlainFile&&) = delete;
  PlainFile(const PlainFile&) = delete;
  PlainFile& operator=(const PlainFile&) = delete;

  // As the file was when opened: its size, and what tells one version of it from another.
  const struct stat& Status() const { return status_; }
  std::uint64_t Size() const { return static_cast<std::uint64_t>(status_.st_size); }

  // The file from its start to its end or to `limit` bytes, whichever comes first, whatever
  // size it claims (files under /proc say 0 and go on); nothing when a read fails.
  std::optional<std::vector<char>> ReadAtMost(std::size_t limit);

 private:
  PlainFile(int descriptor, const struct stat& status) : descriptor_(descriptor), status_(status) {}
  int descriptor_;
  struct stat status_;
};

// True when both describe the same file, unchanged: the same inode, size and times.
bool SameVersion(const struct stat& a, const struct stat& b);

}  // namespace brambix
