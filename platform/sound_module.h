#pragma once
// The SDL module: the SDL2 sound player and the gamepads' reader, kept in a library of its own
// beside the program.

#include <filesystem>
#include <memory>

#include "sound.h"

namespace brambix {

// The module's file name, looked for in the program's own folder.
inline constexpr const char* kSoundModuleName = "brambix-sound.so";
// The function the module exports: a new player, owned by the caller, telling what the player
// should know to the sink it is given.
inline constexpr const char* kSoundModuleEntry = "BrambixMakeSoundPlayer";
using SoundModuleEntry = SoundPlayer* (*)(SoundNoticeSink tell);

// Says the sound player's notice on standard error, one line in the player's language.
void SayOnTerminal(SoundNotice notice, const char* detail);

// Where the module stands: beside the running program's real file, whatever bytes its folder's
// name is made of (a name that is no valid text is still a path).
std::filesystem::path SoundModuleBesideProgram();

// The function named `entry` in the module at `path`, which stays loaded to the program's end;
// nullptr when the module or the function is missing, with dlerror() saying why.
void* ModuleFunction(const std::filesystem::path& path, const char* entry);

// Loads the module at `path` and makes its player. Without the module the game plays silently,
// and says so once on standard error.
std::unique_ptr<SoundPlayer> LoadSoundModule(const std::filesystem::path& path);

}  // namespace brambix
