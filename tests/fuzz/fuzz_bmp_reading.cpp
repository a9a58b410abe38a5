// Any bytes as a picture file: the header reader and the completeness check must never read out
// of bounds or overflow, and a picture they let through must decode to the size they read.

#include <cstdint>
#include <cstdlib>

#include "bmp_reading.h"

// Qt's reader says what it makes of broken files; millions of them would drown the fuzzer's own lines.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (const std::optional<brambix::BmpHeader> header = brambix::BmpHeader::Read(bytes)) {
    const std::optional<quint64> end = header->PixelDataEnd();
    if (end && header->PixelDataFits(size) != (*end <= size)) std::abort();
  }
  QImage image;
  if (!brambix::DecodeBmp(bytes, image, QStringLiteral("fuzz.bmp"))) {
    const std::optional<brambix::BmpHeader> header = brambix::BmpHeader::Read(bytes);
    const qint64 height = header->height < 0 ? -header->height : header->height;
    if (image.isNull() || image.width() != header->width || image.height() != height) std::abort();
  }
  return 0;
}
