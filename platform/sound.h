#pragma once
// Playing a .wav by bare file name from the working directory.

#include <chrono>
#include <functional>
#include <string_view>

namespace brambix {

// No synchronous sound holds the program up longer, whatever its file says: the game's own last
// well under a second.
inline constexpr std::chrono::seconds kLongestSyncSound{5};
// How long the short tone heard in place of a missing or unplayable file lasts.
inline constexpr std::chrono::milliseconds kDefaultToneLength{150};

// What the sound player has to tell the player, said by the game on the terminal in the player's
// language (the player itself, in its module, has no translations).
enum class SoundNotice {
  outputUnavailable,  // the sound output cannot be opened; `detail` is SDL's reason
  fileGone,           // a sound's file has gone from the game's folder; `detail` is its name
};
using SoundNoticeSink = void (*)(SoundNotice notice, const char* detail);

enum class SoundMode {
  sync = 0,   // played to its end: a player on the sound thread returns once it has ended
  async = 1,  // starts the sound and returns at once
};

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starting a sound stops the one playing. A missing or unplayable file plays the default
  // sound instead; nothing here ever fails the caller.
  virtual void Play(std::string_view file, SoundMode mode) = 0;
  // Plays `file` to its end, then runs `ended`. A player in front of a window thread returns at
  // once and runs `ended` later from that thread's event loop, never holding the thread up; this
  // one plays synchronously and runs it before it returns.
  virtual void PlayToEnd(std::string_view file, std::function<void()> ended) {
    Play(file, SoundMode::sync);
    ended();
  }
  // Muted, every sound plays as silence of its own length: one played to its end still lasts as
  // long, so the game's flow is the same with the sound off. Muting silences the
  // sound playing at once.
  virtual void SetMuted(bool muted) = 0;
};

}  // namespace brambix
