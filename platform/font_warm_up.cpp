#include "font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

namespace brambix {

void ListFonts() { QFontDatabase::families(); }

}  // namespace brambix
