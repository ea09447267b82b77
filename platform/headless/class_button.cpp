// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// The "Button" class: push buttons, check boxes, radio buttons, group
// boxes and owner-drawn buttons.
#include <algorithm>

#include "platform/headless/class_support.h"
#include "platform/headless/window_classes.h"
#include "platform/headless/window_tree.h"

namespace headless {
namespace {

// BS_TYPEMASK keeps the low style bits that pick the button type.
std::uint32_t TypeOf(const WindowNode& node) { return node.style & BS_TYPEMASK; }

bool IsRadio(const WindowNode& node) {
  return TypeOf(node) == BS_RADIOBUTTON || TypeOf(node) == BS_AUTORADIOBUTTON;
}

// Unchecks the other radio buttons of `node`'s group (the run of siblings
// that starts at a WS_GROUP control).
void UncheckGroup(WindowTree& tree, WindowNode& node) {
  // A button without a parent in the tree has no group to clear.
  WindowNode* parent = tree.Find(node.parent);
  if (!parent) return;
  const auto& siblings = parent->children;
  const auto self = std::find(siblings.begin(), siblings.end(), node.hwnd);
  auto first = self;
  while (first != siblings.begin() && !(tree.Find(*first)->style & WS_GROUP)) --first;
  for (auto it = first; it != siblings.end(); ++it) {
    WindowNode* sibling = tree.Find(*it);
    // The next WS_GROUP sibling starts another group and ends the scan.
    if (it != first && (sibling->style & WS_GROUP)) break;
    // Only radio buttons of this class are cleared; check boxes and other classes in the run keep
    // their state.
    if (sibling != &node && sibling->windowClass->proc == ButtonProc && IsRadio(*sibling)) {
      sibling->checked = false;
      QueuePaint(tree, sibling->hwnd);
    }
  }
}

// A press and release of the mouse on the button (BM_CLICK sends the
// same): it takes the focus, an automatic box or radio button changes, and
// the parent hears BN_CLICKED.
plat::LResult Click(plat::Hwnd hwnd) {
  // The focus moves first, outside the kernel lock, which the block below holds only while it
  // changes the node.
  plat::SetFocus(hwnd);
  {
    auto lock = Kernel::Get().Acquire();
    WindowTree& tree = WindowTree::Get();
    WindowNode* node = tree.Find(hwnd);
    if (!node) return 0;
    // An automatic check box toggles on each click; a plain BS_CHECKBOX is left for its parent to
    // check.
    if (TypeOf(*node) == BS_AUTOCHECKBOX) node->checked = !node->checked;
    // A click only ever checks an automatic radio button, then clears the rest of its group.
    if (TypeOf(*node) == BS_AUTORADIOBUTTON) {
      node->checked = true;
      UncheckGroup(tree, *node);
    }
    QueuePaint(tree, hwnd);
  }
  // The notice goes out after the lock's scope ends, and the parent sees the new check state.
  NotifyParent(hwnd, BN_CLICKED);
  return 0;
}

// Push buttons report whether they are the default, radio buttons report as such, and a group box
// reports as static; check boxes and owner-drawn buttons get plain DLGC_BUTTON.
plat::LResult DialogCode(const WindowNode& node) {
  switch (TypeOf(node)) {
    case BS_PUSHBUTTON:
      return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON:
      return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
      return DLGC_STATIC;
    default:
      return DLGC_BUTTON;
  }
}

}  // namespace

plat::LResult ButtonProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                         plat::LParam lParam) {
  // Messages that may notify the parent or move the focus are handled here, each taking the lock
  // only briefly; the rest are answered under one lock below.
  switch (msg) {
    case BM_CLICK:
      return Click(hwnd);
    case WM_LBUTTONDOWN: {
      {
        auto lock = Kernel::Get().Acquire();
        WindowTree& tree = WindowTree::Get();
        // pushed marks a press that began on this button; WM_LBUTTONUP clicks only while it is
        // still set.
        if (WindowNode* node = tree.Find(hwnd)) node->pushed = true;
        QueuePaint(tree, hwnd);
      }
      // A pressed button takes the focus, as on Windows.
      plat::SetFocus(hwnd);
      return 0;
    }
    case WM_LBUTTONUP: {
      bool wasPushed = false;
      {
        auto lock = Kernel::Get().Acquire();
        WindowNode* node = WindowTree::Get().Find(hwnd);
        if (!node) return 0;
        wasPushed = node->pushed;
        node->pushed = false;
      }
      // A release without a press here, or after BM_SETSTATE cleared it, is no click.
      return wasPushed ? Click(hwnd) : 0;
    }
    case WM_KEYDOWN:
      // Space clicks on key down; other keys do nothing and do not reach DefWindowProc.
      if (wParam == VK_SPACE) return Click(hwnd);
      return 0;
    case WM_PAINT: {
      bool ownerDrawn = false;
      std::uint32_t state = 0;
      {
        auto lock = Kernel::Get().Acquire();
        WindowNode* node = WindowTree::Get().Find(hwnd);
        if (!node) return 0;
        ownerDrawn = TypeOf(*node) == BS_OWNERDRAW;
        // Only the pushed look is passed to the owner; focus and check state are not part of the
        // draw state.
        state = node->pushed ? ODS_SELECTED : 0;
      }
      if (ownerDrawn) PaintOwnerDrawn(hwnd, ODT_BUTTON, 0, state, 0);
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Repaints so the focus look follows the focus.
      Repaint(hwnd);
      return 0;
    default:
      break;
  }
  {
    auto lock = Kernel::Get().Acquire();
    WindowTree& tree = WindowTree::Get();
    WindowNode* node = tree.Find(hwnd);
    if (!node) return 0;
    switch (msg) {
      case BM_GETCHECK:
        return node->checked ? BST_CHECKED : BST_UNCHECKED;
      case BM_SETCHECK:
        // Any value other than BST_CHECKED unchecks, so BST_INDETERMINATE shows as unchecked.
        node->checked = wParam == BST_CHECKED;
        QueuePaint(tree, hwnd);
        return 0;
      case BM_GETSTATE:
        return (node->checked ? BST_CHECKED : 0) | (node->pushed ? BST_PUSHED : 0) |
               (node->thread->focus == hwnd ? BST_FOCUS : 0);
      case BM_SETSTATE:
        node->pushed = wParam != 0;
        QueuePaint(tree, hwnd);
        return 0;
      case BM_SETSTYLE:
        // Replaces only the low 16 style bits and keeps the window bits above them; for example
        // BS_DEFPUSHBUTTON makes a push button the default one. A nonzero lParam asks for a
        // repaint.
        node->style = (node->style & ~0xFFFFu) | (static_cast<std::uint32_t>(wParam) & 0xFFFFu);
        if (lParam) QueuePaint(tree, hwnd);
        return 0;
      case BM_SETIMAGE: {
        const plat::IconHandle previous = node->image;
        node->image = reinterpret_cast<plat::IconHandle>(lParam);
        QueuePaint(tree, hwnd);
        // The old handle goes back to the caller; the node only stores handles and frees none
        // here.
        return reinterpret_cast<plat::LResult>(previous);
      }
      case BM_GETIMAGE:
        return reinterpret_cast<plat::LResult>(node->image);
      case WM_GETDLGCODE:
        return DialogCode(*node);
      default:
        break;
    }
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace headless
