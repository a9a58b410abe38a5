// The Brambix Game!: ten boxes, two sides, one winner.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "game.h"
#include "background_sound.h"
#include "first_paint.h"
#include "font_warm_up.h"
#include "sound_module.h"
#include "system_services.h"

namespace {

QtMessageHandler qtMessages = nullptr;

// Qt gives up on a fatal error, such as no display to show the windows on, by aborting. The
// game says why and leaves with status 1 instead, leaving no core dump behind.
void EndOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    qtMessages(type, context, message);
    return;
  }
  std::fprintf(stderr, "brambix: %s\n", message.toLocal8Bit().constData());
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  qtMessages = qInstallMessageHandler(EndOnFatalMessage);
  QApplication app(argc, argv);
  // The font list is made beside the window thread, ready when the first text is drawn.
  const std::jthread fontList(brambix::ListFonts);
  // Every window but one is hidden at any time; the game ends only by "The End!" or a frame close.
  QApplication::setQuitOnLastWindowClosed(false);

  brambix::Lifetime lifetime;
  // Leaves every event loop at once, nested pauses included.
  QObject::connect(&lifetime, &brambix::Lifetime::endingStarted, &app, [] { QCoreApplication::exit(); });
  // The sound module loads, and the sound device opens, on the sound thread once the first
  // window is drawn; the first sound, asked for meanwhile, plays then.
  const QString soundModule = QCoreApplication::applicationDirPath() + '/' + brambix::kSoundModuleName;
  brambix::BackgroundSoundPlayer sound([soundModule] { return brambix::LoadSoundModule(soundModule); });
  const brambix::AfterFirstPaint beginSound([&sound] { sound.Begin(); });
  brambix::SystemServices services(sound, lifetime);

  brambix::Game game(services.Get());
  QTimer::singleShot(0, &app, [&game] { game.Start(); });
  return QApplication::exec();
}
