#pragma once
// Everything a window shows, one line a control: its text, visibility, picture, place and
// whether it reacts to clicks. Comparing two of these shows at a glance what a click changed.

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "forms.h"

namespace brambix::testing {

inline QStringList ControlStates(const QWidget& window, const QString& prefix = {}) {
  QStringList state;
  for (const QWidget* control : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    QString line = prefix + control->objectName() + (control->isHidden() ? " hidden" : " shown");
    if (const auto* label = qobject_cast<const QLabel*>(control)) line += " '" + label->text() + "'";
    if (const auto* button = qobject_cast<const QPushButton*>(control)) line += " '" + button->text() + "'";
    if (const auto* image = qobject_cast<const PictureBox*>(control)) {
      line += QString(" '%1' at %2,%3 size %4x%5%6")
                  .arg(image->PictureFile())
                  .arg(image->x())
                  .arg(image->y())
                  .arg(image->width())
                  .arg(image->height())
                  .arg(image->ReactsToClicks() ? "" : " inert");
    }
    state << line;
  }
  return state;
}

}  // namespace brambix::testing
