#pragma once
// Everything a window shows, one line a control: its text, visibility, picture, place and
// whether it reacts to clicks. Comparing two of these shows at a glance what a click changed.

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "fakes.h"
#include "forms.h"
#include "main_window.h"

namespace brambix::testing {

// How many pages the game's window shows: one, or none before the first and when it is blank.
inline int PagesShown(const MainWindow& window) {
  int shown = 0;
  for (const Page* page : window.findChildren<Page*>(QString(), Qt::FindDirectChildrenOnly)) shown += page->isVisible();
  return shown;
}

template <typename Picture>
QString PictureState(const Picture& image, bool inert) {
  return QString(" '%1' at %2,%3 size %4x%5%6")
      .arg(PictureFileOf(image))
      .arg(image.x())
      .arg(image.y())
      .arg(image.width())
      .arg(image.height())
      .arg(inert ? " inert" : "");
}

inline QStringList ControlStates(const QWidget& window, const QString& prefix = {}) {
  QStringList state;
  for (const QWidget* control : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // What is told to a screen reader is no control of the layout.
    if (control->objectName() == QLatin1String("announcement")) continue;
    QString line = prefix + control->objectName() + (control->isHidden() ? " hidden" : " shown");
    if (const auto* label = qobject_cast<const QLabel*>(control)) line += " '" + label->text() + "'";
    if (const auto* button = qobject_cast<const QPushButton*>(control)) line += " '" + button->text() + "'";
    if (const auto* image = qobject_cast<const PictureImage*>(control)) line += PictureState(*image, false);
    if (const auto* box = qobject_cast<const BoxButton*>(control)) line += PictureState(*box, !box->isEnabled());
    state << line;
  }
  return state;
}

}  // namespace brambix::testing
