#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace brambix {
namespace {

constexpr const char* kProgramName = "brambix";

// The options every Qt program takes, handed on to Qt as they stand. Qt reads them with one dash
// or two; each either takes a value (the next argument, or after "=") or stands alone.
struct QtOption {
  const char* name;
  bool takesValue;
};
constexpr std::array kQtOptions{
    QtOption{"platform", true},   QtOption{"platformpluginpath", true}, QtOption{"platformtheme", true},
    QtOption{"plugin", true},     QtOption{"qwindowgeometry", true},    QtOption{"geometry", true},
    QtOption{"qwindowicon", true}, QtOption{"icon", true},              QtOption{"qwindowtitle", true},
    QtOption{"title", true},      QtOption{"session", true},            QtOption{"display", true},
    QtOption{"name", true},       QtOption{"style", true},              QtOption{"stylesheet", true},
    QtOption{"qmljsdebugger", true}, QtOption{"dialogs", true},         QtOption{"fontengine", true},
    QtOption{"reverse", false},   QtOption{"widgetcount", false},       QtOption{"testability", false},
    QtOption{"nograb", false},    QtOption{"dograb", false},
};

const QtOption* FindQtOption(const QString& name) {
  const auto found = std::find_if(kQtOptions.begin(), kQtOptions.end(),
                                  [&](const QtOption& option) { return name == QLatin1String(option.name); });
  return found != kQtOptions.end() ? &*found : nullptr;
}

QString Description() {
  return QStringLiteral(
             "The Brambix Game!: ten closed boxes hide a star, three goombas, three smiles, an eye,\n"
             "a POW and a skull. Take turns opening them, against the computer or with a friend at\n"
             "the same mouse; when all ten are open, the higher score wins.\n"
             "\n"
             "Keys:\n"
             "  M            turns the sound off or on again, in any window\n"
             "  F1           opens the help from the menu\n"
             "  Escape       leaves a help page or a match screen; answers No to \"So soon?\"\n"
             "  Ctrl+Q       ends the game\n"
             "  1-5, 6-9, 0  open the boxes of a match, the upper row and the lower one\n"
             "  Tab, arrows  move among a window's buttons; Space or Return presses one\n"
             "\n"
             "The game reads its pictures (.bmp) and sounds (.wav) from the folder it runs in, now\n"
             "  %1\n"
             "The brambix command starts it in the folder they were installed to.\n"
             "Qt's own options (-platform NAME, -display NAME, -style NAME, -reverse, ...) are passed to Qt.")
      .arg(QDir::toNativeSeparators(QDir::currentPath()));
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

// A word with a single dash and more than one letter is a long option as Qt reads them, and only
// Qt's own are taken that way: the game's long options have two dashes. Nothing when every such
// word is one of Qt's.
QString UnknownSingleDashWord(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) break;
    if (!argument.startsWith(u'-') || argument.startsWith(QLatin1String("--")) || argument.size() <= 2) continue;
    const QString name = argument.mid(1).section(u'=', 0, 0);
    const QtOption* option = FindQtOption(name);
    if (option == nullptr) return QStringLiteral("Unknown option '%1'.").arg(name);
    // A value given as the next word is no option of its own.
    if (option->takesValue && !argument.contains(u'=')) ++i;
  }
  return {};
}

}  // namespace

CommandLineChoice ReadCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  // Qt's options are single-dash words, as Qt itself reads them.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Our own help and version options: Qt's would also offer --help-all, listing every Qt option.
  const QCommandLineOption help({"h", "help"}, "Show this help and end.");
  const QCommandLineOption version({"v", "version"}, "Show the game's version and end.");
  const QCommandLineOption mute("mute", "Start with the sound off.");
  parser.addOptions({help, version, mute});
  for (const QtOption& qtOption : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(qtOption.name));
    if (qtOption.takesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  const bool understood = parser.parse(arguments);
  QString mistake = UnknownSingleDashWord(arguments);
  if (mistake.isEmpty() && !understood) mistake = parser.errorText();
  if (mistake.isEmpty() && !parser.positionalArguments().isEmpty()) {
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
