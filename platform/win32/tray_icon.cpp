// WIN32 BACKEND: the notification-area icon.
#include "platform/win32/win32.h"

#include <shellapi.h>

#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/tray_icon.h"

namespace plat {
namespace {

// The image of an icon resource drawn for the small-icon size (not the
// large one scaled down). The agent sets the tray icon on every tick from a
// handful of resources; each is loaded once and kept, as the shell keeps a
// copy of whatever icon it is given.
HICON SmallIcon(int resource) {
  const int cx = ::GetSystemMetrics(SM_CXSMICON);
  const int cy = ::GetSystemMetrics(SM_CYSMICON);
  static std::mutex mutex;
  static std::map<std::tuple<int, int, int>, HICON> loaded;
  const std::lock_guard guard(mutex);
  HICON& icon = loaded[{resource, cx, cy}];
  if (!icon) {
    icon = static_cast<HICON>(::LoadImageA(win32::Instance(), MAKEINTRESOURCEA(resource),
                                           IMAGE_ICON, cx, cy, LR_DEFAULTCOLOR));
  }
  return icon;
}

}  // namespace

bool ShellNotifyIcon(std::uint32_t action, const TrayIconData& data) {
  NOTIFYICONDATAA record{};
  record.cbSize = sizeof record;
  record.hWnd = win32::ToHWND(data.hwnd);
  record.uID = data.id;
  record.uFlags = data.flags;
  record.uCallbackMessage = data.callbackMessage;
  if (data.flags & NIF_ICON) {
    const HICON own = SmallIcon(data.icon);
    record.hIcon = own ? own : ::LoadIconA(nullptr, MAKEINTRESOURCEA(32512));  // IDI_APPLICATION
  }
  static_assert(sizeof record.szTip >= sizeof data.tip);
  std::memcpy(record.szTip, data.tip, sizeof data.tip);
  return ::Shell_NotifyIconA(action, &record) != FALSE;
}

}  // namespace plat
