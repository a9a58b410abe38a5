#pragma once
// What a gamepad asks of the game, and the reader of the pads that tells it. Shared by the SDL
// module, which reads the pads on a thread of its own, and the window side, which acts on what
// they ask. The standard library only.

#include <chrono>

namespace brambix {

// What one press on a pad does; each stands for a key of the keyboard (pad_keys.h says which).
enum class PadAction { up, down, left, right, press, back, again, mute };

// A pad's seat: SDL's player index, from 0 in the order the pads came, a seat freed by a pad let
// go taken by the next pad to come. kNoSeat when SDL gave it none.
inline constexpr int kNoSeat = -1;

// How a direction held on a pad repeats its move, as a key held down does.
struct PadRepeat {
  std::chrono::milliseconds delay{500};    // from the first move to the second
  std::chrono::milliseconds interval{33};  // between the later ones
};

// Where the pads' presses go.
class PadSink {
 public:
  virtual ~PadSink() = default;
  // A press on the pad in `seat`; `repeated` for a held direction's later moves.
  virtual void Act(int seat, PadAction action, bool repeated) = 0;
  // The seats of the pads attached now, one bit for each seat from 0; told whenever a pad comes
  // or goes.
  virtual void Seated(unsigned seats) = 0;
};

// Reads the pads for as long as the game runs.
class GamepadReader {
 public:
  virtual ~GamepadReader() = default;
  // Reads the pads and tells `sink`, on the calling thread, until Stop is called.
  virtual void Run(PadSink& sink) = 0;
  // From any thread: Run returns soon after.
  virtual void Stop() = 0;
};

// The function the SDL module exports for the pads: a new reader, owned by the caller.
inline constexpr const char* kGamepadModuleEntry = "BrambixMakeGamepadReader";
using GamepadModuleEntry = GamepadReader* (*)(const PadRepeat& repeat);

}  // namespace brambix
