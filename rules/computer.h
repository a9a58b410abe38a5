#pragma once
// The computer opponent: no strategy, a closed box at random, scored as the second side.

#include <array>
#include <optional>

#include "board.h"
#include "scoreboard.h"

namespace brambix {

// Draw n (1 to 10) names box kComputerDrawTable[n - 1]. Its own numbering: 9 is the skull, 10 the POW.
inline constexpr std::array<BoxId, kBoxCount> kComputerDrawTable{
    BoxId::star,   BoxId::goomba1, BoxId::goomba2, BoxId::goomba3, BoxId::smile1,
    BoxId::smile2, BoxId::smile3,  BoxId::eye,     BoxId::skull,   BoxId::POW};

// Draws until the drawn box is closed. With no closed box there is nothing to choose.
std::optional<BoxId> ChooseComputerBox(const Board& board, Randomizer& random);

// The computer's whole pick: opens the chosen box and scores it for the second side. Afterwards
// the turn is always Player 1's; with no closed box it opens and scores nothing.
std::optional<BoxId> PlayComputerTurn(Board& board, Scoreboard& scoreboard, Randomizer& random);

}  // namespace brambix
