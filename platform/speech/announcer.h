#pragma once
// Tells a screen reader what just changed on a page, such as the box that was opened or the sound
// turned off. Nothing of it is seen on screen. Each page has one queue of its own, which it owns:
// what the page tells goes out in order, and what it has not told when it is left is dropped.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <memory>
#include <optional>

#include "timers.h"

namespace brambix {

// Tells `text` on the page that `widget` stands on (the nearest widget up from it that has a
// queue, else its window), if that page is shown.
void Announce(QWidget* widget, const QString& text);

// Where the texts go: to the screen reader through Qt's accessibility, unless another sink is
// installed (as tests do to hear them). Gives back the one it replaces; nullptr puts back Qt's.
using AnnouncementSink = void (*)(QWidget* page, const QString& text);
AnnouncementSink InstallAnnouncementSink(AnnouncementSink sink);

// The announcements of one page.
//
// At least `kSpacing` seconds apart, in order. Readers guard against programs that flood them by
// dropping what comes too soon after the last event of its kind from the same program (Orca 48
// drops an announcement within 0.1 s of the one before), and a player who types two box numbers
// quickly sends two that close. Spacing is what every reader takes whatever its own limit under
// the spacing: Orca lets a close one through only from the control in focus or from a
// notification, which a text about the whole page is not. A quarter of a second is far less
// than either takes to speak.
//
// Never more than `kMostBehind` behind the page: a text that would wait longer is joined to the
// last one waiting, so that a player who opens boxes faster than they are told hears every
// opening, and hears it while it is still the board's state.
class Announcements final : public QObject {
  Q_OBJECT
 public:
  static constexpr double kSpacing = 0.25;
  static constexpr double kMostBehind = 1.0;

  // The queue of `page`, made with it and gone with it; on Qt's timers until given others.
  static Announcements& Of(QWidget& page);

  void UseTimers(Timers& timers);

  // Tells `text` now, or as soon as the spacing lets it. A page not shown tells nothing.
  void Say(const QString& text);
  // Tells `text` now, whatever waits and however soon after the last: everything waiting is told
  // with it, before the text of it. For the end of a game, heard before the focus moves on.
  void SayAtOnce(const QString& text);
  // Tells `text` once the page is shown again: what happened on it while the player was away.
  void SayOnReturn(const QString& text);
  // Forgets what waits: a new game or a left page has made it stale.
  void Drop();

  // Tells what is due by now; the queue's alarm calls it, and so may a test on its own clock.
  void SpeakDue();

 private:
  explicit Announcements(QWidget& page);
  bool eventFilter(QObject* watched, QEvent* event) override;

  QWidget& page_;
  Timers* timers_ = nullptr;
  std::unique_ptr<Alarm> alarm_;
  std::deque<QString> waiting_;
  QStringList onReturn_;
  std::optional<double> lastSpoken_;  // on the timers' clock
};

}  // namespace brambix
