#include "start_up_messages.h"

#include <QByteArray>
#include <QList>
#include <QString>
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

// One line, whatever Qt said: the platform plugin it could not load and what to reinstall are
// no help to a player without a display.
QByteArray NoDisplayLine() {
  QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) display = qgetenv("WAYLAND_DISPLAY");
  if (display.isEmpty()) return "brambix: no display to show the game on (DISPLAY is not set)\n";
  return "brambix: cannot open the display \"" + display + "\" to show the game on\n";
}

[[noreturn]] void EndWith(const QByteArray& line) {
  std::fputs(line.constData(), stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    if (holding) EndWith(NoDisplayLine());
    EndWith("brambix: " + text.toLocal8Bit() + '\n');
  }
  if (holding && QByteArray(context.category).startsWith("qt.qpa")) {
    held.append({type, context.category, text});
    return;
  }
  qtMessages(type, context, text);
}

}  // namespace

void HoldStartUpMessages() {
  holding = true;
  qtMessages = qInstallMessageHandler(HandleMessage);
}

void EndStartUpMessageHold() {
  holding = false;
  for (const HeldMessage& message : std::exchange(held, {})) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qtMessages(message.type, context, message.text);
  }
}

}  // namespace brambix
