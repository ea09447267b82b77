// HEADLESS BACKEND: no Windows headers, no operating-system window services.
#include "platform/headless/window_tree.h"

#include <algorithm>
#include <exception>

#include "platform/headless/machine.h"
#include "platform/headless/window_classes.h"

namespace headless {

// A function-local static, so there is one tree per process, built on the first call.
WindowTree& WindowTree::Get() {
  static WindowTree tree;
  return tree;
}

// Keys are the handle values as integers, so an unknown or removed handle gives nullptr.
WindowNode* WindowTree::Find(plat::Hwnd hwnd) {
  auto it = nodes_.find(reinterpret_cast<std::uintptr_t>(hwnd));
  return it == nodes_.end() ? nullptr : it->second.get();
}

WindowNode& WindowTree::Add(const std::string& className, ThreadRecord* thread) {
  // Handles grow by 4 from 0x10000, so the first is 0x10004. Nothing lowers the counter, not even
  // Clear, so a handle is never given out twice.
  lastHandle_ += 4;
  auto node = std::make_unique<WindowNode>();
  node->hwnd = reinterpret_cast<plat::Hwnd>(lastHandle_);
  node->className = className;
  node->windowClass = &FindWindowClass(className);
  node->thread = thread;
  // The reference is taken before the move empties `node`. It stays valid after a rehash because
  // the map owns the node through a unique_ptr.
  WindowNode& ref = *node;
  nodes_.emplace(lastHandle_, std::move(node));
  order_.push_back(ref.hwnd);
  return ref;
}

void WindowTree::Remove(plat::Hwnd hwnd) {
  // An unknown handle leaves both containers unchanged.
  nodes_.erase(reinterpret_cast<std::uintptr_t>(hwnd));
  order_.erase(std::remove(order_.begin(), order_.end(), hwnd), order_.end());
}

std::vector<plat::Hwnd> WindowTree::TopLevel() const {
  std::vector<plat::Hwnd> result;
  for (plat::Hwnd hwnd : order_) {
    // Relies on order_ and nodes_ holding the same handles; at() throws if a handle is missing
    // from the map.
    const auto& node = nodes_.at(reinterpret_cast<std::uintptr_t>(hwnd));
    if (!node->IsChild()) result.push_back(hwnd);
  }
  return result;
}

std::vector<plat::Hwnd> WindowTree::ChildrenOf(plat::Hwnd hwnd) {
  WindowNode* node = Find(hwnd);
  return node ? node->children : std::vector<plat::Hwnd>{};
}

plat::Hwnd WindowTree::Root(plat::Hwnd hwnd) {
  WindowNode* node = Find(hwnd);
  while (node && node->IsChild() && Find(node->parent)) node = Find(node->parent);
  return node ? node->hwnd : nullptr;
}

bool WindowTree::ShownOnScreen(plat::Hwnd hwnd) {
  // Any hidden window on the way up gives false; a visible top-level window gives true; a broken
  // parent chain gives false.
  for (WindowNode* node = Find(hwnd); node; node = Find(node->parent)) {
    if (!node->Visible()) return false;
    if (!node->IsChild()) return true;
  }
  return false;
}

void WindowTree::Clear() {
  nodes_.clear();
  order_.clear();
}

namespace {

bool PaintsItself(const WindowNode& node) {
  // For statics, the low five style bits hold the type that is compared with SS_OWNERDRAW.
  const std::uint32_t type = node.style & 0x1F;
  const bool ownerDrawn = (node.windowClass->proc == ButtonProc && (node.style & BS_TYPEMASK) == BS_OWNERDRAW) ||
                          (node.windowClass->proc == StaticProc && type == SS_OWNERDRAW) ||
                          (node.windowClass->proc == ComboBoxProc && (node.style & CBS_OWNERDRAWFIXED));
  return node.object || node.windowClass->paints || ownerDrawn;
}

}  // namespace

void QueuePaint(WindowTree& tree, plat::Hwnd hwnd) {
  WindowNode* node = tree.Find(hwnd);
  // A hidden window is skipped along with its whole subtree, because each child is checked again
  // here.
  if (!node || !node->Visible()) return;
  if (PaintsItself(*node)) {
    auto& paints = node->thread->paints;
    // Each window is queued at most once per thread, however often it is invalidated.
    if (std::find(paints.begin(), paints.end(), hwnd) == paints.end()) paints.push_back(hwnd);
  }
  for (plat::Hwnd child : node->children) QueuePaint(tree, child);
  Kernel::Get().WakeReady();
}

plat::LResult DispatchToWindow(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                               plat::LParam lParam) {
  plat::Window* object = nullptr;
  {
    // The object is copied under the lock, and the lock is released before the handler runs, so
    // the handler can take the lock itself.
    auto lock = Kernel::Get().Acquire();
    WindowNode* node = WindowTree::Get().Find(hwnd);
    if (!node) return 0;
    object = node->object;
  }
  NoteDispatched(hwnd, msg, wParam, lParam);
  if (object) {
    // As the Win32 backend, never let a handler's exception through; the
    // machine keeps it for the test to report.
    try {
      // An empty result from the object falls through to the class's default processing.
      if (auto result = object->Dispatch(msg, wParam, lParam)) return *result;
    } catch (const ThreadKilled&) {
      // Rethrown so a killed thread keeps unwinding instead of being recorded as a handler error.
      throw;
    } catch (...) {
      NoteHandlerException(std::current_exception());
      return 0;
    }
  }
  return DefaultWindowProc(hwnd, msg, wParam, lParam);
}

plat::LResult DefaultWindowProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                                plat::LParam lParam) {
  ClassProc proc = nullptr;
  {
    auto lock = Kernel::Get().Acquire();
    WindowNode* node = WindowTree::Get().Find(hwnd);
    if (!node) return 0;
    proc = node->windowClass->proc;
  }
  return proc(hwnd, msg, wParam, lParam);
}

void NotifyParent(plat::Hwnd control, unsigned code) {
  plat::Hwnd parent = nullptr;
  int id = 0;
  {
    auto lock = Kernel::Get().Acquire();
    WindowNode* node = WindowTree::Get().Find(control);
    // A top-level window has no parent to notify.
    if (!node || !node->IsChild()) return;
    parent = node->parent;
    id = node->id;
  }
  // MakeWParam packs the control id and the notification code into wParam; lParam carries the
  // control's handle.
  plat::SendMessage(parent, WM_COMMAND, plat::MakeWParam(static_cast<unsigned>(id), code),
                    reinterpret_cast<plat::LParam>(control));
}

plat::LResult SendNotify(plat::Hwnd control, std::uint32_t code, plat::NotifyHeader& header) {
  plat::Hwnd parent = nullptr;
  {
    auto lock = Kernel::Get().Acquire();
    WindowNode* node = WindowTree::Get().Find(control);
    if (!node || !node->IsChild()) return 0;
    parent = node->parent;
    header.from = control;
    header.id = static_cast<std::uintptr_t>(node->id);
    header.code = code;
  }
  // The header lives in the caller's record, which stays valid because SendMessage returns only
  // after the parent has handled it.
  return plat::SendMessage(parent, WM_NOTIFY, header.id, reinterpret_cast<plat::LParam>(&header));
}

}  // namespace headless
