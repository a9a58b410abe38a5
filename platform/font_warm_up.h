#pragma once
// Setting up fonts takes longer than anything else before the first window is drawn. Done on a
// thread beside the window thread, it is ready when the first text is.

#include <functional>
#include <thread>

namespace brambix {

// Work on a thread of its own, waited for when the task goes.
class BackgroundTask {
 public:
  explicit BackgroundTask(std::function<void()> work) : thread_(std::move(work)) {}
  ~BackgroundTask() { thread_.join(); }
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

 private:
  std::thread thread_;
};

// Lists the fonts into the application's font database, which may be used from any thread;
// needs the application object, and must end before it goes.
void ListFonts();

}  // namespace brambix
