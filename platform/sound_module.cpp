#include "sound_module.h"

#include <dlfcn.h>

#include <QCoreApplication>

#include <cstdio>
#include <system_error>

#include "terminal.h"

namespace brambix {

std::filesystem::path SoundModuleBesideProgram() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without /proc the program's folder is unknown: the bare name is handed to dlopen, which then
  // looks for the module along the library path (LD_LIBRARY_PATH, the system's folders), not
  // beside the program. Where it is not found there either, the game is silent and says so.
  return error ? std::filesystem::path(kSoundModuleName) : program.parent_path() / kSoundModuleName;
}

void SayOnTerminal(SoundNotice notice, const char* detail) {
  const QString what = QString::fromLocal8Bit(detail);
  QString line;
  switch (notice) {
    case SoundNotice::outputUnavailable:
      //: Said once on the terminal when the sound output cannot be opened; %1 is SDL's own reason,
      //: in English. The game goes on silent.
      line = QCoreApplication::translate("Sound", "playing no sound: the sound output cannot be opened: %1").arg(what);
      break;
    case SoundNotice::fileGone:
      //: Said on the terminal, once for each sound, when a sound's file has gone from the game's
      //: folder while the game runs; %1 is the file's name
      line = QCoreApplication::translate("Sound", "the sound \"%1\" has gone from the game's folder: playing nothing in its place")
                 .arg(what);
      break;
  }
  std::fputs(("brambix: " + line.toLocal8Bit() + '\n').constData(), stderr);
  std::fflush(stderr);
}

void* ModuleFunction(const std::filesystem::path& path, const char* entry) {
  // The path's own bytes: Qt's library loader takes text, and a folder whose name is no valid
  // text would be lost on the way. Never unloaded: the player's and the pads' code live in it for
  // as long as the program runs. Loaded twice, it is the same module.
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  return module != nullptr ? ::dlsym(module, entry) : nullptr;
}

std::unique_ptr<SoundPlayer> LoadSoundModule(const std::filesystem::path& path) {
  const auto entry = reinterpret_cast<SoundModuleEntry>(ModuleFunction(path, kSoundModuleEntry));
  if (entry == nullptr) {
    const char* why = ::dlerror();
    //: Said on the terminal when the game cannot play sound (its sound module not loaded, no
    //: thread for it); %1 is the system's own reason
    const QString line = QCoreApplication::translate("Sound", "playing no sound: %1")
                             .arg(why != nullptr ? QString::fromLocal8Bit(why)
                                                 : QCoreApplication::translate("Sound", "no player in the module"));
    SayOnTerminal(line);
    return nullptr;
  }
  return std::unique_ptr<SoundPlayer>(entry(&SayOnTerminal));
}

}  // namespace brambix
