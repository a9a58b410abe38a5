/*
 * Makes the computer's pick by drawing until a closed box turns up, then opening and scoring it.
 */
#include "computer.h"

namespace brambix {

std::optional<BoxId> ChooseComputerBox(const Board& board, Randomizer& random) {
  // Without this test the loop below would never end on a fully open board.
  if (board.AllOpen()) return std::nullopt;
  for (;;) {
    const BoxId box = kComputerDrawTable[static_cast<std::size_t>(random.DrawOneToTen() - 1)];
    if (!board.IsOpen(box)) return box;
  }
}

std::optional<BoxId> PlayComputerTurn(Board& board, Scoreboard& scoreboard, Randomizer& random) {
  const std::optional<BoxId> box = ChooseComputerBox(board, random);
  if (!box) {
    scoreboard.PassTurnTo(Side::first);
    return std::nullopt;
  }
  board.MarkOpen(*box);
  scoreboard.ApplyPickBy(Side::second, *box);
  return box;
}

}  // namespace brambix
