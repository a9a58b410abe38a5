// Writes the fuzzing targets' first inputs, made by the tests' own generators: pictures in every
// form the tests use and sounds of every layout, honest and cut short.
//   make_fuzz_seeds <folder>     (writes <folder>/bmp_reading and <folder>/wav_check)

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

#include "bmp_forms.h"
#include "wav_forms.h"

using namespace brambix::testing;

namespace {

// The pattern is drawn once in 24-bit RGB and only then converted, so each format starts from the
// same colours. The remainders keep the channels in QColor's 0 to 255 range: at x = 7, 280 becomes
// 24.
QByteArray Bmp(QImage::Format format, int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixelColor(x, y, QColor(x * 40 % 256, y * 60 % 256, (x ^ y) * 30 % 256));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.convertToFormat(format).save(&buffer, "BMP");
  return bytes;
}

// True only if the file opens and takes every byte; a file already there is overwritten. The
// folder must exist by then.
bool Put(const QString& folder, const QString& name, const QByteArray& bytes) {
  QFile file(folder + '/' + name);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const QString pictures = QString::fromLocal8Bit(argv[1]) + "/bmp_reading";
  const QString sounds = QString::fromLocal8Bit(argv[1]) + "/wav_check";
  if (!QDir().mkpath(pictures) || !QDir().mkpath(sounds)) return 1;
  // Gathered with &= rather than &&, so one failed write doesn't stop the later seeds, yet still
  // makes the exit status 1.
  bool ok = true;

  const QByteArray plain = Bmp(QImage::Format_RGB888, 7, 5);
  ok &= Put(pictures, "plain-24", plain);
  ok &= Put(pictures, "indexed-8", Bmp(QImage::Format_Indexed8, 6, 3));
  ok &= Put(pictures, "mono-1", Bmp(QImage::Format_Mono, 9, 4));
  ok &= Put(pictures, "alpha-32", Bmp(QImage::Format_ARGB32, 3, 3));
  ok &= Put(pictures, "top-down", TopDownBmp(plain));
  ok &= Put(pictures, "os2-12", Os2Bmp(plain));
  for (quint32 size : {52u, 56u, 64u, 108u, 124u}) ok &= Put(pictures, QStringLiteral("header-%1").arg(size), LongerHeaderBmp(plain, size));
  // A row of 7 pixels is 21 bytes padded to 24, so dropping 7 bytes loses 4 bytes of pixels as
  // well as the 3 of padding.
  ok &= Put(pictures, "cut-short", plain.chopped(7));
  ok &= Put(pictures, "os2-cut-short", Os2Bmp(plain).chopped(7));

  // Each sound after two bytes saying how much of the file was left unread.
  const QByteArray allRead("\0\0", 2);
  // The target reads 0x0180 as 384, and 384 * 4096 / 65535 gives 24 unread bytes; they count only
  // because the first byte is odd.
  const QByteArray partRead("\x01\x80", 2);
  const QByteArray level = Level16(300, 1200);
  ok &= Put(sounds, "mono-16", allRead + Wav({}, level));
  ok &= Put(sounds, "stereo-8", allRead + Wav({.channels = 2, .bits = 8}, QByteArray(200, '\xc0')));
  ok &= Put(sounds, "float-32", allRead + Wav({.encoding = 3, .bits = 32}, Float32(0.25f).repeated(100)));
  ok &= Put(sounds, "read-in-part", partRead + Wav({}, level).left(400));
  // Near the 32-bit limit: adding even the first chunk's offset 12 and its 8 header bytes would
  // wrap round to 4 in 32 bits.
  ok &= Put(sounds, "data-claims-more", allRead + Wav({.declared_data = 0xfffffff0u}, level));
  // An odd data size reaches the padding step: 8 + 301 = 309, so the next chunk is sought one byte
  // further on.
  ok &= Put(sounds, "odd-chunk", allRead + Wav({.bits = 8}, QByteArray(301, '\x80')));
  return ok ? 0 : 1;
}
