#pragma once
// Stand-ins for the outside world: a clock that moves only when a pause lets it, scripted events
// inside pauses, a sound sink that records, pictures that never touch the disk. The chance of
// the game and all of these together, for the windows, are in fake_services.h.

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

}  // namespace brambix::testing
