#include "wav_check.h"

#include <algorithm>
#include <cstring>

namespace brambix {
namespace {

constexpr std::size_t kRiffHeader = 12;  // "RIFF", the size of what follows, "WAVE"
constexpr std::size_t kChunkHeader = 8;  // the chunk's name, then the size of its body

std::uint32_t Read32(const std::vector<char>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  return value;
}

void Write32(std::vector<char>& bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

}  // namespace

bool FitWavChunks(std::vector<char>& bytes, std::uint64_t fileBytes) {
  if (bytes.size() < kRiffHeader || bytes.size() > fileBytes || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return false;
  }
  // Writers get the size of the whole often wrong; the decoder only has to stop where the bytes do.
  Write32(bytes, 4, static_cast<std::uint32_t>(std::min<std::uint64_t>(Read32(bytes, 4), bytes.size() - 8)));
  for (std::size_t at = kRiffHeader; at + kChunkHeader <= bytes.size();) {
    const std::uint64_t size = Read32(bytes, at + 4);
    const std::uint64_t end = at + kChunkHeader + size;
    if (end > fileBytes) return false;
    if (end > bytes.size()) {
      Write32(bytes, at + 4, static_cast<std::uint32_t>(bytes.size() - at - kChunkHeader));
      return true;
    }
    at = static_cast<std::size_t>(end + (size & 1));  // bodies of odd size are padded to even
  }
  return true;
}

}  // namespace brambix
