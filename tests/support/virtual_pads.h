#pragma once
// SDL's virtual pads standing in for real ones, read by the game's own pad reader (SdlGamepads)
// and typed into the game's window by the game's own keys (PadKeys): no device, no thread, the
// reader asked by the test whenever a pad has changed.

#include <SDL.h>

#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "sdl_gamepads.h"

namespace brambix::testing {

// One virtual pad of SDL's standard layout: its buttons and axes are SDL's own, in SDL's order.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    joystick_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    id_ = joystick_ != nullptr ? SDL_JoystickInstanceID(joystick_) : -1;
  }
  ~VirtualPad() { Unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Attached() const { return joystick_ != nullptr; }
  void Button(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
  }
  void Axis(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }
  void Unplug() {
    if (joystick_ == nullptr) return;
    SDL_JoystickClose(std::exchange(joystick_, nullptr));
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
    }
  }

 private:
  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID id_ = -1;
};

// The buttons by the names the tests use: "a", "b", "start", "back", "up", "down", "left",
// "right". An unknown name is SDL's "invalid" button, which the test then fails on.
inline SDL_GameControllerButton PadButtonNamed(const QString& name) {
  const std::map<QString, SDL_GameControllerButton> names{
      {"a", SDL_CONTROLLER_BUTTON_A},           {"b", SDL_CONTROLLER_BUTTON_B},
      {"start", SDL_CONTROLLER_BUTTON_START},   {"back", SDL_CONTROLLER_BUTTON_BACK},
      {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},    {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
      {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT}, {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT}};
  const auto found = names.find(name);
  return found != names.end() ? found->second : SDL_CONTROLLER_BUTTON_INVALID;
}

// The game's pad reader over SDL's virtual pads, telling `sink` each time it is asked to read.
class VirtualPads {
 public:
  explicit VirtualPads(PadSink& sink) : sink_(sink) {}

  bool Started() const { return reader_.Started(); }
  // Reads what the pads did, `later` after the last reading, then runs `afterReading`.
  void Read(std::chrono::milliseconds later = std::chrono::milliseconds(0)) {
    now_ += later;
    reader_.Update(sink_, now_);
    if (afterReading) afterReading();
  }
  // What the game does after a reading, such as letting its fake time run.
  std::function<void()> afterReading;
  // Plugs a pad in, or pulls it out, and reads.
  VirtualPad& Plug(int number) {
    auto& pad = pads_[number];
    pad = std::make_unique<VirtualPad>();
    Read();
    return *pad;
  }
  void Unplug(int number) {
    pads_.erase(number);
    Read();
  }
  // Presses and lets go a named button of pad `number`, reading after each.
  [[nodiscard]] bool Press(int number, const QString& button) {
    const SDL_GameControllerButton sdl = PadButtonNamed(button);
    const auto pad = pads_.find(number);
    if (sdl == SDL_CONTROLLER_BUTTON_INVALID || pad == pads_.end()) return false;
    pad->second->Button(sdl, true);
    Read();
    pad->second->Button(sdl, false);
    Read();
    return true;
  }
  VirtualPad& Pad(int number) { return *pads_.at(number); }

 private:
  PadSink& sink_;
  SdlGamepads reader_{PadRepeat{}, [] { return false; }};
  std::chrono::steady_clock::time_point now_ = std::chrono::steady_clock::now();
  std::map<int, std::unique_ptr<VirtualPad>> pads_;  // before the reader goes
};

}  // namespace brambix::testing
