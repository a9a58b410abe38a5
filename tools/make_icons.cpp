// Makes the game's desktop icons from one of its pictures: the picture stands in the middle of a
// square see-through canvas, its plain background made see-through too, and is scaled to each
// size by nearest neighbour, so every pixel stays a hard-edged block of the picture's own colours.
//
//   brambix_make_icons <picture> <out-dir> <size>...
//
// writes <out-dir>/<size>.png for each size.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The picture is drawn on one plain colour, the one in its top-left corner.
QImage withClearBackground(const QImage& picture) {
  QImage clear = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb background = clear.pixel(0, 0);
  for (int y = 0; y < clear.height(); ++y)
    for (int x = 0; x < clear.width(); ++x)
      if (clear.pixel(x, y) == background) clear.setPixel(x, y, qRgba(0, 0, 0, 0));
  return clear;
}

// Icons are square: the picture keeps its shape, centred on a canvas as big as its longer side.
QImage onSquareCanvas(const QImage& picture) {
  const int side = std::max(picture.width(), picture.height());
  QImage canvas(side, side, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  painter.drawImage((side - picture.width()) / 2, (side - picture.height()) / 2, picture);
  return canvas;
}

int sizeFrom(const char* text) {
  std::size_t used = 0;
  const int size = std::stoi(text, &used);
  if (used != std::string(text).size() || size < 1) throw std::invalid_argument("bad size");
  return size;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: brambix_make_icons <picture> <out-dir> <size>...\n", stderr);
    return 2;
  }
  const QString picturePath = QString::fromLocal8Bit(argv[1]);
  const QString outDir = QString::fromLocal8Bit(argv[2]);
  const QImage picture(picturePath);
  if (picture.isNull()) {
    std::fprintf(stderr, "brambix_make_icons: cannot read %s\n", argv[1]);
    return 1;
  }
  const QImage square = onSquareCanvas(withClearBackground(picture));
  for (int i = 3; i < argc; ++i) {
    int size = 0;
    try {
      size = sizeFrom(argv[i]);
    } catch (const std::exception&) {
      std::fprintf(stderr, "brambix_make_icons: %s is not a size in pixels\n", argv[i]);
      return 2;
    }
    const QString path = QStringLiteral("%1/%2.png").arg(outDir).arg(size);
    const QImage icon = square.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!icon.save(path, "PNG")) {
      std::fprintf(stderr, "brambix_make_icons: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
