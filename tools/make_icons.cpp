// Makes the game's desktop icons from two of its pictures: the star on its box, and the closed
// box alone for sizes too small to hold the star on the box. Each icon shows its picture at a
// whole multiple of the picture's own pixels, the largest that fits, centred on a square
// see-through canvas: every pixel stays a hard-edged square of the picture's own colours. The
// pictures' white background becomes see-through.
//
//   brambix_make_icons <picture> <small-picture> <out-dir> <size>...
//
// writes <out-dir>/<size>.png for each size, and <out-dir>/scalable.svg: the picture drawn as
// one square for each of its pixels.

#include <QColor>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

QImage withClearBackground(const QImage& picture) {
  QImage clear = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < clear.height(); ++y)
    for (int x = 0; x < clear.width(); ++x)
      if (clear.pixel(x, y) == qRgb(255, 255, 255)) clear.setPixel(x, y, qRgba(0, 0, 0, 0));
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

// `square` at the largest whole multiple that fits in `size`, centred on a see-through canvas.
QImage iconOf(const QImage& square, int size) {
  const int factor = size / square.width();
  const QImage scaled = square.scaled(square.width() * factor, square.height() * factor, Qt::IgnoreAspectRatio,
                                      Qt::FastTransformation);
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
  return icon;
}

// One square of side 1 for each pixel that is not see-through, gathered into one path a colour.
QString scalableOf(const QImage& square) {
  QMap<QRgb, QString> squaresByColour;
  for (int y = 0; y < square.height(); ++y) {
    for (int x = 0; x < square.width(); ++x) {
      const QRgb pixel = square.pixel(x, y);
      if (qAlpha(pixel) != 0) squaresByColour[pixel] += QStringLiteral("M%1 %2h1v1h-1z").arg(x).arg(y);
    }
  }
  QString svg = QStringLiteral(
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\" "
                    "shape-rendering=\"crispEdges\">\n")
                    .arg(square.width());
  for (auto it = squaresByColour.cbegin(); it != squaresByColour.cend(); ++it)
    svg += QStringLiteral("<path fill=\"%1\" d=\"%2\"/>\n").arg(QColor(it.key()).name(), it.value());
  return svg + "</svg>\n";
}

int sizeFrom(const char* text) {
  std::size_t used = 0;
  const int size = std::stoi(text, &used);
  if (used != std::string(text).size() || size < 1) throw std::invalid_argument("bad size");
  return size;
}

QImage squarePicture(const char* path) {
  const QImage picture(QString::fromLocal8Bit(path));
  if (picture.isNull()) throw std::runtime_error(std::string("cannot read ") + path);
  return onSquareCanvas(withClearBackground(picture));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fputs("usage: brambix_make_icons <picture> <small-picture> <out-dir> <size>...\n", stderr);
    return 2;
  }
  try {
    const QImage large = squarePicture(argv[1]);
    const QImage small = squarePicture(argv[2]);
    const QString outDir = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
      int size = 0;
      try {
        size = sizeFrom(argv[i]);
      } catch (const std::exception&) {
        throw std::runtime_error(std::string(argv[i]) + " is not a size in pixels");
      }
      const QImage& picture = size >= large.width() ? large : small;
      if (size < picture.width()) throw std::runtime_error(std::string("no picture fits in ") + argv[i] + " pixels");
      const QString path = QStringLiteral("%1/%2.png").arg(outDir).arg(size);
      if (!iconOf(picture, size).save(path, "PNG")) throw std::runtime_error("cannot write " + path.toStdString());
    }
    QFile svg(outDir + "/scalable.svg");
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(scalableOf(large).toUtf8()) < 0)
      throw std::runtime_error("cannot write " + svg.fileName().toStdString());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brambix_make_icons: %s\n", error.what());
    return 1;
  }
  return 0;
}
