#include "font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

namespace brambix {

void WarmUpFonts() { QFontDatabase::families(); }

}  // namespace brambix
