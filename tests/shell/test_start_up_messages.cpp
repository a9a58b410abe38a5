// What the program says when it cannot start, and when it meets a fault of its own later: Qt's
// platform failing at start-up is one line and status 1; a fatal error once the application is
// up aborts, with the message, so that it leaves a core dump and a backtrace.

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QTest>
#include <sys/resource.h>

#include <csignal>

#include "start_up_messages.h"

namespace {

Q_LOGGING_CATEGORY(platformPlugins, "qt.qpa.plugin")

// In the child: the message handling as the game sets it up, then a fatal error before or after.
int RunChild(int argc, char** argv, const QByteArray& when) {
  brambix::HoldStartUpMessages();
  qWarning("held back until the application is up");
  qCWarning(platformPlugins, "Could not find the Qt platform plugin \"nonesuch\" in \"\"");
  if (when == "starting") qFatal("This application failed to start because no Qt platform plugin could be initialized.");
  const QCoreApplication app(argc, argv);
  brambix::EndStartUpMessageHold();
  qFatal("programming error: no window named Frmnone");
}

}  // namespace

class StartUpMessagesTest : public QObject {
  Q_OBJECT
 private slots:
  void fatalErrorsEndAsTheirCauseDeserves_data() {
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("aborts");
    QTest::addColumn<QString>("said");
    QTest::newRow("starting") << "starting" << false
                              << "brambix: Qt cannot start the platform \"nonesuch\" to show the game on: Could not "
                                 "find the Qt platform plugin \"nonesuch\" in \"\"";
    QTest::newRow("up") << "up" << true << "programming error: no window named Frmnone";
  }
  void fatalErrorsEndAsTheirCauseDeserves() {
    QFETCH(QString, when);
    QFETCH(bool, aborts);
    QFETCH(QString, said);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FATAL_WHEN", when);
    child.setProcessEnvironment(environment);
    // No core file of the child left behind by the test.
    child.setChildProcessModifier([] {
      const rlimit none{0, 0};
      setrlimit(RLIMIT_CORE, &none);
    });
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(20000));
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    if (aborts) {
      QCOMPARE(child.exitStatus(), QProcess::CrashExit);
      QCOMPARE(child.exitCode(), SIGABRT);
      QVERIFY2(err.contains(said) && err.contains("held back"), qPrintable(err));
    } else {
      QCOMPARE(child.exitStatus(), QProcess::NormalExit);
      QCOMPARE(child.exitCode(), 1);
      QCOMPARE(err.trimmed(), said);
    }
  }
};

int main(int argc, char** argv) {
  if (const QByteArray when = qgetenv("FATAL_WHEN"); !when.isEmpty()) return RunChild(argc, argv, when);
  QCoreApplication app(argc, argv);
  StartUpMessagesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_start_up_messages.moc"
