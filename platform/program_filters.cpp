#include "program_filters.h"

#include <QCoreApplication>

namespace brambix {

ProgramFilters::ProgramFilters(SoundPlayer& sound, bool muted) : muteKey_(sound, muted) {
  // The filter installed last hears an event first.
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(&muteKey_);
  app->installEventFilter(&quitKey_);
  app->installEventFilter(&doubleClickGuard_);
}

}  // namespace brambix
