// HEADLESS BACKEND: no Windows headers, no operating-system window services.
#include "platform/headless/window_tree.h"

#include <algorithm>

#include "platform/headless/machine.h"
#include "platform/message_loop.h"

namespace headless {

WindowTree& WindowTree::Get() {
  static WindowTree tree;
  return tree;
}

WindowNode* WindowTree::Find(plat::Hwnd hwnd) {
  auto it = nodes_.find(reinterpret_cast<std::uintptr_t>(hwnd));
  return it == nodes_.end() ? nullptr : it->second.get();
}

WindowNode& WindowTree::Add(NodeClass cls, ThreadRecord* thread) {
  lastHandle_ += 4;
  auto node = std::make_unique<WindowNode>();
  node->hwnd = reinterpret_cast<plat::Hwnd>(lastHandle_);
  node->cls = cls;
  node->thread = thread;
  WindowNode& ref = *node;
  nodes_.emplace(lastHandle_, std::move(node));
  order_.push_back(ref.hwnd);
  return ref;
}

void WindowTree::Remove(plat::Hwnd hwnd) {
  nodes_.erase(reinterpret_cast<std::uintptr_t>(hwnd));
  order_.erase(std::remove(order_.begin(), order_.end(), hwnd), order_.end());
}

std::vector<plat::Hwnd> WindowTree::TopLevel() const {
  std::vector<plat::Hwnd> result;
  for (plat::Hwnd hwnd : order_) {
    const auto& node = nodes_.at(reinterpret_cast<std::uintptr_t>(hwnd));
    if (!node->IsChild()) result.push_back(hwnd);
  }
  return result;
}

std::vector<plat::Hwnd> WindowTree::ChildrenOf(plat::Hwnd hwnd) {
  WindowNode* node = Find(hwnd);
  return node ? node->children : std::vector<plat::Hwnd>{};
}

void WindowTree::Clear() {
  nodes_.clear();
  order_.clear();
}

plat::LResult DispatchToWindow(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                               plat::LParam lParam) {
  plat::Window* object = nullptr;
  {
    auto lock = Kernel::Get().Acquire();
    WindowNode* node = WindowTree::Get().Find(hwnd);
    if (!node) return 0;
    object = node->object;
  }
  NoteDispatched(hwnd, msg, wParam, lParam);
  if (object) {
    if (auto result = object->Dispatch(msg, wParam, lParam)) return *result;
  }
  return DefaultWindowProc(hwnd, msg, wParam, lParam);
}

namespace {

std::uint32_t TimerPeriod(std::uint32_t elapse) {
  return elapse < USER_TIMER_MINIMUM ? USER_TIMER_MINIMUM : elapse;
}

std::uint64_t timerSequence = 0;

// Takes the next item of the calling thread's queue, in the order Windows
// gives them: sent messages, posted messages, paints, then timers.
enum class ItemKind { None, Sent, Posted };
struct Item {
  ItemKind kind = ItemKind::None;
  SentMessage* sent = nullptr;
  PostedMessage message{};
};

Item TakeItem(ThreadRecord& self) {
  Kernel& kernel = Kernel::Get();
  Item item;
  if (!self.sent.empty()) {
    item.kind = ItemKind::Sent;
    item.sent = self.sent.front();
    self.sent.pop_front();
    return item;
  }
  if (!self.posted.empty()) {
    item.kind = ItemKind::Posted;
    item.message = self.posted.front();
    self.posted.pop_front();
    return item;
  }
  if (!self.paints.empty()) {
    item.kind = ItemKind::Posted;
    item.message = {self.paints.front(), WM_PAINT, 0, 0};
    self.paints.erase(self.paints.begin());
    return item;
  }
  Timer* due = nullptr;
  for (Timer& timer : self.timers) {
    if (timer.due > kernel.Now()) continue;
    if (!due || timer.due < due->due || (timer.due == due->due && timer.sequence < due->sequence)) {
      due = &timer;
    }
  }
  if (due) {
    // Ticks missed while the thread was busy fold into this one.
    const std::int64_t behind = kernel.Now() - due->due;
    due->due += (behind / due->period + 1) * due->period;
    item.kind = ItemKind::Posted;
    item.message = {due->hwnd, WM_TIMER, due->id, 0};
  }
  return item;
}

}  // namespace

bool DispatchOne() {
  Kernel& kernel = Kernel::Get();
  ThreadRecord& self = kernel.Current();
  Item item;
  {
    auto lock = kernel.Acquire();
    item = TakeItem(self);
  }
  switch (item.kind) {
    case ItemKind::None:
      return false;
    case ItemKind::Sent: {
      const PostedMessage& m = item.sent->message;
      const plat::LResult result = DispatchToWindow(m.hwnd, m.msg, m.wParam, m.lParam);
      auto lock = kernel.Acquire();
      item.sent->result = result;
      item.sent->done = true;
      kernel.WakeReady();
      return true;
    }
    case ItemKind::Posted:
      DispatchToWindow(item.message.hwnd, item.message.msg, item.message.wParam,
                       item.message.lParam);
      return true;
  }
  return false;
}

namespace {

void CancelTimersOf(ThreadRecord& thread, plat::Hwnd hwnd) {
  auto& timers = thread.timers;
  timers.erase(std::remove_if(timers.begin(), timers.end(),
                              [&](const Timer& t) { return t.hwnd == hwnd; }),
               timers.end());
  auto& posted = thread.posted;
  posted.erase(std::remove_if(posted.begin(), posted.end(),
                              [&](const PostedMessage& m) { return m.hwnd == hwnd; }),
               posted.end());
  auto& paints = thread.paints;
  paints.erase(std::remove(paints.begin(), paints.end(), hwnd), paints.end());
}

}  // namespace
}  // namespace headless

namespace plat {

using headless::Kernel;
using headless::WindowNode;
using headless::WindowTree;

void RunMessageLoop(const std::function<bool()>& done) {
  Kernel& kernel = Kernel::Get();
  while (!done()) {
    if (headless::DispatchOne()) continue;
    if (headless::RunIdleHook()) continue;
    auto lock = kernel.Acquire();
    kernel.BlockUntil(lock, nullptr, headless::kNoDeadline, /*forMessages=*/true);
  }
}

bool PostMessage(Hwnd hwnd, std::uint32_t msg, WParam wParam, LParam lParam) {
  Kernel& kernel = Kernel::Get();
  auto lock = kernel.Acquire();
  WindowNode* node = WindowTree::Get().Find(hwnd);
  if (!node || node->thread->finished) return false;
  node->thread->posted.push_back({hwnd, msg, wParam, lParam});
  kernel.WakeReady();
  return true;
}

LResult SendMessage(Hwnd hwnd, std::uint32_t msg, WParam wParam, LParam lParam) {
  Kernel& kernel = Kernel::Get();
  headless::ThreadRecord& self = kernel.Current();
  auto lock = kernel.Acquire();
  WindowNode* node = WindowTree::Get().Find(hwnd);
  if (!node) return 0;
  if (node->thread == &self) {
    lock.unlock();
    return headless::DispatchToWindow(hwnd, msg, wParam, lParam);
  }
  // Another thread's window: queue it there and wait, answering messages
  // sent to this thread meanwhile, as Windows does.
  headless::SentMessage sent{{hwnd, msg, wParam, lParam}};
  node->thread->sent.push_back(&sent);
  kernel.WakeReady();
  while (!sent.done) {
    if (!self.sent.empty()) {
      lock.unlock();
      headless::DispatchOne();
      lock.lock();
      continue;
    }
    kernel.BlockUntil(lock, [&] { return sent.done || !self.sent.empty(); },
                      headless::kNoDeadline);
  }
  return sent.result;
}

Hwnd FindWindowByTitle(const char* title) {
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  for (Hwnd hwnd : tree.TopLevel()) {
    if (tree.Find(hwnd)->text == title) return hwnd;
  }
  return nullptr;
}

bool IsWindow(Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  return WindowTree::Get().Find(hwnd) != nullptr;
}

bool IsWindowVisible(Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  // Visible means: this window and all its parents have WS_VISIBLE.
  for (WindowNode* node = WindowTree::Get().Find(hwnd); node;
       node = WindowTree::Get().Find(node->parent)) {
    if (!node->Visible()) return false;
    if (!node->parent) return true;
  }
  return false;
}

bool IsWindowEnabled(Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  WindowNode* node = WindowTree::Get().Find(hwnd);
  return node && node->Enabled();
}

void ShowWindow(Hwnd hwnd, int command) {
  Kernel& kernel = Kernel::Get();
  const bool show = command != SW_HIDE;
  {
    auto lock = kernel.Acquire();
    WindowNode* node = WindowTree::Get().Find(hwnd);
    if (!node || node->Visible() == show) return;
    if (show) {
      node->style |= WS_VISIBLE;
      if (node->object) node->thread->paints.push_back(hwnd);
    } else {
      node->style &= ~WS_VISIBLE;
      auto& paints = node->thread->paints;
      paints.erase(std::remove(paints.begin(), paints.end(), hwnd), paints.end());
    }
    kernel.WakeReady();
  }
  SendMessage(hwnd, WM_SHOWWINDOW, show ? 1 : 0, 0);
}

void EnableWindow(Hwnd hwnd, bool enable) {
  {
    auto lock = Kernel::Get().Acquire();
    WindowNode* node = WindowTree::Get().Find(hwnd);
    if (!node || node->Enabled() == enable) return;
    if (enable) {
      node->style &= ~WS_DISABLED;
    } else {
      node->style |= WS_DISABLED;
    }
  }
  SendMessage(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
}

namespace {

void SendDestroy(Hwnd hwnd) {
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  std::vector<Hwnd> children;
  {
    auto lock = Kernel::Get().Acquire();
    children = WindowTree::Get().ChildrenOf(hwnd);
  }
  for (Hwnd child : children) SendDestroy(child);
}

void SendNcDestroy(Hwnd hwnd) {
  std::vector<Hwnd> children;
  {
    auto lock = Kernel::Get().Acquire();
    children = WindowTree::Get().ChildrenOf(hwnd);
  }
  for (Hwnd child : children) SendNcDestroy(child);
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  WindowNode* node = tree.Find(hwnd);
  if (!node) return;
  if (node->object) node->object->Detach();
  headless::CancelTimersOf(*node->thread, hwnd);
  if (WindowNode* parent = tree.Find(node->parent)) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
  }
  tree.Remove(hwnd);
}

}  // namespace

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
  SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LParam>(text));
}

std::string GetWindowText(Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  WindowNode* node = WindowTree::Get().Find(hwnd);
  if (!node) return {};
  if (node->cls == headless::NodeClass::ComboBox) {
    const bool valid = node->selection >= 0 &&
                       node->selection < static_cast<int>(node->items.size());
    return valid ? node->items[static_cast<std::size_t>(node->selection)] : std::string();
  }
  return node->text;
}

Hwnd GetParent(Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  WindowNode* node = WindowTree::Get().Find(hwnd);
  if (!node) return nullptr;
  return node->IsChild() ? node->parent : node->owner;
}

Hwnd GetDlgItem(Hwnd dialog, int id) {
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  WindowNode* node = tree.Find(dialog);
  if (!node) return nullptr;
  for (Hwnd child : node->children) {
    if (tree.Find(child)->id == id) return child;
  }
  return nullptr;
}

int GetDlgCtrlID(Hwnd control) {
  auto lock = Kernel::Get().Acquire();
  WindowNode* node = WindowTree::Get().Find(control);
  return node ? node->id : 0;
}

void SetForegroundWindow(Hwnd) {}
void SetFocus(Hwnd) {}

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
  return {origin.x, origin.y, origin.x + node->rect.Width(), origin.y + node->rect.Height()};
}

Rect GetClientRect(Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  WindowNode* node = WindowTree::Get().Find(hwnd);
  if (!node) return {};
  return {0, 0, node->rect.Width(), node->rect.Height()};
}

void MoveWindow(Hwnd hwnd, const Rect& rect) {
  auto lock = Kernel::Get().Acquire();
  if (WindowNode* node = WindowTree::Get().Find(hwnd)) node->rect = rect;
}

Rect ScreenToClient(Hwnd hwnd, const Rect& rect) {
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  WindowNode* node = tree.Find(hwnd);
  if (!node) return rect;
  const Point origin = ScreenOrigin(tree, node);
  return {rect.left - origin.x, rect.top - origin.y, rect.right - origin.x,
          rect.bottom - origin.y};
}

std::uintptr_t SetTimer(Hwnd hwnd, std::uintptr_t id, std::uint32_t elapseMs) {
  Kernel& kernel = Kernel::Get();
  auto lock = kernel.Acquire();
  WindowNode* node = WindowTree::Get().Find(hwnd);
  if (!node) return 0;
  auto& timers = node->thread->timers;
  const std::uint32_t period = headless::TimerPeriod(elapseMs);
  const std::int64_t due = kernel.Now() + period;
  const std::uint64_t sequence = ++headless::timerSequence;
  auto it = std::find_if(timers.begin(), timers.end(),
                         [&](const headless::Timer& t) { return t.hwnd == hwnd && t.id == id; });
  if (it != timers.end()) {
    *it = {hwnd, id, period, due, sequence};
  } else {
    timers.push_back({hwnd, id, period, due, sequence});
  }
  kernel.WakeReady();
  return id;
}

bool KillTimer(Hwnd hwnd, std::uintptr_t id) {
  auto lock = Kernel::Get().Acquire();
  WindowNode* node = WindowTree::Get().Find(hwnd);
  if (!node) return false;
  auto& timers = node->thread->timers;
  auto it = std::find_if(timers.begin(), timers.end(),
                         [&](const headless::Timer& t) { return t.hwnd == hwnd && t.id == id; });
  if (it == timers.end()) return false;
  timers.erase(it);
  return true;
}

}  // namespace plat
