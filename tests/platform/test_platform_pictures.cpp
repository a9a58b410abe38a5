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

#include "pictures.h"

using namespace brambix;

namespace {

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

QByteArray PngBytes() { return Encoded(8, 8, Qt::blue, "PNG"); }

// A well-formed header that claims 100000 x 100000 pixels over a few bytes of data.
QByteArray HugeHeaderBmp() {
  QByteArray bytes = ValidBmp();
  qToLittleEndian<qint32>(100000, bytes.data() + 18);
  qToLittleEndian<qint32>(100000, bytes.data() + 22);
  return bytes;
}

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

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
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

  void brokenPictureIsAnErrorNamingTheFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("present");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("truncated") << ValidBmp(49, 49).left(200) << true;
    QTest::newRow("header only") << ValidBmp().left(54) << true;
    QTest::newRow("random bytes") << Garbage() << true;
    QTest::newRow("a PNG under the name") << PngBytes() << true;
    QTest::newRow("huge size in the header") << HugeHeaderBmp() << true;
  }
  void brokenPictureIsAnErrorNamingTheFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, present);
    if (present) Write("Star.bmp", bytes);
    QStringList errors;
    BmpFileLoader loader([&](const QString& message) { errors << message; });
    const QPixmap picture = loader.Load("Star.bmp");
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().contains("\"Star.bmp\""), qPrintable(errors.front()));
    QVERIFY(picture.isNull());
  }

  // The game's own handler: a message box and a line on standard error, then a non-zero exit.
  void brokenPictureStopsTheProgram_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("present");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("random bytes") << Garbage() << true;
  }
  void brokenPictureStopsTheProgram() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, present);
    if (present) Write("nblock.bmp", bytes);
    QProcess probe;
    probe.start(PICTURE_PROBE, {"nblock.bmp"});
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 1);
    QVERIFY(probe.readAllStandardError().contains("\"nblock.bmp\""));
    QVERIFY(probe.readAllStandardOutput().contains("message box: The picture \"nblock.bmp\""));
  }

  void goodPictureLetsTheProgramGoOn() {
    Write("nblock.bmp", ValidBmp());
    QProcess probe;
    probe.start(PICTURE_PROBE, {"nblock.bmp"});
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(probe.exitCode(), 0);
    QVERIFY(probe.readAllStandardOutput().contains("loaded 16x16"));
  }

  void builtinPicturesHaveTheirSizes_data() {
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::newRow("closed box") << int(BuiltinPicture::closedBox) << "closed-box.bmp" << QSize(16, 16);
    QTest::newRow("studio logo") << int(BuiltinPicture::logo) << "logo.bmp" << QSize(188, 250);
    QTest::newRow("star on box") << int(BuiltinPicture::starOnBox) << "star-on-box.bmp" << QSize(32, 64);
    QTest::newRow("box") << int(BuiltinPicture::bigBox) << "big-box.bmp" << QSize(32, 32);
    QTest::newRow("item strip") << int(BuiltinPicture::itemStrip) << "item-strip.bmp" << QSize(18, 171);
  }
  void builtinPicturesHaveTheirSizes() {
    QFETCH(int, picture);
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    const QImage loaded = LoadBuiltin(BuiltinPicture(picture)).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(loaded.size(), size);
    // Read without Qt's reader, pixel for pixel what Qt's reader makes of it.
    QCOMPARE(loaded, QImage(":/pictures/" + resource).convertToFormat(QImage::Format_RGB32));
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(PicturesTest)
#include "test_platform_pictures.moc"
