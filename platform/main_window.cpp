#include "main_window.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "accessibility.h"
#include "twips.h"

namespace brambix {

QPoint FitWithin(const QRect& frame, const QRect& available) {
  // std::clamp wants low <= high: a window larger than the area keeps its start inside.
  const auto fit = [](int start, int length, int areaStart, int areaLength) {
    return std::clamp(start, areaStart, std::max(areaStart, areaStart + areaLength - length));
  };
  return {fit(frame.left(), frame.width(), available.left(), available.width()),
          fit(frame.top(), frame.height(), available.top(), available.height())};
}

bool MainWindow::CanPlaceWindows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

MainWindow::MainWindow() : pages_(new QStackedLayout(this)) {
  InstallGameAccessibility();
  setObjectName(QStringLiteral("brambix"));
  pages_->setContentsMargins(0, 0, 0, 0);
  const QRect area = WindowClientArea();
  setFixedSize(area.size());
  // First at the layouts' place where the game may place its window; on Wayland wherever the
  // compositor puts it. (The frame Qt draws there, where the compositor draws none, has a maximize
  // button whatever the window's flags say, in Qt 6.4 and 6.8 alike; it cannot make the window
  // larger, whose size is fixed.)
  if (CanPlaceWindows()) setGeometry(area);
}

Page* MainWindow::CurrentPage() const {
  auto* page = qobject_cast<Page*>(pages_->currentWidget());
  return page != nullptr && !page->isHidden() ? page : nullptr;
}

void MainWindow::ShowPage(Page& page) {
  if (pages_->indexOf(&page) < 0) pages_->addWidget(&page);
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
  if (!CanPlaceWindows()) {
    show();
    activateWindow();
    StopActivationOnFocusChanges();
    return;
  }
  // On a screen too small for the layouts' place, the window moves onto it, by as little as it
  // takes. The frame a window manager puts around the window is known only once it is shown.
  const auto place = [this](const QMargins& frame) {
    const QRect client = WindowClientArea();
    const QScreen* screen = QGuiApplication::screenAt(client.topLeft());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QPoint frameTopLeft = FitWithin(client.marginsAdded(frame), screen->availableGeometry());
    setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
  };
  place({});
  show();
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
  if (!margins.isNull()) place(margins);
  activateWindow();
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
