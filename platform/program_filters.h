#pragma once
// What the game hears in every page, set up in one place for the game and its tests: the M key,
// Ctrl+Q, and the double click that turns a page.

#include "double_click_guard.h"
#include "mute_key.h"
#include "quit_key.h"

namespace brambix {

// Installed on the application while it lives.
class ProgramFilters {
 public:
  ProgramFilters(SoundPlayer& sound, bool muted);
  ProgramFilters(const ProgramFilters&) = delete;
  ProgramFilters& operator=(const ProgramFilters&) = delete;

 private:
  MuteKey muteKey_;
  QuitKey quitKey_;
  DoubleClickGuard doubleClickGuard_;
};

}  // namespace brambix
