#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>
#include <string>

namespace brambix {
namespace {

constexpr const char* kProgramName = "brambix";

QString Description() {
  return QStringLiteral(
             "The Brambix Game!: ten closed boxes hide a star, three goombas, three smiles, an eye,\n"
             "a POW and a skull. Take turns opening them, against the computer or with a friend at\n"
             "the same mouse; when all ten are open, the higher score wins.\n"
             "\n"
             "Press M in any window to turn the sound off or on again.\n"
             "The game reads its pictures (.bmp) and sounds (.wav) from the folder it runs in, now\n"
             "  %1\n"
             "The brambix command starts it in the folder they were installed to.")
      .arg(QDir::toNativeSeparators(QDir::currentPath()));
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

}  // namespace

CommandLineChoice ReadCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  // Our own help and version options: Qt's would also offer --help-all, whose Qt options the
  // game does not take.
  const QCommandLineOption help({"h", "help"}, "Show this help and end.");
  const QCommandLineOption version({"v", "version"}, "Show the game's version and end.");
  const QCommandLineOption mute("mute", "Start with the sound off.");
  parser.addOptions({help, version, mute});

  const bool understood = parser.parse(arguments);
  QString mistake = parser.errorText();
  if (understood && !parser.positionalArguments().isEmpty()) {
    mistake = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
  }
  const bool wantsHelp = mistake.isEmpty() && parser.isSet(help);
  const bool wantsVersion = mistake.isEmpty() && !wantsHelp && parser.isSet(version);
  if (mistake.isEmpty() && !wantsHelp && !wantsVersion) return {.startGame = true, .muted = parser.isSet(mute)};

  // The parser takes the program's name for its help from the application: a core one, which
  // needs no display, named plainly rather than by the path the program was started by.
  int coreArgc = 1;
  std::string coreName = kProgramName;
  char* coreArgv[] = {coreName.data(), nullptr};
  const QCoreApplication core(coreArgc, coreArgv);
  parser.setApplicationDescription(Description());
  if (wantsVersion) {
    Print(stdout, QStringLiteral("%1 %2\n").arg(kProgramName, BRAMBIX_VERSION));
  } else if (wantsHelp) {
    Print(stdout, parser.helpText());
  } else {
    Print(stderr, QStringLiteral("%1: %2\n").arg(kProgramName, mistake) + parser.helpText());
    return {.startGame = false, .exitStatus = 2};
  }
  return {.startGame = false, .exitStatus = 0};
}

}  // namespace brambix
