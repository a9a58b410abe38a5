#include "pause.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace brambix {

void QtEventPump::DispatchFor(double seconds) {
  if (lifetime_.Ending()) return;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  // Coarse timers may fire up to 5% late; the pauses are part of the game's rhythm.
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(&lifetime_, &Lifetime::endingStarted, &loop, &QEventLoop::quit);
  timer.start(std::max(1, static_cast<int>(std::ceil(seconds * 1000.0))));
  loop.exec();
}

namespace {

class DropInput final : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->spontaneous() && event->isInputEvent()) return true;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void HandleEventsButInput() {
  DropInput filter;
  QCoreApplication::instance()->installEventFilter(&filter);
  QCoreApplication::processEvents();
  QCoreApplication::instance()->removeEventFilter(&filter);
}

bool TimedPause::Wait(double seconds, PauseEnd end) {
  const double start = clock_.Seconds();
  auto done = [&] {
    const double elapsed = clock_.Seconds() - start;
    return end == PauseEnd::atLeast ? elapsed >= seconds : elapsed > seconds;
  };
  // Events are handled at least once, so whatever the caller changed is drawn during the pause.
  do {
    if (lifetime_.Ending()) return false;
    const double remaining = seconds - (clock_.Seconds() - start);
    pump_.DispatchFor(std::max(remaining, 0.001));
  } while (!done() && !lifetime_.Ending());
  return !lifetime_.Ending();
}

}  // namespace brambix
