#include "focus_frame.h"

#include <QEvent>
#include <QPainter>

namespace brambix {

bool ShowsFocusFrame(const QWidget& control) {
  return control.hasFocus() && control.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void DrawFocusFrame(QWidget& control) {
  if (!ShowsFocusFrame(control)) return;
  QPainter painter(&control);
  QPen pen(kFocusFrameColour, kFocusFrameWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on the path: half its width in from the edge keeps it all inside.
  const qreal inset = kFocusFrameWidth / 2.0;
  painter.drawRect(QRectF(control.rect()).adjusted(inset, inset, -inset, -inset));
}

void NoteInputDevice(QWidget& control, const QEvent& event) {
  bool keys = false;
  switch (event.type()) {
    case QEvent::KeyPress: keys = true; break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: keys = false; break;
    default: return;
  }
  QWidget* window = control.window();
  if (window->testAttribute(Qt::WA_KeyboardFocusChange) == keys) return;
  window->setAttribute(Qt::WA_KeyboardFocusChange, keys);
  if (QWidget* focused = window->focusWidget()) focused->update();
}

}  // namespace brambix
