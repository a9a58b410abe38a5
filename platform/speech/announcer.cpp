#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <utility>

namespace brambix {
namespace {

// As many texts as wait at most: the last of them is told `kMostBehind` after the one told last.
constexpr std::size_t kMostWaiting = static_cast<std::size_t>(Announcements::kMostBehind / Announcements::kSpacing);

Timers& ProgramTimers() {
  static QtTimers timers;
  return timers;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Qt has no announcement here: a notification, shown anew with the text as its name, is what
// screen readers speak. One a page, one pixel in its corner, drawing nothing and letting every
// click through.
class Notification final : public QWidget {
  Q_OBJECT
 public:
  explicit Notification(QWidget* page) : QWidget(page) {
    InstallAccessibleRole();
    setObjectName(QStringLiteral("announcement"));
    setGeometry(0, 0, 1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

  static Notification& Of(QWidget& page) {
    auto* notification = page.findChild<Notification*>(QString(), Qt::FindDirectChildrenOnly);
    return notification != nullptr ? *notification : *new Notification(&page);
  }

  void Tell(const QString& text) {
    hide();
    setAccessibleName(text);
    show();
  }

 private:
  static QAccessibleInterface* Make(const QString& className, QObject* object) {
    if (className != QLatin1String(staticMetaObject.className())) return nullptr;
    auto* notification = qobject_cast<Notification*>(object);
    return notification != nullptr ? new QAccessibleWidget(notification, QAccessible::Notification) : nullptr;
  }
  static void InstallAccessibleRole() {
    static const bool installed = (QAccessible::installFactory(&Make), true);
    (void)installed;
  }
};
#endif

void SpeakThroughQt(QWidget* page, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(page, text);
  QAccessible::updateAccessibility(&event);
#else
  Notification::Of(*page).Tell(text);
#endif
}

AnnouncementSink sink = &SpeakThroughQt;

}  // namespace

AnnouncementSink InstallAnnouncementSink(AnnouncementSink replacement) {
  return std::exchange(sink, replacement ? replacement : &SpeakThroughQt);
}

void Announce(QWidget* widget, const QString& text) {
  for (QWidget* up = widget; up != nullptr; up = up->parentWidget()) {
    auto* queue = up->findChild<Announcements*>(QString(), Qt::FindDirectChildrenOnly);
    if (queue != nullptr || up->isWindow()) {
      (queue != nullptr ? *queue : Announcements::Of(*up)).Say(text);
      return;
    }
  }
}

Announcements& Announcements::Of(QWidget& page) {
  auto* queue = page.findChild<Announcements*>(QString(), Qt::FindDirectChildrenOnly);
  return queue != nullptr ? *queue : *new Announcements(page);
}

Announcements::Announcements(QWidget& page) : QObject(&page), page_(page) {
  UseTimers(ProgramTimers());
  page_.installEventFilter(this);
}

void Announcements::UseTimers(Timers& timers) {
  timers_ = &timers;
  alarm_ = timers.MakeAlarm([this] { SpeakDue(); });
}

void Announcements::Say(const QString& text) {
  if (!page_.isVisible()) return;
  if (!waiting_.empty() && waiting_.back().endsWith(text)) {
    // The same again (a key held on an open box) is told once.
  } else if (waiting_.size() >= kMostWaiting) {
    waiting_.back() += QLatin1Char(' ') + text;
  } else {
    waiting_.push_back(text);
  }
  SpeakDue();
}

void Announcements::SayAtOnce(const QString& text) {
  if (!page_.isVisible()) return;
  waiting_.push_back(text);
  QStringList all(waiting_.begin(), waiting_.end());
  waiting_.clear();
  alarm_->Cancel();
  lastSpoken_ = timers_->Seconds();
  sink(&page_, all.join(QLatin1Char(' ')));
}

void Announcements::SayOnReturn(const QString& text) {
  if (page_.isVisible()) {
    Say(text);
  } else {
    onReturn_ << text;
  }
}

void Announcements::Drop() {
  waiting_.clear();
  onReturn_.clear();
  alarm_->Cancel();
}

void Announcements::SpeakDue() {
  alarm_->Cancel();
  while (!waiting_.empty()) {
    const double now = timers_->Seconds();
    if (lastSpoken_ && now < *lastSpoken_ + kSpacing) {
      const double wait = *lastSpoken_ + kSpacing - now;
      alarm_->Set(wait);
      return;
    }
    lastSpoken_ = now;
    const QString text = std::move(waiting_.front());
    waiting_.pop_front();
    sink(&page_, text);
  }
}

bool Announcements::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &page_) return false;
  if (event->type() == QEvent::Hide) {
    // Left, the page says nothing more of what it had to say; shown again, its notification
    // would tell its last text once more.
    waiting_.clear();
    alarm_->Cancel();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (auto* notification = page_.findChild<Notification*>(QString(), Qt::FindDirectChildrenOnly)) {
      notification->hide();
    }
#endif
  } else if (event->type() == QEvent::Show && !onReturn_.isEmpty()) {
    // The reader hears of the page and of its focused control first.
    lastSpoken_ = timers_->Seconds();
    for (const QString& text : std::exchange(onReturn_, {})) Say(text);
  }
  return false;
}

}  // namespace brambix

#include "announcer.moc"
