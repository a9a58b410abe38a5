#include "timers.h"

#include <cmath>

namespace brambix {
namespace {

class QtAlarm final : public Alarm {
 public:
  explicit QtAlarm(std::function<void()> ring) {
    timer_.setSingleShot(true);
    // Coarse timers may ring up to 5% late; the game's waits are part of its rhythm.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(ring));
  }
  void Set(double seconds) override { timer_.start(static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1000.0))); }
  void Cancel() override { timer_.stop(); }

 private:
  QTimer timer_;
};

}  // namespace

std::unique_ptr<Alarm> QtTimers::MakeAlarm(std::function<void()> ring) {
  return std::make_unique<QtAlarm>(std::move(ring));
}

}  // namespace brambix
