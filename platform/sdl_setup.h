#pragma once
// Starting and stopping SDL's subsystems from more than one thread of the game (the sound's and
// the pads'): SDL counts its subsystems and keeps its hints without a lock of its own, so each
// thread does both under this one.

#include <chrono>
#include <mutex>

namespace brambix {

using SdlSetUpLock = std::unique_lock<std::timed_mutex>;

// Waits for the lock as long as it takes.
SdlSetUpLock LockSdlSetUp();
// Waits for it up to `wait`: a sound output that hangs while it starts holds it for good, and
// whoever gives up then can still end on time. Check owns_lock().
SdlSetUpLock TryLockSdlSetUp(std::chrono::milliseconds wait);

// Under the lock, before any subsystem starts: SDL takes no signals, so that Ctrl-C and kill
// still end the game.
void KeepSdlFromSignals();

}  // namespace brambix
