#include "dropped_input.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "quit_key.h"

namespace brambix {

DroppedInput::DroppedInput() { QCoreApplication::instance()->installEventFilter(this); }

DroppedInput::~DroppedInput() { QCoreApplication::instance()->removeEventFilter(this); }

bool DroppedInput::eventFilter(QObject* watched, QEvent* event) {
  if (event->spontaneous() && event->isInputEvent()) {
    // The quit key ends the game as a frame's close request does, whatever the screen.
    const bool quitKey = event->type() == QEvent::KeyPress && IsQuitKey(*static_cast<const QKeyEvent*>(event));
    if (!quitKey) return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace brambix
