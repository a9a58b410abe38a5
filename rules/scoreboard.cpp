/*
 * Keeps the score of a match: picks add points and set the turn, and FinishIfOver settles a game
 * once, until ResetScores clears counted_.
 */
#include "scoreboard.h"

namespace brambix {

void Scoreboard::ResetScores() {
  scores_ = {0, 0};
  turn_ = Side::first;
  counted_ = false;
}

void Scoreboard::ClearTotals() { totals_ = {0, 0}; }

ItemKind Scoreboard::ApplyPick(BoxId box) { return ApplyPickBy(turn_, box); }

ItemKind Scoreboard::ApplyPickBy(Side picker, BoxId box) {
  const ItemInfo& item = InfoOf(ItemOf(box));
  scores_[IndexOf(picker)] += item.toOpener;
  scores_[IndexOf(OtherSide(picker))] += item.toOther;
  // Derived from picker, not by flipping turn_: if second picks while turn_ reads first, the turn
  // still ends at first.
  turn_ = OtherSide(picker);
  return item.kind;
}

std::optional<GameResult> Scoreboard::FinishIfOver(bool allBoxesOpen) {
  if (!allBoxesOpen || counted_) return std::nullopt;
  // Set before the scores are compared, so a tie, which raises no total, also counts as decided.
  counted_ = true;
  const int s1 = Score(Side::first);
  const int s2 = Score(Side::second);
  if (s2 < s1) {
    ++totals_[IndexOf(Side::first)];
    return GameResult::firstWins;
  }
  if (s2 == s1) return GameResult::tie;
  ++totals_[IndexOf(Side::second)];
  return GameResult::secondWins;
}

}  // namespace brambix
