// The notification-area (tray) icon: Shell_NotifyIcon, with the NIM_ and
// NIF_ numbers of Windows.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "platform/win_constants.h"

namespace plat {

struct TrayIconData {
  Hwnd hwnd = nullptr;
  std::uint32_t id = 0;
  std::uint32_t flags = 0;
  // Sent to `hwnd` with the mouse message in lParam.
  std::uint32_t callbackMessage = 0;
  // An icon resource of the program.
  int icon = 0;
  // At most 127 characters.
  char tip[128] = {};
};

// Adds, changes or removes the icon; false when the shell refused (it has
// no such icon to change, say, after it restarted).
bool ShellNotifyIcon(std::uint32_t action, const TrayIconData& data);

}  // namespace plat
