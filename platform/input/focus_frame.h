#pragma once
// The frame that shows which control has the keyboard focus: a bold line in the game's focus
// colour along the control's edge. A player who uses the keyboard (or a gamepad) sees it on the
// focused control; one who uses the mouse sees none, and the pages look as they always did.

#include <QColor>
#include <QObject>
#include <QWidget>

namespace brambix {

inline constexpr int kFocusFrameWidth = 2;  // pixels at 100 %
inline constexpr QColor kFocusFrameColour{0, 84, 204};  // a strong blue, clear on white, grey and the pictures

// Whether `control` shows the frame now: it has the focus and the player last used keys.
bool ShowsFocusFrame(const QWidget& control);

// Draws the frame over what `control` painted, if it shows the frame: the last step of its paint.
void DrawFocusFrame(QWidget& control);

// The focus keys (Tab, the arrows, Home, End, Return, Space, Escape, Ctrl+N) show the frame, a
// mouse press hides it, in the window of the control they reach: Qt's own mark of a focus that
// the keyboard moved, which its styles read too.
void NoteInputDevice(QWidget& control, const QEvent& event);

}  // namespace brambix
