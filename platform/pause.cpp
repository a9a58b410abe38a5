#include "pause.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <cmath>

#include "quit_key.h"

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

DroppedInput::DroppedInput() { QCoreApplication::instance()->installEventFilter(this); }

DroppedInput::~DroppedInput() { QCoreApplication::instance()->removeEventFilter(this); }

bool DroppedInput::eventFilter(QObject* watched, QEvent* event) {
  if (event->spontaneous() && event->isInputEvent()) {
    // The quit key ends the game as a frame's close request does, whatever the screen.
    const bool quitKey = event->type() == QEvent::KeyPress && IsQuitKey(*static_cast<const QKeyEvent*>(event));
    if (!quitKey) return true;
  }
  return QObject::eventFilter(watched, event);
}

void HandleEventsButInput() {
  const DroppedInput dropped;
  QCoreApplication::processEvents();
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
