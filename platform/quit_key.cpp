#include "quit_key.h"

#include <QKeyEvent>
#include <QWidget>

namespace brambix {

bool IsQuitKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Q && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool QuitKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  if (!IsQuitKey(*static_cast<const QKeyEvent*>(event))) return false;
  // The same close request as the frame's, so that both end the game the same way.
  static_cast<QWidget*>(watched)->window()->close();
  return true;
}

}  // namespace brambix
