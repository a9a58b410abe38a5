#pragma once
// The ten windows of the game: each made on its first showing, then only hidden and shown.

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "forms.h"
#include "lifetime.h"

namespace brambix {

class WindowManager {
 public:
  using Factory = std::function<std::unique_ptr<GameWindow>()>;

  explicit WindowManager(Lifetime& lifetime) : lifetime_(lifetime) {}
  ~WindowManager();

  void Register(std::string_view name, Factory factory);

  // Makes the window on first use and runs its Load; shows it; runs its Activate.
  // Nothing is shown once the program is ending.
  void Show(std::string_view name);
  void Hide(std::string_view name);

  // The window if it has been made, else nullptr.
  GameWindow* Find(std::string_view name) const;
  // Makes the window (running its Load) without showing it.
  GameWindow& Get(std::string_view name);

  // Runs after a window is made and loaded: the shell wires its buttons here.
  std::function<void(std::string_view name, GameWindow& window)> onCreated;

  int VisibleCount() const;
  GameWindow* VisibleWindow() const;  // the one visible window, or nullptr

 private:
  struct Entry {
    Factory factory;
    std::unique_ptr<GameWindow> window;
  };
  Lifetime& lifetime_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace brambix
