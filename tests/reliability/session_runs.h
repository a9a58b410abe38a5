#pragma once
// Runs the game's session probe as child processes, each in a folder of its own, several at once,
// and gathers how each one ended and what it printed. The including test defines SESSION_PROBE,
// the probe's path, and ASSETS_DIR, the folder of the game's real files.

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "child_limits.h"

namespace brambix::testing {

struct SessionJob {
  QString folder;                            // the working directory, with the game's files
  std::map<QString, QString> environment{};  // on top of the test's own
  std::function<void()> inChild{};           // runs in the child just before the probe starts
};

struct SessionRun {
  bool started = false;
  bool timedOut = false;
  QProcess::ExitStatus exitStatus = QProcess::CrashExit;
  int exitCode = -1;
  QString out;
  QString err;
  QString startError;  // why it did not start, as QProcess says
  qint64 elapsedMs = 0;

  bool EndedNormally(int code) const {
    return started && !timedOut && exitStatus == QProcess::NormalExit && exitCode == code;
  }
  bool Completed() const { return EndedNormally(0) && out.contains(QLatin1String("session complete\n")); }
  bool SanitizerReported() const {
    static const QRegularExpression report(QStringLiteral("AddressSanitizer|LeakSanitizer|runtime error:"));
    return err.contains(report);
  }

  // file -> what was heard, for every sound the game played ("sound start.wav: own sound").
  std::multimap<QString, QString> Sounds() const {
    static const QRegularExpression line(QStringLiteral("^sound (\\S+): (.+)$"), QRegularExpression::MultilineOption);
    std::multimap<QString, QString> sounds;
    for (auto it = line.globalMatch(out); it.hasNext();) {
      const QRegularExpressionMatch match = it.next();
      sounds.emplace(match.captured(1), match.captured(2));
    }
    return sounds;
  }

  // For a failure message: how it ended and the tail of what it printed.
  QString Describe() const {
    const QString ending = !started    ? QStringLiteral("did not start: %1").arg(startError)
                           : timedOut ? QStringLiteral("hung, killed after %1 ms").arg(elapsedMs)
                           : exitStatus == QProcess::CrashExit
                               ? QStringLiteral("crashed")
                               : QStringLiteral("exit status %1 after %2 ms").arg(exitCode).arg(elapsedMs);
    return QStringLiteral("%1\n--- stdout ---\n%2\n--- stderr ---\n%3").arg(ending, out.right(1500), err.right(3000));
  }
};

// Runs every job, at most `parallel` at a time, each with its memory bounded; a job still running
// after `limit` is killed.
inline std::vector<SessionRun> RunSessions(const std::vector<SessionJob>& jobs, int parallel,
                                           std::chrono::milliseconds limit) {
  std::vector<SessionRun> runs(jobs.size());
  std::vector<std::unique_ptr<QProcess>> processes(jobs.size());
  std::vector<QElapsedTimer> clocks(jobs.size());
  std::size_t next = 0;
  std::size_t ended = 0;
  QEventLoop loop;

  std::vector<bool> finished(jobs.size(), false);
  const auto finish = [&](std::size_t i) {
    if (finished[i]) return;
    finished[i] = true;
    QProcess& process = *processes[i];
    SessionRun& run = runs[i];
    run.elapsedMs = clocks[i].elapsed();
    run.exitStatus = process.exitStatus();
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    if (++ended == jobs.size()) loop.quit();
  };
  std::function<void()> startMore = [&] {
    for (; next < jobs.size() && static_cast<int>(next - ended) < parallel; ++next) {
      const std::size_t i = next;
      auto process = std::make_unique<QProcess>();
      process->setWorkingDirectory(jobs[i].folder);
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
      environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
      for (const auto& [name, value] : jobs[i].environment) environment.insert(name, value);
      LimitChildMemory(*process, environment, jobs[i].inChild);
      process->setProcessEnvironment(environment);
      QObject::connect(process.get(), &QProcess::finished, &loop, [&, i] {
        runs[i].started = true;
        finish(i);
        startMore();
      });
      // A fork that fails is told at once, from within start(): the next job is started from the
      // event loop, not from inside this loop over the jobs, which has not yet counted this one.
      QObject::connect(process.get(), &QProcess::errorOccurred, &loop, [&, i](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        runs[i].startError = processes[i]->errorString();
        finish(i);
        QTimer::singleShot(0, &loop, [&] { startMore(); });
      });
      processes[i] = std::move(process);
      clocks[i].start();
      processes[i]->start(QStringLiteral(SESSION_PROBE), {});
    }
  };

  // A session past its time is a hang: kill it, and it counts as ended.
  QTimer watchdog;
  QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
    for (std::size_t i = 0; i < next; ++i) {
      if (processes[i]->state() != QProcess::NotRunning && clocks[i].elapsed() > limit.count()) {
        runs[i].timedOut = true;
        processes[i]->kill();
      }
    }
  });
  watchdog.start(50);
  startMore();
  if (ended < jobs.size()) loop.exec();
  return runs;
}

// Copies the game's real pictures and sounds into `folder`.
inline bool CopyGameFiles(const QString& folder) {
  const QDir assets(QStringLiteral(ASSETS_DIR));
  const QStringList files = assets.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.wav")}, QDir::Files);
  if (files.size() != 16) return false;
  for (const QString& file : files) {
    if (!QFile::copy(assets.filePath(file), folder + QLatin1Char('/') + file)) return false;
  }
  return true;
}

}  // namespace brambix::testing
