// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// Dialogs and controls from templates, controls of the program's own
// classes, dialog units, and the system's message box built as a dialog.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/control_class.h"
#include "platform/controls/edit.h"
#include "platform/dialog.h"
#include "platform/headless/class_support.h"
#include "platform/headless/machine.h"
#include "platform/headless/window_classes.h"
#include "platform/headless/window_tree.h"
#include "platform/layout.h"
#include "platform/message_box.h"

namespace headless {
namespace {

// Dialog base units of a font size: the average character of the system's
// dialog fonts is 6 by 13 pixels at 8 points.
int BaseUnitX(int points) { return points > 0 ? (6 * points + 4) / 8 : 6; }
int BaseUnitY(int points) { return points > 0 ? (13 * points + 4) / 8 : 13; }

plat::Rect ToPixels(const WindowNode& dialog, const plat::Rect& units) {
  const int left = units.left * dialog.baseUnitX / 4;
  const int top = units.top * dialog.baseUnitY / 8;
  return {left, top, left + units.Width() * dialog.baseUnitX / 4,
          top + units.Height() * dialog.baseUnitY / 8};
}

// A control class of the program's own behaves, where its object leaves a
// message, as the standard class it builds on.
void EnsureRegistered(const plat::ControlClass& cls) {
  RegisterWindowClass(cls.name, FindWindowClass(cls.baseClass ? cls.baseClass : ""));
}

// Adds one control of `parent` (lock held); the caller sends WM_CREATE to
// its object once the lock is gone.
WindowNode& AddControl(WindowTree& tree, WindowNode& parent, const plat::ControlTemplate& row,
                       ThreadRecord& thread) {
  if (row.kind == plat::ControlKind::Custom && row.custom) EnsureRegistered(*row.custom);
  const plat::Hwnd parentHwnd = parent.hwnd;
  WindowNode& item = tree.Add(plat::ClassNameOf(row), &thread);
  WindowNode& owner = *tree.Find(parentHwnd);
  item.id = row.id;
  item.text = row.text.Get();
  item.style = plat::StyleOf(row);
  item.exStyle = row.exStyle;
  item.rect = ToPixels(owner, {row.x, row.y, row.x + row.cx, row.y + row.cy});
  item.parent = parentHwnd;
  item.font = owner.dialogFont ? owner.dialogFont->Handle() : owner.font;
  if (row.kind == plat::ControlKind::Icon && row.text.Get()[0] == '#') {
    item.image = plat::LoadIconResource(std::atoi(row.text.Get() + 1), 32);
    item.text.clear();
  }
  if (row.kind == plat::ControlKind::Custom && row.custom) {
    item.ownedObject = row.custom->create();
    item.object = item.ownedObject.get();
  }
  owner.children.push_back(item.hwnd);
  return item;
}

// Attaches a new control's object and lets it see WM_CREATE, as a window
// procedure of its class would.
bool StartObject(plat::Hwnd hwnd) {
  plat::Window* object = plat::WindowObject(hwnd);
  if (!object) return true;
  object->Attach(hwnd);
  if (DispatchToWindow(hwnd, WM_CREATE, 0, 0) == -1) {
    plat::DestroyWindow(hwnd);
    return false;
  }
  return true;
}

}  // namespace

plat::Hwnd CreateDialogWindow(plat::Dialog& dialog, const plat::DialogTemplate& tpl,
                              plat::Hwnd parent) {
  Kernel& kernel = Kernel::Get();
  ThreadRecord& self = kernel.Current();
  plat::Hwnd hwnd = nullptr;
  std::vector<plat::Hwnd> created;
  {
    auto lock = kernel.Acquire();
    WindowTree& tree = WindowTree::Get();
    const bool child = (tpl.style & WS_CHILD) != 0;
    if (child && !tree.Find(parent)) return nullptr;
    WindowNode& node = tree.Add("#32770", &self);
    hwnd = node.hwnd;
    node.object = &dialog;
    node.text = tpl.caption ? tpl.caption : "";
    node.style = tpl.style & ~WS_VISIBLE;
    node.exStyle = tpl.exStyle;
    node.baseUnitX = BaseUnitX(tpl.fontPoints);
    node.baseUnitY = BaseUnitY(tpl.fontPoints);
    node.dialogFont = std::make_unique<plat::Font>(
        plat::FontDescription{tpl.fontFace ? tpl.fontFace : "", (tpl.fontPoints * 4 + 2) / 3});
    node.font = node.dialogFont->Handle();
    node.rect = ToPixels(node, {0, 0, tpl.cx, tpl.cy});
    if (child) {
      node.parent = parent;
      tree.Find(parent)->children.push_back(hwnd);
    } else {
      node.owner = tree.Find(parent) ? parent : nullptr;
    }
    for (const plat::ControlTemplate& row : tpl.controls) {
      created.push_back(AddControl(tree, *tree.Find(hwnd), row, self).hwnd);
    }
  }
  for (plat::Hwnd control : created) StartObject(control);
  dialog.Attach(hwnd);
  // As the dialog manager does: the focus goes to the first control that
  // Tab reaches unless WM_INITDIALOG says otherwise.
  if (DispatchToWindow(hwnd, WM_INITDIALOG, 0, 0) && plat::IsWindow(hwnd)) {
    if (const plat::Hwnd first = plat::GetNextDlgTabItem(hwnd, nullptr, false)) {
      auto lock = kernel.Acquire();
      if (WindowNode* node = WindowTree::Get().Find(hwnd)) node->savedFocus = first;
    }
  }
  if ((tpl.style & WS_VISIBLE) && plat::IsWindow(hwnd)) plat::ShowWindow(hwnd, SW_SHOW);
  return plat::IsWindow(hwnd) ? hwnd : nullptr;
}

namespace {

// The rows of a dialog built at run time; a base of the dialog, so that
// they exist before the dialog copies its template.
struct BuiltRows {
  std::vector<plat::ControlTemplate> rows;
};

// The system's message box, built like any dialog so that tests find it by
// its caption and press its buttons. Its text is the static 0xFFFF.
class MessageBoxDialog : private BuiltRows, public plat::Dialog {
 public:
  MessageBoxDialog(const char* text, const char* caption, std::uint32_t type)
      : BuiltRows{Rows(text, type)},
        plat::Dialog({0, 220, 60, caption ? caption : "Error", "MS Shell Dlg", 8,
                      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, rows}),
        type_(type) {}

 protected:
  bool OnCommand(int id, int, plat::Hwnd) override {
    if (id == IDCANCEL && (type_ & 0xF) == MB_OK) id = IDOK;
    if (id == IDCANCEL && (type_ & 0xF) == MB_YESNO) return true;
    EndDialog(id);
    return true;
  }

 private:
  static std::vector<plat::ControlTemplate> Rows(const char* text, std::uint32_t type) {
    using K = plat::ControlKind;
    std::vector<plat::ControlTemplate> rows;
    rows.push_back({0xFFFF, K::Static, 10, 10, 200, 24, text ? text : ""});
    const std::uint32_t buttons = type & 0xF;
    if (buttons == MB_YESNO) {
      rows.push_back({IDYES, K::DefPushButton, 60, 40, 50, 14, "&Yes"});
      rows.push_back({IDNO, K::PushButton, 115, 40, 50, 14, "&No"});
    } else {
      rows.push_back({IDOK, K::DefPushButton, 60, 40, 50, 14, "OK"});
      if (buttons == MB_OKCANCEL) rows.push_back({IDCANCEL, K::PushButton, 115, 40, 50, 14, "Cancel"});
    }
    return rows;
  }

  std::uint32_t type_;
};

}  // namespace
}  // namespace headless

namespace plat {

using headless::Kernel;
using headless::WindowNode;
using headless::WindowTree;

bool Dialog::Create(Hwnd parent) {
  return headless::CreateDialogWindow(*this, Template(), parent) != nullptr;
}

int ShowMessageBox(Hwnd owner, const char* text, const char* caption, std::uint32_t type) {
  headless::MessageBoxDialog box(text, caption, type);
  return box.DoModal(owner);
}

Rect DialogUnitsToPixels(Hwnd dialog, const Rect& units) {
  auto lock = Kernel::Get().Acquire();
  WindowNode* node = WindowTree::Get().Find(dialog);
  if (!node) return units;
  return headless::ToPixels(*node, units);
}

// That of Windows at 96 dots per inch.
int VerticalScrollBarWidth() { return 17; }

void CenterWindow(Hwnd window, Hwnd over) {
  const Rect area = over ? GetWindowRect(over) : GetDesktopRect();
  const Rect desktop = GetDesktopRect();
  const Rect current = GetWindowRect(window);
  int left = area.left + (area.Width() - current.Width()) / 2;
  int top = area.top + (area.Height() - current.Height()) / 2;
  left = std::clamp(left, desktop.left, std::max(desktop.left, desktop.right - current.Width()));
  top = std::clamp(top, desktop.top, std::max(desktop.top, desktop.bottom - current.Height()));
  MoveWindow(window, {left, top, left + current.Width(), top + current.Height()});
}

Hwnd CreateControl(Hwnd parent, const ControlTemplate& row) {
  Kernel& kernel = Kernel::Get();
  Hwnd hwnd = nullptr;
  {
    auto lock = kernel.Acquire();
    WindowTree& tree = WindowTree::Get();
    WindowNode* owner = tree.Find(parent);
    if (!owner) return nullptr;
    WindowNode& item = headless::AddControl(tree, *owner, row, kernel.Current());
    hwnd = item.hwnd;
    if (item.Visible()) headless::QueuePaint(tree, hwnd);
  }
  return headless::StartObject(hwnd) ? hwnd : nullptr;
}

void Edit::ShowBalloonTip(const char* title, const char* text, std::uint32_t icon) const {
  const headless::BalloonRecord balloon{title, text, icon};
  Send(EM_SHOWBALLOONTIP, 0, reinterpret_cast<LParam>(&balloon));
}

void Edit::HideBalloonTip() const { Send(EM_HIDEBALLOONTIP); }

}  // namespace plat
