// A whole session of the real game on a machine whose sound cannot be opened: the game falls back
// to SDL's silent driver, plays every sound into it and ends normally, as quickly as with sound.

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "session_runs.h"

using namespace brambix::testing;
using namespace std::chrono_literals;

namespace {

using Environment = std::map<QString, QString>;

// The session's real time: the pauses run on a fake clock, so what is left is start-up and the
// two menu sounds that hold the program until they end.
constexpr qint64 kLongestSessionMs = 5000;

}  // namespace

class TestNoAudio : public QObject {
  Q_OBJECT

 private slots:
  void sessionPlaysToTheEndInSilence_data() {
    QTest::addColumn<Environment>("environment");
    QTest::newRow("no such driver") << Environment{{"SDL_AUDIODRIVER", "nonexistent"}};
    // The disk driver cannot create its output file, so its device does not open.
    QTest::newRow("disk driver cannot write")
        << Environment{{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", "no-such-folder/heard.raw"}};
    QTest::newRow("sound server unreachable")
        << Environment{{"SDL_AUDIODRIVER", "pulseaudio"}, {"PULSE_SERVER", "unix:/nonexistent/pulse"}};
  }
  void sessionPlaysToTheEndInSilence() {
    QFETCH(Environment, environment);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY2(CopyGameFiles(folder.path()), ASSETS_DIR);

    const SessionRun run = RunSessions({{folder.path(), environment}}, 1, 30s).front();

    QVERIFY2(run.Completed() && !run.SanitizerReported(), qPrintable(run.Describe()));
    QVERIFY2(run.out.startsWith(QLatin1String("audio driver: dummy\n")), qPrintable(run.Describe()));
    const auto sounds = run.Sounds();
    // The first splash window's, the menu's twice, five picks against the computer, ten with two players.
    QCOMPARE(sounds.size(), 18u);
    for (const auto& [file, heard] : sounds) QVERIFY2(heard == "own sound", qPrintable(file + ": " + heard));
    QVERIFY2(run.elapsedMs <= kLongestSessionMs, qPrintable(run.Describe()));
    QVERIFY(!QDir(folder.filePath("no-such-folder")).exists());
    // One line says why, in SDL's words.
    static const QRegularExpression why(QStringLiteral("^brambix: playing no sound: the sound output cannot be opened: \\S.*$"),
                                        QRegularExpression::MultilineOption);
    QCOMPARE(run.err.count(QLatin1String("brambix:")), 1);
    QVERIFY2(why.match(run.err).hasMatch(), qPrintable(run.Describe()));
  }
};

QTEST_GUILESS_MAIN(TestNoAudio)
#include "test_no_audio.moc"
