// A pop-up menu that the program draws: each item shows a picture (an image
// of the menu's image list or an icon resource) before its text, greyed
// and checked items look so, separators are an etched line, and the item
// the user is on is highlighted. The menu is the system's (keys, mouse,
// what screen readers read); while it is shown, its owner window hands the
// measuring and drawing of its items to it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "ui/controls/item_picture.h"

// The picture of the item with `command`.
struct MenuPicture {
  int command = 0;
  ItemPicture picture;
};

class CBitmapMenu : public plat::MenuPainter {
 public:
  // A menu of `items` (one level; a separator is an item with
  // MF_SEPARATOR), their pictures, and the images the pictures name.
  CBitmapMenu(std::span<const plat::MenuItem> items, std::span<const MenuPicture> pictures,
              plat::ImageList images = {});

  // The system menu behind it, to grey, enable or check items.
  plat::Menu& Menu() { return menu_; }
  const plat::Menu& Menu() const { return menu_; }

  // Shows the menu at `at` (screen co-ordinates) for `owner`, waits for the
  // user and returns the chosen command (0 when none).
  int Track(plat::Window& owner, plat::Point at);

  void MeasureMenuItem(plat::MeasureItem& item) override;
  void DrawMenuItem(plat::DrawItem& item) override;

 private:
  struct Entry {
    int command = 0;
    std::string text;
    ItemPicture picture;
  };
  // The item with `command`; nullptr for a separator.
  const Entry* Find(int command) const;
  // The column the pictures (and check marks) take.
  int PictureColumn() const;

  std::vector<Entry> entries_;
  plat::ImageList images_;
  plat::Menu menu_;
  // While shown: the owner, and its font, which the items are drawn in.
  plat::Hwnd owner_ = nullptr;
  plat::Font font_;
};
