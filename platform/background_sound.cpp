#include "background_sound.h"

#include <utility>

namespace brambix {

BackgroundSoundPlayer::BackgroundSoundPlayer(std::function<std::unique_ptr<SoundPlayer>()> makePlayer)
    : thread_([this, make = std::move(makePlayer)]() mutable { Run(std::move(make)); }) {}

BackgroundSoundPlayer::~BackgroundSoundPlayer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void BackgroundSoundPlayer::Play(std::string_view file, SoundMode mode) {
  std::unique_lock lock(mutex_);
  const std::uint64_t number = ++requested_;
  next_ = Request{std::string(file), mode, number};
  // A synchronous sound is waited for: it cannot wait for Begin as well.
  if (mode == SoundMode::sync) begun_ = true;
  changed_.notify_all();
  if (mode == SoundMode::sync) changed_.wait(lock, [&] { return finished_ >= number || stopping_; });
}

void BackgroundSoundPlayer::SetMuted(bool muted) {
  {
    std::lock_guard lock(mutex_);
    muted_ = muted;
  }
  changed_.notify_all();
}

void BackgroundSoundPlayer::Begin() {
  {
    std::lock_guard lock(mutex_);
    begun_ = true;
  }
  changed_.notify_all();
}

void BackgroundSoundPlayer::Run(std::function<std::unique_ptr<SoundPlayer>()> makePlayer) {
  std::unique_ptr<SoundPlayer> player;
  bool playerMuted = false;
  std::unique_lock lock(mutex_);
  for (;;) {
    const auto muteChanged = [&] { return player && playerMuted != muted_; };
    changed_.wait(lock, [&] { return stopping_ || (begun_ && (makePlayer || muteChanged() || next_.has_value())); });
    if (stopping_) return;
    if (makePlayer) {
      lock.unlock();
      player = std::exchange(makePlayer, nullptr)();
      lock.lock();
      continue;
    }
    if (muteChanged()) {
      playerMuted = muted_;
      lock.unlock();
      player->SetMuted(playerMuted);
      lock.lock();
      continue;
    }
    const Request request = std::move(*next_);
    next_.reset();
    lock.unlock();
    if (player) player->Play(request.file, request.mode);
    lock.lock();
    finished_ = std::max(finished_, request.number);
    changed_.notify_all();
  }
}

}  // namespace brambix
