#pragma once
// The ten windows of the game: each made on its first showing, then only hidden and shown.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "forms.h"
#include "lifetime.h"

namespace brambix {

// Where a window whose frame would stand at `frame` goes so that it lies within `available`:
// moved, never resized, by as little as it takes. A window larger than the area keeps its
// top-left corner (and with it its title bar) inside.
QPoint FitWithin(const QRect& frame, const QRect& available);

class WindowManager {
 public:
  using Factory = std::function<std::unique_ptr<GameWindow>()>;

  explicit WindowManager(Lifetime& lifetime);
  ~WindowManager();

  // The window of `form`, made by `factory` on first use. A form that names a control twice,
  // or a focus order naming no button, stops the program here.
  void Register(const FormSpec& form, Factory factory);

  // Makes the window on first use and runs its Load; shows it; runs its Activate.
  // Nothing is shown once the program is ending.
  void Show(std::string_view name);
  void Hide(std::string_view name);

  bool Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }
  // The layout of a registered window. An unknown name stops the program, naming it.
  const FormSpec& Form(std::string_view name) const;
  // The window if it has been made, else nullptr. An unknown name stops the program.
  GameWindow* Find(std::string_view name) const;
  // Makes the window (running its Load) without showing it.
  GameWindow& Get(std::string_view name);

  // Runs after a window is made and loaded: the shell wires its buttons here.
  std::function<void(std::string_view name, GameWindow& window)> onCreated;

  int VisibleCount() const;
  GameWindow* VisibleWindow() const;  // the one visible window, or nullptr

 private:
  struct Entry {
    const FormSpec* form;
    Factory factory;
    std::unique_ptr<GameWindow> window;
  };
  const Entry& EntryOf(std::string_view name) const;
  // All windows share one place: where the last one shown stands now, moved by the player or not.
  void Place(GameWindow& window);
  void NotePlace(const GameWindow& window);
  static QMargins FrameOf(const GameWindow& window);

  Lifetime& lifetime_;
  std::map<std::string, Entry, std::less<>> entries_;
  QPoint place_;      // the client area's top-left corner on the screen
  QMargins frame_;    // the window manager's frame around the client area, once known
};

}  // namespace brambix
