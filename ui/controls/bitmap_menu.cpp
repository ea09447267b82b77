#include "ui/controls/bitmap_menu.h"

#include <algorithm>
#include <utility>

#include "platform/messages.h"
#include "platform/painter.h"

namespace {

// Space round an item's picture and text, the gap between them and the
// room left after the text.
constexpr int kPadding = 3;
constexpr int kTextGap = 6;
constexpr int kRightMargin = 16;
constexpr int kSeparatorHeight = 8;
// The width a check mark needs when an item has no picture.
constexpr int kCheckWidth = 16;

std::vector<plat::MenuItem> OwnerDrawn(std::span<const plat::MenuItem> items) {
  std::vector<plat::MenuItem> drawn;
  for (const plat::MenuItem& item : items)
    drawn.push_back({item.command, item.text, item.flags | MF_OWNERDRAW});
  return drawn;
}

// A check mark, as the system draws one, centred in `cell`.
void DrawCheckMark(plat::Painter& painter, const plat::Rect& cell, plat::ColorRef colour) {
  const int left = cell.left + (cell.Width() - 7) / 2;
  const int top = cell.top + (cell.Height() - 7) / 2;
  for (int x = 0; x < 7; ++x) {
    const int y = x < 3 ? top + 2 + x : top + 4 - (x - 2);
    painter.Line({left + x, y}, {left + x, y + 3}, colour);
  }
}

}  // namespace

CBitmapMenu::CBitmapMenu(std::span<const plat::MenuItem> items,
                         std::span<const MenuPicture> pictures, plat::ImageList images)
    : images_(std::move(images)), menu_(OwnerDrawn(items)) {
  for (const plat::MenuItem& item : items) {
    if (item.flags & MF_SEPARATOR) continue;
    Entry entry{item.command, item.text ? item.text : "", {}};
    for (const MenuPicture& each : pictures) {
      if (each.command == item.command) entry.picture = each.picture;
    }
    entries_.push_back(std::move(entry));
  }
}

const CBitmapMenu::Entry* CBitmapMenu::Find(int command) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.command == command; });
  return it == entries_.end() ? nullptr : &*it;
}

int CBitmapMenu::PictureColumn() const {
  // The picture, the frame a checked one gets and the padding round it.
  return std::max(PictureSize(images_).cx, kCheckWidth) + 2 + 2 * kPadding;
}

int CBitmapMenu::Track(plat::Window& owner, plat::Point at) {
  const plat::Hwnd window = owner.GetHwnd();
  owner_ = window;
  font_ = plat::Font(plat::GetWindowFontDescription(window));
  owner.SetMenuPainter(this);
  const int chosen = menu_.Track(window, at, TPM_LEFTALIGN | TPM_RETURNCMD);
  // The owner may have gone, and this menu with it, while the menu was up.
  if (plat::IsWindow(window)) owner.SetMenuPainter(nullptr);
  return chosen;
}

void CBitmapMenu::MeasureMenuItem(plat::MeasureItem& item) {
  const Entry* entry = Find(static_cast<int>(item.ItemId()));
  if (!entry) {
    item.SetSize(0, kSeparatorHeight);
    return;
  }
  const plat::Size text = plat::MeasureWindowText(owner_, entry->text, &font_);
  // Room for the picture in its frame, or for the text.
  const int height = std::max(PictureSize(images_).cy + 4, text.cy + 2 * kPadding);
  item.SetSize(PictureColumn() + kTextGap + text.cx + kRightMargin, height);
}

void CBitmapMenu::DrawMenuItem(plat::DrawItem& item) {
  plat::Painter& painter = item.painter();
  const plat::Rect bounds = item.Bounds();
  const Entry* entry = Find(static_cast<int>(item.ItemId()));
  if (!entry) {
    painter.Fill(bounds, plat::SystemColor(COLOR_MENU));
    const int middle = bounds.top + bounds.Height() / 2 - 1;
    painter.EtchedEdge({bounds.left + kPadding, middle, bounds.right - kPadding, middle + 2},
                       plat::edge::kTop);
    return;
  }
  const bool greyed = item.State() & (ODS_GRAYED | ODS_DISABLED);
  // The keys stop on a greyed item too; it gets an outline, as its grey
  // text would not show on the highlight.
  const bool highlighted = item.Selected() && !greyed;
  painter.Fill(bounds, plat::SystemColor(highlighted ? COLOR_HIGHLIGHT : COLOR_MENU));
  if (item.Selected() && greyed) painter.Frame(bounds, plat::SystemColor(COLOR_HIGHLIGHT));

  const plat::Rect column{bounds.left, bounds.top, bounds.left + PictureColumn(), bounds.bottom};
  const plat::Rect frame = column.Inflate(-kPadding, -1);
  const plat::Rect cell = frame.Inflate(-1, -1);
  const bool hasPicture = entry->picture.icon > 0 || (entry->picture.image >= 0 && images_.Valid());
  if (item.State() & ODS_CHECKED) {
    // A checked picture sits in a frame; without a picture, a check mark.
    if (hasPicture) {
      painter.Frame(frame, plat::SystemColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_HIGHLIGHT));
    } else {
      const int mark = greyed ? COLOR_GRAYTEXT : highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
      DrawCheckMark(painter, cell, plat::SystemColor(mark));
    }
  }
  DrawPicture(painter, entry->picture, images_, cell);

  const int colour = greyed ? COLOR_GRAYTEXT : highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
  const plat::Rect textArea{column.right + kTextGap, bounds.top, bounds.right - kPadding,
                            bounds.bottom};
  painter.Text(
      textArea, entry->text, &font_, plat::SystemColor(colour),
      plat::text_format::kLeft | plat::text_format::kVCenter | plat::text_format::kSingleLine);
}
