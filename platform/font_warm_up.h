#pragma once
// Setting up fonts takes longer than anything else before the first window is drawn. Done on a
// thread beside the window thread, it is ready when the first text is.

#include <thread>

namespace brambix {

// Lists the fonts into the application's font database, which may be used from any thread;
// needs the application object, and must end before it goes.
void WarmUpFonts();

// WarmUpFonts on a thread of its own, or on none where the system lends the game no thread: the
// fonts are then listed when the first text is measured.
std::jthread StartFontWarmUp();

}  // namespace brambix
