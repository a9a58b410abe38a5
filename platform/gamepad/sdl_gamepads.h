#pragma once
// The game's pads through SDL's game controller API: every pad that SDL's controller database
// knows (its own, and the player's lines in SDL_GAMECONTROLLERCONFIG), taken as it comes and let
// go as it goes, its presses told as the game's actions.

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "input_watch.h"
#include "pad_actions.h"
#include "pad_input.h"

namespace brambix {

class SdlGamepads {
 public:
  using Time = std::chrono::steady_clock::time_point;

  // Starts SDL's game controller subsystem, waiting for SDL's set-up lock (sdl_setup.h) until
  // `giveUp` says so. Without it, Started() is false and the game has no pads.
  SdlGamepads(PadRepeat repeat, const std::function<bool()>& giveUp);
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  bool Started() const { return started_; }

  // Takes what SDL has read since the last call (pads come and gone, presses, the stick) and the
  // repeats due by `now`, and tells `sink`.
  void Update(PadSink& sink, Time now);
  // When the next repeat of a held direction is due.
  std::optional<Time> NextRepeat() const;
  // The device files SDL reads the attached pads from, where it names them.
  std::vector<std::string> DeviceFiles() const;

 private:
  struct Pad {
    SDL_GameController* controller;
    PadInput input;
  };
  void Handle(const SDL_Event& event, PadSink& sink, Time now);
  void Take(int deviceIndex, Time now);
  static int SeatOf(const Pad& pad);

  PadRepeat repeat_;
  bool started_ = false;
  std::map<SDL_JoystickID, Pad> pads_;
  std::optional<unsigned> toldSeats_;
};

// Reads the pads on the thread that calls Run, waking only when a pad may have something to say
// (input_watch.h), and at most every kShortestGap while input streams in.
class SdlGamepadReader final : public GamepadReader {
 public:
  // Often enough for any player's thumb; a pad whose stick trembles sends far more.
  static constexpr std::chrono::milliseconds kShortestGap{10};

  explicit SdlGamepadReader(PadRepeat repeat) : repeat_(repeat) {}
  void Run(PadSink& sink) override;
  void Stop() override;

 private:
  PadRepeat repeat_;
  std::atomic<bool> stopping_{false};
  InputWatch watch_;
};

}  // namespace brambix
