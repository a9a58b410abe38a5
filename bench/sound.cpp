// From a click to its sound at the audio device: the time SdlSoundPlayer::Play takes to return,
// plus the time the device holds one mixed chunk (the buffer SDL obtained: samples / freq).
//
//   bench_sound <run folder> <plays>
//
// Meant for SDL's "disk" driver, whose device is exactly the buffer asked for. The player keeps
// its device to itself, so this program watches the one call that opens it: the
// SDL_OpenAudioDevice below stands in front of SDL's own, passes the call on unchanged and notes
// the device id and the format SDL granted. With the id, the moment the device takes the first
// chunk of a new sound from its queue is observed as well.

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "figures.h"
#include "items.h"
#include "sdl_sound.h"

namespace {

using namespace std::chrono_literals;
using bench::Clock;

constexpr double kTargetMs = 25.0;

struct OpenedDevice {
  SDL_AudioDeviceID id = 0;
  SDL_AudioSpec obtained{};
};
OpenedDevice opened;

using OpenFunction = SDL_AudioDeviceID (*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int);

OpenFunction SdlsOwnOpen() {
  void* symbol = dlsym(RTLD_NEXT, "SDL_OpenAudioDevice");
  OpenFunction function = nullptr;
  static_assert(sizeof function == sizeof symbol);
  std::memcpy(&function, &symbol, sizeof function);
  return function;
}

}  // namespace

extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture, const SDL_AudioSpec* desired,
                                                 SDL_AudioSpec* obtained, int allowed_changes) {
  static const OpenFunction open = SdlsOwnOpen();
  SDL_AudioSpec noted{};
  SDL_AudioSpec* answer = obtained != nullptr ? obtained : &noted;
  const SDL_AudioDeviceID id = open(device, iscapture, desired, answer, allowed_changes);
  if (id != 0) opened = OpenedDevice{id, *answer};
  return id;
}

namespace {

// Waits until the device has taken some of what is queued; the time it did, or nothing.
std::optional<Clock::time_point> FirstChunkTaken(Uint32 queuedAtStart) {
  const Clock::time_point until = Clock::now() + 200ms;
  while (Clock::now() < until) {
    if (SDL_GetQueuedAudioSize(opened.id) < queuedAtStart) return Clock::now();
    std::this_thread::sleep_for(20us);
  }
  return std::nullopt;
}

void ReportInfo(const char* figure, const std::vector<double>& seconds, const char* note) {
  const bench::Summary s = bench::Summarize(seconds);
  bench::PrintRow(figure, bench::Text("%.3f ms", bench::Ms(s.median)),
                  bench::Text("p99 %.3f ms (max %.3f ms, %zu plays)", bench::Ms(s.p99), bench::Ms(s.max), s.count),
                  note, "—");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <run folder> <plays>\n", argv[0]);
    return 2;
  }
  std::error_code error;
  std::filesystem::current_path(argv[1], error);
  if (error) return 1;
  const int plays = std::atoi(argv[2]);

  brambix::SdlSoundPlayer player(brambix::SdlAudioOutput::Open());
  if (opened.id == 0) {
    std::fprintf(stderr, "bench_sound: the player opened no audio device\n");
    return 1;
  }
  const double bufferSeconds = static_cast<double>(opened.obtained.samples) / opened.obtained.freq;
  std::printf("audio driver %s: %d Hz, %d channel(s), %d frames a chunk\n", SDL_GetCurrentAudioDriver(),
              opened.obtained.freq, opened.obtained.channels, opened.obtained.samples);

  std::vector<double> playTimes, atDevice, taken;
  unsigned jitter = 12345;
  for (int i = 0; i < plays; ++i) {
    const auto& item = brambix::kItemTable[static_cast<std::size_t>(i) % brambix::kItemTable.size()];
    const std::string file(item.sound);
    const Clock::time_point clicked = Clock::now();
    player.Play(file, brambix::SoundMode::async);
    const Clock::time_point returned = Clock::now();
    const double play = bench::SecondsBetween(clicked, returned);
    playTimes.push_back(play);
    atDevice.push_back(play + bufferSeconds);
    if (const std::optional<Clock::time_point> at = FirstChunkTaken(SDL_GetQueuedAudioSize(opened.id))) {
      taken.push_back(bench::SecondsBetween(clicked, *at));
    }
    // Clicks come at no fixed phase of the device's cycle.
    jitter = jitter * 1103515245u + 12345u;
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + (jitter >> 8) % 12000));
  }

  const bench::Summary s = bench::Summarize(atDevice);
  bench::PrintRow(bench::Text("Sound: click to device = Play() + device buffer (%d frames / %d Hz = %.1f ms)",
                              opened.obtained.samples, opened.obtained.freq, bench::Ms(bufferSeconds)),
                  bench::Text("%.2f ms", bench::Ms(s.median)),
                  bench::Text("p99 %.2f ms (max %.2f ms, %zu plays)", bench::Ms(s.p99), bench::Ms(s.max), s.count),
                  bench::Text("median under %.0f ms", kTargetMs), bench::Verdict(bench::Ms(s.median) < kTargetMs));
  ReportInfo("Sound: Play() returns (reads, decodes, converts and queues the .wav)", playTimes, "(part of the above)");
  ReportInfo("Sound: click to the device taking the sound's first chunk (observed)", taken, "(cross-check)");
  return 0;
}
