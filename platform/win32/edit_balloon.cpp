// WIN32 BACKEND: an edit box's balloon tip (common controls 6).
#include "platform/win32/win32.h"

#include <commctrl.h>

#include <string>

#include "platform/controls/edit.h"

namespace plat {
namespace {

std::wstring Wide(const char* text) {
  const char* source = text ? text : "";
  const int length = ::MultiByteToWideChar(CP_ACP, 0, source, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  if (length > 0) ::MultiByteToWideChar(CP_ACP, 0, source, -1, wide.data(), length);
  return wide;
}

}  // namespace

void Edit::ShowBalloonTip(const char* title, const char* text, std::uint32_t icon) const {
  const std::wstring wideTitle = Wide(title);
  const std::wstring wideText = Wide(text);
  EDITBALLOONTIP balloon{sizeof balloon, wideTitle.c_str(), wideText.c_str(), static_cast<INT>(icon)};
  Send(EM_SHOWBALLOONTIP, 0, reinterpret_cast<LParam>(&balloon));
}

}  // namespace plat
