#include "focus_frame.h"

#include <QKeyEvent>
#include <QPainter>
#include <cmath>

#include "forms.h"
#include "page_actions.h"

namespace brambix {

bool ShowsFocusFrame(const QWidget& control) {
  return control.hasFocus() && control.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void DrawFocusFrame(QWidget& control) {
  if (!ShowsFocusFrame(control)) return;
  QPainter painter(&control);
  // As wide as the rest of the page is drawn, in whole pixels.
  const auto* page = qobject_cast<const Page*>(control.parentWidget());
  const int width = std::max(1, static_cast<int>(std::lround(kFocusFrameWidth * (page ? page->Scale() : 1.0))));
  QPen pen(kFocusFrameColour, width);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on the path: half its width in from the edge keeps it all inside.
  const qreal inset = width / 2.0;
  painter.drawRect(QRectF(control.rect()).adjusted(inset, inset, -inset, -inset));
}

void NoteInputDevice(QWidget& control, const QEvent& event) {
  bool keys = false;
  switch (event.type()) {
    case QEvent::KeyPress: {
      // The keys that move the focus or press what it is on; a digit key opens its box by
      // itself, and M or Ctrl+Q need no focus: the page keeps its look.
      const auto& key = static_cast<const QKeyEvent&>(event);
      if (!ActionOfKey(key) && key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab) return;
      keys = true;
      break;
    }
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
