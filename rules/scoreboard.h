#pragma once
// The rule state of one match screen: a score and a win total per side, and whose turn it is.

#include <array>
#include <optional>

#include "items.h"

namespace brambix {

class Scoreboard {
 public:
  int Score(Side side) const { return scores_[IndexOf(side)]; }
  int Total(Side side) const { return totals_[IndexOf(side)]; }
  Side Turn() const { return turn_; }

  // A new game: both scores 0, Player 1 to pick; the totals stay.
  void ResetScores();
  void ClearTotals();

  // The side whose turn it is opens `box`: it and the other side get the item's points,
  // then the turn passes. Returns the item found.
  ItemKind ApplyPick(BoxId box);

  // `picker` opens `box`, whatever the turn reads: it and the other side get the item's
  // points, then the other side is to pick. The computer's answer is scored this way, because a
  // new game begun during its pause has handed the turn back to Player 1 meanwhile.
  ItemKind ApplyPickBy(Side picker, BoxId box);

  // Hands the turn over without an opening (the computer's turn with no closed box left).
  void PassTurnTo(Side side) { turn_ = side; }

  // The end test. While a box is closed it does nothing. The first time in a game that every box
  // is open it decides the result and raises the winner's total; later calls in the same game
  // return nothing, so a game is counted once.
  std::optional<GameResult> FinishIfOver(bool allBoxesOpen);

 private:
  std::array<int, 2> scores_{0, 0};
  std::array<int, 2> totals_{0, 0};
  Side turn_ = Side::first;
  bool counted_ = false;  // this game's result has been decided
};

}  // namespace brambix
