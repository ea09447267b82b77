// Menus, defined once as data and built as real menus at run time, so both
// backends show the same items from one definition.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/types.h"
#include "platform/win_constants.h"

namespace plat {

// One item of a menu definition. `flags` takes MF_SEPARATOR, MF_GRAYED,
// MF_DISABLED, MF_CHECKED and MF_OWNERDRAW; an item with `popup` items
// opens a submenu.
struct MenuItem {
  int command = 0;
  const char* text = "";
  std::uint32_t flags = 0;
  std::span<const MenuItem> popup = {};
};

// What an item of a built menu shows now.
struct MenuItemState {
  int command = 0;
  std::string text;
  std::uint32_t flags = 0;

  bool Grayed() const { return flags & MF_GRAYED; }
  bool Checked() const { return flags & MF_CHECKED; }
  bool Separator() const { return flags & MF_SEPARATOR; }
};

// A pop-up menu that owns its system menu.
class Menu {
 public:
  Menu() = default;
  explicit Menu(std::span<const MenuItem> items);
  ~Menu();
  Menu(Menu&& other) noexcept;
  Menu& operator=(Menu&& other) noexcept;

  bool Valid() const { return handle_ != nullptr; }
  MenuHandle Handle() const { return handle_; }

  // ModifyMenu by command id: a new text and flags (MF_STRING, MF_GRAYED,
  // MF_DISABLED, MF_CHECKED, MF_OWNERDRAW with `itemData`). False when no
  // item has that command.
  bool ModifyItem(int command, const char* text, std::uint32_t flags = MF_STRING,
                  std::uintptr_t itemData = 0);
  // Greys (MF_GRAYED | MF_DISABLED) or enables an item; checks or unchecks
  // one. False when no item has that command.
  bool EnableItem(int command, bool enable);
  bool CheckItem(int command, bool check);
  void Append(const MenuItem& item);

  int ItemCount() const;
  // The item at a position, or with a command (searching submenus).
  std::optional<MenuItemState> ItemAt(int position) const;
  std::optional<MenuItemState> ItemOf(int command) const;

  // Shows the menu at `at` (screen co-ordinates) for `owner` and waits for
  // the user. With TPM_RETURNCMD returns the chosen command (0 when none);
  // otherwise the choice reaches `owner` as WM_COMMAND and the result is
  // non-zero when something was chosen.
  int Track(Hwnd owner, Point at, std::uint32_t flags = TPM_LEFTALIGN | TPM_RIGHTBUTTON) const;

 private:
  MenuHandle handle_ = nullptr;
};

}  // namespace plat
