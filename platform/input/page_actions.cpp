/*
 * Translates between keys and page actions through one table, read one way by ActionOfKey and the
 * other by KeyOfAction, so a row added there serves both.
 */
#include "page_actions.h"

#include <array>

namespace brambix {
namespace {

struct ActionKey {
  PageAction action;
  Qt::Key key;
  Qt::KeyboardModifier modifier = Qt::NoModifier;
};

// The first row of an action is the key KeyOfAction gives for it.
constexpr std::array kActionKeys{
    ActionKey{PageAction::up, Qt::Key_Up},
    ActionKey{PageAction::down, Qt::Key_Down},
    ActionKey{PageAction::left, Qt::Key_Left},
    ActionKey{PageAction::right, Qt::Key_Right},
    ActionKey{PageAction::rowStart, Qt::Key_Home},
    ActionKey{PageAction::rowEnd, Qt::Key_End},
    ActionKey{PageAction::press, Qt::Key_Return},
    ActionKey{PageAction::press, Qt::Key_Enter},
    ActionKey{PageAction::press, Qt::Key_Space},
    ActionKey{PageAction::back, Qt::Key_Escape},
    ActionKey{PageAction::newGame, Qt::Key_N, Qt::ControlModifier},
};

}  // namespace

std::optional<PageAction> ActionOfKey(const QKeyEvent& key) {
  // The number pad's flag is dropped, but the other modifiers must match the row exactly: Ctrl+N
  // asks for newGame, while plain N or Ctrl+Shift+N asks for nothing.
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  for (const ActionKey& row : kActionKeys) {
    if (key.key() == row.key && modifiers == row.modifier) return row.action;
  }
  return std::nullopt;
}

QKeyCombination KeyOfAction(PageAction action) {
  for (const ActionKey& row : kActionKeys) {
    // press has three rows and gives Return, the first of them.
    if (row.action == action) return QKeyCombination(row.modifier, row.key);
  }
  return {};
}

}  // namespace brambix
