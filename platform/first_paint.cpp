/*
 * An application-wide event filter waits for a paint event, then removes itself and posts the
 * stored work.
 */
#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>

namespace brambix {

AfterFirstPaint::AfterFirstPaint(std::function<void()> work) : work_(std::move(work)) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && work_) {
    QCoreApplication::instance()->removeEventFilter(this);
    // Queued because the filter sees the paint before the widget has handled it.
    QMetaObject::invokeMethod(this, std::exchange(work_, nullptr), Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace brambix
