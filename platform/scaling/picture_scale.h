#pragma once
// How a picture of pixel art is drawn when the game is drawn at a scale other than its own.

#include <QPainter>
#include <QPixmap>
#include <QRect>

namespace brambix {

// The size a picture takes at `scale`: its own size times the scale, rounded to whole pixels.
QSize PictureSize(QSize own, double scale);

// Draws `picture` in `place`, the picture's size at `scale`: at a whole multiple, each of its
// pixels a sharp square; near enough below one (within a fifth), at that multiple, centred, with a
// margin of a few blank pixels; elsewhere (below 1, or between 1 and 2) smoothed to the whole
// place, since a multiple would leave a wide margin there and uneven squares look ragged.
void DrawScaledPicture(QPainter& painter, const QRect& place, const QPixmap& picture, double scale);

}  // namespace brambix
