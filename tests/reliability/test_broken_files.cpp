// A whole session of the real game with one of its sixteen files damaged or replaced by something
// hostile (a pipe, a device, a folder): a picture that cannot be loaded stops the program with a
// message naming it, one in another form Qt reads is shown, and a sound that cannot be played is
// heard as the default tone (or as far as it goes) while the session goes on to its end. Every damaged folder is played
// in a child process of its own, several at once, before the cases are checked one by one.

#include <sys/stat.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <optional>

#include "bmp_forms.h"
#include "session_runs.h"

using namespace brambix::testing;
using namespace std::chrono_literals;

namespace {

const QStringList kPictures{"block.bmp", "nblock.bmp", "null.bmp",  "Star.bmp", "POW.bmp",
                            "skull.bmp", "Goomba.bmp", "Smile.bmp", "Eye.bmp"};
const QStringList kSounds{"start.wav", "level.wav",      "star.wav",    "bam.wav",
                          "smb_bowserfall.wav", "mb_touch.wav", "eyesound.wav"};

const QString kOwnSound = QStringLiteral("own sound");
const QString kDefaultTone = QStringLiteral("default tone");

enum class Damage {
  missing, empty, firstThird, randomBytes, otherFormat, hugeSize, absurdRate, lyingChunk,
  pipe, zeroDevice, randomDevice, folder, topDown, os2, os2CutShort, windowSized, large,
};

enum Applies { toPictures = 1, toSounds = 2, toBoth = 3 };

struct DamageKind {
  Damage damage;
  const char* name;
  int applies;
  // A picture damaged so is still shown, and the session goes on.
  bool pictureShown;
  // What the game plays for a sound file damaged so: its own sound, or the default tone when
  // nothing of it can be played.
  QString soundHeard;
  const char* onlyFile = nullptr;
};

const DamageKind kDamages[] = {
    {Damage::missing, "missing", toBoth, false, kDefaultTone},
    {Damage::empty, "empty", toBoth, false, kDefaultTone},
    // A sound whose data runs past the end of the file is played as far as it goes, as a
    // stream written to a pipe is.
    {Damage::firstThird, "first third only", toBoth, false, kOwnSound},
    {Damage::randomBytes, "random bytes", toBoth, false, kDefaultTone},
    {Damage::otherFormat, "another format", toBoth, false, kDefaultTone},
    {Damage::hugeSize, "huge size in header", toBoth, false, kOwnSound},
    {Damage::absurdRate, "absurd sample rate", toSounds, false, kDefaultTone},
    {Damage::lyingChunk, "data chunk claiming 4 GiB", toSounds, false, kOwnSound},
    // Neither reading a pipe nor a device under the name may hold the game up or eat its memory.
    {Damage::pipe, "a pipe", toBoth, false, kDefaultTone},
    {Damage::zeroDevice, "a link to /dev/zero", toBoth, false, kDefaultTone},
    {Damage::randomDevice, "a link to /dev/urandom", toBoth, false, kDefaultTone},
    {Damage::folder, "a folder", toBoth, false, kDefaultTone},
    // Other forms of the same picture that Qt's reader shows as it is.
    {Damage::topDown, "stored top-down", toPictures, true, {}},
    {Damage::os2, "with the OS/2 header", toPictures, true, {}},
    {Damage::os2CutShort, "with the OS/2 header, cut short", toPictures, false, {}},
    // As large as the game's window, and shown in every open box at once.
    {Damage::windowSized, "459 x 406", toPictures, true, {}, "nblock.bmp"},
    // Larger than the game's window: refused before a pixel of it is decoded.
    {Damage::large, "4096 x 4096", toPictures, false, {}, "nblock.bmp"},
};

struct Case {
  QString name;
  QString file;  // empty for the intact folder
  const DamageKind* damage = nullptr;
};

bool IsPicture(const QString& file) { return file.endsWith(QLatin1String(".bmp")); }

std::vector<Case> AllCases() {
  std::vector<Case> cases{{QStringLiteral("intact files"), {}, nullptr}};
  for (const QStringList* files : {&kPictures, &kSounds}) {
    for (const QString& file : *files) {
      for (const DamageKind& damage : kDamages) {
        if ((damage.applies & (IsPicture(file) ? toPictures : toSounds)) == 0) continue;
        if (damage.onlyFile != nullptr && file != QLatin1String(damage.onlyFile)) continue;
        cases.push_back({file + QLatin1Char(' ') + QLatin1String(damage.name), file, &damage});
      }
    }
  }
  return cases;
}

void PutLittleEndian32(QByteArray& bytes, qsizetype offset, quint32 value) {
  if (offset < 0 || offset + 4 > bytes.size()) return;  // the caller sees the file unchanged
  qToLittleEndian<quint32>(value, bytes.data() + offset);
}

// Where the body of a .wav file's chunk `id` begins, walking the chunks after "RIFF....WAVE".
qsizetype WavChunkBody(const QByteArray& wav, const char* id) {
  for (qsizetype at = 12; at + 8 <= wav.size();) {
    const qsizetype size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
    if (wav.mid(at, 4) == id) return at + 8;
    at += 8 + size + (size & 1);
  }
  return -1;
}

QByteArray RandomBytes(const QString& file, qsizetype size) {
  // Seeded by the name, so every run sees the same bytes.
  QRandomGenerator generator(qChecksum(file.toUtf8()));
  QByteArray bytes(size, Qt::Uninitialized);
  for (char& byte : bytes) byte = static_cast<char>(generator.bounded(256));
  return bytes;
}

QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

QByteArray ReadAsset(const QString& file) {
  QFile source(QDir(QStringLiteral(ASSETS_DIR)).filePath(file));
  return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

// The file's contents as damaged; nothing where the damage is no file of bytes.
std::optional<QByteArray> DamagedBytes(const QString& file, const QByteArray& real, Damage damage) {
  QByteArray bytes = real;
  switch (damage) {
    case Damage::empty: return QByteArray();
    case Damage::firstThird: return real.left(real.size() / 3);
    case Damage::randomBytes: return RandomBytes(file, real.size());
    case Damage::otherFormat:
      return IsPicture(file) ? Encoded(QImage::fromData(real, "BMP"), "PNG") : ReadAsset(QStringLiteral("block.bmp"));
    case Damage::hugeSize:
      if (IsPicture(file)) {
        PutLittleEndian32(bytes, 18, 100000);  // width
        PutLittleEndian32(bytes, 22, 100000);  // height
      } else {
        PutLittleEndian32(bytes, WavChunkBody(bytes, "data") - 4, 0x7FFFFFF0);
      }
      return bytes;
    case Damage::absurdRate: PutLittleEndian32(bytes, WavChunkBody(bytes, "fmt ") + 4, 2'000'000'000); return bytes;
    case Damage::lyingChunk: PutLittleEndian32(bytes, WavChunkBody(bytes, "data") - 4, 0xFFFFFFF0); return bytes;
    case Damage::topDown: return TopDownBmp(real);
    case Damage::os2: return Os2Bmp(real);
    case Damage::os2CutShort: {
      const QByteArray os2 = Os2Bmp(real);
      return os2.left(os2.size() - BmpRowBytes(real));
    }
    case Damage::windowSized:
    case Damage::large: {
      // The picture, tiled over the whole.
      const QImage tile = QImage::fromData(real, "BMP");
      QImage large = damage == Damage::large ? QImage(4096, 4096, QImage::Format_RGB888)
                                             : QImage(459, 406, QImage::Format_RGB888);
      QPainter painter(&large);
      for (int y = 0; y < large.height(); y += tile.height()) {
        for (int x = 0; x < large.width(); x += tile.width()) painter.drawImage(x, y, tile);
      }
      painter.end();
      return Encoded(large, "BMP");
    }
    case Damage::missing:
    case Damage::pipe:
    case Damage::zeroDevice:
    case Damage::randomDevice:
    case Damage::folder: break;
  }
  return std::nullopt;
}

// Puts `file`, damaged so, where the intact one was.
bool PutDamaged(const QDir& folder, const QString& file, Damage damage) {
  const QString path = folder.filePath(file);
  if (!QFile::remove(path)) return false;
  switch (damage) {
    case Damage::missing: return true;
    case Damage::pipe: return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Damage::zeroDevice: return QFile::link(QStringLiteral("/dev/zero"), path);
    case Damage::randomDevice: return QFile::link(QStringLiteral("/dev/urandom"), path);
    case Damage::folder: return folder.mkdir(file);
    default: break;
  }
  const std::optional<QByteArray> bytes = DamagedBytes(file, ReadAsset(file), damage);
  QFile target(path);
  return bytes && *bytes != ReadAsset(file) && target.open(QIODevice::WriteOnly) && target.write(*bytes) == bytes->size();
}

// The file's name standing on its own, so "block.bmp" is not found inside "nblock.bmp".
bool Names(const QString& text, const QString& file) {
  return text.contains(QRegularExpression(QStringLiteral("(^|[^\\w.])%1($|[^\\w])").arg(QRegularExpression::escape(file))));
}

QString MessageBoxLines(const QString& out) {
  QStringList lines = out.split(QLatin1Char('\n'));
  lines.removeIf([](const QString& line) { return !line.startsWith(QLatin1String("message box: ")); });
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

class TestBrokenFiles : public QObject {
  Q_OBJECT

 private:
  std::vector<std::unique_ptr<QTemporaryDir>> folders_;
  std::map<QString, SessionRun> runs_;

  const SessionRun& RunOf(const QString& name) { return runs_.at(name); }

  // The damaged sounds, or the damaged pictures that are shown or not as `shown` says.
  static std::vector<Case> DamagedCases(bool pictures, bool shown = false) {
    std::vector<Case> cases = AllCases();
    std::erase_if(cases, [&](const Case& c) {
      return c.file.isEmpty() || IsPicture(c.file) != pictures || (pictures && c.damage->pictureShown != shown);
    });
    return cases;
  }

 private slots:
  void initTestCase() {
    std::vector<SessionJob> jobs;
    const std::vector<Case> cases = AllCases();
    for (const Case& c : cases) {
      auto& folder = folders_.emplace_back(std::make_unique<QTemporaryDir>());
      QVERIFY(folder->isValid());
      QVERIFY2(CopyGameFiles(folder->path()), ASSETS_DIR);
      if (c.damage != nullptr) QVERIFY2(PutDamaged(QDir(folder->path()), c.file, c.damage->damage), qPrintable(c.name));
      jobs.push_back({folder->path()});
    }
    const int parallel = std::clamp(QThread::idealThreadCount(), 2, 8);
    const std::vector<SessionRun> runs = RunSessions(jobs, parallel, 30s);
    for (std::size_t i = 0; i < cases.size(); ++i) runs_[cases[i].name] = runs[i];
  }

  void intactFilesPlayToTheEnd() {
    const SessionRun& run = RunOf(QStringLiteral("intact files"));
    QVERIFY2(run.Completed() && !run.SanitizerReported(), qPrintable(run.Describe()));
    const auto sounds = run.Sounds();
    for (const QString& sound : kSounds) QVERIFY2(sounds.count(sound) > 0, qPrintable(sound + " was never played"));
    for (const auto& [file, heard] : sounds) QVERIFY2(heard == kOwnSound, qPrintable(file + ": " + heard));
  }

  void brokenPictureStopsTheProgram_data() {
    QTest::addColumn<QString>("file");
    for (const Case& c : DamagedCases(true)) QTest::newRow(qPrintable(c.name)) << c.file;
  }
  void brokenPictureStopsTheProgram() {
    QFETCH(QString, file);
    const SessionRun& run = RunOf(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(run.EndedNormally(1), qPrintable(run.Describe()));
    QVERIFY2(!run.SanitizerReported(), qPrintable(run.Describe()));
    QVERIFY2(!run.out.contains(QLatin1String("session complete")), qPrintable(run.Describe()));
    QVERIFY2(Names(run.err, file), qPrintable(run.Describe()));
    QVERIFY2(Names(MessageBoxLines(run.out), file), qPrintable(run.Describe()));
  }

  void otherFormOfAPictureIsShown_data() {
    QTest::addColumn<QString>("file");
    for (const Case& c : DamagedCases(true, true)) QTest::newRow(qPrintable(c.name)) << c.file;
  }
  void otherFormOfAPictureIsShown() {
    const SessionRun& run = RunOf(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(run.Completed() && !run.SanitizerReported(), qPrintable(run.Describe()));
    QVERIFY2(MessageBoxLines(run.out).isEmpty(), qPrintable(run.Describe()));
  }

  void brokenSoundLetsTheSessionEnd_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("heard");
    for (const Case& c : DamagedCases(false)) QTest::newRow(qPrintable(c.name)) << c.file << c.damage->soundHeard;
  }
  void brokenSoundLetsTheSessionEnd() {
    QFETCH(QString, file);
    QFETCH(QString, heard);
    const SessionRun& run = RunOf(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(run.Completed() && !run.SanitizerReported(), qPrintable(run.Describe()));
    const auto sounds = run.Sounds();
    QVERIFY2(sounds.count(file) > 0, qPrintable(run.Describe()));
    for (const auto& [played, got] : sounds) {
      QVERIFY2(got == (played == file ? heard : kOwnSound), qPrintable(played + ": " + got));
    }
  }

  void cleanupTestCase() { folders_.clear(); }
};

QTEST_GUILESS_MAIN(TestBrokenFiles)
#include "test_broken_files.moc"
