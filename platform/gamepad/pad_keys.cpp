#include "pad_keys.h"

#include <qpa/qwindowsysteminterface.h>

#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "mute_key.h"
#include "page_actions.h"

namespace brambix {
namespace {

// The key the keyboard presses for what the pad asks: the page's own key for its actions
// (platform/input), the M key for the sound. A switch, so that a new action without its key does
// not build.
QKeyCombination KeyOf(PadAction action) {
  switch (action) {
    case PadAction::up: return KeyOfAction(PageAction::up);
    case PadAction::down: return KeyOfAction(PageAction::down);
    case PadAction::left: return KeyOfAction(PageAction::left);
    case PadAction::right: return KeyOfAction(PageAction::right);
    case PadAction::press: return KeyOfAction(PageAction::press);
    case PadAction::back: return KeyOfAction(PageAction::back);
    case PadAction::again: return KeyOfAction(PageAction::newGame);
    case PadAction::mute: return QKeyCombination(kMuteKey);
  }
  return {};
}

constexpr unsigned kBothPlayers = 0b11;  // the seats of "Player 1" and "Player 2"

}  // namespace

PadRepeat DesktopKeyRepeat() {
  PadRepeat repeat;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  const double perSecond = QGuiApplication::styleHints()->keyboardAutoRepeatRateF();
#else
  const double perSecond = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
#endif
  if (perSecond > 0) repeat.interval = std::chrono::milliseconds(std::max(1L, std::lround(1000 / perSecond)));
  return repeat;
}

PadKeys::PadKeys(QWidget& window, SeatToPlay seatToPlay, TellTurn tellTurn)
    : window_(window), seatToPlay_(std::move(seatToPlay)), tellTurn_(std::move(tellTurn)) {}

void PadKeys::Act(int seat, PadAction action, bool repeated) {
  if ((seats_ & kBothPlayers) == kBothPlayers && (seat == 0 || seat == 1) && seatToPlay_) {
    if (const std::optional<int> turn = seatToPlay_(); turn && *turn != seat) {
      if (tellTurn_ && !repeated) tellTurn_(*turn);
      return;
    }
  }
  const QPointer<QWindow> window = window_.windowHandle();
  if (window == nullptr || !window_.isVisible()) return;
  const QKeyCombination key = KeyOf(action);
  // Delivered at once, as a key the window system sent: the focused control takes it, the
  // window's shortcuts and filters see it first.
  QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
      window, QEvent::KeyPress, key.key(), key.keyboardModifiers(), {}, repeated);
  if (window == nullptr) return;
  QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
      window, QEvent::KeyRelease, key.key(), key.keyboardModifiers(), {}, repeated);
}

void QueuedPadSink::Act(int seat, PadAction action, bool repeated) {
  if (repeated && repeatWaiting_->exchange(true)) return;
  QMetaObject::invokeMethod(
      &keys_,
      [keys = &keys_, waiting = repeatWaiting_, seat, action, repeated] {
        if (repeated) *waiting = false;
        keys->Act(seat, action, repeated);
      },
      Qt::QueuedConnection);
}

void QueuedPadSink::Seated(unsigned seats) {
  QMetaObject::invokeMethod(&keys_, [keys = &keys_, seats] { keys->Seated(seats); }, Qt::QueuedConnection);
}

}  // namespace brambix
