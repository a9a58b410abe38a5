// The game's pictures and sounds: the committed files are exactly what brambix_make_assets
// makes, and each has the size or format the screens and the sound service expect.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

enum class Folder { assets, builtin };

// Every file the game reads, with the size its window layout is drawn for.
struct PictureFile {
  Folder folder;
  const char* name;
  int width, height;
};
constexpr PictureFile kPictures[] = {
    {Folder::assets, "block.bmp", 16, 16},       {Folder::assets, "nblock.bmp", 16, 16},
    {Folder::assets, "null.bmp", 49, 49},        {Folder::assets, "Star.bmp", 49, 49},
    {Folder::assets, "POW.bmp", 49, 49},         {Folder::assets, "skull.bmp", 49, 49},
    {Folder::assets, "Goomba.bmp", 49, 49},      {Folder::assets, "Smile.bmp", 49, 49},
    {Folder::assets, "Eye.bmp", 49, 49},         {Folder::builtin, "closed-box.bmp", 16, 16},
    {Folder::builtin, "logo.bmp", 188, 250},     {Folder::builtin, "star-on-box.bmp", 32, 64},
    {Folder::builtin, "big-box.bmp", 32, 32},    {Folder::builtin, "item-strip.bmp", 18, 171},
};

// Every sound, with the longest it may last: the menu's "level.wav" holds the whole program up.
struct SoundFile {
  const char* name;
  double maxSeconds;
};
constexpr SoundFile kSounds[] = {
    {"start.wav", 4.0}, {"level.wav", 0.8},          {"star.wav", 1.5},    {"bam.wav", 1.5},
    {"smb_bowserfall.wav", 1.5}, {"mb_touch.wav", 1.5}, {"eyesound.wav", 1.5},
};

QString committedDir(Folder folder) {
  return QString::fromUtf8(folder == Folder::assets ? ASSETS_DIR : PICTURES_DIR);
}

QStringList expectedNames(Folder folder) {
  QStringList names;
  for (const PictureFile& picture : kPictures)
    if (picture.folder == folder) names << QString::fromLatin1(picture.name);
  if (folder == Folder::assets)
    for (const SoundFile& sound : kSounds) names << QString::fromLatin1(sound.name);
  names.sort();
  return names;
}

QByteArray contentsOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

template <typename T>
quint32 littleEndian(const QByteArray& bytes, qsizetype at) {
  if (at < 0 || at + qsizetype{sizeof(T)} > bytes.size()) return 0;
  return qFromLittleEndian<T>(bytes.constData() + at);
}

// The samples of a 16-bit mono .wav as the maker writes it (header checked by soundIsShortMonoPcm),
// as fractions of full scale.
std::vector<double> samplesOf(const QByteArray& wav) {
  std::vector<double> samples;
  for (qsizetype at = 44; at + 1 < wav.size(); at += 2)
    samples.push_back(static_cast<qint16>(littleEndian<quint16>(wav, at)) / 32768.0);
  return samples;
}

double dbfs(double level) { return 20 * std::log10(level); }

// An uncompressed 24-bit bottom-up bitmap, read as far as the tests need.
class Bitmap {
 public:
  // Empty when `bytes` are not such a bitmap, with the reason in `problem`.
  static std::optional<Bitmap> read(const QByteArray& bytes, QString* problem) {
    const auto fail = [&](const char* why) {
      *problem = QString::fromLatin1(why);
      return std::nullopt;
    };
    if (bytes.size() < 54 || !bytes.startsWith("BM")) return fail("no bitmap header");
    if (littleEndian<quint32>(bytes, 2) != static_cast<quint32>(bytes.size())) return fail("file size field is wrong");
    if (littleEndian<quint32>(bytes, 14) != 40) return fail("not a BITMAPINFOHEADER");
    if (littleEndian<quint16>(bytes, 26) != 1 || littleEndian<quint16>(bytes, 28) != 24) return fail("not 24 bits per pixel");
    if (littleEndian<quint32>(bytes, 30) != 0) return fail("compressed");
    Bitmap bitmap;
    bitmap.width_ = static_cast<qint32>(littleEndian<quint32>(bytes, 18));
    bitmap.height_ = static_cast<qint32>(littleEndian<quint32>(bytes, 22));
    if (bitmap.width_ <= 0 || bitmap.height_ <= 0) return fail("not a bottom-up picture");
    bitmap.offset_ = littleEndian<quint32>(bytes, 10);
    bitmap.stride_ = (3 * bitmap.width_ + 3) / 4 * 4;
    if (bitmap.offset_ + qsizetype{bitmap.stride_} * bitmap.height_ != bytes.size())
      return fail("pixel rows do not fill the file");
    bitmap.bytes_ = bytes;
    return bitmap;
  }

  int width() const { return width_; }
  int height() const { return height_; }

  // 0xRRGGBB at (x, y) counted from the top left.
  quint32 pixel(int x, int y) const {
    const qsizetype at = offset_ + qsizetype{height_ - 1 - y} * stride_ + 3 * x;
    return littleEndian<quint16>(bytes_, at) | littleEndian<quint8>(bytes_, at + 2) << 16;
  }

  bool allWhite(int top, int bottom) const {
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < width_; ++x)
        if (pixel(x, y) != 0xFFFFFF) return false;
    return true;
  }

 private:
  QByteArray bytes_;
  qsizetype offset_ = 0;
  int width_ = 0, height_ = 0, stride_ = 0;
};

}  // namespace

class AssetsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir made_;

  QString madeDir(Folder folder) const {
    return made_.filePath(QString::fromLatin1(folder == Folder::assets ? "assets" : "builtin"));
  }

  std::optional<Bitmap> madeBitmap(Folder folder, const char* name) const {
    QString problem;
    auto bitmap = Bitmap::read(contentsOf(madeDir(folder) + '/' + QString::fromLatin1(name)), &problem);
    if (!bitmap) qWarning("%s: %s", name, qPrintable(problem));
    return bitmap;
  }

 private slots:
  void initTestCase() {
    QVERIFY(made_.isValid());
    QProcess maker;
    maker.start(QString::fromUtf8(MAKE_ASSETS), {madeDir(Folder::assets), madeDir(Folder::builtin)});
    QVERIFY2(maker.waitForFinished(60000), "brambix_make_assets did not finish");
    QVERIFY2(maker.exitStatus() == QProcess::NormalExit && maker.exitCode() == 0,
             maker.readAllStandardError().constData());
  }

  void folderHoldsExactlyTheCatalogue_data() {
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("onlyPicturesAndSounds");  // committed folders also hold build files
    for (const Folder folder : {Folder::assets, Folder::builtin}) {
      const char* label = folder == Folder::assets ? "assets" : "built-in pictures";
      QTest::addRow("made %s", label) << madeDir(folder) << expectedNames(folder) << false;
      QTest::addRow("committed %s", label) << committedDir(folder) << expectedNames(folder) << true;
    }
  }
  void folderHoldsExactlyTheCatalogue() {
    QFETCH(QString, dir);
    QFETCH(QStringList, expected);
    QFETCH(bool, onlyPicturesAndSounds);
    QStringList names = QDir(dir).entryList(QDir::Files, QDir::Name);
    if (onlyPicturesAndSounds)
      names.removeIf([](const QString& name) { return !name.endsWith(".bmp") && !name.endsWith(".wav"); });
    names.sort();  // letter case matters: the game asks for "Star.bmp" and "star.wav"
    QCOMPARE(names, expected);
  }

  void committedFileIsWhatTheMakerMakes_data() {
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("made");
    for (const Folder folder : {Folder::assets, Folder::builtin})
      for (const QString& name : expectedNames(folder))
        QTest::newRow(qPrintable(name)) << committedDir(folder) + '/' + name << madeDir(folder) + '/' + name;
  }
  void committedFileIsWhatTheMakerMakes() {
    QFETCH(QString, committed);
    QFETCH(QString, made);
    const QByteArray madeBytes = contentsOf(made);
    QVERIFY(!madeBytes.isEmpty());
    QVERIFY2(contentsOf(committed) == madeBytes,
             qPrintable(committed + " is stale: run brambix_make_assets <assets-dir> <builtin-pictures-dir>"));
  }

  void pictureIsA24BitBitmapOfItsSize_data() {
    QTest::addColumn<int>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (const PictureFile& p : kPictures)
      QTest::newRow(p.name) << static_cast<int>(p.folder) << QString::fromLatin1(p.name) << p.width << p.height;
  }
  void pictureIsA24BitBitmapOfItsSize() {
    QFETCH(int, folder);
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    const auto bitmap = madeBitmap(static_cast<Folder>(folder), qPrintable(name));
    QVERIFY(bitmap);
    QCOMPARE(bitmap->width(), width);
    QCOMPARE(bitmap->height(), height);
  }

  void soundIsShortMonoPcm_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("maxSeconds");
    for (const SoundFile& s : kSounds) QTest::newRow(s.name) << QString::fromLatin1(s.name) << s.maxSeconds;
  }
  void soundIsShortMonoPcm() {
    QFETCH(QString, name);
    QFETCH(double, maxSeconds);
    const QByteArray wav = contentsOf(madeDir(Folder::assets) + '/' + name);
    QVERIFY(wav.size() >= 44 && wav.startsWith("RIFF") && wav.mid(8, 4) == "WAVE");
    QCOMPARE(littleEndian<quint32>(wav, 4), static_cast<quint32>(wav.size() - 8));
    QCOMPARE(wav.mid(12, 4), QByteArray("fmt "));
    QCOMPARE(littleEndian<quint16>(wav, 20), 1u);  // PCM
    QCOMPARE(littleEndian<quint16>(wav, 22), 1u);  // mono
    const quint32 rate = littleEndian<quint32>(wav, 24);
    QVERIFY(rate >= 8000);
    QCOMPARE(littleEndian<quint16>(wav, 32), 2u);   // bytes per sample
    QCOMPARE(littleEndian<quint16>(wav, 34), 16u);  // bits per sample
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    const quint32 dataSize = littleEndian<quint32>(wav, 40);
    QCOMPARE(qsizetype{44} + dataSize, wav.size());
    const double seconds = dataSize / 2.0 / rate;
    QVERIFY2(seconds > 0.05 && seconds <= maxSeconds, qPrintable(QString::number(seconds) + " s"));
  }

  // Every sound at one loudness, the RMS level of the whole sound, within 1 dB of every other;
  // peaks below -1 dBFS; and each starts and ends in silence, with no click: its first and last
  // millisecond stay far below its loudness. Measured on the committed files the game plays.
  void soundsShareOneLoudnessWithoutClicks() {
    double quietest = 0, loudest = -200;
    for (const SoundFile& sound : kSounds) {
      const QByteArray wav = contentsOf(committedDir(Folder::assets) + '/' + QString::fromLatin1(sound.name));
      const std::vector<double> samples = samplesOf(wav);
      QVERIFY2(samples.size() > 100, sound.name);
      double squares = 0, peak = 0;
      for (double v : samples) {
        squares += v * v;
        peak = std::max(peak, std::abs(v));
      }
      const double rms = dbfs(std::sqrt(squares / static_cast<double>(samples.size())));
      qInfo("%-20s RMS %6.2f dBFS, peak %6.2f dBFS", sound.name, rms, dbfs(peak));
      quietest = std::min(quietest, rms);
      loudest = std::max(loudest, rms);
      QVERIFY2(dbfs(peak) < -1.0, qPrintable(QString("%1 peaks at %2 dBFS").arg(sound.name).arg(dbfs(peak))));

      const std::size_t millisecond = littleEndian<quint32>(wav, 24) / 1000;
      double edge = 0;
      for (std::size_t i = 0; i < millisecond; ++i)
        edge = std::max({edge, std::abs(samples[i]), std::abs(samples[samples.size() - 1 - i])});
      QVERIFY2(dbfs(edge) < -30.0, qPrintable(QString("%1 reaches %2 dBFS in its first or last millisecond: a click")
                                                  .arg(sound.name).arg(dbfs(edge))));
    }
    QVERIFY2(loudest - quietest <= 1.0,
             qPrintable(QString("loudness ranges from %1 to %2 dBFS RMS").arg(quietest).arg(loudest)));
  }

  // The help page's descriptions sit 25 pixels apart: each 16-pixel icon must fill its own band
  // and leave the gaps and side columns white.
  void itemStripIconsStandTwentyFivePixelsApart() {
    const auto strip = madeBitmap(Folder::builtin, "item-strip.bmp");
    QVERIFY(strip);
    for (int top = 0; top < 175; top += 25) {
      const int gapEnd = std::min(top + 25, strip->height());
      QVERIFY2(!strip->allWhite(top, top + 16), qPrintable(QString("no icon at %1").arg(top)));
      QVERIFY2(strip->allWhite(top + 16, gapEnd), qPrintable(QString("gap below %1 is not white").arg(top)));
      for (int y = top; y < top + 16; ++y) {
        QCOMPARE(strip->pixel(0, y), 0xFFFFFFu);
        QCOMPARE(strip->pixel(17, y), 0xFFFFFFu);
      }
    }
  }

  // One box drawing everywhere: the boxes' file, the built-in box, the menu's big box and the
  // box under the menu's star; and a blank reveal area.
  void boxesShareOneDrawingAndBlankIsWhite() {
    QCOMPARE(contentsOf(madeDir(Folder::assets) + "/block.bmp"),
             contentsOf(madeDir(Folder::builtin) + "/closed-box.bmp"));
    const auto box = madeBitmap(Folder::builtin, "closed-box.bmp");
    const auto bigBox = madeBitmap(Folder::builtin, "big-box.bmp");
    const auto starOnBox = madeBitmap(Folder::builtin, "star-on-box.bmp");
    const auto blank = madeBitmap(Folder::assets, "null.bmp");
    QVERIFY(box && bigBox && starOnBox && blank);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        QCOMPARE(bigBox->pixel(x, y), box->pixel(x / 2, y / 2));
        QCOMPARE(starOnBox->pixel(x, 32 + y), bigBox->pixel(x, y));
      }
    }
    QVERIFY(!starOnBox->allWhite(0, 32));
    QVERIFY(blank->allWhite(0, blank->height()));
  }
};

QTEST_GUILESS_MAIN(AssetsTest)
#include "test_assets.moc"
