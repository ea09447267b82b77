// Push buttons, check boxes and radio buttons.
#pragma once

#include "platform/controls/control.h"

namespace plat {

class Button : public Control {
 public:
  using Control::Control;

  // Presses the button as a user would: the parent receives BN_CLICKED.
  void Click() const { Send(BM_CLICK); }
  bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
  void SetCheck(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }
  // Shows an icon resource of the program on the button (BS_ICON buttons
  // and owner-drawn ones that draw it); 0 removes it.
  void SetIcon(int iconId, int size = 32) const {
    Send(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LParam>(iconId ? LoadIconResource(iconId, size) : nullptr));
  }
  // The icon resource the button shows (0 for none).
  int GetIcon() const {
    return IconResourceId(reinterpret_cast<IconHandle>(Send(BM_GETIMAGE, IMAGE_ICON)));
  }
};

}  // namespace plat
