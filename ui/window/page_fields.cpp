/*
 * Carries out, for one control at a time, the loads and stores that the field-table templates
 * dispatch to. Load functions write a member's value into a control; store functions read the
 * control back, check it where the row asks, and on failure call Fail and return false, which
 * stops StoreFields at that row. List boxes are told apart by window class, and every other choice
 * control is handled as a combo box.
 */
#include "ui/window/page_fields.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "app/message_box_dlg.h"

namespace ui::field {
namespace {

bool IsListBox(plat::Hwnd control) { return plat::GetClassName(control) == "ListBox"; }

// A whole decimal number, optionally signed, and nothing else.
bool ParseInteger(const std::string& text, int& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  // Clears errno so that an ERANGE left over from an earlier call is not taken for an overflow
  // here.
  errno = 0;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  // Rejects trailing text such as "12a" and values that fit in a long but not in an int.
  if (errno == ERANGE || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) return false;
  const char first = text.front();
  // strtol skips leading whitespace, so this check is what refuses " 12".
  if (first != '-' && first != '+' && (first < '0' || first > '9')) return false;
  value = static_cast<int>(parsed);
  return true;
}

}  // namespace

void LoadCheck(plat::Hwnd control, bool value) { plat::Button(control).SetCheck(value); }

void LoadInteger(plat::Hwnd control, int value) {
  plat::SetWindowText(control, std::to_string(value).c_str());
}

void LoadText(plat::Hwnd control, const std::string& value, int limit) {
  // An edit is always set: that also puts back its caret and clears its undo.
  if (plat::GetClassName(control) == "Static") return LoadLabel(control, value);
  plat::Edit edit(control);
  // A limit of 0 or less leaves the edit's own limit in place.
  if (limit > 0) edit.LimitText(limit);
  edit.SetText(value.c_str());
}

void LoadLabel(plat::Hwnd label, const std::string& text) {
  if (plat::GetWindowText(label) != text) plat::SetWindowText(label, text.c_str());
}

void LoadChoice(plat::Hwnd control, int index) {
  if (IsListBox(control)) {
    plat::ListBox(control).SetCurSel(index);
  } else {
    plat::ComboBox(control).SetCurSel(index);
  }
}

// A check box always stores successfully.
bool StoreCheck(plat::Hwnd control, bool& value) {
  value = plat::Button(control).IsChecked();
  return true;
}

bool StoreInteger(plat::Hwnd control, int& value, int low, int high, const std::string* message) {
  int parsed = 0;
  // Text that is not a number, or one outside [low, high], fails; for example "300" with a range
  // of 0 to 255. The member is left unchanged on failure.
  if (!ParseInteger(plat::GetWindowText(control), parsed) || parsed < low || parsed > high) {
    Fail(control, message);
    return false;
  }
  value = parsed;
  return true;
}

bool StoreText(plat::Hwnd control, std::string& value, int limit) {
  std::string text = plat::GetWindowText(control);
  // Overlong text is cut to `limit` bytes without failing.
  if (limit > 0 && text.size() > static_cast<std::size_t>(limit)) {
    text.resize(static_cast<std::size_t>(limit));
  }
  value = std::move(text);
  return true;
}

bool StoreChoice(plat::Hwnd control, int& index, const std::string* message) {
  const int chosen = IsListBox(control) ? plat::ListBox(control).GetCurSel()
                                        : plat::ComboBox(control).GetCurSel();
  // An empty selection fails only when the row has a message; without one, -1 is stored.
  if (chosen < 0 && message) {
    Fail(control, message);
    return false;
  }
  index = chosen;
  return true;
}

void Fail(plat::Hwnd control, const std::string* message) {
  if (message) ShowMessageDialog(message->c_str());
  plat::SetFocus(control);
  // Selects an edit's text so the user can type over it; other classes
  // ignore the message.
  plat::Edit(control).SetSel(0, -1);
}

}  // namespace ui::field
