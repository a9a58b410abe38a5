#include "main_window.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "accessibility.h"
#include "scaling/zoom_keys.h"
#include "twips.h"

namespace brambix {

namespace {

// The pages one at a time, each of its own fixed size, in the middle of the window.
class CentredPages final : public QStackedLayout {
 public:
  using QStackedLayout::QStackedLayout;
  void setGeometry(const QRect& rect) override {
    QLayout::setGeometry(rect);
    if (QWidget* page = currentWidget()) {
      page->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, page->maximumSize().boundedTo(rect.size()), rect));
    }
  }
};

}  // namespace

bool MainWindow::CanPlaceWindows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

MainWindow::MainWindow() : pages_(new CentredPages(this)) {
  InstallGameAccessibility();
  setObjectName(QStringLiteral("brambix"));
  pages_->setContentsMargins(0, 0, 0, 0);
  // The window's size follows the scale, not the pages' fixed sizes.
  pages_->setSizeConstraint(QLayout::SetNoConstraint);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);
  setMinimumSize(WindowClientArea(kZoomSteps.front()).size());
  // First at the layouts' place where the game may place its window; on Wayland wherever the
  // compositor puts it. (The frame Qt draws there, where the compositor draws none, has a maximize
  // button whatever the window's flags say, in Qt 6.4 and 6.8 alike: it maximizes the window, and
  // the game with it.)
  const QRect area = WindowClientArea();
  if (CanPlaceWindows()) {
    setGeometry(area);
  } else {
    resize(area.size());
  }
  AddZoomKeys(*this, [this](ZoomKey key) {
    switch (key) {
      case ZoomKey::larger: ZoomLarger(); break;
      case ZoomKey::smaller: ZoomSmaller(); break;
      case ZoomKey::ownSize: ZoomToOwnSize(); break;
      case ZoomKey::fullScreen: ToggleFullScreen(); break;
    }
  });
}

Page* MainWindow::CurrentPage() const {
  auto* page = qobject_cast<Page*>(pages_->currentWidget());
  return page != nullptr && !page->isHidden() ? page : nullptr;
}

void MainWindow::ShowPage(Page& page) {
  if (pages_->indexOf(&page) < 0) {
    page.SetScale(scale_);
    pages_->addWidget(&page);
  }
  if (Page* shown = CurrentPage(); shown != nullptr && shown != &page) Leave(*shown);
  pages_->setCurrentWidget(&page);
  page.show();
  setWindowTitle(page.windowTitle());
  if (!isVisible()) {
    PlaceOnFirstShowing();
  } else if (!isActiveWindow()) {
    activateWindow();
  }
  // The screen reader hears of the new page before its focused button, as of a new window.
  if (isActiveWindow()) TellScreenReaderOfPage(&page);
  if (QWidget* focus = FocusOnShowing(page)) focus->setFocus();
  // The window is on the screen by now and not yet drawn.
  page.FitLabels();
}

void MainWindow::Leave(Page& page) {
  // The page keeps its focused button for its next showing, as a hidden window does. The focus
  // is taken off it first, so that Qt does not move it onto the next page before the screen
  // reader has heard of that page.
  QWidget* focus = page.focusWidget();
  leftFocus_[&page] = focus;
  if (focus != nullptr && focus->hasFocus()) focus->clearFocus();
}

QWidget* MainWindow::FocusOnShowing(Page& page) const {
  const auto left = leftFocus_.find(&page);
  return page.FocusOnShowing(left != leftFocus_.end() ? left->second.data() : nullptr);
}

void MainWindow::PlaceOnFirstShowing() {
  // On a screen too small for the game's own size, the window starts at the largest step that
  // fits, and moves onto the screen by as little as it takes. The frame a window manager puts
  // around the window is known only once it is shown.
  const auto place = [this](const QMargins& frame) {
    const QRect client = WindowClientArea();
    const QScreen* screen = QGuiApplication::screenAt(client.topLeft());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    Take(ZoomWithin(1.0, CanPlaceWindows() ? client : QRect(QPoint(), client.size()), frame,
                    screen->availableGeometry()));
  };
  place({});
  show();
  if (CanPlaceWindows()) {
    const QMargins margins = FrameMargins();
    if (!margins.isNull()) place(margins);
  }
  activateWindow();
  if (!CanPlaceWindows()) StopActivationOnFocusChanges();
  connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::FollowScreen);
  FollowScreen(windowHandle()->screen());
}

QMargins MainWindow::FrameMargins() const {
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

void MainWindow::ZoomLarger() { ZoomTo(StepAbove(scale_)); }

void MainWindow::ZoomSmaller() { ZoomTo(StepBelow(scale_)); }

void MainWindow::ZoomToOwnSize() { ZoomTo(1.0); }

void MainWindow::ToggleFullScreen() {
  // Left, the window comes back as it was, where it was (Qt keeps its normal place).
  setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void MainWindow::ZoomTo(double wanted) {
  // Maximized or full screen, the game already fills the window.
  if ((windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0 || screen() == nullptr) return;
  Take(ZoomWithin(wanted, geometry(), FrameMargins(), screen()->availableGeometry()));
}

void MainWindow::Take(const ZoomedWindow& zoomed) {
  zoom_ = zoomed.scale;
  // The pages first, so that the window is never drawn with pages larger than itself.
  DrawAt(zoom_);
  if (CanPlaceWindows()) {
    setGeometry(zoomed.client);
  } else {
    resize(zoomed.client.size());
  }
}

void MainWindow::DrawAt(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  for (int i = 0; i < pages_->count(); ++i) {
    if (auto* page = qobject_cast<Page*>(pages_->widget(i))) page->SetScale(scale);
  }
  pages_->setGeometry(rect());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  // The zoom step's own size shows that step; any other size (maximized, full screen, or the
  // player's own) the largest scale that fits.
  DrawAt(size() == WindowClientArea(zoom_).size() ? zoom_ : FillingScale(size()));
  QWidget::resizeEvent(event);
}

void MainWindow::FollowScreen(QScreen* screen) {
  disconnect(screenArea_);
  if (screen == nullptr) return;
  screenArea_ = connect(screen, &QScreen::availableGeometryChanged, this, &MainWindow::KeepWithinScreen);
  KeepWithinScreen();
}

void MainWindow::KeepWithinScreen() {
  if (screen() == nullptr || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) return;
  const QRect available = screen()->availableGeometry();
  const bool outside = CanPlaceWindows() ? !available.contains(frameGeometry())
                                         : size().width() > available.width() || size().height() > available.height();
  // At the same step where the screen still holds it, else at a smaller one: never cut.
  if (outside) ZoomTo(zoom_);
}

// Qt's Wayland shell integration (Qt 6.4) asks the compositor to activate the window whenever the
// focus moves within it, an activation token each time: on every page change, twice, for a window
// that is active already (and Qt keeps a little of each token). Which window is active is the
// compositor's to decide; the game asks once, as its window first shows. Nothing else of Qt's or
// the game's listens to the application's focus changes.
void MainWindow::StopActivationOnFocusChanges() {
  QObject::disconnect(qGuiApp, &QGuiApplication::focusObjectChanged, nullptr, nullptr);
}

// A screen reader hears each screen as a window of its own (see accessibility.cpp): told that
// the screen shown became the active window when the game's window comes to the front or the
// screen is shown in it, before the screen's focused button, it speaks the title as it would a
// new window's; told the same when the window goes behind another, it hears the screen is no
// longer active.
void MainWindow::TellScreenReaderOfPage(Page* page) {
  if (page == told_) return;
  QAccessible::State active;
  active.active = true;
  if (Page* left = std::exchange(told_, page)) {
    QAccessibleStateChangeEvent event(left, active);
    QAccessible::updateAccessibility(&event);
  }
  if (page != nullptr) {
    QAccessibleStateChangeEvent event(page, active);
    QAccessible::updateAccessibility(&event);
  }
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) TellScreenReaderOfPage(isActiveWindow() ? CurrentPage() : nullptr);
  QWidget::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The frame close ends the game; the window itself stays until the program ends.
  event->ignore();
  emit closeRequested();
}

}  // namespace brambix
