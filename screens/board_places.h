#pragma once
// The board as a player reads it: places 1 to 5 along the upper row from the left, 6 to 10 along
// the lower row. A box is called by its place ("Box 3"), and the digit keys 1 to 9 and 0 open
// the box standing at places 1 to 9 and 10.

#include <Qt>
#include <optional>

#include "board.h"

namespace brambix {

constexpr int PlaceOfCell(Cell cell) { return InUpperRow(cell) ? ColumnOf(cell) : kColumns + ColumnOf(cell); }

constexpr std::optional<int> PlaceOfKey(int key) {
  if (key == Qt::Key_0) return 2 * kColumns;
  if (key >= Qt::Key_1 && key <= Qt::Key_9) return key - Qt::Key_0;
  return std::nullopt;
}

}  // namespace brambix
