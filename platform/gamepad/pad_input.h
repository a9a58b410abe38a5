#pragma once
// One pad's buttons and stick turned into the game's actions: a press acts once, a direction
// held repeats as a key does, and a pad that sends nonsense (every button at once, a stick stuck
// off its centre) cannot do more than one thing with one press.

#include <array>
#include <chrono>
#include <optional>

#include "pad_actions.h"

namespace brambix {

// The controls of a pad the game reads, by where they sit on a standard pad.
enum class PadButton { a, b, back, start, up, down, left, right };
enum class PadAxis { x, y };  // the left stick; y grows downwards

class PadInput {
 public:
  using Time = std::chrono::steady_clock::time_point;

  // How far off its centre the stick counts as pushed, and how near it must come back to count
  // as let go: apart, so that a stick resting at the edge does not flicker between the two.
  static constexpr int kPushed = 16384;
  static constexpr int kLetGo = 8192;
  // A direction held longer than this stops repeating: a stick stuck off its centre does not
  // move the focus for good.
  static constexpr std::chrono::seconds kLongestRepeating{3};

  explicit PadInput(PadRepeat repeat) : repeat_(repeat) {}

  // A button pressed (down) or let go. A, B, Back and Start act when pressed while none of the
  // four is held; the D-pad's arrows are for Moved.
  std::optional<PadAction> Button(PadButton button, bool down);
  // The stick's position on one axis, -32768 to 32767. An axis is heard only once it has been
  // seen at its centre: one off its centre when the pad came is stuck, until it comes back.
  void Axis(PadAxis axis, int value);
  // The move of a direction newly held, once the changes that came together (one reading of
  // the pad) are in: the D-pad when exactly one of its arrows is held, else the stick.
  std::optional<PadAction> Moved(Time now);
  // The held direction's next move, once its time has come.
  std::optional<PadAction> Repeat(Time now);
  // When the next repeat is due, if a direction is held.
  std::optional<Time> NextRepeat() const;

 private:
  std::optional<PadAction> Direction() const;

  struct Stick {
    int value = 0;
    bool centred = false;  // seen at its centre since the pad came
    bool pushed = false;
  };

  PadRepeat repeat_;
  std::array<bool, 8> held_{};  // by PadButton
  std::array<Stick, 2> stick_{};  // by PadAxis
  std::optional<PadAction> moving_;  // the direction held now
  Time movedFirst_{};
  Time nextMove_{};
};

}  // namespace brambix
