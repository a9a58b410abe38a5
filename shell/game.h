#pragma once
// The whole game: its ten screens, made on first showing, and the navigation between them.

#include "match_page.h"
#include "navigation.h"
#include "services.h"
#include "pages.h"

namespace brambix {

class Game {
 public:
  explicit Game(Services& services);

  void Start() { navigator_.Start(); }

  Pages& Windows() { return windows_; }
  const Pages& Windows() const { return windows_; }

 private:
  // Registers the ten screens; the navigator, made next, checks its table against them.
  Pages& RegisterWindows(Services& services);

  Pages windows_;
  Navigator navigator_;
};

}  // namespace brambix
