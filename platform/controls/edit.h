// An edit box.
#pragma once

#include "platform/controls/control.h"

namespace plat {

class Edit : public Control {
 public:
  using Control::Control;

  void LimitText(int maxChars) const { Send(EM_LIMITTEXT, static_cast<WParam>(maxChars)); }
  int GetLimitText() const { return static_cast<int>(Send(EM_GETLIMITTEXT)); }
  void SetReadOnly(bool readOnly) const { Send(EM_SETREADONLY, readOnly ? 1 : 0); }
  bool IsReadOnly() const { return GetStyle(GetHwnd()) & ES_READONLY; }
  // '*' masks the text, 0 shows it.
  void SetPasswordChar(char ch) const {
    Send(EM_SETPASSWORDCHAR, static_cast<WParam>(static_cast<unsigned char>(ch)));
    Invalidate();
  }
  char GetPasswordChar() const { return static_cast<char>(Send(EM_GETPASSWORDCHAR)); }
  // Only the digits 0-9 can be typed (ES_NUMBER).
  void SetDigitsOnly(bool digitsOnly) const {
    const std::uint32_t style = GetStyle(GetHwnd());
    SetStyle(GetHwnd(), digitsOnly ? style | ES_NUMBER : style & ~ES_NUMBER);
  }
  // Selects characters [start, end); (0, -1) selects all.
  void SetSel(int start, int end) const {
    Send(EM_SETSEL, static_cast<WParam>(start), static_cast<LParam>(end));
  }
  // A balloon tip pointing at the box (TTI_ icon); it goes when the user
  // types or HideBalloonTip is called.
  void ShowBalloonTip(const char* title, const char* text, std::uint32_t icon = TTI_INFO) const;
  void HideBalloonTip() const;
};

}  // namespace plat
