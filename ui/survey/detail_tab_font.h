// The font of the network detail view's tab pages: the language's face and
// character set, 16 pixels a line (characters four fifths of it).
#pragma once

#include "platform/graphics.h"

namespace ui {

plat::Font MakeDetailTabFont();

}  // namespace ui
