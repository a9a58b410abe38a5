#pragma once
// The ten boxes on a grid of two rows of five: where each stands and whether it is open.

#include <array>

#include "items.h"
#include "random.h"

namespace brambix {

// 1 to 10, numbered down the columns from the left: odd cells in the upper row.
using Cell = int;

inline constexpr int kColumns = 5;
// 1 to 5 from the left.
constexpr int ColumnOf(Cell cell) { return (cell + 1) / 2; }
constexpr bool InUpperRow(Cell cell) { return cell % 2 == 1; }

class Board {
 public:
  // Places the boxes in canonical order; each draws until it hits a cell no earlier box of
  // this deal holds. Changes no open flag.
  void Deal(Randomizer& random);
  void CloseAll() { open_.fill(false); }
  void MarkOpen(BoxId box) { open_[IndexOf(box)] = true; }
  bool IsOpen(BoxId box) const { return open_[IndexOf(box)]; }
  Cell CellOf(BoxId box) const { return cells_[IndexOf(box)]; }
  bool AllOpen() const;

 private:
  std::array<Cell, kBoxCount> cells_{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::array<bool, kBoxCount> open_{};
};

}  // namespace brambix
