/*
 * Turns clicks and the end of the computer's pause into steps that report what was opened and
 * whether the game ended. Pick and EndPause share the board, the scoreboard's turn and
 * computerOpenedLast_.
 */
#include "match.h"

#include "computer.h"

namespace brambix {

Opening Match::Opened(BoxId box, Side opener, bool scored) const {
  const ItemInfo& item = InfoOf(ItemOf(box));
  // An unscored star reports 0 points, not its 5.
  return Opening{box, item.kind, opener, scored, scored ? item.toOpener : 0, scored ? item.toOther : 0};
}

MatchStep Match::Pick(BoxId box) {
  if (board_.IsOpen(box)) return {};
  board_.MarkOpen(box);
  MatchStep step;
  if (opponent_ == Opponent::computer && scoreboard_.Turn() == Side::second) {
    // ApplyPick is skipped, so the turn stays with the second side, and answerDue stays false, so
    // no second pause is asked for.
    step.opening = Opened(box, Side::first, false);
    computerOpenedLast_ = false;
    step.result = scoreboard_.FinishIfOver(board_.AllOpen());
    return step;
  }
  // Read before ApplyPick, which may move the turn.
  const Side opener = scoreboard_.Turn();
  scoreboard_.ApplyPick(box);
  step.opening = Opened(box, opener, true);
  computerOpenedLast_ = false;
  if (opponent_ == Opponent::computer) {
    step.answerDue = true;
  } else {
    step.result = scoreboard_.FinishIfOver(board_.AllOpen());
  }
  return step;
}

MatchStep Match::EndPause() {
  if (opponent_ != Opponent::computer) return {};
  MatchStep step;
  if (computerOpenedLast_) {
    // Reached when a pause from before a new game ends after the computer has already answered
    // there; only the turn is set.
    scoreboard_.PassTurnTo(Side::first);
  } else if (const std::optional<BoxId> box = PlayComputerTurn(board_, scoreboard_, random_)) {
    step.opening = Opened(*box, Side::second, true);
    computerOpenedLast_ = true;
  }
  // A game a click in the pause has ended is not counted again.
  step.result = scoreboard_.FinishIfOver(board_.AllOpen());
  return step;
}

void Match::StartNewGame() {
  scoreboard_.ResetScores();
  board_.CloseAll();
  board_.Deal(random_);
  computerOpenedLast_ = false;
}

void Match::Reset() {
  scoreboard_.ClearTotals();
  StartNewGame();
}

}  // namespace brambix
