/*
 * Registers a maker for each screen, and has the navigator wire each page as it is made.
 */
#include "game.h"

#include "match_layouts.h"
#include "shell_layouts.h"

namespace brambix {

// RegisterWindows fills windows_ here, so windows_ must stay declared before navigator_.
Game::Game(Services& services) : windows_(services.lifetime), navigator_(RegisterWindows(services), services) {
  windows_.onCreated = [this](std::string_view name, Page& window) { navigator_.Wire(name, window); };
}

Pages& Game::RegisterWindows(Services& services) {
  for (const FormSpec* form : ShellForms()) {
    // Captures the pointer by value: the loop variable is gone when the maker runs, the static
    // layout is not.
    windows_.Register(*form, [form] { return std::make_unique<Page>(*form); });
  }
  windows_.Register(VersusComputerForm(), [&services] { return std::make_unique<VersusComputerPage>(services); });
  windows_.Register(TwoPlayerForm(), [&services] { return std::make_unique<TwoPlayerPage>(services); });
  return windows_;
}

}  // namespace brambix
