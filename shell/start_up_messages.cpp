#include "start_up_messages.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "terminal.h"
#include "translations.h"

namespace brambix {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QtMessageHandler qtMessages = nullptr;
bool holding = false;
QList<HeldMessage> held;

QByteArray Line(const QString& text) { return TerminalLine(text); }

// A text of these lines in the player's language (marked in the context "StartUp").
QString Said(const char* text) { return TranslatedBeforeStart("StartUp", text); }

// How Qt's X11 plugin says it could not open the display, followed by the display's name.
constexpr QLatin1String kCouldNotConnect("could not connect to display");

// The display is what failed: one line naming it, whatever Qt said of the plugin it could not
// load and what to reinstall, which is no help to a player. The display is the one Qt tried, as
// its own line names it: the one given by -display, or else DISPLAY's.
QByteArray NoDisplayLine(const QString& qtLine) {
  QByteArray display = qtLine.mid(kCouldNotConnect.size()).trimmed().toLocal8Bit();
  if (display.isEmpty()) display = qgetenv("DISPLAY");
  if (display.isEmpty()) {
    //: Said on the terminal when the game starts with no display; DISPLAY stays as it is
    return Line(Said(QT_TRANSLATE_NOOP("StartUp", "no display to show the game on (DISPLAY is not set)")));
  }
  //: Said on the terminal when the display cannot be opened: %1 is its name (":0")
  return Line(Said(QT_TRANSLATE_NOOP("StartUp", "cannot open the display \"%1\" to show the game on"))
                  .arg(QString::fromLocal8Bit(display)));
}

// Qt could not start its platform: which one it tried, and what Qt said of why, in its words.
QByteArray PlatformFailureLine(const QString& fatal) {
  static const QRegularExpression pluginName(QStringLiteral("platform plugin \"([^\"]*)\""));
  QString platform;
  QStringList reasons;
  for (const HeldMessage& message : std::as_const(held)) {
    // Qt's own category for anything else it says while starting is not about the platform.
    if (message.category == "default") continue;
    const QString line = message.text.section(u'\n', 0, 0).trimmed();
    if (line.startsWith(kCouldNotConnect)) return NoDisplayLine(line);
    if (const QRegularExpressionMatch named = pluginName.match(line); named.hasMatch()) {
      platform = named.captured(1);
      // "Could not load ... even though it was found" adds nothing to the reason before it.
      if (line.contains(QLatin1String("even though it was found")) && !reasons.isEmpty()) continue;
    }
    if (!line.isEmpty()) reasons << line;
  }
  if (reasons.isEmpty()) reasons << fatal.section(u'\n', 0, 0).trimmed();
  const QString why = reasons.join(QStringLiteral("; "));
  if (platform.isEmpty()) {
    //: Said on the terminal when Qt cannot start: %1 is what Qt said, in English
    return Line(Said(QT_TRANSLATE_NOOP("StartUp", "Qt cannot start its platform to show the game on: %1")).arg(why));
  }
  //: Said on the terminal when Qt cannot start: %1 is the platform's name ("xcb"), %2 what Qt said,
  //: in English
  return Line(Said(QT_TRANSLATE_NOOP("StartUp", "Qt cannot start the platform \"%1\" to show the game on: %2"))
                  .arg(platform, why));
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(PlatformFailureLine(text).constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  held.append({type, context.category, text});
}

}  // namespace

void HoldStartUpMessages() {
  holding = true;
  qtMessages = qInstallMessageHandler(HandleMessage);
}

void EndStartUpMessageHold() {
  if (!holding) return;
  holding = false;
  // From here on every message is Qt's to handle: a fatal one (a programming error) aborts,
  // leaving a core dump and a backtrace.
  qInstallMessageHandler(qtMessages);
  for (const HeldMessage& message : std::exchange(held, {})) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qtMessages(message.type, context, message.text);
  }
}

}  // namespace brambix
