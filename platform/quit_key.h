#pragma once
// Ctrl+Q, in any window of the game, ends the game just as closing that window by its frame
// does: the key closes the window it was pressed in.

#include <QObject>

namespace brambix {

class QuitKey final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  // Install it on the application to hear the key everywhere.
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace brambix
