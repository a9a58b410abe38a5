#include "pad_keys.h"

#include <qpa/qwindowsysteminterface.h>

#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>

namespace brambix {
namespace {

struct PadKey {
  PadAction action;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* text;  // what the key types, as a keyboard's would
};
constexpr std::array kPadKeys{
    PadKey{PadAction::up, Qt::Key_Up, Qt::NoModifier, ""},
    PadKey{PadAction::down, Qt::Key_Down, Qt::NoModifier, ""},
    PadKey{PadAction::left, Qt::Key_Left, Qt::NoModifier, ""},
    PadKey{PadAction::right, Qt::Key_Right, Qt::NoModifier, ""},
    PadKey{PadAction::press, Qt::Key_Space, Qt::NoModifier, " "},
    PadKey{PadAction::back, Qt::Key_Escape, Qt::NoModifier, "\x1b"},
    PadKey{PadAction::again, Qt::Key_N, Qt::ControlModifier, "\x0e"},
    PadKey{PadAction::mute, Qt::Key_M, Qt::NoModifier, "m"},
};

const PadKey& KeyOf(PadAction action) {
  return *std::find_if(kPadKeys.begin(), kPadKeys.end(), [&](const PadKey& key) { return key.action == action; });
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
  const PadKey& key = KeyOf(action);
  const QString text = QString::fromLatin1(key.text);
  // Delivered at once, as a key the window system sent: the focused control takes it, the
  // window's shortcuts and filters see it first.
  QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
      window, QEvent::KeyPress, key.key, key.modifiers, text, repeated);
  if (window == nullptr) return;
  QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
      window, QEvent::KeyRelease, key.key, key.modifiers, text, repeated);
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
