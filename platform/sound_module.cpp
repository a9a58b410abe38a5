#include "sound_module.h"

#include <QLibrary>
#include <cstdio>

namespace brambix {

std::unique_ptr<SoundPlayer> LoadSoundModule(const QString& path) {
  // Never unloaded: the player's code lives in it for as long as the program runs.
  QLibrary module(path);
  const auto entry = reinterpret_cast<SoundModuleEntry>(module.resolve(kSoundModuleEntry));
  if (entry == nullptr) {
    std::fprintf(stderr, "brambix: playing no sound: %s\n", module.errorString().toLocal8Bit().constData());
    return nullptr;
  }
  return std::unique_ptr<SoundPlayer>(entry());
}

}  // namespace brambix
