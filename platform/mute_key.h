#pragma once
// The M key, in any window of the game, turns the sound off and on again. Nothing on screen
// changes; a screen reader hears "Sound off" or "Sound on". The state lasts as long as the
// program.

#include <QObject>

#include "sound.h"

namespace brambix {

// The key itself, alone or with Shift.
inline constexpr Qt::Key kMuteKey = Qt::Key_M;

class MuteKey final : public QObject {
  Q_OBJECT

 public:
  // Sets `sound` to `muted` at once. Install it on the application to hear the key everywhere.
  MuteKey(SoundPlayer& sound, bool muted);


 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  SoundPlayer& sound_;
  bool muted_;
};

}  // namespace brambix
