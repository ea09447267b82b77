// A list box.
#pragma once

#include <string>

#include "platform/controls/control.h"

namespace plat {

// Each method sends one message to the list. Indexes are zero-based, and failures come back as
// negative results cast to int.
class ListBox : public Control {
 public:
  using Control::Control;

  // Returns the index the string landed at, which in a sorted list may be anywhere.
  int AddString(const char* text) const {
    return static_cast<int>(Send(LB_ADDSTRING, 0, reinterpret_cast<LParam>(text)));
  }
  int InsertString(int index, const char* text) const {
    return static_cast<int>(Send(LB_INSERTSTRING, static_cast<WParam>(index), reinterpret_cast<LParam>(text)));
  }
  void DeleteString(int index) const { Send(LB_DELETESTRING, static_cast<WParam>(index)); }
  void ResetContent() const { Send(LB_RESETCONTENT); }
  int GetCount() const { return static_cast<int>(Send(LB_GETCOUNT)); }
  // -1 when nothing is selected.
  int GetCurSel() const { return static_cast<int>(Send(LB_GETCURSEL)); }
  void SetCurSel(int index) const { Send(LB_SETCURSEL, static_cast<WParam>(index)); }
  // A start of -1 searches every item from the top. The result is -1 when none matches exactly.
  int FindStringExact(const char* text) const {
    return static_cast<int>(Send(LB_FINDSTRINGEXACT, static_cast<WParam>(-1), reinterpret_cast<LParam>(text)));
  }
  // Sizes the buffer from LB_GETTEXTLEN plus one for the NUL that LB_GETTEXT writes, then drops
  // it. A negative length, from an index out of range, returns an empty string.
  std::string GetText(int index) const {
    const auto length = Send(LB_GETTEXTLEN, static_cast<WParam>(index));
    if (length < 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    Send(LB_GETTEXT, static_cast<WParam>(index), reinterpret_cast<LParam>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
  }
  // Stores a pointer-sized value alongside the item. It is removed with the item.
  void SetItemData(int index, std::uintptr_t data) const {
    Send(LB_SETITEMDATA, static_cast<WParam>(index), static_cast<LParam>(data));
  }
  std::uintptr_t GetItemData(int index) const {
    return static_cast<std::uintptr_t>(Send(LB_GETITEMDATA, static_cast<WParam>(index)));
  }
};

}  // namespace plat
