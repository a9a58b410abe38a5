#pragma once
// The whole game: its ten screens, made on first showing, and the navigation between them.

#include "match_window.h"
#include "navigation.h"
#include "services.h"
#include "window_manager.h"

namespace brambix {

class Game {
 public:
  explicit Game(Services& services);

  void Start() { navigator_.Start(); }

  WindowManager& Windows() { return windows_; }
  const WindowManager& Windows() const { return windows_; }

 private:
  // Registers the ten screens; the navigator, made next, checks its table against them.
  WindowManager& RegisterWindows(Services& services);

  WindowManager windows_;
  Navigator navigator_;
};

}  // namespace brambix
