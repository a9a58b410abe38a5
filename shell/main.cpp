// The Brambix Game!: ten boxes, two sides, one winner.

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "game.h"
#include "match_page.h"
#include "accessibility_bus.h"
#include "background_sound.h"
#include "command_line.h"
#include "first_paint.h"
#include "font_warm_up.h"
#include "game_pads.h"
#include "gamepad_thread.h"
#include "program_filters.h"
#include "sound_module.h"
#include "start_up_messages.h"
#include "system_services.h"
#include "translations.h"

namespace {

// How long the end of the game waits for the sound thread to close its device.
constexpr std::chrono::milliseconds kSoundThreadGrace{300};

// The menu entry's icon in every size the package installs, built into the program.
QIcon GameIcon() {
  QIcon icon;
  const QDir sizes(QStringLiteral(":/icons"));
  for (const QString& size : sizes.entryList(QDir::Files)) icon.addFile(sizes.filePath(size));
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  // Before the application: help and version need no display.
  const brambix::CommandLineChoice choice = brambix::ReadCommandLine(argc, argv);
  if (!choice.startGame) return choice.exitStatus;

  // Without a session bus, nothing may autolaunch one; screen readers are found on the X root window.
  const bool sessionBus = brambix::KeepSessionBusFromAutolaunching();
  brambix::HoldStartUpMessages();
  QApplication app(argc, argv);
  brambix::EndStartUpMessageHold();
  // The player's language, before the first window is made.
  const brambix::Translations translations;
  if (!sessionBus) {
    brambix::ReachAccessibilityBusFromRootWindow();
  }
  // The font list is made beside the window thread, ready when the first text is drawn.
  const std::jthread fontWarmUp = brambix::StartFontWarmUp();
  // The menu entry's name ties the window to its launcher and icon: as the Wayland app id, and as
  // the X11 window class, which Qt takes from the application's name (screen readers list the
  // game under it too). The window shows the menu entry's icon, drawn by the same build step.
  QGuiApplication::setDesktopFileName(QStringLiteral(BRAMBIX_APP_ID));
  QCoreApplication::setApplicationName(QStringLiteral(BRAMBIX_APP_ID));
  QApplication::setWindowIcon(GameIcon());
  // Qt's quitting when the last window closes may stay: the game's one window refuses its frame
  // close and ends the game through its Lifetime instead, so that never happens.
  // Without its pictures the game cannot be played: all read now, said before the first window,
  // not at the first box, and kept, so that nothing done to their folder later ends a game.
  brambix::BmpFileLoader pictures;
  pictures.ReadAll(brambix::MatchPage::PictureFiles());

  brambix::Lifetime lifetime;
  // Leaves the event loop at once.
  QObject::connect(&lifetime, &brambix::Lifetime::endingStarted, &app, [] { QCoreApplication::exit(); });
  // The sound module loads, and the sound device opens, on the sound thread once the first
  // window is drawn; the first sound, asked for meanwhile, plays then.
  brambix::BackgroundSoundPlayer sound([] { return brambix::LoadSoundModule(brambix::SoundModuleBesideProgram()); });
  brambix::SystemServices services(sound, pictures, lifetime);
  // The M key, Ctrl+Q and the double-click guard, in every page; --mute starts the game silent.
  const brambix::ProgramFilters filters(sound, choice.muted);

  brambix::Game game(services.Get());
  // The gamepads, read from the same module on a thread of their own, play through the keys.
  brambix::GamePads pads(game);
  brambix::GamepadThread gamepads(pads.Keys(), [repeat = brambix::DesktopKeyRepeat()] {
    return brambix::LoadGamepadModule(brambix::SoundModuleBesideProgram(), repeat);
  });
  const brambix::AfterFirstPaint beginSoundAndPads([&sound, &gamepads] {
    sound.Begin();
    gamepads.Begin();
  });
  QTimer::singleShot(0, &app, [&game] { game.Start(); });
  const int status = QApplication::exec();
  // A sound thread held inside an output that does not answer is not waited for: the game ends
  // on time without it.
  if (!sound.StopWithin(kSoundThreadGrace)) {
    // Only the program's own streams: the output's may be locked by a write that never ends.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
  }
  return status;
}
