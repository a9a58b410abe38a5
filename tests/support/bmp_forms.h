#pragma once
// The same picture in the other forms a .bmp file can take, made from a plain one: a 24-bit,
// bottom-up file with the 40-byte header, as Qt writes it and as the game's own pictures are.

#include <QByteArray>
#include <QtEndian>
#include <QtGlobal>

namespace brambix::testing {

constexpr qsizetype kFileHeaderBytes = 14;
constexpr qsizetype kInfoHeaderBytes = 40;

inline qint32 BmpWidth(const QByteArray& bmp) { return qFromLittleEndian<qint32>(bmp.constData() + 18); }
inline qint32 BmpHeight(const QByteArray& bmp) { return qFromLittleEndian<qint32>(bmp.constData() + 22); }
inline qsizetype BmpRowBytes(const QByteArray& bmp) { return (qsizetype{BmpWidth(bmp)} * 24 + 31) / 32 * 4; }
inline qsizetype BmpPixelsAt(const QByteArray& bmp) { return qFromLittleEndian<quint32>(bmp.constData() + 10); }

// The file header for `headers` bytes of headers before `pixels` bytes of pixels.
inline QByteArray FileHeader(qsizetype headers, qsizetype pixels) {
  QByteArray header("BM", 2);
  header.resize(kFileHeaderBytes);
  qToLittleEndian<quint32>(static_cast<quint32>(headers + pixels), header.data() + 2);
  qToLittleEndian<quint32>(0, header.data() + 6);
  qToLittleEndian<quint32>(static_cast<quint32>(headers), header.data() + 10);
  return header;
}

// The rows stored top to bottom, as a negative height says.
inline QByteArray TopDownBmp(const QByteArray& bmp) {
  QByteArray out = bmp.left(BmpPixelsAt(bmp));
  qToLittleEndian<qint32>(-BmpHeight(bmp), out.data() + 22);
  for (qint32 row = BmpHeight(bmp) - 1; row >= 0; --row) out += bmp.mid(BmpPixelsAt(bmp) + row * BmpRowBytes(bmp), BmpRowBytes(bmp));
  return out;
}

// The 12-byte header of OS/2 1.x: 16-bit sides, no compression field.
inline QByteArray Os2Bmp(const QByteArray& bmp) {
  const QByteArray pixels = bmp.mid(BmpPixelsAt(bmp), BmpRowBytes(bmp) * BmpHeight(bmp));
  QByteArray info(12, '\0');
  qToLittleEndian<quint32>(12, info.data());
  qToLittleEndian<quint16>(static_cast<quint16>(BmpWidth(bmp)), info.data() + 4);
  qToLittleEndian<quint16>(static_cast<quint16>(BmpHeight(bmp)), info.data() + 6);
  qToLittleEndian<quint16>(1, info.data() + 8);   // planes
  qToLittleEndian<quint16>(24, info.data() + 10);  // bits per pixel
  return FileHeader(kFileHeaderBytes + info.size(), pixels.size()) + info + pixels;
}

// The 40-byte header grown to `size` bytes (64 for OS/2 2.x, 108 and 124 for the later Windows
// forms), the fields past the first 40 left zero.
inline QByteArray LongerHeaderBmp(const QByteArray& bmp, quint32 size) {
  const QByteArray pixels = bmp.mid(BmpPixelsAt(bmp));
  QByteArray info = bmp.mid(kFileHeaderBytes, kInfoHeaderBytes);
  info.append(QByteArray(static_cast<qsizetype>(size) - kInfoHeaderBytes, '\0'));
  qToLittleEndian<quint32>(size, info.data());
  return FileHeader(kFileHeaderBytes + info.size(), pixels.size()) + info + pixels;
}

}  // namespace brambix::testing
