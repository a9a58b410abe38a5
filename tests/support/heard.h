#pragma once
// What the game tells a screen reader, heard in place of the screen reader.

#include <QStringList>
#include <QWidget>
#include <utility>

#include "announcer.h"

namespace brambix::testing {

class HeardAnnouncements {
 public:
  HeardAnnouncements() : before_(InstallAnnouncementSink(&Hear)) { listening_ = this; }
  ~HeardAnnouncements() {
    InstallAnnouncementSink(before_);
    listening_ = nullptr;
  }
  HeardAnnouncements(const HeardAnnouncements&) = delete;
  HeardAnnouncements& operator=(const HeardAnnouncements&) = delete;

  // Everything told so far, oldest first, each with the title of the window it was told in;
  // `Take` also forgets it.
  const QStringList& Texts() const { return texts_; }
  QStringList Take() { return std::exchange(texts_, {}); }
  const QStringList& Windows() const { return windows_; }

 private:
  static void Hear(QWidget* window, const QString& text) {
    listening_->texts_.append(text);
    listening_->windows_.append(window->windowTitle());
  }

  AnnouncementSink before_;
  QStringList texts_;
  QStringList windows_;
  static inline HeardAnnouncements* listening_ = nullptr;
};

}  // namespace brambix::testing
