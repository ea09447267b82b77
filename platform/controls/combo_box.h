// A drop-down list.
#pragma once

#include <string>

#include "platform/controls/control.h"

namespace plat {

// Each method sends one message to the box. Indexes are zero-based positions in the list, and a
// failed message comes back as a negative result cast to int.
class ComboBox : public Control {
 public:
  using Control::Control;

  // Returns the new item's index, which in a sorted box need not be the last one.
  int AddString(const char* text) const {
    return static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LParam>(text)));
  }
  int InsertString(int index, const char* text) const {
    return static_cast<int>(Send(CB_INSERTSTRING, static_cast<WParam>(index), reinterpret_cast<LParam>(text)));
  }
  void DeleteString(int index) const { Send(CB_DELETESTRING, static_cast<WParam>(index)); }
  void ResetContent() const { Send(CB_RESETCONTENT); }
  void SetItemData(int index, std::uintptr_t data) const {
    Send(CB_SETITEMDATA, static_cast<WParam>(index), static_cast<LParam>(data));
  }
  std::uintptr_t GetItemData(int index) const {
    return static_cast<std::uintptr_t>(Send(CB_GETITEMDATA, static_cast<WParam>(index)));
  }
  int GetCount() const { return static_cast<int>(Send(CB_GETCOUNT)); }
  // -1 when nothing is selected.
  int GetCurSel() const { return static_cast<int>(Send(CB_GETCURSEL)); }
  void SetCurSel(int index) const { Send(CB_SETCURSEL, static_cast<WParam>(index)); }
  // The most a user can type into the edit field of an editable box.
  void LimitText(int characters) const { Send(CB_LIMITTEXT, static_cast<WParam>(characters)); }
  // A wParam of -1 searches the whole list from its start. The result is -1 when no item matches.
  int FindStringExact(const char* text) const {
    return static_cast<int>(
        Send(CB_FINDSTRINGEXACT, static_cast<WParam>(-1), reinterpret_cast<LParam>(text)));
  }
  // Asks for the length first, then gives the message a buffer one longer for the terminating NUL
  // it writes, and trims that off. For example, "Home" has length 4, so the buffer is 5 and it is
  // resized to 4. A bad index gives a negative length and an empty string.
  std::string GetItemText(int index) const {
    const auto length = Send(CB_GETLBTEXTLEN, static_cast<WParam>(index));
    if (length < 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    Send(CB_GETLBTEXT, static_cast<WParam>(index), reinterpret_cast<LParam>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
  }
};

}  // namespace plat
