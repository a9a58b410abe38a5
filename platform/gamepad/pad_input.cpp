#include "pad_input.h"

#include <algorithm>
#include <cstdlib>

namespace brambix {
namespace {

constexpr bool IsDirection(PadButton button) { return button >= PadButton::up; }

constexpr PadAction ActionOf(PadButton button) {
  switch (button) {
    case PadButton::a: return PadAction::press;
    case PadButton::b: return PadAction::back;
    case PadButton::back: return PadAction::mute;
    case PadButton::start: return PadAction::again;
    case PadButton::up: return PadAction::up;
    case PadButton::down: return PadAction::down;
    case PadButton::left: return PadAction::left;
    case PadButton::right: return PadAction::right;
  }
  return PadAction::press;
}

}  // namespace

std::optional<PadAction> PadInput::Button(PadButton button, bool down) {
  bool& held = held_[static_cast<std::size_t>(button)];
  const bool wasHeld = held;
  held = down;
  if (IsDirection(button) || !down || wasHeld) return std::nullopt;
  // One button at a time: with another held, this press is part of a chord no player means.
  for (const PadButton other : {PadButton::a, PadButton::b, PadButton::back, PadButton::start}) {
    if (other != button && held_[static_cast<std::size_t>(other)]) return std::nullopt;
  }
  return ActionOf(button);
}

void PadInput::Axis(PadAxis axis, int value) {
  Stick& stick = stick_[static_cast<std::size_t>(axis)];
  stick.value = value;
  const int distance = std::abs(value);
  if (distance < kLetGo) {
    stick.centred = true;
    stick.pushed = false;
  } else if (distance > kPushed && stick.centred) {
    stick.pushed = true;
  }
}

std::optional<PadAction> PadInput::Direction() const {
  int dpadHeld = 0;
  std::optional<PadAction> dpad;
  for (const PadButton button : {PadButton::up, PadButton::down, PadButton::left, PadButton::right}) {
    if (held_[static_cast<std::size_t>(button)]) {
      ++dpadHeld;
      dpad = ActionOf(button);
    }
  }
  // Two or more of the D-pad's arrows at once point nowhere in particular.
  if (dpadHeld > 0) return dpadHeld == 1 ? dpad : std::nullopt;
  const Stick& x = stick_[static_cast<std::size_t>(PadAxis::x)];
  const Stick& y = stick_[static_cast<std::size_t>(PadAxis::y)];
  // Pushed on the slant, the stick points where it leans most.
  if (x.pushed && (!y.pushed || std::abs(x.value) >= std::abs(y.value))) {
    return x.value < 0 ? PadAction::left : PadAction::right;
  }
  if (y.pushed) return y.value < 0 ? PadAction::up : PadAction::down;
  return std::nullopt;
}

std::optional<PadAction> PadInput::Moved(Time now) {
  const std::optional<PadAction> direction = Direction();
  if (direction == moving_) return std::nullopt;
  moving_ = direction;
  if (!direction) return std::nullopt;
  movedFirst_ = now;
  nextMove_ = now + repeat_.delay;
  return direction;
}

std::optional<PadInput::Time> PadInput::NextRepeat() const {
  if (!moving_ || nextMove_ - movedFirst_ > kLongestRepeating) return std::nullopt;
  return nextMove_;
}

std::optional<PadAction> PadInput::Repeat(Time now) {
  const std::optional<Time> due = NextRepeat();
  if (!due || now < *due) return std::nullopt;
  // A reader that woke late moves once, not once for every repeat it missed.
  nextMove_ = std::max(*due + repeat_.interval, now + repeat_.interval / 2);
  return moving_;
}

}  // namespace brambix
