#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdint>
#include <string>
#include <variant>

#include "plain_file.h"
#include "translations.h"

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

// Qt reads the files these options name whole, and would wait on a pipe: each is looked at
// first, as the game's own files are, and refused unless it is a plain file of a size such a
// file has (a style sheet or an icon of a few kilobytes).
constexpr std::array kQtFileOptions{"stylesheet", "qwindowicon", "icon"};
constexpr std::uint64_t kLargestQtOptionFileKilobytes = 1024;

const QtOption* FindQtOption(const QString& name) {
  const auto found = std::find_if(kQtOptions.begin(), kQtOptions.end(),
                                  [&](const QtOption& option) { return name == QLatin1String(option.name); });
  return found != kQtOptions.end() ? &*found : nullptr;
}

// Qt heads the help with texts of its own. Not every translation of Qt has them (Debian's Hebrew
// has none), so the game's translations carry them too, in Qt's own context.
//: The help's first line: %1 is the command and its options, "brambix [options]"
[[maybe_unused]] constexpr const char* kQtUsage = QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1");
//: After the command in the help's first line: any of the options listed below
[[maybe_unused]] constexpr const char* kQtOptionsPlaceholder = QT_TRANSLATE_NOOP("QCommandLineParser", "[options]");
//: The heading of the help's list of options
[[maybe_unused]] constexpr const char* kQtOptionsHeading = QT_TRANSLATE_NOOP("QCommandLineParser", "Options:");

// The command line's texts are translated in the context "CommandLine"; read before the player's
// language is installed, they are English.
QString Description() {
  //: The first part of --help. Lines of at most 80 characters.
  const QString about = QCoreApplication::translate(
      "CommandLine",
      "The Brambix Game!: ten closed boxes hide a star, three goombas, three smiles, an eye,\n"
      "a POW and a skull. Take turns opening them, against the computer or with a friend at\n"
      "the same mouse; when all ten are open, the higher score wins.\n");
  //: --help's keys. The key names stay as they are; the descriptions start in the 16th column.
  const QString keys = QCoreApplication::translate(
      "CommandLine",
      "Keys:\n"
      "  M            turns the sound off or on again, in any window\n"
      "  F1           opens the help from the menu\n"
      "  Escape       leaves a help page or a match screen; answers No to \"So soon?\"\n"
      "  Ctrl+Q       ends the game\n"
      "  Tab          moves from a match's board of boxes along its buttons; Shift+Tab\n"
      "               moves back\n"
      "  Arrows       move to the nearest box or button that way\n"
      "  Home, End    move to the first or the last closed box of the row\n"
      "  Return       presses the button in focus or opens the box in focus; Space too\n"
      "  1-5, 6-9, 0  open the boxes of a match, the upper row and the lower one\n"
      "  Ctrl+N       plays again once a game is over, as \"Again?\" does\n"
      "  S            says the scores, totals, turn and closed boxes of a match\n");
  //: --help's gamepad buttons. The button names stay as they are; the descriptions start in the
  //: 22nd column. "1 on 1!" as the game's menu names it.
  const QString pads = QCoreApplication::translate(
      "CommandLine",
      "Gamepad buttons (any pad SDL knows, plugged in or out at any time):\n"
      "  D-pad, left stick  move as the arrow keys do\n"
      "  A                  presses the box or button in focus, as Return does\n"
      "  B                  does what Escape does\n"
      "  Start              plays again when \"Again?\" is shown, as Ctrl+N does\n"
      "  Back (Select)      turns the sound off or on again, as M does\n"
      "In \"1 on 1!\" with two pads, each pad plays its own player.\n");
  //: %1 is the folder. The brambix command and Qt's options stay as they are.
  const QString folder = QCoreApplication::translate(
      "CommandLine",
      "The game reads its pictures (.bmp) and sounds (.wav) from the folder it runs in, now\n"
      "  %1\n"
      "The brambix command starts it in the folder they were installed to.\n"
      "Qt's own options (-platform NAME, -display NAME, -style NAME, -reverse, ...) are passed to Qt.");
  const QString here = QDir::toNativeSeparators(QDir::currentPath());
  return about + QLatin1Char('\n') + keys + QLatin1Char('\n') + pads + QLatin1Char('\n') + folder.arg(here);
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
    //: %1 is the option as given, without its dash.
    if (option == nullptr) return QCoreApplication::translate("CommandLine", "Unknown option '%1'.").arg(name);
    // A value given as the next word is no option of its own.
    if (option->takesValue && !argument.contains(u'=')) ++i;
  }
  return {};
}

// Why the file given to one of Qt's options is refused, or nothing.
QString RefusedFile(const char* option, const QString& path) {
  std::variant<PlainFile, PlainFileProblem> opened = PlainFile::Open(QFile::encodeName(path).constData());
  const PlainFile* file = std::get_if<PlainFile>(&opened);
  if (file == nullptr) {
    //: %1 is the option without its dash ("stylesheet"), %2 the file as given
    return QCoreApplication::translate("CommandLine", "The file '%2' of -%1 is missing or is no plain file that can be read.")
        .arg(QLatin1String(option), path);
  }
  if (file->Size() > kLargestQtOptionFileKilobytes * 1024) {
    //: %1 is the option without its dash ("stylesheet"), %2 the file as given, %3 a number
    return QCoreApplication::translate("CommandLine", "The file '%2' of -%1 is larger than %3 KB.")
        .arg(QLatin1String(option), path)
        .arg(kLargestQtOptionFileKilobytes);
  }
  return {};
}

QString RefusedOptionFile(const QCommandLineParser& parser) {
  for (const char* option : kQtFileOptions) {
    for (const QString& path : parser.values(QString::fromLatin1(option))) {
      if (QString refused = RefusedFile(option, path); !refused.isEmpty()) return refused;
    }
  }
  return {};
}

// What the command line asks for, read with `parser`.
struct Reading {
  QString mistake;  // empty when every argument was understood
  bool help = false;
  bool version = false;
  bool mute = false;
};

Reading Read(QCommandLineParser& parser, const QStringList& arguments) {
  // Qt's options are single-dash words, as Qt itself reads them.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Our own help and version options: Qt's would also offer --help-all, listing every Qt option.
  const QCommandLineOption help({"h", "help"}, QCoreApplication::translate("CommandLine", "Show this help and end."));
  const QCommandLineOption version({"v", "version"},
                                   QCoreApplication::translate("CommandLine", "Show the game's version and end."));
  const QCommandLineOption mute("mute", QCoreApplication::translate("CommandLine", "Start with the sound off."));
  parser.addOptions({help, version, mute});
  for (const QtOption& qtOption : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(qtOption.name));
    if (qtOption.takesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  Reading reading;
  const bool understood = parser.parse(arguments);
  reading.mistake = UnknownSingleDashWord(arguments);
  if (reading.mistake.isEmpty() && !understood) reading.mistake = parser.errorText();
  if (reading.mistake.isEmpty()) reading.mistake = RefusedOptionFile(parser);
  if (reading.mistake.isEmpty() && !parser.positionalArguments().isEmpty()) {
    //: %1 is the argument as given.
    reading.mistake = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                          .arg(parser.positionalArguments().constFirst());
  }
  reading.help = reading.mistake.isEmpty() && parser.isSet(help);
  reading.version = reading.mistake.isEmpty() && !reading.help && parser.isSet(version);
  reading.mute = parser.isSet(mute);
  return reading;
}

}  // namespace

CommandLineChoice ReadCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  Reading reading = Read(parser, arguments);
  if (reading.mistake.isEmpty() && !reading.help && !reading.version) {
    return {.startGame = true, .muted = reading.mute};
  }

  // The parser takes the program's name for its help from the application: a core one, which
  // needs no display, named plainly rather than by the path the program was started by.
  int coreArgc = 1;
  std::string coreName = kProgramName;
  char* coreArgv[] = {coreName.data(), nullptr};
  const QCoreApplication core(coreArgc, coreArgv);
  // What is printed is in the player's language: read once more, with the translations in.
  const Translations translations;
  QCommandLineParser translated;
  reading = Read(translated, arguments);
  translated.setApplicationDescription(Description());
  if (reading.version) {
    Print(stdout, QStringLiteral("%1 %2\n").arg(kProgramName, BRAMBIX_VERSION));
  } else if (reading.help) {
    Print(stdout, translated.helpText());
  } else {
    Print(stderr, QStringLiteral("%1: %2\n").arg(kProgramName, reading.mistake) + translated.helpText());
    return {.startGame = false, .exitStatus = 2};
  }
  return {.startGame = false, .exitStatus = 0};
}

}  // namespace brambix
