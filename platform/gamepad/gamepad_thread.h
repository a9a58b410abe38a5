#pragma once
// The pads read on a thread of their own, by a reader the SDL module makes. The thread begins
// once the game's first window is drawn, as the sound does: neither loading SDL nor starting its
// game controllers holds up the start, and with no pad attached the thread sleeps throughout.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "pad_actions.h"
#include "pad_keys.h"

namespace brambix {

// The reader of the SDL module at `path`; nothing where the module or its entry is missing (the
// sound has said so already: the game then has neither).
std::unique_ptr<GamepadReader> LoadGamepadModule(const std::filesystem::path& path, const PadRepeat& repeat);

class GamepadThread {
 public:
  using MakeReader = std::function<std::unique_ptr<GamepadReader>()>;

  // `makeReader` runs on the pads' thread, once Begin is called; the reader then tells `keys`.
  GamepadThread(PadKeys& keys, MakeReader makeReader);
  // Stops the reader and waits for its thread.
  ~GamepadThread();
  GamepadThread(const GamepadThread&) = delete;
  GamepadThread& operator=(const GamepadThread&) = delete;

  void Begin();

 private:
  void Run();

  QueuedPadSink sink_;
  MakeReader makeReader_;
  std::mutex mutex_;
  GamepadReader* reader_ = nullptr;  // while it runs
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace brambix
