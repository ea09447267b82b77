// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// Dialogs from templates, and the standard message box built the same way.
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/headless/window_tree.h"
#include "platform/message_box.h"

namespace headless {
namespace {

NodeClass ClassOf(plat::ControlKind kind) {
  switch (kind) {
    case plat::ControlKind::Static:
      return NodeClass::Static;
    case plat::ControlKind::Icon:
      return NodeClass::Icon;
    case plat::ControlKind::PushButton:
    case plat::ControlKind::DefPushButton:
      return NodeClass::PushButton;
    case plat::ControlKind::CheckBox:
      return NodeClass::CheckBox;
    case plat::ControlKind::RadioButton:
      return NodeClass::RadioButton;
    case plat::ControlKind::GroupBox:
      return NodeClass::GroupBox;
    case plat::ControlKind::Edit:
      return NodeClass::Edit;
    case plat::ControlKind::ComboDropList:
      return NodeClass::ComboBox;
  }
  return NodeClass::Static;
}

// Dialog base units of a font size: the average character of the system's
// dialog fonts is 6 by 13 pixels at 8 points.
int BaseUnitX(int points) { return points > 0 ? (6 * points + 4) / 8 : 6; }
int BaseUnitY(int points) { return points > 0 ? (13 * points + 4) / 8 : 13; }

plat::Rect ToPixels(const WindowNode& dialog, int x, int y, int cx, int cy) {
  const int left = x * dialog.baseUnitX / 4;
  const int top = y * dialog.baseUnitY / 8;
  return {left, top, left + cx * dialog.baseUnitX / 4, top + cy * dialog.baseUnitY / 8};
}

}  // namespace

plat::Hwnd CreateDialogWindow(plat::Dialog& dialog, const plat::DialogTemplate& tpl,
                              plat::Hwnd parent) {
  Kernel& kernel = Kernel::Get();
  ThreadRecord& self = kernel.Current();
  plat::Hwnd hwnd = nullptr;
  {
    auto lock = kernel.Acquire();
    WindowTree& tree = WindowTree::Get();
    const bool child = (tpl.style & WS_CHILD) != 0;
    if (child && !tree.Find(parent)) return nullptr;
    WindowNode& node = tree.Add(NodeClass::Dialog, &self);
    hwnd = node.hwnd;
    node.object = &dialog;
    node.text = tpl.caption ? tpl.caption : "";
    node.style = tpl.style & ~WS_VISIBLE;
    node.baseUnitX = BaseUnitX(tpl.fontPoints);
    node.baseUnitY = BaseUnitY(tpl.fontPoints);
    node.rect = ToPixels(node, 0, 0, tpl.cx, tpl.cy);
    if (child) {
      node.parent = parent;
      tree.Find(parent)->children.push_back(hwnd);
    } else {
      node.owner = tree.Find(parent) ? parent : nullptr;
    }
    for (const plat::ControlTemplate& control : tpl.controls) {
      WindowNode& item = tree.Add(ClassOf(control.kind), &self);
      item.id = control.id;
      item.text = control.text ? control.text : "";
      item.style = WS_CHILD | (control.visible ? WS_VISIBLE : 0) | control.style;
      item.rect = ToPixels(node, control.x, control.y, control.cx, control.cy);
      item.parent = hwnd;
      WindowNode* dialogNode = tree.Find(hwnd);
      dialogNode->children.push_back(item.hwnd);
    }
  }
  dialog.Attach(hwnd);
  DispatchToWindow(hwnd, WM_INITDIALOG, 0, 0);
  if ((tpl.style & WS_VISIBLE) && plat::IsWindow(hwnd)) plat::ShowWindow(hwnd, SW_SHOW);
  return plat::IsWindow(hwnd) ? hwnd : nullptr;
}

namespace {

// The system's message box, built like any dialog so that tests find it by
// its caption and press its buttons.
class MessageBoxDialog : public plat::Dialog {
 public:
  MessageBoxDialog(const char* text, const char* caption, std::uint32_t type)
      : plat::Dialog(template_), type_(type) {
    controls_.push_back({0xFFFF, plat::ControlKind::Static, 10, 10, 200, 24, text ? text : ""});
    const std::uint32_t buttons = type & 0xF;
    if (buttons == MB_YESNO) {
      controls_.push_back({IDYES, plat::ControlKind::DefPushButton, 60, 40, 50, 14, "&Yes"});
      controls_.push_back({IDNO, plat::ControlKind::PushButton, 115, 40, 50, 14, "&No"});
    } else {
      controls_.push_back({IDOK, plat::ControlKind::DefPushButton, 60, 40, 50, 14, "OK"});
      if (buttons == MB_OKCANCEL) {
        controls_.push_back({IDCANCEL, plat::ControlKind::PushButton, 115, 40, 50, 14, "Cancel"});
      }
    }
    template_ = {0, 220, 60, caption ? caption : "Error", "MS Shell Dlg", 8,
                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, controls_};
  }

 protected:
  bool OnCommand(int id, int, plat::Hwnd) override {
    if (id == IDCANCEL && (type_ & 0xF) == MB_OK) id = IDOK;
    if (id == IDCANCEL && (type_ & 0xF) == MB_YESNO) return true;
    EndDialog(id);
    return true;
  }

 private:
  std::uint32_t type_;
  std::vector<plat::ControlTemplate> controls_;
  plat::DialogTemplate template_{};
};

}  // namespace
}  // namespace headless

namespace plat {

bool Dialog::Create(Hwnd parent) {
  return headless::CreateDialogWindow(*this, Template(), parent) != nullptr;
}

int ShowMessageBox(Hwnd owner, const char* text, const char* caption, std::uint32_t type) {
  headless::MessageBoxDialog box(text, caption, type);
  return box.DoModal(owner);
}

}  // namespace plat
