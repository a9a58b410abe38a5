#pragma once
// The one window of the game. Every screen is a page of it, shown one at a time; the window
// stays on the screen from the first page to the end of the run, where the player put it.

#include <QPointer>
#include <QStackedLayout>
#include <QWidget>
#include <map>

#include "forms.h"

namespace brambix {

class MainWindow final : public QWidget {
  Q_OBJECT
 public:
  MainWindow();

  // Shows `page` in the window (made its page on first use), gives the window the page's title
  // and the keyboard focus to the page's focused button, and puts the window on the screen if it
  // is not there yet.
  void ShowPage(Page& page);
  Page* CurrentPage() const;

  // Whether the game places its window: X11 lets a program say where its window goes; Wayland
  // has the compositor decide, and says so to a program that tries.
  static bool CanPlaceWindows();

 signals:
  // The window's frame close control was used.
  void closeRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void PlaceOnFirstShowing();
  void StopActivationOnFocusChanges();
  void Leave(Page& page);
  QWidget* FocusOnShowing(Page& page) const;
  void TellScreenReaderOfPage(Page* page);

  QStackedLayout* pages_;
  QPointer<Page> told_;  // the page a screen reader was last told of as the active one
  std::map<const Page*, QPointer<QWidget>> leftFocus_;  // where each page's focus was when it was left
};

// Where a window whose frame would stand at `frame` goes so that it lies within `available`:
// moved, never resized, by as little as it takes. A window larger than the area keeps its
// top-left corner (and with it its title bar) inside.
QPoint FitWithin(const QRect& frame, const QRect& available);

}  // namespace brambix
