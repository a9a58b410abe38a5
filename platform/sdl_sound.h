#pragma once
// Sounds through SDL2's audio subsystem: each .wav is decoded and converted to one fixed
// format, then handed to an output that plays it at once.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "sound.h"

namespace brambix {

// The one format every sound is converted to: mono, signed 16-bit, this many frames a second.
inline constexpr int kSoundRate = 44100;

using SoundSamples = std::vector<std::int16_t>;

// The short tone heard in place of a missing or unplayable file.
const SoundSamples& DefaultTone();

// Where decoded sounds are heard.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Drops whatever is still playing and starts `samples` (mono, kSoundRate).
  virtual void Start(std::span<const std::int16_t> samples) = 0;
  // Sleeps until the sound last started has been heard to its end.
  virtual void AwaitEnd() = 0;
};

// One SDL audio device. Owns SDL's audio subsystem while it lives. The device is closed a moment
// after the last sound has ended and opened again for the next: SDL's mixing thread wakes for
// every chunk of the device, silent ones included, even while the device is paused.
class SdlAudioOutput final : public AudioOutput {
 public:
  // How long the device stays open after a sound has ended: through a game, where a sound
  // follows every click, the device is opened once; at a menu left alone it is closed.
  static constexpr std::chrono::milliseconds kIdleBeforeClosing{5000};

  // Tries the configured audio driver, then SDL's silent "dummy" driver; nothing if both fail.
  // Why the configured one failed is told to `tell`, if there is one.
  static std::unique_ptr<SdlAudioOutput> Open(SoundNoticeSink tell = nullptr,
                                              std::chrono::milliseconds idle_before_closing = kIdleBeforeClosing);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  void Start(std::span<const std::int16_t> samples) override;
  void AwaitEnd() override;

 private:
  SdlAudioOutput(std::uint32_t device, std::chrono::nanoseconds device_buffer,
                 std::chrono::milliseconds idle_before_closing);
  void CloseWhenIdle();

  std::mutex mutex_;  // over the device and the times below
  std::condition_variable changed_;
  std::uint32_t device_;  // 0 while closed
  std::chrono::nanoseconds device_buffer_;  // how long the device holds a mixed chunk
  std::chrono::milliseconds idle_before_closing_;
  std::chrono::steady_clock::time_point ends_at_{};
  bool stopping_ = false;
  std::thread closer_;
};

class SdlSoundPlayer final : public SoundPlayer {
 public:
  // Plays through `output`; a null output plays nothing and never waits. What the player should
  // know of sound files gone is told to `tell`, if there is one.
  explicit SdlSoundPlayer(std::unique_ptr<AudioOutput> output, SoundNoticeSink tell = nullptr);
  ~SdlSoundPlayer() override;
  SdlSoundPlayer(const SdlSoundPlayer&) = delete;
  SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

  void Play(std::string_view file, SoundMode mode) override;
  void SetMuted(bool muted) override;

 private:
  // A file heard before, or in a folder that has been deleted, and missing now: nothing plays
  // in its place, and the player is told once for each such file.
  bool HasGone(const std::string& file) const;

  std::unique_ptr<AudioOutput> output_;
  SoundNoticeSink tell_;
  std::set<std::string> heard_;  // the files whose own sound has been played
  std::set<std::string> told_gone_;
  bool muted_ = false;
  std::chrono::steady_clock::time_point heard_until_{};  // the end of the last sound started
};

}  // namespace brambix
