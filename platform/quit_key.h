#pragma once
// Ctrl+Q, in any window of the game, ends the game just as closing that window by its frame
// does: the key closes the window it was pressed in.

#include <QObject>

class QKeyEvent;

namespace brambix {

// Ctrl+Q as the desktops have it, written out: Qt's standard quit key is unbound on some
// platforms (offscreen, say), and the key must be the same wherever the game runs.
bool IsQuitKey(const QKeyEvent& key);

class QuitKey final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  // Install it on the application to hear the key everywhere.
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace brambix
