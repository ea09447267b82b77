// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// The notification area of the simulated machine.
#include <algorithm>
#include <cstring>

#include "platform/headless/kernel.h"
#include "platform/headless/machine.h"
#include "platform/tray_icon.h"

namespace plat {

bool ShellNotifyIcon(std::uint32_t action, const TrayIconData& data) {
  auto lock = headless::Kernel::Get().Acquire();
  headless::Machine& machine = headless::Machine::Get();
  auto& icons = machine.trayIcons;
  // An icon is identified by its window and id together.
  auto it = std::find_if(icons.begin(), icons.end(), [&](const headless::TrayIcon& icon) {
    return icon.hwnd == data.hwnd && icon.id == data.id;
  });
  // Copies only the parts named in the flags. Each icon set is also appended to trayIconsShown, so
  // setting the same icon twice records it twice.
  const auto apply = [&](headless::TrayIcon& icon) {
    if (data.flags & NIF_MESSAGE) icon.callbackMessage = data.callbackMessage;
    if (data.flags & NIF_ICON) {
      icon.icon = data.icon;
      machine.trayIconsShown.push_back(data.icon);
    }
    // strnlen stops at the array's size, so a tip that fills the whole array without a terminator
    // is copied up to that size.
    if (data.flags & NIF_TIP) icon.tip.assign(data.tip, strnlen(data.tip, sizeof data.tip));
  };
  switch (action) {
    case NIM_ADD:
      // Adding a window and id pair that already exists fails and leaves the existing icon as it
      // was.
      if (it != icons.end()) return false;
      // Starts with zeroed fields and an empty tip, then fills only what the flags name.
      icons.push_back({data.hwnd, data.id, 0, 0, {}});
      apply(icons.back());
      return true;
    case NIM_MODIFY:
      if (it == icons.end()) return false;
      apply(*it);
      return true;
    case NIM_DELETE:
      if (it == icons.end()) return false;
      icons.erase(it);
      return true;
    default:
      // Any other action returns false.
      return false;
  }
}

}  // namespace plat
