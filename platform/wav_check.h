#pragma once
// A look at a .wav file's chunks before the decoder sees them: the decoder believes a chunk's
// size and allocates what it claims, even past the end of the file.

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace brambix {

// `bytes` holds the first bytes of a RIFF WAVE file `fileBytes` long. False when a chunk other
// than the sound data claims to run past the end of the file, or the bytes are no RIFF WAVE file
// at all. The sound data may claim more than there is, as programs writing to a pipe leave it
// (0xFFFFFFFF): it is read to the end of the file. A chunk that runs past what was read (a long
// file read only in part, or such data) is shortened in `bytes` to what was read.
bool FitWavChunks(std::vector<char>& bytes, std::uint64_t fileBytes);

// How long the sound lasts by its header: the data there is (as FitWavChunks counts it) over
// the bytes a second the format chunk gives. Nothing when the header says no length; the data
// need not be among `bytes`.
std::optional<std::chrono::nanoseconds> WavLength(const std::vector<char>& bytes, std::uint64_t fileBytes);

}  // namespace brambix
