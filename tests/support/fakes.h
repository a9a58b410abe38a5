#pragma once
// Stand-ins for the outside world: a clock and its alarms that move only when a test runs them,
// scripted events at moments of that time, a sound sink that records, pictures that never touch
// the disk. The chance of the game and all of these together, for the windows, are in
// fake_services.h.

#include <QCoreApplication>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "timers.h"
#include "pictures.h"
#include "sound.h"

namespace brambix::testing {

// Fake monotonic time and its alarms: time passes only when a test runs it, straight to the next
// alarm or scheduled action, and the window events due are handled before each, as the program's
// event loop would.
class FakeTime final : public Timers {
 public:
  explicit FakeTime(double start = 1000.0) : now_(start) {}
  ~FakeTime() override { for (FakeAlarm* alarm : alarms_) alarm->time_ = nullptr; }
  FakeTime(const FakeTime&) = delete;
  FakeTime& operator=(const FakeTime&) = delete;

  double Seconds() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

  std::unique_ptr<Alarm> MakeAlarm(std::function<void()> ring) override {
    return std::make_unique<FakeAlarm>(*this, std::move(ring));
  }

  // Runs `action` once the time runs to `delay` seconds from now.
  void After(double delay, std::function<void()> action) { actions_.push_back({now_ + delay, std::move(action)}); }

  // Lets time pass while anything waits: handles the events due, then rings the next alarm or
  // runs the next action, in the order of their times, until no alarm is set. Called while it
  // runs (by a click inside an action), it returns at once: the running one goes on.
  void Run() {
    if (running_) return;
    running_ = true;
    for (int turn = 0; turn < kMostTurns; ++turn) {
      Dispatch();
      FakeAlarm* alarm = NextAlarm();
      if (alarm == nullptr) break;
      auto action = NextAction();
      if (action != actions_.end() && action->at <= alarm->due_) {
        now_ = std::max(now_, action->at);
        auto run = std::move(action->action);
        actions_.erase(action);
        run();
      } else {
        now_ = std::max(now_, alarm->due_);
        alarm->set_ = false;
        alarm->ring_();
      }
    }
    Dispatch();
    running_ = false;
  }
  bool Running() const { return running_; }

  // How many times the events due were handled, and whether an action is still to run.
  int Dispatches() const { return dispatches_; }
  bool Pending() const { return !actions_.empty(); }
  // Every alarm set for longer rings this much before its time, as a real timer may by the clock.
  double earlyBy = 0;

 private:
  static constexpr int kMostTurns = 100000;  // a wait that never ends fails, it does not hang

  class FakeAlarm final : public Alarm {
   public:
    FakeAlarm(FakeTime& time, std::function<void()> ring) : time_(&time), ring_(std::move(ring)) {
      time.alarms_.push_back(this);
    }
    ~FakeAlarm() override {
      if (time_ != nullptr) std::erase(time_->alarms_, this);
    }
    void Set(double seconds) override {
      if (time_ == nullptr) return;
      due_ = time_->now_ + (seconds > time_->earlyBy ? seconds - time_->earlyBy : seconds);
      set_ = true;
    }
    void Cancel() override { set_ = false; }

    FakeTime* time_;
    std::function<void()> ring_;
    double due_ = 0;
    bool set_ = false;
  };
  struct Scheduled {
    double at;
    std::function<void()> action;
  };

  void Dispatch() {
    ++dispatches_;
    QCoreApplication::processEvents();
  }
  FakeAlarm* NextAlarm() const {
    FakeAlarm* next = nullptr;
    for (FakeAlarm* alarm : alarms_) {
      if (alarm->set_ && (next == nullptr || alarm->due_ < next->due_)) next = alarm;
    }
    return next;
  }
  std::vector<Scheduled>::iterator NextAction() {
    return std::min_element(actions_.begin(), actions_.end(),
                            [](const Scheduled& a, const Scheduled& b) { return a.at < b.at; });
  }

  double now_;
  std::vector<FakeAlarm*> alarms_;
  std::vector<Scheduled> actions_;
  int dispatches_ = 0;
  bool running_ = false;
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
  // Recorded as a synchronous sound; with `timers`, it ends from the event loop at its next
  // turn, else at once.
  void PlayToEnd(std::string_view file, std::function<void()> ended) override {
    Play(file, SoundMode::sync);
    if (timers == nullptr) {
      ended();
      return;
    }
    toEnd_ = std::move(ended);
    if (!endAlarm_) {
      endAlarm_ = timers->MakeAlarm([this] {
        if (onEnd) onEnd();
        if (const std::function<void()> end = std::exchange(toEnd_, nullptr)) end();
      });
    }
    endAlarm_->Set(0);
  }
  void SetMuted(bool value) override { muted = value; }
  std::vector<PlayedSound> played;
  bool muted = false;
  // Runs as each sound starts, so a test can see what was on screen at that moment.
  std::function<void(const PlayedSound&)> onPlay;
  // Runs in the last moment of a sound played to its end, just before its end is told.
  std::function<void()> onEnd;
  Timers* timers = nullptr;

 private:
  std::function<void()> toEnd_;
  std::unique_ptr<Alarm> endAlarm_;
};

// Pictures of the game's sizes, made in memory. Each load is recorded by name.
class MemoryPictures final : public PictureLoader {
 public:
  QPixmap Load(const QString& file) override {
    loads << file;
    if (onLoad) onLoad(file);
    const bool box = file == QLatin1String("block.bmp") || file == QLatin1String("nblock.bmp");
    QPixmap picture(box ? QSize(16, 16) : QSize(49, 49));
    picture.fill(box ? Qt::darkYellow : Qt::white);
    Names()[picture.cacheKey()] = file;
    return picture;
  }
  QStringList loads;
  // Runs as each picture is loaded, so a test can tell when something was shown.
  std::function<void(const QString&)> onLoad;

  // The file a picture was loaded as, or "" for one built into the layouts.
  static QString FileOf(const QPixmap& picture) {
    const auto found = Names().find(picture.cacheKey());
    return found != Names().end() ? found->second : QString();
  }

 private:
  static std::map<qint64, QString>& Names() {
    static std::map<qint64, QString> names;
    return names;
  }
};

// The file of the picture a control shows, as MemoryPictures loaded it.
template <typename Control>
QString PictureFileOf(const Control& control) {
  return MemoryPictures::FileOf(control.Picture());
}

}  // namespace brambix::testing
