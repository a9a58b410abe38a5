#pragma once
// What the game says on its terminal (standard error): one line, after the program's name.

#include <QByteArray>
#include <QString>
#include <cstdio>

namespace brambix {

inline QByteArray TerminalLine(const QString& text) { return "brambix: " + text.toLocal8Bit() + '\n'; }

// Said at once, also where the program is about to stop.
inline void SayOnTerminal(const QString& text) {
  std::fprintf(stderr, "%s", TerminalLine(text).constData());
  std::fflush(stderr);
}

}  // namespace brambix
