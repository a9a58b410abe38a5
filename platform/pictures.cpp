#include "pictures.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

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

// Qt draws a short file's missing rows as black; a truncated picture is a broken one here.
bool PixelDataIsComplete(const QByteArray& bytes) {
  constexpr int kHeaderBytes = 14 + 40;
  if (bytes.size() < kHeaderBytes) return false;
  const qint64 dataOffset = ReadLittleEndian(bytes, 10, 4);
  const qint64 width = ReadLittleEndian(bytes, 18, 4);
  const qint64 height = static_cast<qint32>(ReadLittleEndian(bytes, 22, 4));
  const qint64 bitsPerPixel = ReadLittleEndian(bytes, 28, 2);
  const qint64 compression = ReadLittleEndian(bytes, 30, 4);
  constexpr qint64 kUncompressed = 0, kBitFields = 3;
  if (compression != kUncompressed && compression != kBitFields) return true;  // run-length data: Qt checks it
  const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
  return dataOffset + rowBytes * std::abs(height) <= bytes.size();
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

QString BmpFileLoader::Problem(const QString& file, QImage* image) {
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
  if (!PixelDataIsComplete(bytes)) return QStringLiteral("The picture \"%1\" is cut short.").arg(file);
  QImage read = reader.read();
  if (read.isNull()) {
    return QStringLiteral("The picture \"%1\" cannot be read: %2.").arg(file, reader.errorString());
  }
  if (image != nullptr) *image = std::move(read);
  return {};
}

QPixmap BmpFileLoader::Load(const QString& file) {
  QImage image;
  const QString problem = Problem(file, &image);
  if (!problem.isEmpty()) {
    onError_(problem);
    return {};
  }
  return QPixmap::fromImage(image);
}

namespace {

// The built-in pictures are plain 24-bit bitmaps of the game's own making. Read here directly,
// they cost the first window no search through Qt's picture-format plugins; anything else is
// left to Qt's reader.
QImage DecodeBuiltin(const QByteArray& bytes) {
  constexpr int kHeaderBytes = 14 + 40;
  if (bytes.size() >= kHeaderBytes && bytes.startsWith("BM") && ReadLittleEndian(bytes, 28, 2) == 24 &&
      ReadLittleEndian(bytes, 30, 4) == 0 && PixelDataIsComplete(bytes)) {
    const int width = static_cast<int>(ReadLittleEndian(bytes, 18, 4));
    const int height = static_cast<qint32>(ReadLittleEndian(bytes, 22, 4));
    const qint64 offset = ReadLittleEndian(bytes, 10, 4);
    const qint64 stride = (width * 3 + 3) / 4 * 4;
    if (width > 0 && width <= kMaxSide && height != 0 && std::abs(height) <= kMaxSide) {
      QImage image(width, std::abs(height), QImage::Format_RGB888);
      for (int row = 0; row < image.height(); ++row) {
        const int stored = height > 0 ? image.height() - 1 - row : row;  // bottom-up unless negative
        const auto* from = reinterpret_cast<const uchar*>(bytes.constData() + offset + stored * stride);
        uchar* to = image.scanLine(row);
        for (int x = 0; x < width; ++x) {
          to[3 * x] = from[3 * x + 2];
          to[3 * x + 1] = from[3 * x + 1];
          to[3 * x + 2] = from[3 * x];
        }
      }
      return image;
    }
  }
  return QImage::fromData(bytes);
}

QPixmap ReadBuiltin(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QPixmap::fromImage(DecodeBuiltin(file.readAll()));
}

}  // namespace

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
