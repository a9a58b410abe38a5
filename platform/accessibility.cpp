#include "accessibility.h"

#include <QAccessibleWidget>

#include "forms.h"
#include "main_window.h"

namespace brambix {
namespace {

// A screen of the game is a window to a screen reader, named by its title, and active while it
// is shown in the active game window: the reader then speaks it as a window of its own, a
// frame's title alone. A page of text is a dialog, whose text readers speak with its title when
// it becomes active, before its focused control: Orca 48 reads a dialog's description; Orca 43
// its labels of three words or more, or where it has none (Japanese, written without spaces)
// its description. (An alert, whose labels Orca 43 reads whatever their length, it does not
// speak at all on becoming active.)
class ScreenInterface final : public QAccessibleWidget {
 public:
  explicit ScreenInterface(Page* screen)
      : QAccessibleWidget(screen, screen->ReadAloud() ? QAccessible::Dialog : QAccessible::Window) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return widget()->windowTitle();
    auto* page = static_cast<const Page*>(widget());
    if (t == QAccessible::Description && page->ReadAloud()) return page->Text();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (widget()->isVisible() && widget()->isActiveWindow()) state.active = true;
    return state;
  }
};

// The game's window only holds the screens: to a screen reader it is no window and has no name
// of its own. Were it a window titled as the screen it shows, at the same place, a reader would
// take each new screen for the window it already knows and say nothing; named, it would be
// spoken before each screen when the window comes to the front.
class HolderInterface final : public QAccessibleWidget {
 public:
  explicit HolderInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Client) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
  }
};

// A box is a button to a screen reader, pressed as a click presses it, and told nothing of what it
// holds. Its identifier, which tools reading the accessibility tree show, is made from its place
// among the page's boxes (the order of their places on a match page), not from its control's
// name, which names the item it holds.
class BoxInterface final : public QAccessibleWidget {
 public:
  explicit BoxInterface(BoxButton* box) : QAccessibleWidget(box, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (t == QAccessible::Identifier) return QStringLiteral("box%1").arg(PlaceAmongBoxes());
#endif
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    return widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
  }

  void doAction(const QString& action) override {
    // Answered at once, clicked a moment later, as Qt's own buttons are pressed.
    if (action == pressAction() && widget()->isEnabled()) static_cast<BoxButton*>(widget())->animateClick();
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  int PlaceAmongBoxes() const {
    const QWidget* page = widget()->parentWidget();
    if (page == nullptr) return 1;
    const QList<BoxButton*> boxes = page->findChildren<BoxButton*>(Qt::FindDirectChildrenOnly);
    return static_cast<int>(boxes.indexOf(static_cast<BoxButton*>(widget()))) + 1;
  }
};

QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
  if (className == QLatin1String(BoxButton::staticMetaObject.className())) {
    if (auto* box = qobject_cast<BoxButton*>(object)) return new BoxInterface(box);
  }
  if (className == QLatin1String(PictureImage::staticMetaObject.className())) {
    if (auto* picture = qobject_cast<PictureImage*>(object)) return new QAccessibleWidget(picture, QAccessible::Graphic);
  }
  if (className == QLatin1String(Page::staticMetaObject.className())) {
    if (auto* screen = qobject_cast<Page*>(object)) return new ScreenInterface(screen);
  }
  if (className == QLatin1String(MainWindow::staticMetaObject.className())) {
    if (auto* window = qobject_cast<MainWindow*>(object)) return new HolderInterface(window);
  }
  return nullptr;
}

}  // namespace

void InstallGameAccessibility() {
  static const bool installed = (QAccessible::installFactory(MakeInterface), true);
  (void)installed;
}

}  // namespace brambix
