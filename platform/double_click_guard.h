#pragma once
// A double click whose first click changes the page must not press a button of the page it
// brings: the page just shown ignores the double click's second press (one that comes within
// the desktop's double-click interval and distance of a press on another page). Every other
// press goes through as before.

#include <QObject>
#include <QPointF>

namespace brambix {

class Page;

class DoubleClickGuard final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The game's page (window) that a widget belongs to, or nullptr.
  static const Page* PageOf(const QObject* object);

 protected:
  // Install it on the application to guard every page.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The last press, as the window system stamped it, and the page it landed on.
  struct Press {
    quint64 timestamp = 0;
    QPointF place;  // on the screen
    Qt::MouseButton button = Qt::NoButton;
    const Page* page = nullptr;
  };
  bool SecondPressOnAnotherPage(const Press& press) const;

  Press last_;
  bool ignoring_ = false;  // whether the last press was ignored
};

}  // namespace brambix
