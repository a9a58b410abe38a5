#pragma once
// The whole game: its ten windows, made on first showing, and the navigation between them.

#include "match_window.h"
#include "navigation.h"
#include "services.h"
#include "windows.h"

namespace brambix {

class Game {
 public:
  explicit Game(Services& services);

  void Start() { navigator_.Start(); }

  WindowManager& Windows() { return windows_; }
  const WindowManager& Windows() const { return windows_; }

 private:
  Services& services_;
  WindowManager windows_;
  Navigator navigator_;
};

}  // namespace brambix
