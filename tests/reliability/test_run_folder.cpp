// The real program started from a copy of its run folder whose name is no valid text (a folder
// made on another system, or an old archive): it finds its pictures and its sound module there
// all the same, and the first splash window's sound reaches the device.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>

namespace {

// Bytes that are no UTF-8: a path Qt cannot turn into text and back.
const QByteArray kOddName("brambix-\xff\xfe-game");

// Seconds of sound, not silence, in what SDL's disk driver wrote (16-bit mono at 44100 Hz).
double SecondsHeard(const QString& file) {
  QFile heard(file);
  if (!heard.open(QIODevice::ReadOnly)) return 0;
  const QByteArray bytes = heard.readAll();
  std::vector<qint16> samples(static_cast<std::size_t>(bytes.size()) / 2);
  if (samples.empty()) return 0;  // nothing written yet: no buffer to copy into
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return static_cast<double>(std::count_if(samples.begin(), samples.end(), [](qint16 s) { return std::abs(s) > 300; })) / 44100;
}

// Copies `from` into the folder named by `folder`'s bytes, keeping the file's mode.
bool CopyInto(const QString& from, const QByteArray& folder, const QString& name) {
  QFile source(from);
  if (!source.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = source.readAll();
  const QByteArray to = folder + '/' + QFile::encodeName(name);
  const int target = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL, 0700);
  if (target < 0) return false;
  const bool written = ::write(target, bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size();
  return ::close(target) == 0 && written;
}

}  // namespace

class TestRunFolder : public QObject {
  Q_OBJECT

 private slots:
  void oddlyNamedFolderStillHasSoundAndPictures() {
    QTemporaryDir parent;
    QVERIFY(parent.isValid());
    const QByteArray folder = QFile::encodeName(parent.path()) + '/' + kOddName;
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    const QDir run(QStringLiteral(RUN_DIR));
    for (const QString& file : run.entryList(QDir::Files)) QVERIFY2(CopyInto(run.filePath(file), folder, file), qPrintable(file));
    const QString heard = parent.filePath(QStringLiteral("heard.raw"));

    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
    environment.insert(QStringLiteral("SDL_DISKAUDIOFILE"), heard);
    game.setProcessEnvironment(environment);
    // Started by a relative path from the folder itself, as a player double-clicks it.
    game.setChildProcessModifier([folder] {
      if (::chdir(folder.constData()) != 0) ::_exit(127);
    });
    game.start(QStringLiteral("./brambix"), {});
    QVERIFY(game.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(SecondsHeard(heard) > 0.2, 10000);
    game.kill();
    game.waitForFinished(5000);
    const QByteArray err = game.readAllStandardError();
    QVERIFY2(!err.contains("brambix:"), err.constData());
  }
};

QTEST_GUILESS_MAIN(TestRunFolder)
#include "test_run_folder.moc"
