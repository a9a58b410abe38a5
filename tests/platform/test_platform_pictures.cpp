// Pictures: .bmp files by name from the working directory, broken ones stopping the program with
// a message that names the file, and the pictures built into the program.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

#include <sys/stat.h>

#include "bmp_forms.h"
#include "bmp_reading.h"
#include "child_limits.h"
#include "pictures.h"

using namespace brambix;
using namespace brambix::testing;

namespace {

// Paints an image of one colour and has Qt's own writer encode it in memory. `format` is the
// writer's name for the type, "BMP" or "PNG" here.
QByteArray Encoded(int width, int height, QColor colour, const char* format) {
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

QByteArray ValidBmp(int width = 16, int height = 16) { return Encoded(width, height, QColor(230, 140, 20), "BMP"); }

// The headers of an uncompressed 24-bit picture of these sides, and none of its pixels.
QByteArray HeaderOnly(int width, int height) {
  QByteArray bytes = ValidBmp().left(54);
  qToLittleEndian<qint32>(width, bytes.data() + 18);
  qToLittleEndian<qint32>(height, bytes.data() + 22);
  return bytes;
}

QByteArray PngBytes() { return Encoded(8, 8, Qt::blue, "PNG"); }

// A well-formed header that claims 100000 x 100000 pixels over a few bytes of data.
QByteArray HugeHeaderBmp() {
  QByteArray bytes = ValidBmp();
  // Width and height stand at bytes 18 and 22, after the 14-byte file header and the 4-byte size
  // of the second header. At 3 bytes a pixel the new figures call for 300000 x 100000 bytes, about
  // 30 GB, while the file keeps its 822.
  qToLittleEndian<qint32>(100000, bytes.data() + 18);
  qToLittleEndian<qint32>(100000, bytes.data() + 22);
  return bytes;
}

// A valid run-length coded picture of any size in a small file: one colour, row after row.
QByteArray RunLengthBmp(int width, int height) {
  QByteArray pixels;
  for (int y = 0; y < height; ++y) {
    // A run is a count byte and a colour index, and a count cannot exceed 255. A row of 459 pixels
    // becomes runs of 255 and 204; one of 4096 takes 17 runs, the last of 16 pixels.
    for (int left = width; left > 0; left -= 255) pixels += QByteArray{static_cast<char>(std::min(left, 255)), '\1'};
    pixels += QByteArray(2, '\0');  // end of the row
  }
  // The length is passed because the literal begins with a zero byte, which would otherwise end
  // the string at once.
  pixels += QByteArray("\0\1", 2);  // end of the picture
  const auto le32 = [](quint32 value) {
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
  };
  // File header, 40-byte picture header and 256 colours of 4 bytes: the pixel data starts at byte
  // 1078.
  const quint32 offset = 14 + 40 + 256 * 4;
  QByteArray palette(256 * 4, '\0');
  palette[4] = '\x20';  // colour 1: dark red
  // The four literal bytes after the height mean one plane and 8 bits per pixel, and the le32(1)
  // behind them selects 8-bit run-length coding. The file size and the data size are computed from
  // `pixels`, so the header agrees with the data at every width and height used.
  return "BM" + le32(offset + pixels.size()) + le32(0) + le32(offset) +  //
         le32(40) + le32(width) + le32(height) + QByteArray("\1\0\x08\0", 4) + le32(1) + le32(pixels.size()) +
         le32(2835) + le32(2835) + le32(256) + le32(0) + palette + pixels;
}

// A shift-and-xor generator with a fixed start value, so the 3000 bytes are the same on every run
// and a failure can be repeated.
QByteArray Garbage() {
  QByteArray bytes(3000, '\0');
  quint32 state = 2463534242u;
  for (char& byte : bytes) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    byte = static_cast<char>(state);
  }
  return bytes;
}

// A picture whose every pixel differs from its neighbours, so rows in the wrong order show.
QByteArray PatternBmp(int width, int height) {
  // One step right adds 13 to red and 7 to blue, one step down adds 29 to green and 7 to blue:
  // (0,0) is black, (1,0) is (13,0,7) and (0,1) is (0,29,7).
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixelColor(x, y, QColor(x * 13 % 256, y * 29 % 256, (x + y) * 7 % 256));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

// What is put under the picture's name for the child process. The row's bytes are the content of a
// `file` and the target of a `link`; `pipe` and `folder` do not use them.
enum class Entry { file, pipe, link, folder };

// WriteOnly empties an existing file, so a second call with the same name replaces the first
// content. The bytes are flushed when `file` is destroyed, before the caller loads them. A failed
// QVERIFY marks the test as failed but returns only from this helper, not from its caller.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

Q_DECLARE_METATYPE(Entry)

class PicturesTest : public QObject {
  Q_OBJECT
 private slots:
  // QtTest calls this before every test function and every data row. The pictures are loaded by
  // bare name, so they are found only while the working directory is `dir_`.
  void init() {
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
  }

  // The largest a picture may be, and the same coded by runs, are shown whole.
  void picturesAsLargeAsTheWindowAreShown() {
    // 459 x 406 is the last size accepted; the rows for broken pictures go one pixel past it, with
    // 460 x 1 and 1 x 407.
    for (const QByteArray& bytes : {ValidBmp(459, 406), RunLengthBmp(459, 406)}) {
      Write("null.bmp", bytes);
      QStringList errors;
      BmpFileLoader loader([&](const QString& message) { errors << message; });
      QCOMPARE(loader.Load("null.bmp").size(), QSize(459, 406));
      QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }
  }

  void loadsByBareNameFromTheWorkingDirectory() {
    Write("block.bmp", ValidBmp());
    QStringList errors;
    BmpFileLoader loader([&](const QString& message) { errors << message; });
    const QPixmap picture = loader.Load("block.bmp");
    QVERIFY(errors.isEmpty());
    QCOMPARE(picture.size(), QSize(16, 16));
    QCOMPARE(picture.toImage().pixelColor(3, 3), QColor(230, 140, 20));
  }

  // Every form of the format that Qt's reader draws as it is stored.
  void everyFormQtReadsIsShown_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray plain = PatternBmp(13, 7);
    QTest::newRow("plain") << plain;
    QTest::newRow("stored top-down") << TopDownBmp(plain);
    QTest::newRow("OS/2 1.x header") << Os2Bmp(plain);
    QTest::newRow("OS/2 2.x header") << LongerHeaderBmp(plain, 64);
    QTest::newRow("version 4 header") << LongerHeaderBmp(plain, 108);
    QTest::newRow("version 5 header") << LongerHeaderBmp(plain, 124);
  }
  void everyFormQtReadsIsShown() {
    QFETCH(QByteArray, bytes);
    Write("Eye.bmp", bytes);
    QStringList errors;
    BmpFileLoader loader([&](const QString& message) { errors << message; });
    // Both sides are converted to one format, so the comparison is about pixels and not about how
    // each image happens to be stored.
    const QImage shown = loader.Load("Eye.bmp").toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    QCOMPARE(shown, QImage::fromData(PatternBmp(13, 7), "BMP").convertToFormat(QImage::Format_RGB32));
  }

  // Where the pixels end, by each header size the format has: a file shorter is cut short.
  void pixelDataEndsWhereTheHeaderSays_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("height");
    const QByteArray plain = PatternBmp(13, 7);  // rows of 40 bytes: 13 pixels of 3, padded
    QTest::newRow("12 bytes, OS/2 1.x") << Os2Bmp(plain) << qint64{7};
    QTest::newRow("40 bytes") << plain << qint64{7};
    // A negative height marks rows stored from the top down. The sign is kept in `height`, but the
    // data still takes 7 rows.
    QTest::newRow("40 bytes, top-down") << TopDownBmp(plain) << qint64{-7};
    for (quint32 size : {52u, 56u, 64u, 108u, 124u}) {
      QTest::addRow("%u bytes", size) << LongerHeaderBmp(plain, size) << qint64{7};
    }
  }
  void pixelDataEndsWhereTheHeaderSays() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, height);
    const std::optional<BmpHeader> header = BmpHeader::Read(bytes);
    QVERIFY(header);
    QCOMPARE(header->width, 13);
    QCOMPARE(header->height, height);
    QCOMPARE(header->bitsPerPixel, 24u);
    // The plain file has 54 bytes of headers and 7 rows of 40, so its data ends at 334. A size of
    // 334 has to fit and 333 must not, which pins the limit to the byte.
    QCOMPARE(header->PixelDataEnd(), std::optional<quint64>(bytes.size()));
    QVERIFY(header->PixelDataFits(bytes.size()));
    QVERIFY(!header->PixelDataFits(bytes.size() - 1));
  }

  // Figures no file of the game comes near are refused, never overflowing on the way.
  void absurdHeaderFiguresOverflowNothing_data() {
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<quint64>("offset");
    QTest::newRow("widest and tallest") << qint64{0x7fffffff} << qint64{0x7fffffff} << 32u << quint64{54};
    // The product of these figures is beyond 64 bits, so a plain multiplication would wrap and
    // could yield a size that seems to fit.
    QTest::newRow("most bits per pixel") << qint64{0x7fffffff} << qint64{-0x7fffffff} << 0xffffu << quint64{54};
    // 16 x 16 pixels at 24 bits are 768 bytes. Added to the largest 64-bit offset they would wrap
    // round to 767, a position inside almost any file.
    QTest::newRow("data past the end of numbers") << qint64{16} << qint64{16} << 24u << ~quint64{0};
  }
  void absurdHeaderFiguresOverflowNothing() {
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QFETCH(quint32, bits);
    QFETCH(quint64, offset);
    const BmpHeader header{40, offset, width, height, bits, BmpHeader::kUncompressed, 0};
    // The file size offered is the largest there is, so a refusal can come only from the header's
    // figures.
    QVERIFY(!header.PixelDataFits(std::numeric_limits<qint64>::max()));
  }

  // A picture is read once and kept: ten open boxes share its one decoded copy, and the file
  // changed or gone afterwards changes nothing on screen.
  void aPictureReadIsKept() {
    Write("nblock.bmp", ValidBmp());
    QStringList errors;
    BmpFileLoader loader([&](const QString& message) { errors << message; });
    loader.ReadAll({"nblock.bmp"});
    const QPixmap first = loader.Load("nblock.bmp");
    QCOMPARE(loader.Load("nblock.bmp").cacheKey(), first.cacheKey());
    Write("nblock.bmp", Encoded(16, 16, Qt::darkGreen, "BMP"));
    QCOMPARE(loader.Load("nblock.bmp").cacheKey(), first.cacheKey());
    QVERIFY(QFile::remove("nblock.bmp"));
    const QPixmap afterRemoval = loader.Load("nblock.bmp");
    QCOMPARE(afterRemoval.cacheKey(), first.cacheKey());
    QCOMPARE(afterRemoval.toImage().pixelColor(3, 3), QColor(230, 140, 20));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
  }

  // Reading them all at start-up names every missing one at once, then the first broken one.
  void readingAllReportsWhatCannotBeShown() {
    Write("block.bmp", ValidBmp());
    Write("Star.bmp", Garbage());
    QStringList errors;
    BmpFileLoader loader([&](const QString& message) { errors << message; });
    loader.ReadAll({"block.bmp", "Star.bmp"});
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().contains("\"Star.bmp\" is not a readable .bmp file"), qPrintable(errors.front()));
    errors.clear();
    loader.ReadAll({"block.bmp", "skull.bmp", "Smile.bmp"});
    QCOMPARE(errors.size(), 1);  // said once, all of them together
    QVERIFY2(errors.front().contains("skull.bmp, Smile.bmp are missing"), qPrintable(errors.front()));
  }

  // Before the first window: every picture that is not a plain readable file, named at once.
  void unreadablePicturesAreNamedTogether() {
    Write("block.bmp", ValidBmp());
    // This one is absent from the expected list although it is no picture: the check asks what
    // kind of file it is and does not decode it.
    Write("Star.bmp", QByteArray("not looked into before it is shown"));
    QVERIFY(QFile::link("/dev/zero", "POW.bmp"));
    // Another test writes a file of this name into the shared folder, and mkdir would fail on it.
    // The result is ignored because the file need not be there.
    QFile::remove("Eye.bmp");
    QVERIFY(QDir().mkdir("Eye.bmp"));
    // The result keeps the order of the names passed in. The three reported are a link to a
    // device, a missing file and a folder.
    QCOMPARE(UnreadablePictures(QDir::current(), {"block.bmp", "POW.bmp", "Star.bmp", "skull.bmp", "Eye.bmp"}),
             QStringList({"POW.bmp", "skull.bmp", "Eye.bmp"}));
    QStringList errors;
    RequirePictures({"block.bmp", "skull.bmp"}, [&](const QString& message) { errors << message; });
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().contains(QDir::currentPath()) && errors.front().contains("skull.bmp") &&
                 !errors.front().contains("block.bmp"),
             qPrintable(errors.front()));
    // The folder is shared by all tests, and a directory left under this name would make a later
    // Write to it fail.
    QVERIFY(QFile::remove("POW.bmp"));
    QVERIFY(QDir().rmdir("Eye.bmp"));
  }

  // The message names the folder as it is: deleted under the running game, it has no name left
  // for Qt but the system still knows the one it had; one whose name is no valid text is there.
  void theWorkingFolderIsNamedAsItIs_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("deleted") << QByteArray("gone") << true;
    QTest::newRow("a name that is no valid text") << QByteArray("caf\xe9") << false;
  }
  void theWorkingFolderIsNamedAsItIs() {
    QFETCH(QByteArray, name);
    QFETCH(bool, deleted);
    const QByteArray folder = QFile::encodeName(dir_.path()) + '/' + name;
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    QCOMPARE(::chdir(folder.constData()), 0);
    if (deleted) QCOMPARE(::rmdir(folder.constData()), 0);
    QStringList errors;
    RequirePictures({"block.bmp"}, [&](const QString& message) { errors << message; });
    QVERIFY(QDir::setCurrent(dir_.path()));
    if (!deleted) QCOMPARE(::rmdir(folder.constData()), 0);
    QCOMPARE(errors.size(), 1);
    const QString named = QStringLiteral("\"%1\"").arg(QFile::decodeName(folder));
    QVERIFY2(errors.front().contains(named + (deleted ? ", which has been deleted:" : ":")), qPrintable(errors.front()));
  }

  void brokenPictureIsAnErrorNamingTheFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("present");
    QTest::addColumn<qint64>("size");  // the file made this long, sparsely: none of it is written
    // Refused by its header and size, read no further than its header.
    QTest::newRow("4096 x 4096, 48 MB") << HeaderOnly(4096, 4096) << true << qint64{54 + 4096 * 4096 * 3};
    QTest::newRow("16 x 16, 2 GB") << HeaderOnly(16, 16) << true << (qint64{2} << 30);
    QTest::newRow("2 GB of nothing") << QByteArray() << true << (qint64{2} << 30);
    QTest::newRow("missing") << QByteArray() << false << qint64{0};
    QTest::newRow("empty") << QByteArray() << true << qint64{0};
    QTest::newRow("truncated") << ValidBmp(49, 49).left(200) << true << qint64{0};
    QTest::newRow("header only") << ValidBmp().left(54) << true << qint64{0};
    QTest::newRow("random bytes") << Garbage() << true << qint64{0};
    QTest::newRow("a PNG under the name") << PngBytes() << true << qint64{0};
    QTest::newRow("huge size in the header") << HugeHeaderBmp() << true << qint64{0};
    // Valid pictures, but larger than the game's window: they would cover its board.
    QTest::newRow("wider than the game's window") << ValidBmp(460, 1) << true << qint64{0};
    QTest::newRow("taller than the game's window") << ValidBmp(1, 407) << true << qint64{0};
    QTest::newRow("4096 x 4096, run-length coded") << RunLengthBmp(4096, 4096) << true << qint64{0};
    QTest::newRow("OS/2 header, cut short") << Os2Bmp(ValidBmp()).chopped(48) << true << qint64{0};
    QTest::newRow("top-down, cut short") << TopDownBmp(ValidBmp()).chopped(48) << true << qint64{0};
    QTest::newRow("version 5 header, cut short") << LongerHeaderBmp(ValidBmp(), 124).chopped(48) << true << qint64{0};
  }
  void brokenPictureIsAnErrorNamingTheFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, present);
    QFETCH(qint64, size);
    if (present) Write("Star.bmp", bytes);
    if (size > 0) QVERIFY(QFile::resize("Star.bmp", size));
    QStringList errors;
    BmpFileLoader loader([&](const QString& message) { errors << message; });
    const QPixmap picture = loader.Load("Star.bmp");
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().contains("\"Star.bmp\""), qPrintable(errors.front()));
    QVERIFY(picture.isNull());
  }

  // The game's own handler: a message box and a line on standard error, then a non-zero exit.
  // In a child process with its memory bounded: a pipe would hold open() for good, and a device
  // never ends.
  void brokenPictureStopsTheProgram_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("present");
    QTest::newRow("missing") << Entry::file << QByteArray() << false;
    QTest::newRow("random bytes") << Entry::file << Garbage() << true;
    QTest::newRow("a pipe") << Entry::pipe << QByteArray() << true;
    QTest::newRow("a link to /dev/zero") << Entry::link << QByteArray("/dev/zero") << true;
    QTest::newRow("a link to /dev/urandom") << Entry::link << QByteArray("/dev/urandom") << true;
    QTest::newRow("a folder") << Entry::folder << QByteArray() << true;
    QTest::newRow("4096 x 4096 in a small file") << Entry::file << RunLengthBmp(4096, 4096) << true;
  }
  void brokenPictureStopsTheProgram() {
    QFETCH(Entry, entry);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, present);
    if (present) {
      switch (entry) {
        case Entry::file: Write("nblock.bmp", bytes); break;
        case Entry::pipe: QCOMPARE(mkfifo("nblock.bmp", 0600), 0); break;
        case Entry::link: QVERIFY(QFile::link(QString::fromLatin1(bytes), "nblock.bmp")); break;
        case Entry::folder: QVERIFY(QDir().mkdir("nblock.bmp")); break;
      }
    }
    // Runs on every way out, failed checks included, so the next row finds the name free.
    // QFile::remove does not delete a folder, hence rmdir as the second try; in the "missing" row
    // both fail without effect.
    const auto removeEntry = qScopeGuard([] {
      if (!QFile::remove("nblock.bmp")) QDir().rmdir("nblock.bmp");
    });
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    LimitChildMemory(probe, environment);
    // Set after LimitChildMemory, because the process takes a copy: anything that call puts into
    // `environment` would not reach the child otherwise.
    probe.setProcessEnvironment(environment);
    // The child inherits the working directory, so the bare name leads it to the entry made above.
    probe.start(PICTURE_PROBE, {"nblock.bmp"});
    const bool ended = probe.waitForFinished(20000);
    // Killed before the check below, which leaves the function when it fails.
    if (!ended) probe.kill();
    QVERIFY2(ended, "still running after 20 s");
    // A child brought down by a signal, for instance a crash on running out of memory, is not a
    // NormalExit, so it cannot pass for an orderly stop with code 1.
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 1);
    QVERIFY(probe.readAllStandardError().contains("\"nblock.bmp\""));
    QVERIFY(probe.readAllStandardOutput().contains("message box: The picture \"nblock.bmp\""));
  }

  // The counterpart of the test above: the same probe and the same name with a valid file give
  // exit code 0, so the code 1 there is due to the picture.
  void goodPictureLetsTheProgramGoOn() {
    Write("nblock.bmp", ValidBmp());
    QProcess probe;
    probe.start(PICTURE_PROBE, {"nblock.bmp"});
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(probe.exitCode(), 0);
    QVERIFY(probe.readAllStandardOutput().contains("loaded 16x16"));
  }

  void builtinPicturesHaveTheirSizes_data() {
    // Passed as an int and cast back in the test, which spares the enum a metatype declaration
    // like the one `Entry` has.
    QTest::addColumn<int>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("closed box") << int(BuiltinPicture::closedBox) << QSize(16, 16);
    QTest::newRow("studio logo") << int(BuiltinPicture::logo) << QSize(188, 250);
    QTest::newRow("star on box") << int(BuiltinPicture::starOnBox) << QSize(32, 64);
    QTest::newRow("box") << int(BuiltinPicture::bigBox) << QSize(32, 32);
    QTest::newRow("item strip") << int(BuiltinPicture::itemStrip) << QSize(18, 171);
  }
  void builtinPicturesHaveTheirSizes() {
    QFETCH(int, picture);
    QFETCH(QSize, size);
    QCOMPARE(LoadBuiltin(BuiltinPicture(picture)).size(), size);
  }

 private:
  // One folder for the whole run: files a test leaves behind are still there for the next. It is
  // deleted with its contents when the test object is destroyed.
  QTemporaryDir dir_;
};

// QTEST_MAIN sets up a QApplication, which has to exist before a QPixmap is made.
QTEST_MAIN(PicturesTest)
#include "test_platform_pictures.moc"
