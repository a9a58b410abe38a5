#pragma once
// The one window of the game. Every screen is a page of it, shown one at a time; the window
// stays on the screen from the first page to the end of the run, where the player put it. It
// draws its pages at a scale of its own (scaling/window_scale.h): the player's zoom step in a
// normal window, on a screen too small for the game's own size the largest step that fits; the
// largest that fits when maximized or full screen, centred, the rest white as the pages are.

#include <QPointer>
#include <QStackedLayout>
#include <QWidget>
#include <map>

#include "forms.h"
#include "scaling/window_scale.h"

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

  // The scale the pages are drawn at now.
  double Scale() const { return scale_; }
  // The next zoom step up or down, or the game's own size, as far as the screen holds the window;
  // in a normal window only. The window keeps its top-left corner where it can.
  void ZoomLarger();
  void ZoomSmaller();
  void ZoomToOwnSize();
  void ToggleFullScreen();

 signals:
  // The window's frame close control was used.
  void closeRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceOnFirstShowing();
  void StopActivationOnFocusChanges();
  void ZoomTo(double wanted);
  // Takes the step and the place; on Wayland, where the compositor places windows, the size only.
  void Take(const ZoomedWindow& zoomed);
  void DrawAt(double scale);
  // Brings the window back within its screen when the screen's available area leaves it outside.
  void FollowScreen(QScreen* screen);
  void KeepWithinScreen();
  QMargins FrameMargins() const;
  void Leave(Page& page);
  QWidget* FocusOnShowing(Page& page) const;
  void TellScreenReaderOfPage(Page* page);

  QStackedLayout* pages_;
  QPointer<Page> told_;  // the page a screen reader was last told of as the active one
  std::map<const Page*, QPointer<QWidget>> leftFocus_;  // where each page's focus was when it was left
  double zoom_ = 1.0;   // the step of the normal window
  double scale_ = 1.0;  // the pages' scale now
  QMetaObject::Connection screenArea_;  // to the available area of the window's screen
};

}  // namespace brambix
