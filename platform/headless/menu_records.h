// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// What the headless machine's menus hold, for tests to read.
#pragma once

#include <vector>

#include "platform/menu.h"

namespace headless {

// The items of a menu, in order (none for an unknown handle).
std::vector<plat::MenuItemState> MenuItemsOf(plat::MenuHandle menu);

}  // namespace headless
