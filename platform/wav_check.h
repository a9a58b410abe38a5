#pragma once
// A look at a .wav file's chunks before the decoder sees them: the decoder believes a chunk's
// size and allocates what it claims, even past the end of the file.

#include <cstdint>
#include <vector>

namespace brambix {

// `bytes` holds the first bytes of a RIFF WAVE file `fileBytes` long. False when a chunk claims
// to run past the end of the file, or the bytes are no RIFF WAVE file at all. A chunk that runs
// past what was read (a long file read only in part) is shortened in `bytes` to what was read.
bool FitWavChunks(std::vector<char>& bytes, std::uint64_t fileBytes);

}  // namespace brambix
