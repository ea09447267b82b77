// The system's standard message box, modal over `owner` (may be nullptr).
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "platform/win_constants.h"

namespace plat {

// Returns the id of the button that closed the box (IDOK, IDCANCEL, ...).
int ShowMessageBox(Hwnd owner, const char* text, const char* caption, std::uint32_t type);

}  // namespace plat
