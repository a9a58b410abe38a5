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

// The display is what failed: one line naming it, whatever Qt said of the plugin it could not
// load and what to reinstall, which is no help to a player.
QByteArray NoDisplayLine() {
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) return "brambix: no display to show the game on (DISPLAY is not set)\n";
  return "brambix: cannot open the display \"" + display + "\" to show the game on\n";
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
    if (line.startsWith(QLatin1String("could not connect to display"))) return NoDisplayLine();
    if (const QRegularExpressionMatch named = pluginName.match(line); named.hasMatch()) {
      platform = named.captured(1);
      // "Could not load ... even though it was found" adds nothing to the reason before it.
      if (line.contains(QLatin1String("even though it was found")) && !reasons.isEmpty()) continue;
    }
    if (!line.isEmpty()) reasons << line;
  }
  if (reasons.isEmpty()) reasons << fatal.section(u'\n', 0, 0).trimmed();
  const QString where = platform.isEmpty() ? QStringLiteral("its platform")
                                           : QStringLiteral("the platform \"%1\"").arg(platform);
  return "brambix: Qt cannot start " + where.toLocal8Bit() + " to show the game on: " +
         reasons.join(QStringLiteral("; ")).toLocal8Bit() + '\n';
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
