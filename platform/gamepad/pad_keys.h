#pragma once
// The pads' presses typed into the game's window as the keys they stand for, the way the
// keyboard's keys come in: the same focus, the same keys and shortcuts, and the same input
// dropped while a sound holds the game up. The D-pad and the left stick ask for the page's
// moves, A for its press, B for its way back, Start for a new game (platform/input's keys for
// them), Back (Select) for the M key.

#include <QObject>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "pad_actions.h"

namespace brambix {

// A key held down repeats as the desktop has it; Qt tells the rate, not the delay, which stays
// at the common 500 ms.
PadRepeat DesktopKeyRepeat();

class PadKeys final : public QObject, public PadSink {
  Q_OBJECT
 public:
  // The one seat that may play now, or nothing when any pad may.
  using SeatToPlay = std::function<std::optional<int>()>;
  // Tells a pad that pressed out of turn which seat's turn it is.
  using TellTurn = std::function<void(int seat)>;

  // Types into `window`. With pads in seats 0 and 1 both attached, a press from the other of
  // the two while `seatToPlay` names one does nothing but `tellTurn`.
  explicit PadKeys(QWidget& window, SeatToPlay seatToPlay = {}, TellTurn tellTurn = {});

  // On the window's thread.
  void Act(int seat, PadAction action, bool repeated) override;
  void Seated(unsigned seats) override { seats_ = seats; }

 private:
  QWidget& window_;
  SeatToPlay seatToPlay_;
  TellTurn tellTurn_;
  unsigned seats_ = 0;
};

// Hands every call from the pads' reading thread on to `keys`, on the window's thread. A held
// direction's repeat is handed on only once the one before it has been typed: repeats never
// pile up behind a window that is busy.
class QueuedPadSink final : public PadSink {
 public:
  explicit QueuedPadSink(PadKeys& keys) : keys_(keys) {}
  void Act(int seat, PadAction action, bool repeated) override;
  void Seated(unsigned seats) override;

 private:
  PadKeys& keys_;
  std::shared_ptr<std::atomic<bool>> repeatWaiting_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace brambix
