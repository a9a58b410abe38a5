/*
 * Both ways of locking share one mutex, created on first use.
 */
#include "sdl_setup.h"

#include <SDL.h>

namespace brambix {
namespace {

std::timed_mutex& SetUpMutex() {
  static std::timed_mutex mutex;
  return mutex;
}

}  // namespace

SdlSetUpLock LockSdlSetUp() { return SdlSetUpLock(SetUpMutex()); }

SdlSetUpLock TryLockSdlSetUp(std::chrono::milliseconds wait) { return SdlSetUpLock(SetUpMutex(), wait); }

// Override priority makes this hint win over an environment variable of the same name.
void KeepSdlFromSignals() { SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE); }

}  // namespace brambix
