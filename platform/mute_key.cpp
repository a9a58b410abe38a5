#include "mute_key.h"

#include <QKeyEvent>
#include <QWidget>

#include "announcer.h"

namespace brambix {

MuteKey::MuteKey(SoundPlayer& sound, bool muted) : sound_(sound), muted_(muted) { sound_.SetMuted(muted_); }

bool MuteKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  // M or Shift+M (Caps Lock on); a key held down toggles once, not on every repeat.
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  if (key->key() != kMuteKey || (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)) return false;
  if (!key->isAutoRepeat()) {
    muted_ = !muted_;
    sound_.SetMuted(muted_);
    Announce(static_cast<QWidget*>(watched), muted_ ? tr("Sound off") : tr("Sound on"));
  }
  return true;  // taken here: no button or window sees it
}

}  // namespace brambix
