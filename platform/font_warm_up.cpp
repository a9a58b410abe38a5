#include "font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace brambix {

void ReadFontConfiguration() { FcInit(); }

void ListFonts() { QFontDatabase::families(); }

}  // namespace brambix
