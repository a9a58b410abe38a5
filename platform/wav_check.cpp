#include "wav_check.h"

#include <algorithm>
#include <cstring>

namespace brambix {
namespace {

constexpr std::size_t kRiffHeader = 12;  // "RIFF", the size of what follows, "WAVE"
constexpr std::size_t kChunkHeader = 8;  // the chunk's name, then the size of its body
constexpr std::size_t kFormatBody = 16;  // encoding, channels, rate, bytes a second, frame bytes, bits

std::uint32_t Read32(const std::vector<char>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  return value;
}

void Write32(std::vector<char>& bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

bool IsRiffWave(const std::vector<char>& bytes, std::uint64_t fileBytes) {
  return bytes.size() >= kRiffHeader && bytes.size() <= fileBytes && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
         std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

bool IsData(const std::vector<char>& bytes, std::size_t at) { return std::memcmp(bytes.data() + at, "data", 4) == 0; }

// Walks the chunks that begin within `bytes`, handing each to `visit(at, bodyBytes)` with the
// size its body really has in a file `fileBytes` long: the sound data's claim cut to the end of
// the file. Stops at the end of `bytes`, or at a chunk that runs past the end of the file
// (false), or when `visit` returns false.
template <typename Visit>
bool WalkChunks(const std::vector<char>& bytes, std::uint64_t fileBytes, Visit visit) {
  for (std::size_t at = kRiffHeader; at + kChunkHeader <= bytes.size();) {
    std::uint64_t size = Read32(bytes, at + 4);
    const std::uint64_t room = fileBytes - at - kChunkHeader;
    if (size > room) {
      if (!IsData(bytes, at)) return false;
      size = room;
    }
    if (!visit(at, size)) return true;
    at = static_cast<std::size_t>(std::min<std::uint64_t>(at + kChunkHeader + size + (size & 1), bytes.size()));
  }
  return true;
}

}  // namespace

bool FitWavChunks(std::vector<char>& bytes, std::uint64_t fileBytes) {
  if (!IsRiffWave(bytes, fileBytes)) return false;
  // Writers get the size of the whole often wrong; the decoder only has to stop where the bytes do.
  Write32(bytes, 4, static_cast<std::uint32_t>(std::min<std::uint64_t>(Read32(bytes, 4), bytes.size() - 8)));
  return WalkChunks(bytes, fileBytes, [&](std::size_t at, std::uint64_t size) {
    const std::uint64_t read = bytes.size() - at - kChunkHeader;
    if (size > read || size != Read32(bytes, at + 4)) {
      Write32(bytes, at + 4, static_cast<std::uint32_t>(std::min(size, read)));
    }
    return size <= read;
  });
}

std::optional<std::chrono::nanoseconds> WavLength(const std::vector<char>& bytes, std::uint64_t fileBytes) {
  if (!IsRiffWave(bytes, fileBytes)) return std::nullopt;
  std::uint32_t bytesPerSecond = 0;
  std::optional<std::uint64_t> dataBytes;
  const bool whole = WalkChunks(bytes, fileBytes, [&](std::size_t at, std::uint64_t size) {
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= kFormatBody &&
        at + kChunkHeader + kFormatBody <= bytes.size()) {
      bytesPerSecond = Read32(bytes, at + kChunkHeader + 8);
    } else if (IsData(bytes, at)) {
      dataBytes = size;
    }
    return !dataBytes;
  });
  if (!whole || !dataBytes || bytesPerSecond == 0) return std::nullopt;
  return std::chrono::nanoseconds(static_cast<std::int64_t>(*dataBytes * 1'000'000'000 / bytesPerSecond));
}

}  // namespace brambix
