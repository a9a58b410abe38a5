#pragma once
// What a player asks of the page on screen, by keyboard or by any other device that drives the
// game (a gamepad's pad and buttons arrive as the same actions), and the keys that ask it.

#include <QKeyEvent>
#include <optional>

namespace brambix {

enum class PageAction {
  up,        // the focus to the nearest control that way on screen
  down,
  left,
  right,
  rowStart,  // on the board: the first closed box of the focused box's row, in reading order
  rowEnd,    // and the last
  press,     // the focused control, as a click on it
  back,      // what Escape does on the page: leaves it, or answers "No"
  newGame,   // "Again?", while it is shown
};

// The action a key asks for, or nothing for a key that asks none of them. The arrows and Home
// and End also on the number pad.
std::optional<PageAction> ActionOfKey(const QKeyEvent& key);

// The key that asks for `action`: the one a page's own key table binds to what it does.
QKeyCombination KeyOfAction(PageAction action);

}  // namespace brambix
