#pragma once
// The gamepads in the game: every press typed into the game's window as its key, so that any
// pad plays whoever's turn it is, as the mouse does. In "1 on 1!" with a pad for each player,
// each pad plays its own side: the other pad's presses do nothing during that side's turn but
// say whose turn it is.

#include "game.h"
#include "pad_keys.h"

namespace brambix {

class GamePads {
 public:
  explicit GamePads(Game& game);
  GamePads(const GamePads&) = delete;
  GamePads& operator=(const GamePads&) = delete;

  // Where the pads' reader tells what the pads did.
  PadKeys& Keys() { return keys_; }

 private:
  std::optional<int> SeatToPlay() const;
  void TellTurn(int seat) const;

  Game& game_;
  PadKeys keys_;
};

}  // namespace brambix
