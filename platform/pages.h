#pragma once
// The ten screens of the game, each made on its first showing and then kept, shown one at a
// time as pages of the game's one window.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "forms.h"
#include "lifetime.h"
#include "main_window.h"

namespace brambix {

class Pages {
 public:
  using Factory = std::function<std::unique_ptr<Page>()>;

  // The game's window is made here, not yet shown; its frame close ends the program.
  explicit Pages(Lifetime& lifetime);
  ~Pages();

  // The screen of `form`, made by `factory` on first use. A form that names a control twice,
  // or a focus order naming no button, stops the program here.
  void Register(const FormSpec& form, Factory factory);

  // Makes the screen on first use and runs its Load; shows it in the game's window in place of
  // the screen shown before; runs its Activate. Nothing is shown once the program is ending.
  void Show(std::string_view name);

  bool Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }
  // The layout of a registered screen. An unknown name stops the program, naming it.
  const FormSpec& Form(std::string_view name) const;
  // The screen if it has been made, else nullptr. An unknown name stops the program.
  Page* Find(std::string_view name) const;
  // Makes the screen (running its Load) without showing it.
  Page& Get(std::string_view name);

  // Runs after a screen is made and loaded: the shell wires its buttons here.
  std::function<void(std::string_view name, Page& window)> onCreated;

  MainWindow& Window() { return window_; }
  const MainWindow& Window() const { return window_; }

 private:
  struct Entry {
    const FormSpec* form;
    Factory factory;
    std::unique_ptr<Page> window;
  };
  const Entry& EntryOf(std::string_view name) const;

  Lifetime& lifetime_;
  // Made before the screens and gone after them: each screen leaves its page as it goes.
  MainWindow window_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace brambix
