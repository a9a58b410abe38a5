// A whole session of the real game with one of its sixteen files damaged: a picture that cannot
// be loaded stops the program with a message naming it, and a sound that cannot be played is
// heard as the default tone while the session goes on to its end. Every damaged folder is played
// in a child process of its own, several at once, before the cases are checked one by one.

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <optional>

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

enum class Damage { missing, empty, firstThird, randomBytes, otherFormat, hugeSize, absurdRate };

struct DamageKind {
  Damage damage;
  const char* name;
  bool forPictures;
  // What the game plays for a sound file damaged so: its data as far as the file holds it, or
  // the default tone when nothing of it can be played.
  QString soundHeard;
};

const DamageKind kDamages[] = {
    {Damage::missing, "missing", true, kDefaultTone},
    {Damage::empty, "empty", true, kDefaultTone},
    {Damage::firstThird, "first third only", true, kOwnSound},
    {Damage::randomBytes, "random bytes", true, kDefaultTone},
    {Damage::otherFormat, "another format", true, kDefaultTone},
    {Damage::hugeSize, "huge size in header", true, kOwnSound},
    {Damage::absurdRate, "absurd sample rate", false, kDefaultTone},
};

struct Case {
  QString name;
  QString file;  // empty for the intact folder
  const DamageKind* damage = nullptr;
};

std::vector<Case> AllCases() {
  std::vector<Case> cases{{QStringLiteral("intact files"), {}, nullptr}};
  for (const QStringList* files : {&kPictures, &kSounds}) {
    for (const QString& file : *files) {
      for (const DamageKind& damage : kDamages) {
        if (files == &kSounds || damage.forPictures) {
          cases.push_back({file + QLatin1Char(' ') + QLatin1String(damage.name), file, &damage});
        }
      }
    }
  }
  return cases;
}

bool IsPicture(const QString& file) { return file.endsWith(QLatin1String(".bmp")); }

void PutLittleEndian32(QByteArray& bytes, qsizetype offset, quint32 value) {
  if (offset < 0 || offset + 4 > bytes.size()) return;  // the caller sees the file unchanged
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// Where the body of a .wav file's chunk `id` begins, walking the chunks after "RIFF....WAVE".
qsizetype WavChunkBody(const QByteArray& wav, const char* id) {
  for (qsizetype at = 12; at + 8 <= wav.size();) {
    const qsizetype size = static_cast<unsigned char>(wav[at + 4]) | static_cast<unsigned char>(wav[at + 5]) << 8 |
                           static_cast<unsigned char>(wav[at + 6]) << 16 |
                           static_cast<qsizetype>(static_cast<unsigned char>(wav[at + 7])) << 24;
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

QByteArray AsPng(const QByteArray& bmp) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImage::fromData(bmp, "BMP").save(&buffer, "PNG");
  return png;
}

QByteArray ReadAsset(const QString& file) {
  QFile source(QDir(QStringLiteral(ASSETS_DIR)).filePath(file));
  return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

// The file as damaged, or nothing for a missing file.
std::optional<QByteArray> Damaged(const QString& file, const QByteArray& real, Damage damage) {
  QByteArray bytes = real;
  switch (damage) {
    case Damage::missing: return std::nullopt;
    case Damage::empty: return QByteArray();
    case Damage::firstThird: return real.left(real.size() / 3);
    case Damage::randomBytes: return RandomBytes(file, real.size());
    case Damage::otherFormat: return IsPicture(file) ? AsPng(real) : ReadAsset(QStringLiteral("block.bmp"));
    case Damage::hugeSize:
      if (IsPicture(file)) {
        PutLittleEndian32(bytes, 18, 100000);  // width
        PutLittleEndian32(bytes, 22, 100000);  // height
      } else {
        PutLittleEndian32(bytes, WavChunkBody(bytes, "data") - 4, 0x7FFFFFF0);
      }
      return bytes;
    case Damage::absurdRate:
      PutLittleEndian32(bytes, WavChunkBody(bytes, "fmt ") + 4, 2'000'000'000);
      return bytes;
  }
  return bytes;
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

  static std::vector<Case> DamagedCases(bool pictures) {
    std::vector<Case> cases = AllCases();
    std::erase_if(cases, [pictures](const Case& c) { return c.file.isEmpty() || IsPicture(c.file) != pictures; });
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
      if (c.damage != nullptr) {
        QFile target(folder->filePath(c.file));
        const std::optional<QByteArray> bytes = Damaged(c.file, ReadAsset(c.file), c.damage->damage);
        QVERIFY2(bytes != ReadAsset(c.file), qPrintable(c.name + ": nothing changed"));
        QVERIFY(target.remove());
        if (bytes) {
          QVERIFY(target.open(QIODevice::WriteOnly));
          QCOMPARE(target.write(*bytes), bytes->size());
        }
      }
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
