#include "accessibility.h"

#include <QAccessibleWidget>

#include "forms.h"

namespace brambix {
namespace {

QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
  if (className == QLatin1String(PictureImage::staticMetaObject.className())) {
    if (auto* picture = qobject_cast<PictureImage*>(object)) return new QAccessibleWidget(picture, QAccessible::Graphic);
  }
  if (className == QLatin1String(GameWindow::staticMetaObject.className())) {
    if (auto* window = qobject_cast<GameWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void InstallGameAccessibility() {
  static const bool installed = (QAccessible::installFactory(MakeInterface), true);
  (void)installed;
}

}  // namespace brambix
