#include "picture_scale.h"

#include <QStyle>
#include <cmath>

namespace brambix {

namespace {

// A whole multiple this close below the scale keeps the pixel art sharp at the cost of a margin.
constexpr double kSharpMultipleShare = 0.8;

}  // namespace

QSize PictureSize(QSize own, double scale) {
  const auto scaled = [scale](int length) { return static_cast<int>(std::lround(length * scale)); };
  return {scaled(own.width()), scaled(own.height())};
}

void DrawScaledPicture(QPainter& painter, const QRect& place, const QPixmap& picture, double scale) {
  if (picture.isNull()) return;
  const double multiple = std::floor(scale);
  if (multiple >= 1 && multiple / scale >= kSharpMultipleShare) {
    const QSize own = picture.size() / picture.devicePixelRatio();
    const QRect sharp = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, own * static_cast<int>(multiple), place);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(sharp, picture);
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1);
  painter.drawPixmap(place, picture);
}

}  // namespace brambix
