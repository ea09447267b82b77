// WIN32 BACKEND: the notification-area icon.
#include "platform/win32/win32.h"

#include <shellapi.h>

#include <cstring>

#include "platform/tray_icon.h"

namespace plat {

bool ShellNotifyIcon(std::uint32_t action, const TrayIconData& data) {
  NOTIFYICONDATAA record{};
  record.cbSize = sizeof record;
  record.hWnd = win32::ToHWND(data.hwnd);
  record.uID = data.id;
  record.uFlags = data.flags;
  record.uCallbackMessage = data.callbackMessage;
  if (data.flags & NIF_ICON) {
    record.hIcon = ::LoadIconA(win32::Instance(), MAKEINTRESOURCEA(data.icon));
    if (!record.hIcon) record.hIcon = ::LoadIconA(nullptr, MAKEINTRESOURCEA(32512));  // IDI_APPLICATION
  }
  static_assert(sizeof record.szTip >= sizeof data.tip);
  std::memcpy(record.szTip, data.tip, sizeof data.tip);
  return ::Shell_NotifyIconA(action, &record) != FALSE;
}

}  // namespace plat
