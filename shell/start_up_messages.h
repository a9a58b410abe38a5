#pragma once
// What the game says when it cannot start its windows: one line of its own and status 1, in
// place of Qt's platform-plugin report and abort.

namespace brambix {

// From here until the application is up, Qt's platform messages are held back; a fatal error
// meanwhile (no display to open) ends the program with the game's own line and status 1.
void HoldStartUpMessages();

// The application is up: the held messages are let through after all, and a later fatal error
// ends the program with Qt's message and status 1, leaving no core dump behind.
void EndStartUpMessageHold();

}  // namespace brambix
