#pragma once
// One match screen's game for the whole run: its board, its scoreboard and the turn, and on the
// versus-computer screen when the computer answers. Each operation says what it did, so that the
// screen only shows and tells it.

#include <optional>

#include "board.h"
#include "items.h"
#include "random.h"
#include "scoreboard.h"

namespace brambix {

// Who plays the second side: a second player at the same mouse, or the computer.
enum class Opponent { player, computer };

// One box opened, by whom, and what it did to the scores.
struct Opening {
  BoxId box;
  ItemKind item;
  Side opener;
  bool scored;   // false: opened while the computer's answer was pending, for no points
  int toOpener;  // points the opener got
  int toOther;   // points the other side got
};

// What one operation of the match did.
struct MatchStep {
  std::optional<Opening> opening;
  // A scored pick against the computer: the screen pauses, then calls EndPause. The end test
  // waits for the answer.
  bool answerDue = false;
  // The game ended with this step; the winner's total has gone up.
  std::optional<GameResult> result;
};

class Match {
 public:
  Match(Opponent opponent, Randomizer& random) : opponent_(opponent), random_(random) {}
  Match(const Match&) = delete;
  Match& operator=(const Match&) = delete;

  // The first deal, made when the screen is first shown.
  void Deal() { board_.Deal(random_); }

  // A player opens `box`. The side whose turn it is scores it; against the computer a box
  // opened while the answer is pending scores nothing and gets no answer. An open box ignores it.
  MatchStep Pick(BoxId box);

  // The computer's pause is over: it opens a closed box on the board as it now stands and the
  // turn is Player 1's. It opens nothing when no box is closed, or when the latest opening of
  // this game is already its own (a pick in a new game begun during the pause was answered
  // first): it never opens two boxes in a row.
  MatchStep EndPause();

  // "Again?": a fresh deal with the totals kept. "Reset": the totals cleared too. A computer's
  // answer still pending opens the new game.
  void StartNewGame();
  void Reset();

  const Board& GameBoard() const { return board_; }
  const Scoreboard& Scores() const { return scoreboard_; }
  // Against the computer the turn reads the second side only while its answer is pending.
  Side Turn() const { return scoreboard_.Turn(); }

 private:
  Opening Opened(BoxId box, Side opener, bool scored) const;

  const Opponent opponent_;
  Randomizer& random_;
  Board board_;
  Scoreboard scoreboard_;
  bool computerOpenedLast_ = false;  // the latest opening of this game was the computer's
};

}  // namespace brambix
