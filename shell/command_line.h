#pragma once
// The game's command line: --help, --version and --mute, and Qt's own options left to Qt, read
// before any window can open, so that help and version need no display.

namespace brambix {

struct CommandLineChoice {
  bool startGame = true;  // false: the program ends at once, with `exitStatus`
  int exitStatus = 0;
  bool muted = false;     // start with the sound off
};

// Reads the options. Help and version are printed on standard output (status 0); an unknown
// option or an argument gets one line on standard error, then the usage (status 2).
CommandLineChoice ReadCommandLine(int argc, char** argv);

}  // namespace brambix
