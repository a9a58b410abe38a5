#include "bmp_reading.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace brambix {
namespace {

constexpr qsizetype kFileHeaderBytes = 14;
// The information header's first four fields in the 12-byte OS/2 form: 16-bit sides.
constexpr quint32 kCoreHeader = 12;
// The Windows form, whose three colour masks follow it when the pixels are bit fields.
constexpr quint32 kInfoHeader = 40;
constexpr quint32 kMaskBytes = 12;

template <typename T>
T At(QByteArrayView bytes, qsizetype offset) {
  return qFromLittleEndian<T>(bytes.data() + offset);
}

bool KnownHeaderSize(quint32 size) {
  switch (size) {
    case 12:   // OS/2 1.x
    case 40:   // Windows 3
    case 52:   // with the red, green and blue masks
    case 56:   // with the alpha mask too
    case 108:  // version 4
    case 124:  // version 5
      return true;
    default:
      return size >= 16 && size <= 64;  // OS/2 2.x: 16 bytes, or more of its 64, as the writer chose
  }
}

// a * b + c, or nothing when it would not fit in 64 bits.
std::optional<quint64> MultiplyAdd(quint64 a, quint64 b, quint64 c) {
  quint64 product = 0;
  quint64 sum = 0;
  if (__builtin_mul_overflow(a, b, &product) || __builtin_add_overflow(product, c, &sum)) return std::nullopt;
  return sum;
}

QString Say(const char* sentence, const QString& file) {
  return QCoreApplication::translate("Pictures", sentence).arg(file);
}

QString LargerThanTheWindow(const QString& file, qint64 width, qint64 height) {
  //: %2 x %3 the picture's sides, %4 x %5 the window's, in pixels
  return Say(QT_TRANSLATE_NOOP("Pictures", "The picture \"%1\" is %2 x %3 pixels, larger than the game's window (%4 x %5)."), file)
      .arg(width)
      .arg(height)
      .arg(kWidestPicture)
      .arg(kTallestPicture);
}

}  // namespace

std::optional<QString> RefuseFromHead(QByteArrayView head, quint64 fileBytes, const QString& file) {
  if (const std::optional<BmpHeader> header = BmpHeader::Read(head)) {
    const qint64 height = header->height < 0 ? -header->height : header->height;
    if (header->width > kWidestPicture || height > kTallestPicture) return LargerThanTheWindow(file, header->width, height);
  }
  if (fileBytes > static_cast<quint64>(kMaxPictureFileBytes)) {
    return Say(QT_TRANSLATE_NOOP("Pictures", "The picture \"%1\" is too large to be a picture of the game."), file);
  }
  return std::nullopt;
}

std::optional<BmpHeader> BmpHeader::Read(QByteArrayView bytes) {
  if (bytes.size() < kFileHeaderBytes + 4 || !bytes.startsWith("BM")) return std::nullopt;
  const auto size = At<quint32>(bytes, kFileHeaderBytes);
  if (!KnownHeaderSize(size) || bytes.size() < kFileHeaderBytes + static_cast<qsizetype>(size)) return std::nullopt;
  BmpHeader header{size, At<quint32>(bytes, 10), 0, 0, 0, kUncompressed, 0};
  if (size == kCoreHeader) {
    // Read as Qt reads them: signed, so that a side past 32767 reads as Qt will draw it.
    header.width = At<qint16>(bytes, 18);
    header.height = At<qint16>(bytes, 20);
    header.bitsPerPixel = At<quint16>(bytes, 24);
    return header;
  }
  header.width = At<qint32>(bytes, 18);
  header.height = At<qint32>(bytes, 22);
  header.bitsPerPixel = At<quint16>(bytes, 28);
  if (size >= 20) header.compression = At<quint32>(bytes, 30);
  if (size >= 36) header.coloursUsed = At<quint32>(bytes, 46);
  return header;
}

std::optional<quint64> BmpHeader::PixelDataEnd() const {
  if (compression != kUncompressed && compression != kBitFields) return std::nullopt;
  if (width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min()) return std::nullopt;
  // The colour table, and the masks where the 40-byte header leaves them out, come before the
  // pixels; a data offset pointing inside them is a broken one, and the pixels follow them.
  quint64 colours = 0;
  if (bitsPerPixel <= 8) colours = coloursUsed != 0 ? coloursUsed : quint64{1} << bitsPerPixel;
  const quint64 masks = headerSize == kInfoHeader && compression == kBitFields ? kMaskBytes : 0;
  const std::optional<quint64> tableEnd =
      MultiplyAdd(colours, headerSize == kCoreHeader ? 3 : 4, kFileHeaderBytes + headerSize + masks);
  if (!tableEnd) return std::nullopt;
  const quint64 start = std::max(*tableEnd, dataOffset);
  // Each row is padded to a whole number of 32-bit words.
  const std::optional<quint64> rowBits = MultiplyAdd(static_cast<quint64>(width), bitsPerPixel, 31);
  if (!rowBits) return std::nullopt;
  const quint64 rowBytes = *rowBits / 32 * 4;
  return MultiplyAdd(rowBytes, static_cast<quint64>(height < 0 ? -height : height), start);
}

bool BmpHeader::PixelDataFits(quint64 fileBytes) const {
  if (compression != kUncompressed && compression != kBitFields) return true;
  const std::optional<quint64> end = PixelDataEnd();
  return end && *end <= fileBytes;
}

std::optional<QString> DecodeBmp(const QByteArray& bytes, QImage& image, const QString& file) {
  const std::optional<BmpHeader> header = BmpHeader::Read(bytes);
  QByteArray data = bytes;  // shares the bytes; the buffer only reads them
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  reader.setDecideFormatFromContent(false);
  reader.setAllocationLimit(kPictureAllocationMegabytes);
  if (!header || !reader.canRead()) return Say(QT_TRANSLATE_NOOP("Pictures", "The picture \"%1\" is not a readable .bmp file."), file);
  // The sides as the header gives them: a top-down picture's height is negative there.
  if (header->width <= 0 || header->height == 0 || header->height == std::numeric_limits<qint32>::min()) {
    return Say(QT_TRANSLATE_NOOP("Pictures", "The picture \"%1\" claims an impossible size."), file);
  }
  // The sides as Qt will draw them, known before any pixel is decoded (a top-down picture's
  // height comes negative, as its header gives it).
  // Both must be within the window: for some header sizes Qt reads the sides otherwise.
  const QSize size = reader.size();
  const qint64 width = std::max<qint64>(size.width(), header->width);
  const qint64 height = std::max<qint64>(std::abs(size.height()), header->height < 0 ? -header->height : header->height);
  if (size.width() <= 0 || width > kWidestPicture || height > kTallestPicture) return LargerThanTheWindow(file, width, height);
  if (!header->PixelDataFits(static_cast<quint64>(bytes.size()))) return Say(QT_TRANSLATE_NOOP("Pictures", "The picture \"%1\" is cut short."), file);
  QImage read = reader.read();
  //: %2 is Qt's own reason, in English
  if (read.isNull()) return Say(QT_TRANSLATE_NOOP("Pictures", "The picture \"%1\" cannot be read: %2."), file).arg(reader.errorString());
  image = std::move(read);
  return std::nullopt;
}

}  // namespace brambix
