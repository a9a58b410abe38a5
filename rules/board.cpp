/*
 * Deals the boxes to distinct cells, drawing again on a repeat, and tells whether all are open.
 */
#include "board.h"

#include <algorithm>

namespace brambix {

void Board::Deal(Randomizer& random) {
  for (std::size_t placed = 0; placed < kBoxCount; ++placed) {
    const auto earlier = cells_.begin();
    // For the first box this range is empty, so its first draw stands.
    const auto end = cells_.begin() + static_cast<std::ptrdiff_t>(placed);
    Cell cell = random.DrawOneToTen();
    while (std::find(earlier, end, cell) != end) cell = random.DrawOneToTen();
    cells_[placed] = cell;
  }
}

bool Board::AllOpen() const {
  return std::all_of(open_.begin(), open_.end(), [](bool open) { return open; });
}

}  // namespace brambix
