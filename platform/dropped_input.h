#pragma once
// The player's input dropped while the game plays a sound to its end.

#include <QObject>

namespace brambix {

// While it lives, the player's clicks and keys are dropped before any window sees them, all but
// the quit key: they were meant for a screen that does not answer them now. (Qt counts a frame's
// close request among the player's input, so leaving input out of the event loop would leave
// the close out too.)
class DroppedInput final : public QObject {
 public:
  DroppedInput();
  ~DroppedInput() override;
  DroppedInput(const DroppedInput&) = delete;
  DroppedInput& operator=(const DroppedInput&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace brambix
