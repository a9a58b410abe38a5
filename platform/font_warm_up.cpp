/*
 * Requests the font families for the side effect, discarding the list.
 */
#include "font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>
#include <system_error>

namespace brambix {

void WarmUpFonts() { QFontDatabase::families(); }

std::jthread StartFontWarmUp() {
  try {
    return std::jthread(WarmUpFonts);
  } catch (const std::system_error&) {
    // Holds no thread, so destroying it joins nothing.
    return {};
  }
}

}  // namespace brambix
