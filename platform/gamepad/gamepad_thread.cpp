#include "gamepad_thread.h"

#include <pthread.h>

#include <system_error>

#include "sound_module.h"

namespace brambix {

std::unique_ptr<GamepadReader> LoadGamepadModule(const std::filesystem::path& path, const PadRepeat& repeat) {
  const auto entry = reinterpret_cast<GamepadModuleEntry>(ModuleFunction(path, kGamepadModuleEntry));
  return entry != nullptr ? std::unique_ptr<GamepadReader>(entry(repeat)) : nullptr;
}

GamepadThread::GamepadThread(PadKeys& keys, MakeReader makeReader) : sink_(keys), makeReader_(std::move(makeReader)) {}

GamepadThread::~GamepadThread() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    if (reader_ != nullptr) reader_->Stop();
  }
  if (thread_.joinable()) thread_.join();
}

void GamepadThread::Begin() {
  if (thread_.joinable() || !makeReader_) return;
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    // The system lends the game no thread (a limit on processes reached): it plays without pads.
  }
}

void GamepadThread::Run() {
  // Named, so that a look at the game's threads (top -H, /proc) tells the pads' reader apart.
  pthread_setname_np(pthread_self(), "brambix-pads");
  const std::unique_ptr<GamepadReader> reader = std::exchange(makeReader_, nullptr)();
  if (!reader) return;
  {
    const std::lock_guard lock(mutex_);
    if (stopping_) return;
    reader_ = reader.get();
  }
  reader->Run(sink_);
  const std::lock_guard lock(mutex_);
  reader_ = nullptr;
}

}  // namespace brambix
