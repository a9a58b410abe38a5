#include "zoom_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <array>
#include <utility>

namespace brambix {

namespace {

// Each key with what it does; the desktop's own keys for zooming and full screen too. Made when
// asked for, since the desktop's keys are known only once there is an application.
std::array<std::pair<QKeySequence, ZoomKey>, 8> ZoomKeys() {
  return {{
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), ZoomKey::larger},
      {QKeySequence(Qt::CTRL | Qt::Key_Equal), ZoomKey::larger},
      {QKeySequence(QKeySequence::ZoomIn), ZoomKey::larger},
      {QKeySequence(Qt::CTRL | Qt::Key_Minus), ZoomKey::smaller},
      {QKeySequence(QKeySequence::ZoomOut), ZoomKey::smaller},
      {QKeySequence(Qt::CTRL | Qt::Key_0), ZoomKey::ownSize},
      {QKeySequence(Qt::Key_F11), ZoomKey::fullScreen},
      {QKeySequence(QKeySequence::FullScreen), ZoomKey::fullScreen},
  }};
}

}  // namespace

void AddZoomKeys(QWidget& window, const std::function<void(ZoomKey)>& onKey) {
  QList<QKeySequence> taken;
  for (const auto& [keys, zoom] : ZoomKeys()) {
    // A standard key the desktop does not define, or one already taken, is left out.
    if (keys.isEmpty() || taken.contains(keys)) continue;
    taken.append(keys);
    auto* shortcut = new QShortcut(keys, &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, [onKey, zoom = zoom] { onKey(zoom); });
  }
}

}  // namespace brambix
