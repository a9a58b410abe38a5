#pragma once
// Stand-ins for the outside world: a clock that moves only when a pause lets it, scripted events
// inside pauses, a sound sink that records, pictures that never touch the disk.

#include <QCoreApplication>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "pause.h"
#include "pictures.h"
#include "random.h"
#include "services.h"
#include "sound.h"

namespace brambix::testing {

// Fake monotonic time plus an event pump: a pause advances the time instead of sleeping, and
// runs the actions scheduled for the moments it passes, nested inside the pause as real clicks
// would be.
class FakeTime final : public MonotonicClock, public EventPump {
 public:
  explicit FakeTime(double start = 1000.0) : now_(start) {}

  double Seconds() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

  // Runs `action` once a pause reaches `delay` seconds from now.
  void After(double delay, std::function<void()> action) { actions_.push_back({now_ + delay, std::move(action)}); }

  void DispatchFor(double seconds) override {
    ++dispatches_;
    QCoreApplication::processEvents();
    const double until = now_ + seconds;
    auto due = actions_.end();
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
      if (it->at <= until && (due == actions_.end() || it->at < due->at)) due = it;
    }
    if (due == actions_.end()) {
      now_ = until;
      return;
    }
    now_ = std::max(now_, due->at);
    auto action = std::move(due->action);
    actions_.erase(due);
    action();  // may start a pause of its own
  }

  int Dispatches() const { return dispatches_; }
  bool Pending() const { return !actions_.empty(); }

 private:
  struct Scheduled {
    double at;
    std::function<void()> action;
  };
  double now_;
  std::vector<Scheduled> actions_;
  int dispatches_ = 0;
};

struct PlayedSound {
  std::string file;
  SoundMode mode;
  bool operator==(const PlayedSound&) const = default;
};

class RecordingSound final : public SoundPlayer {
 public:
  void Play(std::string_view file, SoundMode mode) override {
    played.push_back({std::string(file), mode});
    if (onPlay) onPlay(played.back());
  }
  void SetMuted(bool value) override { muted = value; }
  std::vector<PlayedSound> played;
  bool muted = false;
  // Runs as each sound starts, so a test can see what was on screen at that moment.
  std::function<void(const PlayedSound&)> onPlay;
};

// Pictures of the game's sizes, made in memory. Each load is recorded by name.
class MemoryPictures final : public PictureLoader {
 public:
  QPixmap Load(const QString& file) override {
    loads << file;
    const bool box = file == QLatin1String("block.bmp") || file == QLatin1String("nblock.bmp");
    QPixmap picture(box ? QSize(16, 16) : QSize(49, 49));
    picture.fill(box ? Qt::darkYellow : Qt::white);
    return picture;
  }
  QStringList loads;
};

// A draw source that plays back given values of u, then goes on with a mixing generator.
class ScriptedSource final : public UniformSource {
 public:
  void Reseed(double clockValue) override { rest_.Reseed(clockValue); }
  double Next() override {
    if (next_ < script.size()) return script[next_++];
    return rest_.Next();
  }
  std::vector<double> script;

 private:
  std::size_t next_ = 0;
  MixingSource rest_{12345};
};

// Everything a window needs, with fakes throughout.
struct FakeServices {
  FakeTime time;
  RecordingSound sound;
  MemoryPictures pictures;
  Lifetime lifetime;
  TimedPause pause{time, time, lifetime};
  ScriptedSource source;
  double timeOfDay = 43200.0;
  Randomizer random{[this] { return timeOfDay; }, source};
  Services services{sound, pictures, pause, random, lifetime};
};

// u that draws `n` (1 to 10).
constexpr double DrawOf(int n) { return (n - 1) / 10.0 + 0.05; }

}  // namespace brambix::testing
