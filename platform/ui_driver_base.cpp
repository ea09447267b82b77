/*
 * Acts as the user for tests by posting or sending the messages a real action would produce and
 * then pumping with RunUntilIdle; reads go through the control wrappers. Modal answers wait in
 * answers_ in the order they were armed. Each answer records the dialogs that already existed when
 * it was armed, so only a window that appears later can take it. The backend calls AnswerShown
 * from its modal loop, and that call looks only at the head of the queue. Menus are answered with
 * arrow keys and Enter. The menu that got those keys is kept in keyedMenu_, so a later call can
 * close it if it stayed open.
 */
#include "platform/ui_driver_base.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/controls/list_view.h"
#include "platform/messages.h"
#include "platform/window.h"

namespace plat {
namespace {

enum class ListKind { Other, Combo, ListBox, ListView };

// The class name is lowered first, so any spelling of the name matches. Every other class is
// Other, which ChooseItem ignores and which makes Selection give -1 and Items give an empty list.
ListKind KindOf(Hwnd control) {
  std::string name = GetClassName(control);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (name == "combobox") return ListKind::Combo;
  if (name == "listbox") return ListKind::ListBox;
  if (name == "syslistview32") return ListKind::ListView;
  return ListKind::Other;
}

// The window a child lies on; nullptr for a top-level window (whose
// GetParent is its owner).
Hwnd ParentOf(Hwnd hwnd) { return (GetStyle(hwnd) & WS_CHILD) ? GetParent(hwnd) : nullptr; }

// As for the mouse: shown, and neither it nor a window it lies on disabled.
bool TakesInput(Hwnd hwnd) {
  // The walk stops at the top-level window, so the enabled state of an owner is never checked.
  if (!IsWindowVisible(hwnd)) return false;
  for (Hwnd each = hwnd; each; each = ParentOf(each)) {
    if (!IsWindowEnabled(each)) return false;
  }
  return true;
}

// Gives true for hwnd itself. An owned window does not count as within its owner.
bool Within(Hwnd hwnd, Hwnd ancestor) {
  for (Hwnd each = hwnd; each; each = ParentOf(each)) {
    if (each == ancestor) return true;
  }
  return false;
}

// Integer halves: {10, 4, 31, 20} gives (20, 12).
Point Centre(const RectRecord& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace

void UiDriverBase::Click(Hwnd control) {
  // Client coordinates, as a mouse message's lParam takes them: a 75 by 23 client area is clicked
  // at (37, 11).
  const Rect client = GetClientRect(control);
  ClickAt(control, {client.Width() / 2, client.Height() / 2});
}

void UiDriverBase::ClickAt(Hwnd control, Point at) {
  // A control that takes no input gets no messages and no pump.
  if (!TakesInput(control)) return;
  const LParam where = MakeLParam(at.x, at.y);
  PostMessage(control, WM_LBUTTONDOWN, MK_LBUTTON, where);
  PostMessage(control, WM_LBUTTONUP, 0, where);
  RunUntilIdle();
}

void UiDriverBase::TypeText(Hwnd edit, std::string_view text) {
  if (!TakesInput(edit)) return;
  SetFocus(edit);
  // The focus may go to a child: the edit field of a combo box.
  const Hwnd focus = GetFocus();
  // This lets typing into a combo box reach its edit field. Each WM_CHAR carries lParam 1, a
  // repeat count of one.
  const Hwnd target = focus && Within(focus, edit) ? focus : edit;
  // The characters a keyboard gives: no key messages, since the dialog
  // manager would turn those into characters a second time.
  for (const char c : text) PostMessage(target, WM_CHAR, static_cast<unsigned char>(c), 1);
  RunUntilIdle();
}

void UiDriverBase::PressKey(Hwnd window, std::uint32_t key, bool shift) {
  const Hwnd focus = GetFocus();
  // The target is chosen as in TypeText, but with no SetFocus and no TakesInput check.
  const Hwnd target = focus && Within(focus, window) ? focus : window;
  // Shift stays held until the pump has handled both key messages.
  if (shift) HoldShift(true);
  PostMessage(target, WM_KEYDOWN, key, 1);
  // Repeat count 1, with the previous-state and transition bits set, as a key-up carries them.
  PostMessage(target, WM_KEYUP, key, static_cast<LParam>(0xC0000001u));
  RunUntilIdle();
  if (shift) HoldShift(false);
}

void UiDriverBase::SetChecked(Hwnd box, bool checked) {
  // Relies on a click toggling the box. A box that takes no input stays as it is.
  if (Checked(box) != checked) Click(box);
}

void UiDriverBase::ChooseItem(Hwnd control, int index) {
  if (!TakesInput(control)) return;
  switch (KindOf(control)) {
    case ListKind::Combo: {
      // Picked from the dropped list: the selection moves, the parent hears
      // of it.
      SendMessage(control, CB_SETCURSEL, static_cast<WParam>(index), 0);
      // The selection is set directly and the parent gets CBN_SELCHANGE with the control id in the
      // low word, without any dropped list being shown.
      const auto id = static_cast<unsigned>(GetDlgCtrlID(control));
      SendMessage(GetParent(control), WM_COMMAND, MakeWParam(id, CBN_SELCHANGE),
                  reinterpret_cast<LParam>(control));
      RunUntilIdle();
      return;
    }
    case ListKind::ListBox: {
      RectRecord rect{};
      // Scrolling the item to the top puts its rectangle inside the client area. The click then
      // lets the list box select the item and notify its parent itself. LB_ERR leaves everything
      // unclicked.
      SendMessage(control, LB_SETTOPINDEX, static_cast<WParam>(index), 0);
      if (SendMessage(control, LB_GETITEMRECT, static_cast<WParam>(index),
                      reinterpret_cast<LParam>(&rect)) == LB_ERR) {
        return;
      }
      ClickAt(control, Centre(rect));
      return;
    }
    case ListKind::ListView: {
      ListView list(control);
      list.EnsureVisible(index);
      RectRecord rect{};
      // For LVM_GETITEMRECT, the left field on entry says which part of the row is asked for, here
      // the label.
      rect.left = LVIR_LABEL;
      if (!SendMessage(control, LVM_GETITEMRECT, static_cast<WParam>(index),
                       reinterpret_cast<LParam>(&rect))) {
        return;
      }
      ClickAt(control, Centre(rect));
      return;
    }
    case ListKind::Other:
      return;
  }
}

std::string UiDriverBase::Text(Hwnd hwnd) const { return GetWindowText(hwnd); }

bool UiDriverBase::Visible(Hwnd hwnd) const { return IsWindowVisible(hwnd); }

bool UiDriverBase::Enabled(Hwnd hwnd) const { return IsWindowEnabled(hwnd); }

bool UiDriverBase::Checked(Hwnd hwnd) const {
  // Only BST_CHECKED counts, so an indeterminate box reads as unchecked.
  return SendMessage(hwnd, BM_GETCHECK, 0, 0) == static_cast<LResult>(BST_CHECKED);
}

int UiDriverBase::Selection(Hwnd control) const {
  switch (KindOf(control)) {
    case ListKind::Combo:
      return ComboBox(control).GetCurSel();
    case ListKind::ListBox:
      return ListBox(control).GetCurSel();
    case ListKind::ListView:
      return ListView(control).GetSelectedItem();
    case ListKind::Other:
      break;
  }
  return -1;
}

std::vector<std::string> UiDriverBase::Items(Hwnd control) const {
  std::vector<std::string> items;
  // List views give an empty list; their rows are read with RowCount and Cell.
  if (KindOf(control) == ListKind::Combo) {
    const ComboBox combo(control);
    for (int i = 0; i < combo.GetCount(); ++i) items.push_back(combo.GetItemText(i));
  } else if (KindOf(control) == ListKind::ListBox) {
    const ListBox list(control);
    for (int i = 0; i < list.GetCount(); ++i) items.push_back(list.GetText(i));
  }
  return items;
}

int UiDriverBase::RowCount(Hwnd listView) const { return ListView(listView).GetItemCount(); }

std::string UiDriverBase::Cell(Hwnd listView, int row, int column) const {
  return ListView(listView).GetItemText(row, column);
}

Hwnd UiDriverBase::Focus() const { return GetFocus(); }

void UiDriverBase::AnswerMessageBox(int button) {
  Answer answer;
  answer.kind = Kind::MessageBox;
  answer.value = button;
  Arm(std::move(answer));
}

void UiDriverBase::AnswerFileDialog(std::optional<std::string> path) {
  Answer answer;
  answer.kind = Kind::FileDialog;
  answer.path = std::move(path);
  Arm(std::move(answer));
}

void UiDriverBase::AnswerMenu(int command) {
  Answer answer;
  answer.kind = Kind::Menu;
  answer.value = command;
  Arm(std::move(answer));
}

void UiDriverBase::WhenShown(std::string caption, std::function<void()> action) {
  Answer answer;
  answer.kind = Kind::Shown;
  answer.caption = std::move(caption);
  answer.action = std::move(action);
  Arm(std::move(answer));
}

void UiDriverBase::Arm(Answer answer) {
  // This snapshot lets NewDialog skip dialogs that were already open, such as the one the action
  // is started from.
  answer.before = TopLevelOfClass("#32770");
  answers_.push_back(std::move(answer));
  Armed();
}

std::optional<Hwnd> UiDriverBase::NewDialog(const Answer& answer, bool fileDialog) const {
  // The first dialog of the right kind wins. Any dialog with a name field counts as a file dialog.
  // Otherwise only a message box is taken, so the program's own dialogs are never answered here.
  for (const Hwnd dialog : TopLevelOfClass("#32770")) {
    if (std::find(answer.before.begin(), answer.before.end(), dialog) != answer.before.end())
      continue;
    // A dialog that shows a modal one of its own is disabled meanwhile.
    if (!IsWindowVisible(dialog) || !IsWindowEnabled(dialog)) continue;
    const bool isFileDialog = FileNameField(dialog) != nullptr;
    if (fileDialog ? isFileDialog : !isFileDialog && IsMessageBox(dialog)) return dialog;
  }
  return std::nullopt;
}

bool UiDriverBase::AnswerShown() {
  // Enter on a greyed item may leave the menu open (it does under Wine):
  // the user then closes it.
  if (keyedMenu_) {
    // The exchange clears the field, so the menu is closed at most once.
    const Hwnd menu = std::exchange(keyedMenu_, nullptr);
    if (IsWindow(menu) && IsWindowVisible(menu)) {
      DismissMenu(menu);
      return true;
    }
  }
  // Only the head is tried: a later answer waits even when its window is already shown.
  if (answers_.empty()) return false;
  Answer& head = answers_.front();
  switch (head.kind) {
    case Kind::Menu: {
      std::vector<Hwnd> shown;
      for (const Hwnd menu : TopLevelOfClass("#32768")) {
        if (IsWindowVisible(menu)) shown.push_back(menu);
      }
      if (shown.empty()) return false;
      // The command is copied and the answer popped before ChooseFromMenu, since the pop
      // invalidates head. The same holds for the move at the file-dialog and message-box case.
      const int command = head.value;
      answers_.pop_front();
      ChooseFromMenu(shown.front(), command);
      return true;
    }
    case Kind::MessageBox:
    case Kind::FileDialog: {
      const bool fileDialog = head.kind == Kind::FileDialog;
      const auto dialog = NewDialog(head, fileDialog);
      if (!dialog) return false;
      const Answer answer = std::move(head);
      answers_.pop_front();
      if (fileDialog) {
        if (answer.path) SetWindowText(FileNameField(*dialog), answer.path->c_str());
        // With no path the name field is left alone and Cancel is clicked.
        Click(GetDlgItem(*dialog, answer.path ? IDOK : IDCANCEL));
      } else {
        // The caption and text are read before the click closes the box.
        boxes_.push_back({GetWindowText(*dialog), MessageBoxText(*dialog)});
        Click(GetDlgItem(*dialog, answer.value));
      }
      return true;
    }
    case Kind::Shown: {
      const Hwnd window = FindWindowByTitle(head.caption.c_str());
      if (!window || !IsWindowVisible(window)) return false;
      // The action is moved out and popped before it runs, so the pumping or arming it does cannot
      // take this answer again.
      const std::function<void()> action = std::move(head.action);
      answers_.pop_front();
      action();
      return true;
    }
  }
  return false;
}

void UiDriverBase::ChooseFromMenu(Hwnd menu, int command) {
  const std::vector<MenuItemState> items = MenuItemsShown(menu);
  // Menus_ records every menu, including one that is dismissed.
  menus_.push_back(items);
  // The keys stop on every item but a separator.
  int downs = 0;
  bool found = false;
  for (const MenuItemState& item : items) {
    if (item.Separator()) continue;
    // For items [Open, separator, Save] with Save's command, downs ends at 2.
    ++downs;
    if (item.command == command) {
      found = true;
      break;
    }
  }
  // A command of 0, or one the menu does not hold, closes the menu with nothing chosen.
  if (command == 0 || !found) {
    DismissMenu(menu);
    return;
  }
  for (int i = 0; i < downs; ++i) PostMessage(menu, WM_KEYDOWN, VK_DOWN, 1);
  PostMessage(menu, WM_KEYDOWN, VK_RETURN, 1);
  // If Enter leaves the menu open, the next AnswerShown closes it.
  keyedMenu_ = menu;
}

}  // namespace plat
