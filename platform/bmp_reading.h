#pragma once
// Reading .bmp files from bytes that may be anything: what the headers say about the pixels, read
// without trusting a byte of them (every header size the format has, from the 12-byte OS/2 one to
// the 124-byte fifth version), and the picture itself, through Qt's reader.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace brambix {

struct BmpHeader {
  quint32 headerSize;  // of the information header after the 14-byte file header
  quint64 dataOffset;  // where the file header says the pixels begin
  qint64 width;
  qint64 height;  // negative: the rows are stored top-down
  quint32 bitsPerPixel;
  quint32 compression;
  quint32 coloursUsed;  // 0: as many as the bits per pixel allow

  static constexpr quint32 kUncompressed = 0;
  static constexpr quint32 kBitFields = 3;

  // Nothing unless the bytes start with "BM" and hold a whole information header of a known size.
  static std::optional<BmpHeader> Read(QByteArrayView bytes);

  // Where the last row of pixels ends, for pictures stored a row after another; nothing for
  // run-length data (its length is only known by decoding it), or where the figures overflow.
  std::optional<quint64> PixelDataEnd() const;

  // Qt draws a short file's missing rows as black; a truncated picture is a broken one here.
  // Run-length data Qt checks itself.
  bool PixelDataFits(quint64 fileBytes) const;
};

// No picture may be larger than the game's window at scale 1: a larger one would cover the board,
// the scores and the buttons. Its sides are read from the header before a pixel is decoded.
inline constexpr int kWidestPicture = 459;
inline constexpr int kTallestPicture = 406;
// What Qt's reader may allocate for one picture, in megabytes: every picture within the sides
// above fits (459 x 406 at 32 bits is 0.75 MB), whatever its header says beside them.
inline constexpr int kPictureAllocationMegabytes = 1;
// The largest file a picture within those sides can be: the headers, the masks and a full colour
// table, and the pixels at 32 bits, the most Qt's reader takes (run-length data takes at most
// two bytes a pixel). A larger file is no picture of the game and is not read.
inline constexpr qint64 kMaxPictureFileBytes =
    14 + 124 + 12 + 256 * 4 + qint64{4} * kWidestPicture * kTallestPicture;
// The file header and the longest information header: all that is read of a file before its
// sides are known.
inline constexpr qsizetype kBmpHeadBytes = 14 + 124;

// What the start of a file and its size already say against it, before the rest is read: the
// picture larger than the window, or the file larger than any picture within it. A sentence in
// the player's language naming it as `file`, or nothing.
std::optional<QString> RefuseFromHead(QByteArrayView head, quint64 fileBytes, const QString& file);

// Decodes a whole .bmp file. Returns why it cannot be shown, a sentence in the player's language
// naming it as `file`, or nothing when it can and `image` holds it.
std::optional<QString> DecodeBmp(const QByteArray& bytes, QImage& image, const QString& file);

}  // namespace brambix
