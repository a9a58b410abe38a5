#pragma once
// The navigation graph of the whole game: which control or event on which page shows which
// page, as one table.

#include <QStringList>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "dropped_input.h"
#include "services.h"
#include "pages.h"
#include "wait_stack.h"

namespace brambix {

// The game's one window shows one page at a time: showing a page is leaving the one before.
enum class StepKind { playAsync, playSync, pause, show, endProgram };

struct Step {
  StepKind kind;
  std::string_view target;  // a window, or a sound file
  double seconds = 0;       // for a pause
};

inline constexpr std::string_view kProgramStart = "(program start)";
inline constexpr std::string_view kActivate = "Activate";

struct Route {
  std::string_view window;   // empty for the program's start
  std::string_view trigger;  // a button's name, kActivate or kProgramStart
  std::vector<Step> steps;
};

const std::vector<Route>& NavigationGraph();

// What the table names that no layout has: windows, and buttons of their windows. Empty when
// every name is found. `formOf` gives a window's layout, or nullptr for an unknown name.
using WindowLookup = std::function<const FormSpec*(std::string_view name)>;
QStringList WiringProblems(const std::vector<Route>& graph, const WindowLookup& formOf);

class Navigator {
 public:
  // Every window and button the table names must be registered with `windows` by now: an
  // unknown one stops the program here, naming it.
  Navigator(Pages& windows, Services& services);

  // Shows the first window; everything else follows from window events.
  void Start();

  // Connects the routes of a window just made to its buttons and its Activate.
  void Wire(std::string_view name, Page& window);

 private:
  // Runs the steps from `from` on; a pause, or a sound played to its end, holds the rest until it
  // is over, the event loop handling everything meanwhile.
  void Run(const std::vector<Step>& steps, std::size_t from = 0);

  Pages& windows_;
  Services& services_;
  WaitStack waits_;
  std::unique_ptr<DroppedInput> droppedInput_;  // while a sound plays to its end
};

}  // namespace brambix
