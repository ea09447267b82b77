// WIN32 BACKEND: an edit box's balloon tip. The edit shows it itself with
// common controls 6; where the system's edit has no balloons of its own
// (EM_SHOWBALLOONTIP answered with FALSE, as under Wine), a balloon
// tooltip of ours stands in, pointing at the edit until it is hidden.
#include "platform/win32/win32.h"

#include <string>

#include "platform/controls/edit.h"

namespace plat {
namespace {

constexpr const char* kBalloonProperty = "QeBalloonTip";

std::wstring Wide(const char* text) {
  const char* source = text ? text : "";
  const int length = ::MultiByteToWideChar(CP_ACP, 0, source, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  if (length > 0) ::MultiByteToWideChar(CP_ACP, 0, source, -1, wide.data(), length);
  return wide;
}

TOOLINFOA ToolOf(HWND edit, const char* text) {
  TOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  tool.uFlags = TTF_TRACK | TTF_IDISHWND;
  tool.hwnd = edit;
  tool.uId = reinterpret_cast<UINT_PTR>(edit);
  tool.lpszText = const_cast<char*>(text);
  return tool;
}

// The stand-in balloon of `edit`, made on first use and owned by the
// edit's top-level window, so it goes with it.
HWND StandInBalloon(HWND edit) {
  auto tip = static_cast<HWND>(::GetPropA(edit, kBalloonProperty));
  if (tip && ::IsWindow(tip)) return tip;
  tip = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_BALLOON | TTS_NOPREFIX | TTS_ALWAYSTIP,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, ::GetAncestor(edit, GA_ROOT),
                          nullptr, win32::Instance(), nullptr);
  if (!tip) return nullptr;
  TOOLINFOA tool = ToolOf(edit, "");
  ::SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  ::SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, 300);
  ::SetPropA(edit, kBalloonProperty, tip);
  return tip;
}

void ShowStandIn(HWND edit, const char* title, const char* text, std::uint32_t icon) {
  HWND tip = StandInBalloon(edit);
  if (!tip) return;
  TOOLINFOA tool = ToolOf(edit, text);
  ::SendMessageA(tip, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
  ::SendMessageA(tip, TTM_SETTITLEA, icon, reinterpret_cast<LPARAM>(title ? title : ""));
  RECT rect{};
  ::GetWindowRect(edit, &rect);
  // The stem points at the middle of the edit's lower edge, as the edit's
  // own balloon does.
  ::SendMessageA(tip, TTM_TRACKPOSITION, 0, MAKELPARAM((rect.left + rect.right) / 2, rect.bottom - 2));
  ::SendMessageA(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

void Edit::ShowBalloonTip(const char* title, const char* text, std::uint32_t icon) const {
  const std::wstring wideTitle = Wide(title);
  const std::wstring wideText = Wide(text);
  EDITBALLOONTIP balloon{sizeof balloon, wideTitle.c_str(), wideText.c_str(), static_cast<INT>(icon)};
  if (Send(EM_SHOWBALLOONTIP, 0, reinterpret_cast<LParam>(&balloon))) return;
  ShowStandIn(win32::ToHWND(GetHwnd()), title, text, icon);
}

void Edit::HideBalloonTip() const {
  Send(EM_HIDEBALLOONTIP);
  const HWND edit = win32::ToHWND(GetHwnd());
  if (auto tip = static_cast<HWND>(::GetPropA(edit, kBalloonProperty)); tip && ::IsWindow(tip)) {
    TOOLINFOA tool = ToolOf(edit, nullptr);
    ::SendMessageA(tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
  }
}

}  // namespace plat
