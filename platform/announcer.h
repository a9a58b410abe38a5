#pragma once
// Tells a screen reader, once and as soon as it can take it, what just changed in a window, such
// as the box that was opened or the sound turned off. Nothing of it is seen on screen.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>

#include "clock.h"

namespace brambix {

// Speaks `text` for the window that `widget` stands in, if a screen reader listens and the
// window is shown. Texts told in one turn of the event loop are spoken together, in order.
void Announce(QWidget* widget, const QString& text);

// Where the texts go once gathered: to the screen reader through Qt's accessibility, unless
// another sink is installed (as tests do to hear them). Gives back the one it replaces;
// nullptr puts back Qt's.
using AnnouncementSink = void (*)(QWidget* window, const QString& text);
AnnouncementSink InstallAnnouncementSink(AnnouncementSink sink);

// Keeps the announcements a screen reader is sent at least `spacing` seconds apart, in order and
// none lost. Readers guard against programs that flood them by dropping what comes too soon
// after the last event of its kind from the same program (Orca 48 drops an announcement within
// 0.1 s of the one before), and a player who types two box numbers quickly sends two that close.
// Spacing is what every reader takes whatever its own limit under the spacing: Orca lets a close
// one through only from the control in focus or from a notification, which a text about the
// whole window is not, and joining the two texts would hold back the first. A quarter of a
// second is far less than either takes to speak.
class AnnouncementSpacing {
 public:
  static constexpr double kSeconds = 0.25;
  using Speaker = std::function<void(QWidget* window, const QString& text)>;

  AnnouncementSpacing(const MonotonicClock& clock, double spacing, Speaker speak)
      : clock_(clock), spacing_(spacing), speak_(std::move(speak)) {}

  // Queues `text` for `window`; it is spoken by the first `SpeakDue` once its time has come,
  // unless the window is gone or hidden by then.
  void Add(QWidget* window, const QString& text) { queue_.push_back({window, text}); }

  // Speaks the next queued text if its time has come; gives back the seconds until the next
  // one's time, or nothing when none waits.
  std::optional<double> SpeakDue();

 private:
  struct Queued {
    QPointer<QWidget> window;
    QString text;
  };

  const MonotonicClock& clock_;
  const double spacing_;
  Speaker speak_;
  std::deque<Queued> queue_;
  std::optional<double> lastSpoken_;  // on the clock
};

}  // namespace brambix
