// WIN32 BACKEND: the notification-area icon.
//
// The agent changes its icon twice a second, nearly always to what the icon
// already shows; each change costs the shell a round trip and a redraw. So a
// change that would leave the icon as the shell last accepted it is not
// sent. What was accepted is forgotten on any refused call and whenever the
// shell that accepted it is gone, so that a caller that re-adds its icon on
// failure still sees the failure; and the icons are added again when a new
// shell announces itself.
#include "platform/win32/tray_icon.h"

#include <shellapi.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/tray_icon.h"

namespace plat {
namespace win32 {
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
    icon = static_cast<HICON>(::LoadImageA(Instance(), MAKEINTRESOURCEA(resource), IMAGE_ICON,
                                           cx, cy, LR_DEFAULTCOLOR));
  }
  return icon;
}

HICON IconImage(int resource) {
  const HICON own = SmallIcon(resource);
  return own ? own : ::LoadIconA(nullptr, MAKEINTRESOURCEA(32512));  // IDI_APPLICATION
}

// The fields of an icon that are remembered; other flags always go through.
constexpr std::uint32_t kKeptFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;

// One icon as the shell last accepted it: the fields named by `flags`.
struct Accepted {
  // The shell's taskbar window at the time.
  HWND shell = nullptr;
  std::uint32_t flags = 0;
  std::uint32_t callbackMessage = 0;
  int icon = 0;
  HICON image = nullptr;
  std::string tip;
};

using IconKey = std::pair<HWND, UINT>;

struct AcceptedIcons {
  std::mutex mutex;
  std::map<IconKey, Accepted> icons;
};

AcceptedIcons& Icons() {
  static AcceptedIcons icons;
  return icons;
}

std::string TipText(const TrayIconData& data) {
  return std::string(data.tip, strnlen(data.tip, sizeof data.tip));
}

// Whether a NIM_MODIFY with `data` would leave the icon as it is shown.
bool ShowsAlready(const TrayIconData& data, HICON image) {
  if (data.flags & ~kKeptFlags) return false;
  AcceptedIcons& accepted = Icons();
  const std::lock_guard guard(accepted.mutex);
  auto it = accepted.icons.find({ToHWND(data.hwnd), data.id});
  if (it == accepted.icons.end()) return false;
  const Accepted& shown = it->second;
  if ((data.flags & shown.flags) != data.flags || !::IsWindow(shown.shell)) return false;
  if ((data.flags & NIF_MESSAGE) && data.callbackMessage != shown.callbackMessage) return false;
  if ((data.flags & NIF_ICON) && image != shown.image) return false;
  return !(data.flags & NIF_TIP) || TipText(data) == shown.tip;
}

void Remember(std::uint32_t action, const TrayIconData& data, HICON image, bool accepted) {
  AcceptedIcons& icons = Icons();
  const IconKey key{ToHWND(data.hwnd), data.id};
  const std::lock_guard guard(icons.mutex);
  if (!accepted || action == NIM_DELETE || (data.flags & ~kKeptFlags)) {
    icons.icons.erase(key);
    return;
  }
  if (action != NIM_ADD && action != NIM_MODIFY) return;
  Accepted& shown = icons.icons[key];
  if (action == NIM_ADD) shown = Accepted{};
  shown.shell = ::FindWindowA("Shell_TrayWnd", nullptr);
  shown.flags |= data.flags;
  if (data.flags & NIF_MESSAGE) shown.callbackMessage = data.callbackMessage;
  if (data.flags & NIF_ICON) {
    shown.icon = data.icon;
    shown.image = image;
  }
  if (data.flags & NIF_TIP) shown.tip = TipText(data);
}

bool Send(std::uint32_t action, const TrayIconData& data, HICON image) {
  NOTIFYICONDATAA record{};
  record.cbSize = sizeof record;
  record.hWnd = ToHWND(data.hwnd);
  record.uID = data.id;
  record.uFlags = data.flags;
  record.uCallbackMessage = data.callbackMessage;
  record.hIcon = image;
  static_assert(sizeof record.szTip >= sizeof data.tip);
  std::memcpy(record.szTip, data.tip, sizeof data.tip);
  return ::Shell_NotifyIconA(action, &record) != FALSE;
}

}  // namespace

bool IsTaskbarCreated(UINT msg) {
  static const UINT taskbarCreated = ::RegisterWindowMessageA("TaskbarCreated");
  return msg != 0 && msg == taskbarCreated;
}

void RestoreTrayIcons(HWND owner) {
  std::vector<TrayIconData> lost;
  {
    AcceptedIcons& icons = Icons();
    const std::lock_guard guard(icons.mutex);
    for (auto it = icons.icons.begin(); it != icons.icons.end();) {
      if (it->first.first != owner) {
        ++it;
        continue;
      }
      const Accepted& shown = it->second;
      TrayIconData data;
      data.hwnd = FromHWND(owner);
      data.id = it->first.second;
      data.flags = shown.flags;
      data.callbackMessage = shown.callbackMessage;
      data.icon = shown.icon;
      shown.tip.copy(data.tip, sizeof data.tip - 1);
      lost.push_back(data);
      it = icons.icons.erase(it);
    }
  }
  for (const TrayIconData& data : lost) ShellNotifyIcon(NIM_ADD, data);
}

}  // namespace win32

bool ShellNotifyIcon(std::uint32_t action, const TrayIconData& data) {
  const HICON image = (data.flags & NIF_ICON) ? win32::IconImage(data.icon) : nullptr;
  if (action == NIM_MODIFY && win32::ShowsAlready(data, image)) return true;
  // The shell may send to the program's windows while it is being asked, so
  // nothing is held locked across the call.
  const bool accepted = win32::Send(action, data, image);
  win32::Remember(action, data, image, accepted);
  return accepted;
}

}  // namespace plat
