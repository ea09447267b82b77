// A drop-down list whose items show a picture before their text: an image
// of the control's image list or an icon resource. The list is the
// system's (selection, keys, CBN_SELCHANGE, what screen readers read); the
// control draws the items and the box.
#pragma once

#include "platform/control_class.h"
#include "platform/graphics.h"
#include "ui/controls/item_picture.h"

class CImageComboBox : public plat::CustomControl {
 public:
  static constexpr plat::ControlClass kClass = plat::MakeControlClass<CImageComboBox>(
      "QeImageComboBox", "ComboBox",
      CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL);

  // The images items name by index: a strip cut from a bitmap resource.
  void SetImageList(int bitmapId, int imageWidth, plat::ColorRef mask);
  // Adds an item at the end of the list and returns its index.
  int AddItem(const char* text, const ItemPicture& picture);

 protected:
  bool OnReflectedMeasureItem(plat::MeasureItem& item) override;
  bool OnReflectedDrawItem(plat::DrawItem& item) override;

 private:
  int ItemHeight() const;
  // Makes the box and the list's items tall enough for the pictures.
  void FitItemHeight() const;

  plat::ImageList images_;
};
