#include "game.h"

#include "shell_layouts.h"

namespace brambix {

Game::Game(Services& services)
    : services_(services), windows_(services.lifetime), navigator_(windows_, services) {
  for (const FormSpec* form : ShellForms()) {
    windows_.Register(form->name, [form] { return std::make_unique<GameWindow>(*form); });
  }
  windows_.Register("Frm1P", [this] { return std::make_unique<VersusComputerWindow>(services_); });
  windows_.Register("Frm2P", [this] { return std::make_unique<TwoPlayerWindow>(services_); });
  windows_.onCreated = [this](std::string_view name, GameWindow& window) { navigator_.Wire(name, window); };
}

}  // namespace brambix
