#include "pictures.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMessageBox>
#include <QResource>
#include <cstdio>
#include <cstdlib>
#include <optional>

// The built-in pictures live in a static library: their resource has to be registered by hand.
static void RegisterBuiltinPictures() { Q_INIT_RESOURCE(builtin); }

namespace brambix {
namespace {

// No picture of the game comes near these; a file or header claiming more is a broken file.
constexpr int kMaxSide = 4096;
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

qint64 ReadLittleEndian(const QByteArray& bytes, int offset, int size) {
  qint64 value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

// The fields of a .bmp header this file looks at.
struct BmpHeader {
  qint64 dataOffset;
  qint64 width;
  qint64 height;  // negative: the rows are stored top-down
  qint64 bitsPerPixel;
  qint64 compression;

  static constexpr qint64 kUncompressed = 0;
  static constexpr qint64 kBitFields = 3;

  static std::optional<BmpHeader> Read(const QByteArray& bytes) {
    constexpr int kHeaderBytes = 14 + 40;
    if (bytes.size() < kHeaderBytes || !bytes.startsWith("BM")) return std::nullopt;
    return BmpHeader{ReadLittleEndian(bytes, 10, 4), ReadLittleEndian(bytes, 18, 4),
                     static_cast<qint32>(ReadLittleEndian(bytes, 22, 4)), ReadLittleEndian(bytes, 28, 2),
                     ReadLittleEndian(bytes, 30, 4)};
  }

  qint64 RowBytes() const { return (width * bitsPerPixel + 31) / 32 * 4; }

  // Qt draws a short file's missing rows as black; a truncated picture is a broken one here.
  // Run-length data Qt checks itself.
  bool PixelDataFits(qint64 fileBytes) const {
    if (compression != kUncompressed && compression != kBitFields) return true;
    return dataOffset + RowBytes() * std::abs(height) <= fileBytes;
  }
};

// The built-in pictures are plain 24-bit bitmaps of the game's own making, stored uncompressed.
// Read here straight from the program's own memory into the screen's pixel format, they cost the
// first window no decompression, no search through Qt's picture-format plugins and no conversion;
// anything else is left to Qt's reader.
QImage DecodeBuiltin(const QByteArray& bytes) {
  const std::optional<BmpHeader> header = BmpHeader::Read(bytes);
  if (!header || header->bitsPerPixel != 24 || header->compression != BmpHeader::kUncompressed ||
      !header->PixelDataFits(bytes.size()) || header->width <= 0 || header->width > kMaxSide ||
      header->height == 0 || std::abs(header->height) > kMaxSide) {
    return QImage::fromData(bytes);
  }
  const int width = static_cast<int>(header->width);
  const int height = static_cast<int>(std::abs(header->height));
  QImage image(width, height, QImage::Format_RGB32);
  for (int row = 0; row < height; ++row) {
    const int stored = header->height > 0 ? height - 1 - row : row;
    const auto* from =
        reinterpret_cast<const uchar*>(bytes.constData() + header->dataOffset + stored * header->RowBytes());
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(row));
    for (int x = 0; x < width; ++x, from += 3) to[x] = qRgb(from[2], from[1], from[0]);  // stored blue, green, red
  }
  return image;
}

QPixmap ReadBuiltin(const QString& path) {
  const QResource resource(path);
  if (!resource.isValid()) return {};
  // Uncompressed, the picture is read where it lies rather than copied.
  return QPixmap::fromImage(DecodeBuiltin(resource.uncompressedData()));
}

// Why `file` cannot be shown, or an empty string when it can and `image` holds it.
QString ReadPicture(const QString& file, QImage& image) {
  QFile source(file);
  if (!source.exists()) return QStringLiteral("The picture \"%1\" is missing.").arg(file);
  if (!source.open(QIODevice::ReadOnly) || source.size() > kMaxFileBytes) {
    return QStringLiteral("The picture \"%1\" cannot be opened.").arg(file);
  }
  QByteArray bytes = source.readAll();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  reader.setDecideFormatFromContent(false);
  if (!reader.canRead()) return QStringLiteral("The picture \"%1\" is not a readable .bmp file.").arg(file);
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide) {
    return QStringLiteral("The picture \"%1\" claims an impossible size.").arg(file);
  }
  const std::optional<BmpHeader> header = BmpHeader::Read(bytes);
  if (!header || !header->PixelDataFits(bytes.size())) {
    return QStringLiteral("The picture \"%1\" is cut short.").arg(file);
  }
  QImage read = reader.read();
  if (read.isNull()) {
    return QStringLiteral("The picture \"%1\" cannot be read: %2.").arg(file, reader.errorString());
  }
  image = std::move(read);
  return {};
}

}  // namespace

void StopWithError(const QString& message) {
  std::fprintf(stderr, "brambix: %s\n", message.toLocal8Bit().constData());
  std::fflush(stderr);
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    QMessageBox::critical(nullptr, QStringLiteral("The Brambix Game!"), message);
  }
  // Straight out: the windows and the event loop below this handler are not to run again.
  std::_Exit(1);
}

QPixmap BmpFileLoader::Load(const QString& file) {
  QImage image;
  const QString problem = ReadPicture(file, image);
  if (!problem.isEmpty()) {
    onError_(problem);
    return {};
  }
  return QPixmap::fromImage(image);
}

QPixmap LoadBuiltin(BuiltinPicture picture) {
  static const bool registered = (RegisterBuiltinPictures(), true);
  (void)registered;
  switch (picture) {
    case BuiltinPicture::none: return {};
    case BuiltinPicture::closedBox: return ReadBuiltin(QStringLiteral(":/pictures/closed-box.bmp"));
    case BuiltinPicture::logo: return ReadBuiltin(QStringLiteral(":/pictures/logo.bmp"));
    case BuiltinPicture::starOnBox: return ReadBuiltin(QStringLiteral(":/pictures/star-on-box.bmp"));
    case BuiltinPicture::bigBox: return ReadBuiltin(QStringLiteral(":/pictures/big-box.bmp"));
    case BuiltinPicture::itemStrip: return ReadBuiltin(QStringLiteral(":/pictures/item-strip.bmp"));
  }
  return {};
}

}  // namespace brambix
