#include "accessibility.h"

#include <QAccessibleWidget>

#include "forms.h"

namespace brambix {
namespace {

class PictureBoxAccessible final : public QAccessibleWidget {
 public:
  explicit PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box) {}

  QAccessible::Role role() const override { return Box()->Pressable() ? QAccessible::Button : QAccessible::Graphic; }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // An open box looks like any other, but it no longer reacts.
    if (Box()->Pressable() && !Box()->ReactsToClicks()) state.disabled = true;
    return state;
  }

  QStringList actionNames() const override {
    if (Box()->Pressable() && Box()->ReactsToClicks()) return {pressAction()};
    return {};
  }

  // Answers at once, as a button does; the click itself, with any pause it brings, follows
  // from the event loop.
  void doAction(const QString& action) override {
    if (action == pressAction()) QMetaObject::invokeMethod(Box(), &PictureBox::Press, Qt::QueuedConnection);
  }

 private:
  PictureBox* Box() const { return static_cast<PictureBox*>(widget()); }
};

QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("brambix::PictureBox")) {
    if (auto* box = qobject_cast<PictureBox*>(object)) return new PictureBoxAccessible(box);
  }
  // A game window is a window to a screen reader, which then announces its title.
  if (className == QLatin1String("brambix::GameWindow")) {
    if (auto* window = qobject_cast<GameWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void InstallPictureBoxAccessibility() {
  static const bool installed = (QAccessible::installFactory(MakeInterface), true);
  (void)installed;
}

}  // namespace brambix
