#pragma once
// Screen readers reach the game without a session bus, and the game starts none.
//
// Without a session bus (a bare X display, ssh -X), the first D-Bus use in Qt would make libdbus
// autolaunch one: a dbus-launch and a bus daemon that outlive the game, and seconds before the
// first window. A screen reader's accessibility bus is then named on the X root window
// (AT_SPI_BUS), and Qt takes a bus address from AT_SPI_BUS_ADDRESS before anything else.

namespace brambix {

// First thing in main, before the application exists. Gives true when a session bus is around;
// otherwise leaves libdbus an address it refuses at once, so that nothing autolaunches one.
bool KeepSessionBusFromAutolaunching();

// Once the application exists and before any window shows, where no session bus is around:
// hands Qt the accessibility bus named on the X root window, if one is.
void ReachAccessibilityBusFromRootWindow();

}  // namespace brambix
