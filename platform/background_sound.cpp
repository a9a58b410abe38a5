#include "background_sound.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <system_error>
#include <utility>
#include <variant>

#include "plain_file.h"
#include "terminal.h"
#include "wav_check.h"

namespace brambix {
namespace {

// The header and the chunks before the sound data: far more than any sound file has there.
constexpr std::size_t kHeaderBytes = 64 * 1024;

}  // namespace

std::chrono::nanoseconds SynchronousSoundLength(std::string_view file) {
  std::variant<PlainFile, PlainFileProblem> opened = PlainFile::Open(std::string(file).c_str());
  std::optional<std::chrono::nanoseconds> length;
  if (auto* plain = std::get_if<PlainFile>(&opened)) {
    if (const std::optional<std::vector<char>> bytes = plain->ReadAtMost(kHeaderBytes)) {
      length = WavLength(*bytes, std::max<std::uint64_t>(plain->Size(), bytes->size()));
    }
  }
  // A file the player cannot play is heard as the default tone.
  return std::min<std::chrono::nanoseconds>(length.value_or(kDefaultToneLength), kLongestSyncSound);
}

BackgroundSoundPlayer::BackgroundSoundPlayer(MakePlayer makePlayer, SoundLength lengthOf)
    : lengthOf_(std::move(lengthOf)) {
  limit_.setSingleShot(true);
  limit_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&limit_, &QTimer::timeout, &windowSide_, [this] { LimitReached(); });
  try {
    thread_ = std::thread([this, make = std::move(makePlayer)]() mutable { Run(std::move(make)); });
  } catch (const std::system_error& error) {
    // The system lends the game no thread (a limit on processes reached): it plays in silence.
    ended_ = true;
    const QString line =
        QCoreApplication::translate("Sound", "playing no sound: %1").arg(QString::fromLocal8Bit(error.what()));
    SayOnTerminal(line);
  }
}

BackgroundSoundPlayer::~BackgroundSoundPlayer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool BackgroundSoundPlayer::StopWithin(std::chrono::milliseconds grace) {
  std::unique_lock lock(mutex_);
  stopping_ = true;
  changed_.notify_all();
  if (changed_.wait_for(lock, grace, [&] { return ended_; })) return true;
  if (HeldTooLong()) TellOnce();
  return false;
}

std::optional<std::uint64_t> BackgroundSoundPlayer::HandOver(std::string_view file, SoundMode mode,
                                                              std::chrono::nanoseconds length) {
  // No sound thread: every sound is silence of its own length.
  if (!thread_.joinable()) return std::nullopt;
  std::lock_guard lock(mutex_);
  // A sound thread held far longer than its call takes: the output has stopped answering.
  if (HeldTooLong()) {
    if (next_) next_.reset();
    unanswered_ = true;
    TellOnce();
  }
  // The output still holds the sound thread: the game goes on in silence, at its own pace.
  if (unanswered_ && busy_) return std::nullopt;
  unanswered_ = false;
  const std::uint64_t number = ++requested_;
  next_ = Request{std::string(file), mode, number, length};
  // A synchronous sound is waited for: it cannot wait for Begin as well.
  if (mode == SoundMode::sync) begun_ = true;
  changed_.notify_all();
  return number;
}

void BackgroundSoundPlayer::Play(std::string_view file, SoundMode mode) {
  if (mode == SoundMode::sync) {
    PlayToEnd(file, nullptr);
    return;
  }
  HandOver(file, mode, {});
}

void BackgroundSoundPlayer::PlayToEnd(std::string_view file, std::function<void()> ended) {
  const std::chrono::nanoseconds length = lengthOf_(file);
  // A sound started now cuts off the one still awaited.
  if (awaited_ != 0) EndAwaited();
  if (const std::optional<std::uint64_t> number = HandOver(file, SoundMode::sync, length)) {
    Await(*number, length + kAnswerMargin, std::move(ended));
  } else {
    Await(kSilence, length, std::move(ended));
  }
}

void BackgroundSoundPlayer::Await(std::uint64_t number, std::chrono::nanoseconds limit,
                                  std::function<void()> ended) {
  awaited_ = number;
  onEnd_ = std::move(ended);
  limit_.start(std::chrono::ceil<std::chrono::milliseconds>(limit));
}

void BackgroundSoundPlayer::Heard(std::uint64_t number) {
  if (awaited_ != 0 && number >= awaited_) EndAwaited();
}

void BackgroundSoundPlayer::LimitReached() {
  if (awaited_ == 0) return;
  if (awaited_ != kSilence) {
    std::lock_guard lock(mutex_);
    if (finished_ < awaited_) GiveUp(awaited_);
  }
  EndAwaited();
}

void BackgroundSoundPlayer::EndAwaited() {
  limit_.stop();
  awaited_ = 0;
  if (const std::function<void()> ended = std::exchange(onEnd_, nullptr)) ended();
}

void BackgroundSoundPlayer::GiveUp(std::uint64_t number) {
  // Not started yet: it is not to be heard late either.
  if (next_ && next_->number == number) next_.reset();
  // A thread that was only about to play it is late, not held.
  if (!busy_) return;
  unanswered_ = true;
  TellOnce();
}

bool BackgroundSoundPlayer::HeldTooLong() const {
  return busy_ && std::chrono::steady_clock::now() - busySince_ > busyAllowance_;
}

void BackgroundSoundPlayer::TellOnce() {
  if (told_) return;
  told_ = true;
  //: Said once on the terminal when the sound output stops answering; the game goes on silent
  const QString why = QCoreApplication::translate("Sound", "playing no sound: the sound output does not answer");
  SayOnTerminal(why);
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

void BackgroundSoundPlayer::Run(MakePlayer makePlayer) {
  std::unique_ptr<SoundPlayer> player;
  bool playerMuted = false;
  std::unique_lock lock(mutex_);
  // Each call into the player happens outside the lock, marked busy: the output may hold it.
  const auto outside = [&](std::chrono::nanoseconds allowance, auto&& call) {
    busy_ = true;
    busySince_ = std::chrono::steady_clock::now();
    busyAllowance_ = allowance;
    lock.unlock();
    call();
    lock.lock();
    busy_ = false;
  };
  for (;;) {
    const auto muteChanged = [&] { return player && playerMuted != muted_; };
    changed_.wait(lock, [&] { return stopping_ || (begun_ && (makePlayer || muteChanged() || next_.has_value())); });
    if (stopping_) break;
    if (makePlayer) {
      outside(kOpeningAllowance, [&] { player = std::exchange(makePlayer, nullptr)(); });
      continue;
    }
    if (muteChanged()) {
      playerMuted = muted_;
      outside(kAnswerMargin, [&] { player->SetMuted(playerMuted); });
      continue;
    }
    const Request request = std::move(*next_);
    next_.reset();
    outside(request.length + kAnswerMargin, [&] {
      if (player) player->Play(request.file, request.mode);
    });
    finished_ = std::max(finished_, request.number);
    changed_.notify_all();
    // The window thread hears of it from its event loop.
    QMetaObject::invokeMethod(&windowSide_, [this, number = request.number] { Heard(number); }, Qt::QueuedConnection);
  }
  // The player goes here, on its own thread; its device may take a moment to close.
  outside(kAnswerMargin, [&] { player.reset(); });
  ended_ = true;
  changed_.notify_all();
}

}  // namespace brambix
