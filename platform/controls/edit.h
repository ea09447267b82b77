// An edit box.
#pragma once

#include "platform/controls/control.h"

namespace plat {

class Edit : public Control {
 public:
  using Control::Control;

  void LimitText(int maxChars) const { Send(EM_LIMITTEXT, static_cast<WParam>(maxChars)); }
  void SetReadOnly(bool readOnly) const { Send(EM_SETREADONLY, readOnly ? 1 : 0); }
  // '*' masks the text, 0 shows it.
  void SetPasswordChar(char ch) const {
    Send(EM_SETPASSWORDCHAR, static_cast<WParam>(static_cast<unsigned char>(ch)));
  }
};

}  // namespace plat
