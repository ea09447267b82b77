// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// Keyboard focus, per thread as on Windows, and the tab order of dialogs.
#include <vector>

#include "platform/headless/window_tree.h"

namespace plat {

using headless::Kernel;
using headless::WindowNode;
using headless::WindowTree;

Hwnd SetFocus(Hwnd hwnd) {
  Kernel& kernel = Kernel::Get();
  headless::ThreadRecord& self = kernel.Current();
  Hwnd previous = nullptr;
  {
    auto lock = kernel.Acquire();
    previous = self.focus;
    if (hwnd) {
      WindowNode* node = WindowTree::Get().Find(hwnd);
      // Only a window of the calling thread takes the focus.
      if (!node || node->thread != &self) return nullptr;
    }
    if (previous == hwnd) return previous;
    self.focus = hwnd;
    // A dialog remembers which of its controls had the focus.
    if (WindowNode* node = WindowTree::Get().Find(hwnd)) {
      if (WindowNode* parent = WindowTree::Get().Find(node->parent)) parent->savedFocus = hwnd;
    }
  }
  if (previous && IsWindow(previous)) {
    SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WParam>(hwnd), 0);
  }
  if (hwnd) SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WParam>(previous), 0);
  return previous;
}

Hwnd GetFocus() {
  Kernel& kernel = Kernel::Get();
  headless::ThreadRecord& self = kernel.Current();
  auto lock = kernel.Acquire();
  return self.focus;
}

namespace {

// The controls of `dialog` in tab order: children in creation order, and
// the controls of child dialogs with WS_EX_CONTROLPARENT in their place.
void CollectTabOrder(WindowTree& tree, Hwnd dialog, std::vector<Hwnd>& out) {
  WindowNode* node = tree.Find(dialog);
  if (!node) return;
  for (Hwnd child : node->children) {
    WindowNode* each = tree.Find(child);
    if (!each->Visible() || !each->Enabled()) continue;
    if (each->exStyle & WS_EX_CONTROLPARENT) {
      CollectTabOrder(tree, child, out);
    } else if (each->style & WS_TABSTOP) {
      out.push_back(child);
    }
  }
}

}  // namespace

Hwnd GetNextDlgTabItem(Hwnd dialog, Hwnd control, bool previous) {
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  std::vector<Hwnd> order;
  CollectTabOrder(tree, dialog, order);
  if (order.empty()) return nullptr;
  std::size_t at = order.size();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] == control) at = i;
  }
  if (at == order.size()) return previous ? order.back() : order.front();
  const std::size_t count = order.size();
  return order[previous ? (at + count - 1) % count : (at + 1) % count];
}

}  // namespace plat
