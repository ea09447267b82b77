// WIN32 BACKEND: what the window procedures tell the notification-area
// icons.
#pragma once

#include "platform/win32/win32.h"

namespace plat::win32 {

// The shell broadcasts "TaskbarCreated" to the top-level windows when it has
// (re)started; a new shell shows none of the icons of the old one.
bool IsTaskbarCreated(UINT msg);

// Adds again the icons of `owner` that an earlier shell accepted.
void RestoreTrayIcons(HWND owner);

}  // namespace plat::win32
