#include "double_click_guard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include "forms.h"

namespace brambix {

const Page* DoubleClickGuard::PageOf(const QObject* object) {
  for (const QObject* at = object; at != nullptr; at = at->parent()) {
    if (const auto* page = qobject_cast<const Page*>(at)) return page;
  }
  return nullptr;
}

bool DoubleClickGuard::SecondPressOnAnotherPage(const Press& press) const {
  if (last_.button != press.button || last_.page == press.page || press.timestamp < last_.timestamp) return false;
  const QStyleHints* hints = QGuiApplication::styleHints();
  // Qt's own test for a double click: soon enough after the first press, and near enough to it.
  return press.timestamp - last_.timestamp < static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
         (press.place - last_.place).manhattanLength() <= hints->mouseDoubleClickDistance();
}

bool DoubleClickGuard::eventFilter(QObject* watched, QEvent* event) {
  // Qt hands a widget the second press of a double click as a double-click event, or as a
  // press followed by one: both are presses here.
  const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (!press || !watched->isWidgetType()) return false;
  const auto* mouse = static_cast<const QMouseEvent*>(event);
  const Press now{mouse->timestamp(), mouse->globalPosition(), mouse->button(), PageOf(watched)};
  // A press that a widget passed on to its parent, or the double-click event after its press,
  // is the same press again: it was judged when it first came.
  if (now.timestamp == last_.timestamp && now.place == last_.place && now.button == last_.button) {
    return ignoring_;
  }
  ignoring_ = SecondPressOnAnotherPage(now);
  last_ = now;
  return ignoring_;
}

}  // namespace brambix
