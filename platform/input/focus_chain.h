#pragma once
// The keyboard's way around one page. The board, on a page that has one, is one stop, entered
// at its first closed box; the buttons follow in the page's focus order, and Tab goes round.
// The arrows take the focus to the nearest control that way on screen, box or button; Home and
// End to the ends of the focused box's row. Only shown, enabled controls take the focus: on the
// board, the closed boxes.

#include <QAbstractButton>
#include <QPointer>
#include <vector>

#include "page_actions.h"

namespace brambix {

class FocusChain {
 public:
  // `buttons` in the page's focus order; `boxes` in any order, standing where they stand.
  FocusChain(QWidget& page, std::vector<QAbstractButton*> buttons, std::vector<QAbstractButton*> boxes);

  bool HasBoard() const { return !boxes_.empty(); }
  // The first closed box in reading order (upper row first, each row from its start), or nullptr.
  QAbstractButton* BoardEntry() const;
  // Where the focus goes on a page shown afresh: the board's entry, else the first shown button.
  QWidget* FirstStop() const;

  // Tab (forward) or Shift+Tab: the next stop round, from the focused control.
  bool Step(bool forward);
  // An arrow, Home or End: true when the key is one of them, whether or not the focus moved.
  bool Move(PageAction action);
  // Before the focused box closes to the keyboard (it is opened): the focus goes on to the next
  // closed box in reading order, round to the first; with none left, it leaves the page's
  // controls until the page gives it on, rather than falling on a button by itself.
  void LeaveBox(QAbstractButton& box);

 private:
  bool TakesFocus(const QWidget& control) const;
  bool IsBox(const QWidget* control) const;
  // The closed boxes in reading order.
  std::vector<QAbstractButton*> ClosedBoxes() const;
  std::vector<QWidget*> Stops() const;
  void Focus(QWidget& control, Qt::FocusReason reason);

  QWidget& page_;
  const std::vector<QAbstractButton*> buttons_;
  const std::vector<QAbstractButton*> boxes_;
};

}  // namespace brambix
