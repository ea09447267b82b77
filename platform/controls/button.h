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
};

}  // namespace plat
