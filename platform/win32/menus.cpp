// WIN32 BACKEND: pop-up menus built from their definitions.
#include "platform/win32/win32.h"

#include <string>

#include "platform/menu.h"

namespace plat {
namespace {

HMENU ToHMENU(MenuHandle menu) { return reinterpret_cast<HMENU>(menu); }

// Recursive: a submenu is filled before it is attached, and destroying the parent menu later
// destroys it too.
void AppendItem(HMENU menu, const MenuItem& item) {
  if (!item.popup.empty()) {
    HMENU popup = ::CreatePopupMenu();
    for (const MenuItem& inner : item.popup) AppendItem(popup, inner);
    ::AppendMenuA(menu, MF_POPUP | item.flags, reinterpret_cast<UINT_PTR>(popup), item.text);
  } else if (item.flags & MF_SEPARATOR) {
    // An owner-drawn menu draws its separators too.
    ::AppendMenuA(menu, MF_SEPARATOR | (item.flags & MF_OWNERDRAW), 0, nullptr);
  } else if (item.flags & MF_OWNERDRAW) {
    // The program draws the item; its text stays with it for what screen
    // readers read.
    MENUITEMINFOA info{};
    // AppendMenuA with MF_OWNERDRAW takes item data in place of a string. InsertMenuItemA keeps
    // the text, and position = item count appends.
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
    info.fType = MFT_OWNERDRAW;
    info.fState = (item.flags & (MF_GRAYED | MF_DISABLED) ? MFS_GRAYED : 0) |
                  (item.flags & MF_CHECKED ? MFS_CHECKED : 0);
    info.wID = static_cast<UINT>(item.command);
    info.dwTypeData = const_cast<char*>(item.text ? item.text : "");
    ::InsertMenuItemA(menu, static_cast<UINT>(::GetMenuItemCount(menu)), TRUE, &info);
  } else {
    ::AppendMenuA(menu, MF_STRING | item.flags, static_cast<UINT_PTR>(item.command), item.text);
  }
}

// Text is limited to 255 characters; cch leaves room for the NUL. State bits are mapped back to
// MF_ flags.
std::optional<MenuItemState> ReadItem(HMENU menu, UINT item, BOOL byPosition) {
  char text[256] = {};
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_ID | MIIM_STRING | MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU;
  info.dwTypeData = text;
  info.cch = sizeof text - 1;
  if (!::GetMenuItemInfoA(menu, item, byPosition, &info)) return std::nullopt;
  std::uint32_t flags = 0;
  if (info.fState & MFS_GRAYED) flags |= MF_GRAYED | MF_DISABLED;
  if (info.fState & MFS_CHECKED) flags |= MF_CHECKED;
  if (info.fType & MFT_SEPARATOR) flags |= MF_SEPARATOR;
  if (info.fType & MFT_OWNERDRAW) flags |= MF_OWNERDRAW;
  if (info.hSubMenu) flags |= MF_POPUP;
  // A separator has no text, so "" is returned for it.
  const bool hasText = !(info.fType & MFT_SEPARATOR);
  return MenuItemState{static_cast<int>(info.wID), hasText ? text : "", flags};
}

}  // namespace

Menu::Menu(std::span<const MenuItem> items) {
  HMENU menu = ::CreatePopupMenu();
  for (const MenuItem& item : items) AppendItem(menu, item);
  handle_ = reinterpret_cast<MenuHandle>(menu);
}

Menu::~Menu() {
  if (handle_) ::DestroyMenu(ToHMENU(handle_));
}

bool Menu::ModifyItem(int command, const char* text, std::uint32_t flags, std::uintptr_t itemData) {
  const auto id = static_cast<UINT_PTR>(command);
  // For owner-drawn items, ModifyMenuA takes item data in the text argument.
  const char* item = (flags & MF_OWNERDRAW) ? reinterpret_cast<const char*>(itemData) : text;
  return ::ModifyMenuA(ToHMENU(handle_), static_cast<UINT>(command), MF_BYCOMMAND | flags, id, item) != FALSE;
}

bool Menu::EnableItem(int command, bool enable) {
  // EnableMenuItem returns -1 when no item has that command.
  return ::EnableMenuItem(ToHMENU(handle_), static_cast<UINT>(command),
                          MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED | MF_DISABLED)) != -1;
}

bool Menu::CheckItem(int command, bool check) {
  // CheckMenuItem returns the previous state, or (DWORD)-1 when the item is missing.
  return ::CheckMenuItem(ToHMENU(handle_), static_cast<UINT>(command),
                         MF_BYCOMMAND | (check ? MF_CHECKED : MF_UNCHECKED)) != static_cast<DWORD>(-1);
}

void Menu::Append(const MenuItem& item) { AppendItem(ToHMENU(handle_), item); }

int Menu::ItemCount() const { return ::GetMenuItemCount(ToHMENU(handle_)); }

std::optional<MenuItemState> Menu::ItemAt(int position) const {
  // A negative position would wrap to a huge UINT, so it is refused first.
  if (position < 0) return std::nullopt;
  return ReadItem(ToHMENU(handle_), static_cast<UINT>(position), TRUE);
}

std::optional<MenuItemState> Menu::ItemOf(int command) const {
  return ReadItem(ToHMENU(handle_), static_cast<UINT>(command), FALSE);
}

int Menu::Track(Hwnd owner, Point at, std::uint32_t flags) const {
  // With TPM_RETURNCMD in flags, chosen is the picked command, or 0 when the menu was dismissed.
  const int chosen = ::TrackPopupMenu(ToHMENU(handle_), flags, at.x, at.y, 0, win32::ToHWND(owner), nullptr);
  // Lets the menu close properly when it was opened from the notification
  // area.
  ::PostMessageA(win32::ToHWND(owner), WM_NULL, 0, 0);
  return chosen;
}

}  // namespace plat
