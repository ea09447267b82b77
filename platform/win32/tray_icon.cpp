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
  // The image drawn for the small-icon size, not the large one scaled down.
  HICON own = nullptr;
  if (data.flags & NIF_ICON) {
    own = static_cast<HICON>(::LoadImageA(win32::Instance(), MAKEINTRESOURCEA(data.icon), IMAGE_ICON,
                                          ::GetSystemMetrics(SM_CXSMICON),
                                          ::GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    record.hIcon = own ? own : ::LoadIconA(nullptr, MAKEINTRESOURCEA(32512));  // IDI_APPLICATION
  }
  static_assert(sizeof record.szTip >= sizeof data.tip);
  std::memcpy(record.szTip, data.tip, sizeof data.tip);
  const bool done = ::Shell_NotifyIconA(action, &record) != FALSE;
  // The shell keeps a copy of the icon.
  if (own) ::DestroyIcon(own);
  return done;
}

}  // namespace plat
