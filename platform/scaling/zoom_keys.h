#pragma once
// The keys that change the size the game is drawn at, in the game's window wherever its focus is:
// Ctrl+Plus (also Ctrl+=, the same key unshifted), Ctrl+Minus, Ctrl+0 and F11.

#include <QWidget>
#include <functional>

namespace brambix {

enum class ZoomKey { larger, smaller, ownSize, fullScreen };

void AddZoomKeys(QWidget& window, const std::function<void(ZoomKey)>& onKey);

}  // namespace brambix
