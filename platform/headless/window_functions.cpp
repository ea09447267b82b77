// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// The operations on any window: visibility, enabling, destruction, texts,
// family, styles and rectangles.
#include <algorithm>

#include "platform/control_class.h"
#include "platform/headless/machine.h"
#include "platform/headless/window_classes.h"
#include "platform/headless/window_tree.h"
#include "platform/painter.h"

namespace plat {

using headless::Kernel;
using headless::WindowNode;
using headless::WindowTree;

// Compares the whole title, case included, against top-level windows only, and returns the first
// match in TopLevel order.
Hwnd FindWindowByTitle(const char* title) {
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  for (Hwnd hwnd : tree.TopLevel()) {
    if (tree.Find(hwnd)->text == title) return hwnd;
  }
  return nullptr;
}

Hwnd FindWindowByClass(const char* className) {
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  for (Hwnd hwnd : tree.TopLevel()) {
    // Unlike FindWindowClass, this comparison is exact, so case matters.
    if (tree.Find(hwnd)->className == className) return hwnd;
  }
  return nullptr;
}

std::vector<Hwnd> OwnedWindows(Hwnd owner) {
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  std::vector<Hwnd> owned;
  for (Hwnd hwnd : tree.TopLevel()) {
    // A null owner yields an empty list; without that check, every unowned top-level window, whose
    // owner is null, would match.
    if (owner && tree.Find(hwnd)->owner == owner) owned.push_back(hwnd);
  }
  return owned;
}

bool IsWindow(Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  return WindowTree::Get().Find(hwnd) != nullptr;
}

bool IsWindowVisible(Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  return WindowTree::Get().ShownOnScreen(hwnd);
}

bool IsWindowEnabled(Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  WindowNode* node = WindowTree::Get().Find(hwnd);
  return node && node->Enabled();
}

// Any command but SW_HIDE shows the window. State changes under the lock. WM_SHOWWINDOW and the
// focus moves come after the lock is released, so the window's handlers run without the kernel
// lock.
void ShowWindow(Hwnd hwnd, int command) {
  Kernel& kernel = Kernel::Get();
  const bool show = command != SW_HIDE;
  bool hidingFocus = false;
  bool activating = false;
  Hwnd parent = nullptr;
  {
    auto lock = kernel.Acquire();
    WindowTree& tree = WindowTree::Get();
    WindowNode* node = tree.Find(hwnd);
    // An unknown window, or one already in the wanted state, gets no message and no focus change.
    if (!node || node->Visible() == show) return;
    if (show) {
      node->style |= WS_VISIBLE;
      headless::QueuePaint(tree, hwnd);
      // Showing a top-level window of the thread activates it (unless told
      // not to), and with it the focus goes into the window.
      activating = !node->IsChild() && node->thread == &kernel.Current() &&
                   command != SW_SHOWNA && command != SW_SHOWNOACTIVATE;
    } else {
      node->style &= ~WS_VISIBLE;
      auto& paints = node->thread->paints;
      // The hidden window's pending paint is dropped from its thread's queue.
      paints.erase(std::remove(paints.begin(), paints.end(), hwnd), paints.end());
      // Hiding the window with the focus (or its parent) hands the focus to
      // the parent, as Windows does.
      for (Hwnd at = node->thread->focus; at; at = tree.Find(at) ? tree.Find(at)->parent : nullptr) {
        if (at == hwnd) {
          hidingFocus = true;
          break;
        }
      }
      // For a top-level window the parent stays null, so SetFocus(nullptr) clears the focus.
      parent = node->IsChild() ? node->parent : nullptr;
    }
    kernel.WakeReady();
  }
  // WM_SHOWWINDOW is sent before any focus change. After it, the focus goes to the parent when
  // hiding, or into the window when activating.
  SendMessage(hwnd, WM_SHOWWINDOW, show ? 1 : 0, 0);
  if (hidingFocus) SetFocus(parent);
  if (activating) SetFocus(hwnd);
}

void EnableWindow(Hwnd hwnd, bool enable) {
  bool disablingFocus = false;
  {
    auto lock = Kernel::Get().Acquire();
    WindowTree& tree = WindowTree::Get();
    WindowNode* node = tree.Find(hwnd);
    // No change means no repaint and no WM_ENABLE.
    if (!node || node->Enabled() == enable) return;
    if (enable) {
      node->style &= ~WS_DISABLED;
    } else {
      node->style |= WS_DISABLED;
      // A disabled window may not keep the focus; it is cleared before WM_ENABLE is sent.
      disablingFocus = node->thread->focus == hwnd;
    }
    headless::QueuePaint(tree, hwnd);
  }
  if (disablingFocus) SetFocus(nullptr);
  SendMessage(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
}

namespace {

void SendDestroy(Hwnd hwnd) {
  // WM_DESTROY goes top-down: the window first, then each child. The children are listed under the
  // lock and sent to without it.
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  std::vector<Hwnd> children;
  {
    auto lock = Kernel::Get().Acquire();
    children = WindowTree::Get().ChildrenOf(hwnd);
  }
  for (Hwnd child : children) SendDestroy(child);
}

// WM_NCDESTROY goes bottom-up: children first, then the window, after which its node is removed
// from the tree.
void SendNcDestroy(Hwnd hwnd) {
  std::vector<Hwnd> children;
  {
    auto lock = Kernel::Get().Acquire();
    children = WindowTree::Get().ChildrenOf(hwnd);
  }
  for (Hwnd child : children) SendNcDestroy(child);
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);
  std::unique_ptr<Window> owned;
  {
    auto lock = Kernel::Get().Acquire();
    WindowTree& tree = WindowTree::Get();
    WindowNode* node = tree.Find(hwnd);
    // A handler may already have removed the node, so a missing node ends the work.
    if (!node) return;
    // The object is detached, and any object owned with the window is moved out to be destroyed
    // after the lock is released.
    if (node->object) node->object->Detach();
    owned = std::move(node->ownedObject);
    // Queued messages, the focus, the parent's child list and the parent's saved focus all drop
    // the handle, so nothing refers to it after Remove.
    headless::ForgetQueuedFor(*node->thread, hwnd);
    if (node->thread->focus == hwnd) node->thread->focus = nullptr;
    if (WindowNode* parent = tree.Find(node->parent)) {
      auto& siblings = parent->children;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
      if (parent->savedFocus == hwnd) parent->savedFocus = nullptr;
    }
    tree.Remove(hwnd);
  }
  // A control's object goes with its window, outside the lock.
  owned.reset();
}

}  // namespace

// Returns false only for an unknown window. The window is hidden at once and the pop-ups it owns
// are collected under the lock; each is then destroyed recursively before the window itself.
bool DestroyWindow(Hwnd hwnd) {
  std::vector<Hwnd> owned;
  {
    auto lock = Kernel::Get().Acquire();
    WindowTree& tree = WindowTree::Get();
    WindowNode* node = tree.Find(hwnd);
    if (!node) return false;
    node->style &= ~WS_VISIBLE;
    for (Hwnd top : tree.TopLevel()) {
      if (tree.Find(top)->owner == hwnd) owned.push_back(top);
    }
  }
  // Owned pop-ups go first, then the window with its children.
  for (Hwnd popup : owned) DestroyWindow(popup);
  SendDestroy(hwnd);
  SendNcDestroy(hwnd);
  return true;
}

void SetWindowText(Hwnd hwnd, const char* text) {
  // Sent as WM_SETTEXT rather than written into the node, so the window's handler applies the
  // text.
  SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LParam>(text));
}

std::string GetWindowText(Hwnd hwnd) {
  const auto length = SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return {};
  // One extra byte for the terminator: length 5 gives a buffer of 6, and resizing to the copied
  // count of 5 leaves just the text. A negative count yields an empty string.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const auto copied = SendMessage(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LParam>(text.data()));
  text.resize(static_cast<std::size_t>(std::max<LResult>(copied, 0)));
  return text;
}

std::string GetClassName(Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  WindowNode* node = WindowTree::Get().Find(hwnd);
  return node ? node->className : std::string();
}

Hwnd GetParent(Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  WindowNode* node = WindowTree::Get().Find(hwnd);
  if (!node) return nullptr;
  // A child reports its parent, a top-level window its owner, which may be null.
  return node->IsChild() ? node->parent : node->owner;
}

Hwnd GetDlgItem(Hwnd dialog, int id) {
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  WindowNode* node = tree.Find(dialog);
  if (!node) return nullptr;
  // Searches direct children only and returns the first with the id.
  for (Hwnd child : node->children) {
    if (tree.Find(child)->id == id) return child;
  }
  return nullptr;
}

Hwnd FindShownDescendant(Hwnd ancestor, int id) {
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  WindowNode* node = tree.Find(ancestor);
  if (!node) return nullptr;
  // Breadth-first over all descendants. A hidden window is skipped together with its subtree,
  // since its children are never queued. Indexing instead of iterators keeps the loop valid while
  // insert reallocates pending.
  std::vector<Hwnd> pending(node->children.begin(), node->children.end());
  for (std::size_t next = 0; next < pending.size(); ++next) {
    const WindowNode* each = tree.Find(pending[next]);
    if (!each || !tree.ShownOnScreen(pending[next])) continue;
    if (each->id == id) return pending[next];
    pending.insert(pending.end(), each->children.begin(), each->children.end());
  }
  return nullptr;
}

int GetDlgCtrlID(Hwnd control) {
  auto lock = Kernel::Get().Acquire();
  WindowNode* node = WindowTree::Get().Find(control);
  // Returns 0 for an unknown window.
  return node ? node->id : 0;
}

void SetForegroundWindow(Hwnd) {}

Window* WindowObject(Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  WindowNode* node = WindowTree::Get().Find(hwnd);
  return node ? node->object : nullptr;
}

std::uint32_t GetExStyle(Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  WindowNode* node = WindowTree::Get().Find(hwnd);
  return node ? node->exStyle : 0;
}

void SetExStyle(Hwnd hwnd, std::uint32_t exStyle) {
  auto lock = Kernel::Get().Acquire();
  if (WindowNode* node = WindowTree::Get().Find(hwnd)) node->exStyle = exStyle;
}

std::uint32_t GetStyle(Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  WindowNode* node = WindowTree::Get().Find(hwnd);
  return node ? node->style : 0;
}

void SetStyle(Hwnd hwnd, std::uint32_t style) {
  auto lock = Kernel::Get().Acquire();
  if (WindowNode* node = WindowTree::Get().Find(hwnd)) node->style = style;
}

namespace {

Point ScreenOrigin(WindowTree& tree, WindowNode* node) {
  Point origin;
  // Adds each rect's top-left corner while climbing through child windows, stopping after the
  // first non-child, whose rect is taken as screen-based. Example: a top-level window at (100,50)
  // holding a child at (10,20) gives origin (110,70).
  for (; node; node = node->IsChild() ? tree.Find(node->parent) : nullptr) {
    origin.x += node->rect.left;
    origin.y += node->rect.top;
  }
  return origin;
}

}  // namespace

Rect GetWindowRect(Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  WindowNode* node = tree.Find(hwnd);
  if (!node) return {};
  const Point origin = ScreenOrigin(tree, node);
  // Position comes from ScreenOrigin, size from the node's own rect.
  return {origin.x, origin.y, origin.x + node->rect.Width(), origin.y + node->rect.Height()};
}

Rect GetClientRect(Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  WindowNode* node = WindowTree::Get().Find(hwnd);
  if (!node) return {};
  // The client area is the whole window rect; no frame is subtracted.
  return {0, 0, node->rect.Width(), node->rect.Height()};
}

void MoveWindow(Hwnd hwnd, const Rect& rect) {
  bool resized = false;
  {
    auto lock = Kernel::Get().Acquire();
    WindowTree& tree = WindowTree::Get();
    WindowNode* node = tree.Find(hwnd);
    if (!node) return;
    // Only a change of size sends WM_SIZE; a pure move just queues a repaint.
    resized = node->rect.Width() != rect.Width() || node->rect.Height() != rect.Height();
    node->rect = rect;
    headless::QueuePaint(tree, hwnd);
  }
  if (resized) {
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MakeLParam(rect.Width(), rect.Height()));
  }
}

Rect ScreenToClient(Hwnd hwnd, const Rect& rect) {
  // Only the corner is converted; the size stays the same.
  const Point topLeft = ScreenToClient(hwnd, Point{rect.left, rect.top});
  return {topLeft.x, topLeft.y, topLeft.x + rect.Width(), topLeft.y + rect.Height()};
}

Point ScreenToClient(Hwnd hwnd, Point point) {
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  WindowNode* node = tree.Find(hwnd);
  // An unknown window returns the point unchanged, as ClientToScreen also does.
  if (!node) return point;
  const Point origin = ScreenOrigin(tree, node);
  return {point.x - origin.x, point.y - origin.y};
}

Point ClientToScreen(Hwnd hwnd, Point point) {
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  WindowNode* node = tree.Find(hwnd);
  if (!node) return point;
  const Point origin = ScreenOrigin(tree, node);
  return {point.x + origin.x, point.y + origin.y};
}

Point GetCursorPos() {
  auto lock = Kernel::Get().Acquire();
  return headless::Machine::Get().cursor;
}

void TrackMouseLeave(Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  // Only sets mouseInside on the node; an unknown window is ignored.
  if (WindowNode* node = WindowTree::Get().Find(hwnd)) node->mouseInside = true;
}

}  // namespace plat
