/*
 * Draws a drop-down list's items, each with its picture before its text. Each item's picture is
 * kept packed in the item's data, so it stays with the item. Drawing reads it back from that data
 * and uses the image list. Item heights follow whichever is taller, the pictures or the text, and
 * are fitted again whenever the images or the items change.
 */
#include "ui/controls/image_combo.h"

#include <algorithm>
#include <string>

#include "platform/controls/combo_box.h"
#include "platform/messages.h"
#include "platform/painter.h"

namespace {

// Space round the picture and between it and the text.
constexpr int kPadding = 2;
constexpr int kTextGap = 4;

}  // namespace

void CImageComboBox::SetImageList(int bitmapId, int imageWidth, plat::ColorRef mask) {
  images_ = plat::ImageList(bitmapId, imageWidth, mask);
  FitItemHeight();
  // Repaints so the box's selection field shows the new images.
  plat::InvalidateWindow(GetHwnd());
}

int CImageComboBox::AddItem(const char* text, const ItemPicture& picture) {
  const plat::ComboBox box(GetHwnd());
  const int index = box.AddString(text);
  // A failed AddString (negative index) gets no data; its index is still returned to the caller.
  if (index >= 0) box.SetItemData(index, PackPicture(picture));
  FitItemHeight();
  return index;
}

int CImageComboBox::ItemHeight() const {
  const int text = plat::MeasureWindowText(GetHwnd(), "Ag").cy;
  // The taller of the picture and the font's text height, plus padding. For example, 16-pixel
  // pictures over 13-pixel text give 18.
  return std::max(PictureSize(images_).cy, text) + kPadding;
}

void CImageComboBox::FitItemHeight() const {
  const int height = ItemHeight();
  const plat::Hwnd self = GetHwnd();
  // -1 is the box's selection field, 0 the items of the list.
  for (plat::WParam which : {static_cast<plat::WParam>(-1), plat::WParam{0}}) {
    // Only a height that differs is set again, so adding many items does not resize the box each
    // time.
    if (plat::SendMessage(self, CB_GETITEMHEIGHT, which, 0) != height) {
      plat::SendMessage(self, CB_SETITEMHEIGHT, which, height);
    }
  }
}

bool CImageComboBox::OnReflectedMeasureItem(plat::MeasureItem& item) {
  // Only the height is given here; the width stays 0.
  item.SetSize(0, ItemHeight());
  return true;
}

bool CImageComboBox::OnReflectedDrawItem(plat::DrawItem& item) {
  plat::Painter& painter = item.painter();
  const plat::Rect bounds = item.Bounds();
  // A disabled item never draws as selected.
  const bool selected = item.Selected() && !item.Disabled();
  const int background = item.Disabled() ? COLOR_BTNFACE
                         : selected      ? COLOR_HIGHLIGHT
                                         : COLOR_WINDOW;
  painter.Fill(bounds, plat::SystemColor(background));

  const int index = static_cast<int>(item.ItemId());
  const plat::ComboBox box(GetHwnd());
  // An index of -1 (the selection field with nothing chosen) or one out of range draws only the
  // background and the focus.
  if (index >= 0 && index < box.GetCount()) {
    const plat::Size size = PictureSize(images_);
    const int left = bounds.left + kPadding;
    // An item without a picture draws nothing here, but still leaves the picture's room.
    DrawPicture(painter, UnpackPicture(item.ItemData()), images_,
                {left, bounds.top, left + size.cx, bounds.bottom});
    // Texts line up whether or not their item has a picture.
    const plat::Rect textArea{left + size.cx + kTextGap, bounds.top, bounds.right - kPadding,
                              bounds.bottom};
    const int colour = item.Disabled() ? COLOR_GRAYTEXT
                       : selected      ? COLOR_HIGHLIGHTTEXT
                                       : COLOR_WINDOWTEXT;
    painter.Text(textArea, box.GetItemText(index), nullptr, plat::SystemColor(colour),
                 plat::text_format::kLeft | plat::text_format::kVCenter |
                     plat::text_format::kSingleLine | plat::text_format::kNoPrefix |
                     plat::text_format::kEndEllipsis);
  }
  // The focus rectangle is drawn last, over the text.
  if (item.Focused()) painter.FocusRect(bounds);
  return true;
}
