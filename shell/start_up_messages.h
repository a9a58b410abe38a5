#pragma once
// What the game says when Qt cannot start its windows: one line of its own and status 1, in
// place of Qt's platform-plugin report and abort.

namespace brambix {

// From here until the application is up, Qt's messages are held back; a fatal error meanwhile
// (no display to open, a platform Qt cannot start) ends the program with one line, naming the
// display where the display is what failed and otherwise the platform Qt tried and what Qt said
// of it, and status 1.
void HoldStartUpMessages();

// The application is up: the held messages are let through after all, and Qt handles every
// later one itself, so that a fatal error (a programming error) aborts with a core dump.
void EndStartUpMessageHold();

}  // namespace brambix
