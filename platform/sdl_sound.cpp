#include "sdl_sound.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>

#include "plain_file.h"
#include "sdl_setup.h"
#include "wav_check.h"

namespace brambix {
namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

// Whatever a file's header claims, no sound lasts longer and no file is read further.
constexpr std::size_t kLongestSound = 30 * kSoundRate;
constexpr std::size_t kLongestSyncFrames =
    static_cast<std::size_t>(std::chrono::duration_cast<std::chrono::seconds>(kLongestSyncSound).count()) * kSoundRate;
constexpr std::size_t kLargestRead = 32u << 20;
// Beyond these rates lie no real sounds, only headers that make resampling slow and greedy.
constexpr int kSlowestRate = 1000;
constexpr int kFastestRate = 768000;
// About 12 ms of sound in the device at a time, so a click is heard at once.
constexpr int kDeviceBufferFrames = 512;
// Frames of sound fed to the converter at once, so even an absurd rate expands only so far.
constexpr std::uint64_t kConvertBlock = 4096;
// A device that stalls must not hold up a synchronous sound for good.
constexpr auto kLongestDrainDelay = 250ms;

std::chrono::nanoseconds DurationOf(std::size_t frames, int rate) {
  return std::chrono::nanoseconds(static_cast<std::int64_t>(frames) * 1'000'000'000 / rate);
}

// Moves what the converter has ready into `out`, never past the longest sound.
bool TakeConverted(SDL_AudioStream* stream, SoundSamples& out) {
  const int ready = SDL_AudioStreamAvailable(stream);
  const std::size_t wanted = std::min(static_cast<std::size_t>(ready) / sizeof(std::int16_t),
                                      kLongestSound - out.size());
  if (wanted == 0) return true;
  const std::size_t old_size = out.size();
  out.resize(old_size + wanted);
  const int got = SDL_AudioStreamGet(stream, out.data() + old_size,
                                     static_cast<int>(wanted * sizeof(std::int16_t)));
  if (got < 0) return false;
  out.resize(old_size + static_cast<std::size_t>(got) / sizeof(std::int16_t));
  return true;
}

// Converts decoded sound of any layout SDL knows to the one fixed format.
std::optional<SoundSamples> Convert(const SDL_AudioSpec& format, const Uint8* data, Uint32 length) {
  const std::size_t frame_bytes = SDL_AUDIO_BITSIZE(format.format) / 8u * format.channels;
  if (frame_bytes == 0 || format.freq < kSlowestRate || format.freq > kFastestRate) return std::nullopt;
  std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, 1, kSoundRate),
      &SDL_FreeAudioStream);
  if (!stream) return std::nullopt;

  const auto rate = static_cast<std::uint64_t>(format.freq);
  const std::uint64_t frames_needed = kLongestSound * rate / kSoundRate + 1;
  const std::uint64_t frames = std::min<std::uint64_t>(length / frame_bytes, frames_needed);
  const std::uint64_t block = std::clamp<std::uint64_t>(kConvertBlock * rate / kSoundRate, 1, 1u << 16);

  SoundSamples out;
  for (std::uint64_t first = 0; first < frames && out.size() < kLongestSound; first += block) {
    const std::uint64_t count = std::min(block, frames - first);
    if (SDL_AudioStreamPut(stream.get(), data + first * frame_bytes,
                           static_cast<int>(count * frame_bytes)) != 0 ||
        !TakeConverted(stream.get(), out)) {
      return std::nullopt;
    }
  }
  if (SDL_AudioStreamFlush(stream.get()) != 0 || !TakeConverted(stream.get(), out)) return std::nullopt;
  if (out.empty()) return std::nullopt;
  return out;
}

// The sound in a .wav file, or nothing when the file is missing or cannot be played.
std::optional<SoundSamples> LoadWav(const std::string& path) {
  std::variant<PlainFile, PlainFileProblem> opened = PlainFile::Open(path.c_str());
  auto* file = std::get_if<PlainFile>(&opened);
  if (file == nullptr || file->Size() == 0) return std::nullopt;
  std::optional<std::vector<char>> bytes = file->ReadAtMost(kLargestRead);
  if (!bytes || bytes->empty() || !FitWavChunks(*bytes, std::max<std::uint64_t>(file->Size(), bytes->size()))) {
    return std::nullopt;
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (source == nullptr) return std::nullopt;
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  // SDL checks the header and closes the source either way.
  if (SDL_LoadWAV_RW(source, 1, &format, &data, &length) == nullptr) return std::nullopt;
  std::optional<SoundSamples> sound = Convert(format, data, length);
  SDL_FreeWAV(data);
  return sound;
}

struct OpenedDevice {
  SDL_AudioDeviceID id = 0;
  int buffer_frames = 0;
};

// Opens the default device of the driver SDL's audio subsystem runs on, playing at once.
std::optional<OpenedDevice> OpenDefaultDevice() {
  SDL_AudioSpec wanted{};
  wanted.freq = kSoundRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kDeviceBufferFrames;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to whatever the hardware needs behind the scenes.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (id == 0) return std::nullopt;
  SDL_PauseAudioDevice(id, 0);
  return OpenedDevice{id, obtained.samples};
}

// Starts SDL's audio subsystem on whichever driver SDL picks now and opens its default device;
// on failure leaves the subsystem as it found it.
std::optional<OpenedDevice> OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::nullopt;
  std::optional<OpenedDevice> device = OpenDefaultDevice();
  if (!device) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return device;
}

}  // namespace

const SoundSamples& DefaultTone() {
  static const SoundSamples tone = [] {
    constexpr double kSeconds = std::chrono::duration<double>(kDefaultToneLength).count();
    constexpr double kPitch = 880.0;
    constexpr double kPeak = 0.3 * 32767.0;
    constexpr double kAttackSeconds = 0.005;
    const auto count = static_cast<std::size_t>(kSeconds * kSoundRate);
    SoundSamples samples(count);
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kSoundRate;
      // A quick rounded rise and a fading tail, so the tone neither clicks on nor off.
      const double rise = t < kAttackSeconds ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / kAttackSeconds) : 1.0;
      const double left = 1.0 - static_cast<double>(i) / static_cast<double>(count);
      const double wave = std::sin(2.0 * std::numbers::pi * kPitch * t);
      samples[i] = static_cast<std::int16_t>(std::lround(kPeak * rise * left * left * wave));
    }
    return samples;
  }();
  return tone;
}

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(SoundNoticeSink tell, std::chrono::milliseconds idle_before_closing) {
  SdlSetUpLock lock = LockSdlSetUp();
  KeepSdlFromSignals();
  std::optional<OpenedDevice> device = OpenDevice();
  if (!device) {
    if (tell != nullptr) tell(SoundNotice::outputUnavailable, SDL_GetError());
    // No sound device or sound server: play into SDL's silent driver, keeping the timing.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    device = OpenDevice();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  lock.unlock();
  if (!device) return nullptr;
  try {
    return std::unique_ptr<SdlAudioOutput>(
        new SdlAudioOutput(device->id, DurationOf(static_cast<std::size_t>(device->buffer_frames), kSoundRate),
                           idle_before_closing));
  } catch (const std::system_error&) {
    // No thread to close the device when it goes idle (the system lends none): no output.
    SDL_CloseAudioDevice(device->id);
    return nullptr;
  }
}

SdlAudioOutput::SdlAudioOutput(std::uint32_t device, std::chrono::nanoseconds device_buffer,
                               std::chrono::milliseconds idle_before_closing)
    : device_(device), device_buffer_(device_buffer), idle_before_closing_(idle_before_closing),
      ends_at_(steady_clock::now()),
      closer_([this] { CloseWhenIdle(); }) {}

SdlAudioOutput::~SdlAudioOutput() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  closer_.join();
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  {
    const SdlSetUpLock lock = LockSdlSetUp();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // SDL frees its data for this thread (its error message) only on threads it started itself.
  SDL_TLSCleanup();
}

void SdlAudioOutput::CloseWhenIdle() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // Sleeps until the device has been idle long enough, or for good while it is closed.
    changed_.wait(lock, [&] { return stopping_ || device_ != 0; });
    if (stopping_) return;
    const auto idle_from = [&] { return ends_at_ + device_buffer_ + kLongestDrainDelay + idle_before_closing_; };
    if (changed_.wait_until(lock, idle_from(), [&] { return stopping_; })) return;
    // A sound started meanwhile has moved the end on: then the wait begins again.
    if (device_ != 0 && steady_clock::now() >= idle_from()) {
      SDL_CloseAudioDevice(device_);
      device_ = 0;
    }
  }
}

void SdlAudioOutput::Start(std::span<const std::int16_t> samples) {
  {
    std::lock_guard lock(mutex_);
    if (device_ == 0) {
      // The driver stays as it was chosen; only its device went idle.
      if (const std::optional<OpenedDevice> device = OpenDefaultDevice()) device_ = device->id;
    }
    if (device_ != 0) {
      // Under the device lock the mixer never hears the gap between the old sound and the new.
      SDL_LockAudioDevice(device_);
      SDL_ClearQueuedAudio(device_);
      SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
      SDL_UnlockAudioDevice(device_);
    }
    ends_at_ = steady_clock::now() + DurationOf(samples.size(), kSoundRate);
  }
  changed_.notify_all();
}

void SdlAudioOutput::AwaitEnd() {
  std::unique_lock lock(mutex_);
  const auto ends_at = ends_at_;
  lock.unlock();
  std::this_thread::sleep_until(ends_at);
  // The device sets the pace; it may lag the clock a little.
  const auto give_up = ends_at + kLongestDrainDelay;
  for (;;) {
    lock.lock();
    const bool draining = device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0;
    lock.unlock();
    if (!draining || steady_clock::now() >= give_up) break;
    std::this_thread::sleep_for(1ms);
  }
  // The last chunk taken from the queue is still being heard.
  std::this_thread::sleep_for(device_buffer_);
}

SdlSoundPlayer::SdlSoundPlayer(std::unique_ptr<AudioOutput> output, SoundNoticeSink tell)
    : output_(std::move(output)), tell_(tell) {}

SdlSoundPlayer::~SdlSoundPlayer() = default;

void SdlSoundPlayer::Play(std::string_view file, SoundMode mode) {
  if (!output_) return;
  // Loaded afresh each time: the files are tiny, and a changed file is heard as it is now.
  const std::string name(file);
  const std::optional<SoundSamples> sound = LoadWav(name);
  std::span<const std::int16_t> samples = sound ? *sound : DefaultTone();
  if (sound) {
    heard_.insert(name);
  } else if (HasGone(name)) {
    samples = {};
    if (tell_ != nullptr && told_gone_.insert(name).second) tell_(SoundNotice::fileGone, name.c_str());
  }
  // A synchronous sound holds the program up: one longer than any of the game's own is cut.
  if (mode == SoundMode::sync) samples = samples.first(std::min(samples.size(), kLongestSyncFrames));
  if (muted_) {
    output_->Start(SoundSamples(samples.size(), 0));
  } else {
    output_->Start(samples);
  }
  heard_until_ = steady_clock::now() + DurationOf(samples.size(), kSoundRate);
  if (mode == SoundMode::sync) output_->AwaitEnd();
}

bool SdlSoundPlayer::HasGone(const std::string& file) const {
  std::error_code error;
  if (std::filesystem::exists(file, error) || error) return false;
  if (heard_.contains(file)) return true;
  // The folder the game runs in has no path left once it has been deleted.
  (void)std::filesystem::current_path(error);
  return static_cast<bool>(error);
}

void SdlSoundPlayer::SetMuted(bool muted) {
  muted_ = muted;
  // A sound still playing stops; an idle device is left alone.
  if (muted && output_ && steady_clock::now() < heard_until_) output_->Start({});
}

}  // namespace brambix
