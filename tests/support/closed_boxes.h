#pragma once
// How many boxes of a board are still closed, as a player counts them.

#include <algorithm>

#include "board.h"

namespace brambix::testing {

inline int ClosedBoxes(const Board& board) {
  return static_cast<int>(std::count_if(kAllBoxes.begin(), kAllBoxes.end(), [&](BoxId box) { return !board.IsOpen(box); }));
}

}  // namespace brambix::testing
