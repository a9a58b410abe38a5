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

  void doAction(const QString& action) override {
    if (action == pressAction()) Box()->Press();
  }

 private:
  PictureBox* Box() const { return static_cast<PictureBox*>(widget()); }
};

QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("brambix::PictureBox")) {
    if (auto* box = qobject_cast<PictureBox*>(object)) return new PictureBoxAccessible(box);
  }
  return nullptr;
}

}  // namespace

void InstallPictureBoxAccessibility() {
  static const bool installed = (QAccessible::installFactory(MakeInterface), true);
  (void)installed;
}

}  // namespace brambix
