#pragma once
// The layouts of the two match windows, and which of their controls plays which part.

#include <array>
#include <string>
#include <string_view>

#include <QPoint>

#include "board.h"
#include "forms.h"
#include "items.h"

namespace brambix {

// The controls through which a match window shows its game, and the names it gives the sides.
// Index 0 is the first side ("Player 1"), index 1 the second ("Player 2" or the computer).
struct MatchRoles {
  std::string_view boxStem;  // box controls are "img" + stem + box name: img2Pstar
  std::array<std::string_view, 2> score;
  std::array<std::string_view, 2> total;
  std::string_view turn;
  std::string_view result;
  std::string_view reveal;
  std::string_view again;
  std::string_view reset;
  std::string_view leave;
  std::array<std::string_view, 2> sideName;
  std::array<std::string_view, 3> resultText;  // by GameResult: firstWins, secondWins, tie
};

// Top-left corner of a box standing on `cell`, in twips of the match screen's client area.
constexpr QPoint CellPosition(Cell cell) { return {1560 + 480 * (ColumnOf(cell) - 1), InUpperRow(cell) ? 2520 : 3000}; }

const FormSpec& TwoPlayerForm();
const MatchRoles& TwoPlayerRoles();
const FormSpec& VersusComputerForm();
const MatchRoles& VersusComputerRoles();

std::string BoxControlName(const MatchRoles& roles, BoxId box);

}  // namespace brambix
