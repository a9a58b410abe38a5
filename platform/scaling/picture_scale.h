#pragma once
// How a picture of pixel art is drawn when the game is drawn at a scale other than its own.

#include <QPainter>
#include <QPixmap>
#include <QRect>

namespace brambix {

// The size a picture takes at `scale`: its own size times the scale, rounded to whole pixels.
QSize PictureSize(QSize own, double scale);

// Draws `picture` in `place`, the picture's size at `scale`: larger than its own, each of its
// pixels a sharp square. Near above a whole multiple (within a fifth), at that multiple, centred,
// with a margin of a few blank pixels, so that every square is the same; elsewhere above 1 its
// pixels stretched to the place, squares a pixel apart in size, which looked crisper than smoothing
// them and fuller than a wide margin. Smaller than its own, smoothed, so that no pixel is dropped.
void DrawScaledPicture(QPainter& painter, const QRect& place, const QPixmap& picture, double scale);

}  // namespace brambix
