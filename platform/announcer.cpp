#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <utility>

namespace brambix {
namespace {

void SpeakThroughQt(QWidget* window, const QString& text);

AnnouncementSink sink = &SpeakThroughQt;

// What is told to one window in one turn of the event loop, gathered and then told as one, so
// that a reader that fetches the text once it hears of it gets each text whole.
class Announcement final : public QWidget {
  Q_OBJECT
 public:
  explicit Announcement(QWidget* window) : QWidget(window) {
    InstallAccessibleRole();
    setObjectName(QStringLiteral("announcement"));
    // One pixel in the corner, drawing nothing and letting every click through.
    setGeometry(0, 0, 1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    // Shown again with its window, it would tell its last text once more.
    window->installEventFilter(this);
  }

  void Add(const QString& text) {
    if (pending_.isEmpty()) QTimer::singleShot(0, this, &Announcement::Tell);
    pending_.append(text);
  }

  void Speak(const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window(), text);
    QAccessible::updateAccessibility(&event);
#else
    // Qt has no announcement here: a notification, shown anew with the text as its name, is
    // what screen readers speak.
    hide();
    setAccessibleName(text);
    show();
#endif
  }

 private:
  void Tell() {
    const QString text = pending_.join(QLatin1Char(' '));
    pending_.clear();
    if (window()->isVisible()) sink(window(), text);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && watched == parent()) hide();
    return false;
  }

  static void InstallAccessibleRole();

  QStringList pending_;
};

QAccessibleInterface* MakeNotification(const QString& className, QObject* object) {
  if (className != QLatin1String(Announcement::staticMetaObject.className())) return nullptr;
  auto* announcement = qobject_cast<Announcement*>(object);
  return announcement ? new QAccessibleWidget(announcement, QAccessible::Notification) : nullptr;
}

void Announcement::InstallAccessibleRole() {
  static const bool installed = (QAccessible::installFactory(MakeNotification), true);
  (void)installed;
}

Announcement* AnnouncementOf(QWidget* window) {
  auto* announcement = window->findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly);
  return announcement ? announcement : new Announcement(window);
}

// The one queue of the program's announcements to the screen reader, whichever window they are
// for, since readers count them by program. Made with the application, and gone with it.
class SpacedSpeaker final : public QObject {
 public:
  explicit SpacedSpeaker(QObject* application)
      : QObject(application),
        spacing_(clock_, AnnouncementSpacing::kSeconds,
                 [](QWidget* window, const QString& text) { AnnouncementOf(window)->Speak(text); }) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SpacedSpeaker::SpeakDue);
  }

  static SpacedSpeaker& Get() {
    static QPointer<SpacedSpeaker> speaker;
    if (!speaker) speaker = new SpacedSpeaker(QCoreApplication::instance());
    return *speaker;
  }

  void Add(QWidget* window, const QString& text) {
    spacing_.Add(window, text);
    if (!timer_.isActive()) SpeakDue();
  }

 private:
  void SpeakDue() {
    if (const std::optional<double> wait = spacing_.SpeakDue())
      timer_.start(std::chrono::milliseconds(static_cast<long>(std::ceil(*wait * 1000))));
  }

  SteadyClock clock_;
  AnnouncementSpacing spacing_;
  QTimer timer_;
};

void SpeakThroughQt(QWidget* window, const QString& text) { SpacedSpeaker::Get().Add(window, text); }

}  // namespace

std::optional<double> AnnouncementSpacing::SpeakDue() {
  while (!queue_.empty()) {
    const double now = clock_.Seconds();
    if (lastSpoken_ && now < *lastSpoken_ + spacing_) return *lastSpoken_ + spacing_ - now;
    const Queued next = queue_.front();
    queue_.pop_front();
    // A window closed or hidden meanwhile tells nothing, and keeps no one waiting.
    if (!next.window || !next.window->isVisible()) continue;
    lastSpoken_ = now;
    speak_(next.window, next.text);
  }
  return std::nullopt;
}

AnnouncementSink InstallAnnouncementSink(AnnouncementSink replacement) {
  return std::exchange(sink, replacement ? replacement : &SpeakThroughQt);
}

void Announce(QWidget* widget, const QString& text) { AnnouncementOf(widget->window())->Add(text); }

}  // namespace brambix

#include "announcer.moc"
