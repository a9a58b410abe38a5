// Any bytes as the start of a sound file of any length: the chunk check and the length read from
// the header must never read out of bounds, and what the check lets through has every chunk
// within the bytes handed on.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "wav_check.h"

namespace {

std::uint32_t Read32(const std::vector<char>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);  // little-endian, as the fuzzing machines are
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first two bytes say how much longer the file is than what was read of it.
  const std::uint64_t unread = (std::uint64_t{data[0]} << 8 | data[1]) * 4096 / 65535 * (data[0] & 1 ? 1 : 0);
  std::vector<char> bytes(data + 2, data + size);
  const std::uint64_t fileBytes = bytes.size() + unread;
  // The length the window side reads from the header, before any fitting, from the same bytes.
  if (const auto length = brambix::WavLength(bytes, fileBytes); length && length->count() < 0) std::abort();
  if (!brambix::FitWavChunks(bytes, fileBytes)) return 0;
  if (bytes.size() != size - 2) std::abort();
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint64_t end = at + 8 + std::uint64_t{Read32(bytes, at + 4)};
    if (end > bytes.size()) std::abort();
    at = static_cast<std::size_t>(end + (end - at) % 2);
  }
  return 0;
}
