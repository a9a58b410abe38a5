#pragma once
// Reading the game's files (pictures and sounds) without ever being held up by what stands
// under their names: opened without waiting, and read only when they are plain files, since a
// pipe could block forever and a device (a link to /dev/zero) never ends.

#include <sys/stat.h>

#include <algorithm>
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

  // Reads on from where the last read ended, appending to `bytes` (a std::vector<char> or a
  // QByteArray: the caller's own buffer, so that nothing is copied afterwards) until the file
  // ends or `bytes` holds `limit` bytes; false when a read fails.
  template <typename Bytes>
  bool ReadOnInto(Bytes& bytes, std::size_t limit);

 private:
  PlainFile(int descriptor, const struct stat& status) : descriptor_(descriptor), status_(status) {}
  // One read into `into`: how many bytes came, 0 at the end; nothing when the read fails.
  std::optional<std::size_t> ReadSome(char* into, std::size_t room);
  int descriptor_;
  struct stat status_;
};

template <typename Bytes>
bool PlainFile::ReadOnInto(Bytes& bytes, std::size_t limit) {
  std::size_t got = static_cast<std::size_t>(bytes.size());
  // Room for what the file says it holds, grown for a file that holds more than it says.
  const std::uint64_t claimed = Size() > got ? Size() : got + 64 * 1024;
  bytes.resize(static_cast<decltype(bytes.size())>(std::max<std::uint64_t>(got, std::min<std::uint64_t>(limit, claimed))));
  for (;;) {
    if (got == static_cast<std::size_t>(bytes.size())) {
      if (got >= limit) break;
      bytes.resize(static_cast<decltype(bytes.size())>(std::min<std::size_t>(limit, got * 2 + 4096)));
    }
    const std::optional<std::size_t> read = ReadSome(bytes.data() + got, static_cast<std::size_t>(bytes.size()) - got);
    if (!read) return false;
    if (*read == 0) break;
    got += *read;
  }
  bytes.resize(static_cast<decltype(bytes.size())>(got));
  return true;
}

}  // namespace brambix
