/*
 * Works out from the controls' present state where the keyboard focus may go, and moves it there.
 * Step walks the round list that Stops builds, while Move picks by position on screen, through
 * ClosedBoxes and NearestToward; both start from page_.focusWidget() and end in Focus. No list is
 * kept between calls, so a control that is hidden or disabled drops out at the next one.
 */
#include "focus_chain.h"

#include <algorithm>

#include "focus_moves.h"

namespace brambix {

FocusChain::FocusChain(QWidget& page, std::vector<QAbstractButton*> buttons, std::vector<QAbstractButton*> boxes)
    : page_(page), buttons_(std::move(buttons)), boxes_(std::move(boxes)) {}

bool FocusChain::TakesFocus(const QWidget& control) const {
  // isHidden, unlike !isVisible, stays false for a control whose page is itself not on screen yet,
  // so FirstStop can be asked before the page is shown.
  return !control.isHidden() && control.isEnabled();
}

bool FocusChain::IsBox(const QWidget* control) const {
  return std::find(boxes_.begin(), boxes_.end(), control) != boxes_.end();
}

std::vector<QAbstractButton*> FocusChain::ClosedBoxes() const {
  std::vector<QAbstractButton*> closed;
  for (QAbstractButton* box : boxes_) {
    if (TakesFocus(*box)) closed.push_back(box);
  }
  // Rows from the top; along a row, in the page's reading direction.
  const int along = page_.isRightToLeft() ? -1 : 1;
  std::sort(closed.begin(), closed.end(), [along](const QWidget* a, const QWidget* b) {
    // Right to left, x is negated: boxes at x 0 and 40 of one row compare as 0 and -40, so the one
    // at 40 comes first.
    return std::pair(a->y(), along * a->x()) < std::pair(b->y(), along * b->x());
  });
  return closed;
}

QAbstractButton* FocusChain::BoardEntry() const {
  const std::vector<QAbstractButton*> closed = ClosedBoxes();
  return closed.empty() ? nullptr : closed.front();
}

std::vector<QWidget*> FocusChain::Stops() const {
  std::vector<QWidget*> stops;
  if (QAbstractButton* entry = BoardEntry()) stops.push_back(entry);
  for (QAbstractButton* button : buttons_) {
    if (TakesFocus(*button)) stops.push_back(button);
  }
  return stops;
}

QWidget* FocusChain::FirstStop() const {
  const std::vector<QWidget*> stops = Stops();
  return stops.empty() ? nullptr : stops.front();
}

void FocusChain::Focus(QWidget& control, Qt::FocusReason reason) {
  control.setFocus(reason);
  // Moved by the player's keys or pad: the focus frame shows (Qt marks only a Tab's move so).
  page_.window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

bool FocusChain::Step(bool forward) {
  const std::vector<QWidget*> stops = Stops();
  if (stops.empty()) return false;
  QWidget* focused = page_.focusWidget();
  // A focused box stands for the board's single stop at the front, so Tab from the third box goes
  // on to the first shown button, not to the fourth box.
  const auto at = IsBox(focused) ? stops.begin() : std::find(stops.begin(), stops.end(), focused);
  std::size_t next = 0;
  if (at != stops.end()) {
    const auto index = static_cast<std::size_t>(at - stops.begin());
    // Adding the size before taking one off keeps the unsigned index from wrapping: back from stop
    // 0 of 4 gives (0 + 4 - 1) % 4 = 3.
    next = forward ? (index + 1) % stops.size() : (index + stops.size() - 1) % stops.size();
  } else if (!forward) {
    next = stops.size() - 1;
  }
  Focus(*stops[next], forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

bool FocusChain::Move(PageAction action) {
  QWidget* focused = page_.focusWidget();
  if (action == PageAction::rowStart || action == PageAction::rowEnd) {
    if (!IsBox(focused)) return false;
    std::vector<QAbstractButton*> row = ClosedBoxes();
    // A row is the boxes with exactly the same y; those left keep their sorted order, so front and
    // back are its ends.
    std::erase_if(row, [focused](const QWidget* box) { return box->y() != focused->y(); });
    if (!row.empty()) Focus(action == PageAction::rowStart ? *row.front() : *row.back(), Qt::TabFocusReason);
    return true;
  }
  Direction direction{};
  switch (action) {
    case PageAction::up: direction = Direction::up; break;
    case PageAction::down: direction = Direction::down; break;
    case PageAction::left: direction = Direction::left; break;
    case PageAction::right: direction = Direction::right; break;
    default: return false;
  }
  if (focused == nullptr || focused == &page_) {
    if (QWidget* first = FirstStop()) Focus(*first, Qt::TabFocusReason);
    return true;
  }
  std::vector<QWidget*> candidates;
  // Buttons go in before boxes: NearestToward keeps the earlier of two equal places, so a button
  // wins a tie.
  for (QAbstractButton* control : buttons_) {
    if (control != focused && TakesFocus(*control)) candidates.push_back(control);
  }
  for (QAbstractButton* box : ClosedBoxes()) {
    if (box != focused) candidates.push_back(box);
  }
  std::vector<QRect> places;
  for (const QWidget* candidate : candidates) places.push_back(candidate->geometry());
  if (const auto nearest = NearestToward(focused->geometry(), direction, places)) {
    Focus(*candidates[*nearest], Qt::TabFocusReason);
  }
  return true;
}

void FocusChain::LeaveBox(QAbstractButton& box) {
  if (page_.focusWidget() != &box) return;
  const std::vector<QAbstractButton*> closed = ClosedBoxes();
  // The box must still be shown and enabled here, or it is not found and the focus is just
  // cleared.
  const auto at = std::find(closed.begin(), closed.end(), &box);
  if (closed.size() > 1 && at != closed.end()) {
    const auto next = std::next(at) == closed.end() ? closed.begin() : std::next(at);
    // Not a move of the player's: the frame stays as it was.
    (*next)->setFocus(Qt::OtherFocusReason);
    return;
  }
  box.clearFocus();
}

}  // namespace brambix
