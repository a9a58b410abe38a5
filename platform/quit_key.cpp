#include "quit_key.h"

#include <QKeyEvent>
#include <QWidget>

namespace brambix {

bool QuitKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  // Ctrl+Q as the desktops have it, written out: Qt's standard quit key is unbound on some
  // platforms (offscreen, say), and the key must be the same wherever the game runs.
  const auto* key = static_cast<const QKeyEvent*>(event);
  if (key->key() != Qt::Key_Q || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
  // The same close request as the frame's, so that both end the game the same way.
  static_cast<QWidget*>(watched)->window()->close();
  return true;
}

}  // namespace brambix
