#pragma once
// Tells a screen reader, once and at once, what just changed in a window, such as the box that
// was opened or the sound turned off. Nothing of it is seen on screen.

#include <QString>

class QWidget;

namespace brambix {

// Speaks `text` for the window that `widget` stands in, if a screen reader listens and the
// window is shown. Texts told in one turn of the event loop are spoken together, in order.
void Announce(QWidget* widget, const QString& text);

// Where the texts go once gathered: to the screen reader through Qt's accessibility, unless
// another sink is installed (as tests do to hear them). Gives back the one it replaces;
// nullptr puts back Qt's.
using AnnouncementSink = void (*)(QWidget* window, const QString& text);
AnnouncementSink InstallAnnouncementSink(AnnouncementSink sink);

}  // namespace brambix
