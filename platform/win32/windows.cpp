// WIN32 BACKEND: operations on windows, messages and timers.
#include "platform/win32/win32.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/window.h"

namespace plat {

using win32::FromHWND;
using win32::ToHWND;

namespace {

// The controls GetDlgItem found, by dialog and id. Pages look their
// controls up on every refresh, and under Wine each GetDlgItem asks the
// server for all the dialog's children; a control found once is used while
// it is still the dialog's child with that id. Labels, which often share
// an id, are looked up each time.
class ItemCache {
 public:
  // Uses a cached handle only after StillItem confirms it; otherwise GetDlgItem runs with the lock
  // released and a non-null result is stored. A null dialog, an id of zero or less, or 0xFFFF
  // bypass the cache, and null results are never stored, so a missing control is asked for every
  // time.
  HWND Find(HWND dialog, int id) {
    if (!dialog || id <= 0 || id == 0xFFFF) return ::GetDlgItem(dialog, id);
    const std::pair key{dialog, id};
    {
      std::lock_guard guard(mutex_);
      const auto it = items_.find(key);
      if (it != items_.end() && StillItem(it->second, dialog, id)) return it->second;
    }
    HWND found = ::GetDlgItem(dialog, id);
    if (found) {
      std::lock_guard guard(mutex_);
      // Emptying the whole map bounds its size without tracking use: a store made while it holds
      // 4096 entries clears it first and leaves just that entry, and later lookups refill it.
      if (items_.size() >= kMostItems) items_.clear();
      items_[key] = found;
    }
    return found;
  }

 private:
  static constexpr std::size_t kMostItems = 4096;

  // Catches an entry whose window was destroyed, moved to another parent or given another id; such
  // an entry falls through to GetDlgItem and is overwritten.
  static bool StillItem(HWND item, HWND dialog, int id) {
    return ::IsWindow(item) && ::GetParent(item) == dialog && ::GetDlgCtrlID(item) == id;
  }

  std::mutex mutex_;
  std::map<std::pair<HWND, int>, HWND> items_;
};

ItemCache& Items() {
  static ItemCache cache;
  return cache;
}

}  // namespace

bool PostMessage(Hwnd hwnd, std::uint32_t msg, WParam wParam, LParam lParam) {
  return ::PostMessageA(ToHWND(hwnd), msg, wParam, lParam) != FALSE;
}

LResult SendMessage(Hwnd hwnd, std::uint32_t msg, WParam wParam, LParam lParam) {
  return ::SendMessageA(ToHWND(hwnd), msg, wParam, lParam);
}

Hwnd FindWindowByTitle(const char* title) { return FromHWND(::FindWindowA(nullptr, title)); }

Hwnd FindWindowByClass(const char* className) {
  return FromHWND(::FindWindowA(className, nullptr));
}

// Enumerates every top-level window and keeps those whose owner is `owner`; a null owner returns
// empty at once, as every unowned window would otherwise match.
std::vector<Hwnd> OwnedWindows(Hwnd owner) {
  struct Search {
    HWND owner;
    std::vector<Hwnd> found;
  } search{ToHWND(owner), {}};
  if (!owner) return {};
  ::EnumWindows(
      [](HWND hwnd, LPARAM param) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(param);
        if (::GetWindow(hwnd, GW_OWNER) == s.owner) s.found.push_back(FromHWND(hwnd));
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool IsWindow(Hwnd hwnd) { return hwnd && ::IsWindow(ToHWND(hwnd)); }
bool IsWindowVisible(Hwnd hwnd) { return ::IsWindowVisible(ToHWND(hwnd)); }
bool IsWindowEnabled(Hwnd hwnd) { return ::IsWindowEnabled(ToHWND(hwnd)); }
void ShowWindow(Hwnd hwnd, int command) { ::ShowWindow(ToHWND(hwnd), command); }
void EnableWindow(Hwnd hwnd, bool enable) { ::EnableWindow(ToHWND(hwnd), enable); }
bool DestroyWindow(Hwnd hwnd) { return ::DestroyWindow(ToHWND(hwnd)); }
void SetWindowText(Hwnd hwnd, const char* text) { ::SetWindowTextA(ToHWND(hwnd), text); }

// Sizes the buffer to the reported length plus the terminator, then trims it to what was copied,
// which can be less; length 5 gives a 6-byte buffer, and 5 copied leaves 5 characters. A failed
// copy gives an empty string.
std::string GetWindowText(Hwnd hwnd) {
  const int length = ::GetWindowTextLengthA(ToHWND(hwnd));
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const int copied = ::GetWindowTextA(ToHWND(hwnd), text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

Hwnd GetParent(Hwnd hwnd) { return FromHWND(::GetParent(ToHWND(hwnd))); }
// Goes through the item cache rather than straight to the system.
Hwnd GetDlgItem(Hwnd dialog, int id) { return FromHWND(Items().Find(ToHWND(dialog), id)); }

// Unlike GetDlgItem this searches all descendants, not only children, and skips hidden windows;
// the first match in enumeration order wins.
Hwnd FindShownDescendant(Hwnd ancestor, int id) {
  struct Search {
    int id;
    HWND found;
  } search{id, nullptr};
  ::EnumChildWindows(
      ToHWND(ancestor),
      [](HWND hwnd, LPARAM param) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(param);
        if (::GetDlgCtrlID(hwnd) != s.id || !::IsWindowVisible(hwnd)) return TRUE;
        s.found = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return FromHWND(search.found);
}
int GetDlgCtrlID(Hwnd control) { return ::GetDlgCtrlID(ToHWND(control)); }
void SetForegroundWindow(Hwnd hwnd) { ::SetForegroundWindow(ToHWND(hwnd)); }
Hwnd SetFocus(Hwnd hwnd) { return FromHWND(::SetFocus(ToHWND(hwnd))); }
Hwnd GetFocus() { return FromHWND(::GetFocus()); }

Hwnd GetNextDlgTabItem(Hwnd dialog, Hwnd control, bool previous) {
  return FromHWND(::GetNextDlgTabItem(ToHWND(dialog), ToHWND(control), previous));
}

// Names longer than 255 characters are cut.
std::string GetClassName(Hwnd hwnd) {
  char name[256] = {};
  ::GetClassNameA(ToHWND(hwnd), name, sizeof name);
  return name;
}

// Window styles are 32-bit values, so narrowing the LONG_PTR loses nothing.
std::uint32_t GetExStyle(Hwnd hwnd) {
  return static_cast<std::uint32_t>(::GetWindowLongPtrA(ToHWND(hwnd), GWL_EXSTYLE));
}

void SetExStyle(Hwnd hwnd, std::uint32_t exStyle) {
  ::SetWindowLongPtrA(ToHWND(hwnd), GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle));
}

std::uint32_t GetStyle(Hwnd hwnd) {
  return static_cast<std::uint32_t>(::GetWindowLongPtrA(ToHWND(hwnd), GWL_STYLE));
}

void SetStyle(Hwnd hwnd, std::uint32_t style) {
  ::SetWindowLongPtrA(ToHWND(hwnd), GWL_STYLE, static_cast<LONG_PTR>(style));
}

Rect GetWindowRect(Hwnd hwnd) {
  RECT rect{};
  ::GetWindowRect(ToHWND(hwnd), &rect);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

Rect GetClientRect(Hwnd hwnd) {
  RECT rect{};
  ::GetClientRect(ToHWND(hwnd), &rect);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// Turns the rectangle into width and height and asks for a repaint.
void MoveWindow(Hwnd hwnd, const Rect& rect) {
  ::MoveWindow(ToHWND(hwnd), rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
}

// Converts the two corners one by one; with the client origin at screen (100, 50), {110, 60, 200,
// 90} becomes {10, 10, 100, 40}.
Rect ScreenToClient(Hwnd hwnd, const Rect& rect) {
  POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  ::ScreenToClient(ToHWND(hwnd), &corners[0]);
  ::ScreenToClient(ToHWND(hwnd), &corners[1]);
  return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

Point ScreenToClient(Hwnd hwnd, Point point) {
  POINT p{point.x, point.y};
  ::ScreenToClient(ToHWND(hwnd), &p);
  return {p.x, p.y};
}

Point ClientToScreen(Hwnd hwnd, Point point) {
  POINT p{point.x, point.y};
  ::ClientToScreen(ToHWND(hwnd), &p);
  return {p.x, p.y};
}

Point GetCursorPos() {
  POINT p{};
  ::GetCursorPos(&p);
  return {p.x, p.y};
}

// Tracking ends after each WM_MOUSELEAVE, so it has to be asked for again to get the next one.
void TrackMouseLeave(Hwnd hwnd) {
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, ToHWND(hwnd), 0};
  ::TrackMouseEvent(&track);
}

// No callback is given, so ticks arrive as WM_TIMER for the window, which Window::Dispatch hands
// to OnTimer.
std::uintptr_t SetTimer(Hwnd hwnd, std::uintptr_t id, std::uint32_t elapseMs) {
  return ::SetTimer(ToHWND(hwnd), id, elapseMs, nullptr);
}

bool KillTimer(Hwnd hwnd, std::uintptr_t id) { return ::KillTimer(ToHWND(hwnd), id); }

}  // namespace plat
