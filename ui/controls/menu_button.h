// A push button that opens a menu under itself and shows the text of the
// item chosen from it. Before the menu opens, the button asks its parent
// (with a message the page gives it) so that the page can grey and enable
// items. Choosing an item makes it the button's choice and tells the
// parent with WM_COMMAND, the item's command as the id, as a menu does; a
// choice made by program (loading a page) tells nobody.
//
// It opens on a press of the mouse, on Space and on BM_CLICK. The button
// is the system's (focus, Tab, what screen readers read); it draws itself.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/control_class.h"
#include "platform/menu.h"
#include "ui/controls/bitmap_menu.h"

class CMenuButton : public plat::CustomControl {
 public:
  static constexpr plat::ControlClass kClass =
      plat::MakeControlClass<CMenuButton>("QeMenuButton", "Button", BS_OWNERDRAW);

  // The menu the button opens: items the system draws, or a menu with
  // pictures. Either forgets the choice.
  void SetMenu(std::span<const plat::MenuItem> items);
  void SetMenu(std::unique_ptr<CBitmapMenu> menu);
  // Its items, to grey, enable or check them.
  plat::Menu& Menu();
  const plat::Menu& Menu() const;

  // The message the parent receives before the menu opens, with the
  // button's id as wParam and its window as lParam; 0 sends none.
  void SetRequestMessage(std::uint32_t message) { requestMessage_ = message; }

  // Makes the item with `command` the choice and shows its text, telling
  // nobody. False, and nothing changes, when no item has that command.
  bool SetChoice(int command);
  // The chosen item's command and its position in the menu: 0 and -1 while
  // nothing is chosen.
  int Choice() const { return choice_; }
  int ChoicePosition() const;

 protected:
  void OnTimer(std::uintptr_t id) override;
  bool OnLButtonDown(plat::Point at) override;
  bool OnLButtonDblClk(plat::Point at) override;
  bool OnKeyDown(std::uint32_t key) override;
  std::optional<plat::LResult> OnMessage(std::uint32_t msg, plat::WParam wParam,
                                         plat::LParam lParam) override;
  bool OnReflectedDrawItem(plat::DrawItem& item) override;

 private:
  // Asks the parent, shows the menu under the button and takes the
  // user's choice.
  void Open();

  plat::Menu plainMenu_;
  std::unique_ptr<CBitmapMenu> bitmapMenu_;
  std::uint32_t requestMessage_ = 0;
  int choice_ = 0;
  // The button looks pressed while its menu is up.
  bool open_ = false;
  // A click on the button that closed its menu reaches the button next; it
  // must not open the menu again.
  bool ignorePress_ = false;
};
