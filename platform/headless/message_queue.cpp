// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// Each thread's message queue: posting, sending across threads, the order
// in which a thread takes its messages, the dialog keys that a dialog's
// message loop handles before dispatching, and timers.
#include <algorithm>

#include "platform/headless/machine.h"
#include "platform/headless/window_classes.h"
#include "platform/headless/window_tree.h"
#include "platform/message_loop.h"

namespace headless {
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

// The dialog a keyboard message belongs to: the window's top-level
// ancestor when that is a dialog.
plat::Hwnd DialogOf(plat::Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  WindowNode* root = tree.Find(tree.Root(hwnd));
  return root && root->windowClass->proc == DialogProc ? root->hwnd : nullptr;
}

bool Wants(plat::Hwnd hwnd, std::uint32_t codes) {
  return (static_cast<std::uint32_t>(plat::SendMessage(hwnd, WM_GETDLGCODE, 0, 0)) & codes) != 0;
}

// The push button Enter presses in `dialog`: the focused push button, or
// the dialog's default one.
plat::Hwnd EnterButton(plat::Hwnd dialog, plat::Hwnd focus, int& id) {
  if (focus && Wants(focus, DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
    id = plat::GetDlgCtrlID(focus);
    return focus;
  }
  const plat::LResult def = plat::SendMessage(dialog, DM_GETDEFID, 0, 0);
  const auto answer = static_cast<std::uintptr_t>(def);
  id = plat::HighWord(answer) == DC_HASDEFID ? static_cast<int>(plat::LowWord(answer)) : IDOK;
  return plat::GetDlgItem(dialog, id);
}

// What a dialog's message loop does with a key before dispatching it
// (IsDialogMessage): Tab moves the focus, Enter and Escape become IDOK (or
// the default button) and IDCANCEL, unless the focused control wants the
// key itself. Returns true when the key was used up.
bool TranslateDialogKey(const PostedMessage& message) {
  if (message.msg != WM_KEYDOWN) return false;
  const plat::Hwnd dialog = DialogOf(message.hwnd);
  if (!dialog) return false;
  const auto key = static_cast<std::uint32_t>(message.wParam);
  const plat::Hwnd focus = message.hwnd;
  switch (key) {
    case VK_TAB: {
      if (Wants(focus, DLGC_WANTTAB | DLGC_WANTALLKEYS)) return false;
      const plat::Hwnd next = plat::GetNextDlgTabItem(dialog, focus, KeyDown(VK_SHIFT));
      if (next) plat::SetFocus(next);
      return true;
    }
    case VK_RETURN: {
      if (Wants(focus, DLGC_WANTALLKEYS)) return false;
      int id = IDOK;
      const plat::Hwnd button = EnterButton(dialog, focus, id);
      if (button && !plat::IsWindowEnabled(button)) return true;
      plat::SendMessage(dialog, WM_COMMAND, plat::MakeWParam(static_cast<unsigned>(id), BN_CLICKED),
                        reinterpret_cast<plat::LParam>(button));
      return true;
    }
    case VK_ESCAPE: {
      if (Wants(focus, DLGC_WANTALLKEYS)) return false;
      plat::SendMessage(dialog, WM_COMMAND, plat::MakeWParam(IDCANCEL, BN_CLICKED),
                        reinterpret_cast<plat::LParam>(plat::GetDlgItem(dialog, IDCANCEL)));
      return true;
    }
    default:
      return false;
  }
}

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

void ForgetQueuedFor(ThreadRecord& thread, plat::Hwnd hwnd) { CancelTimersOf(thread, hwnd); }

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
      if (TranslateDialogKey(item.message)) return true;
      DispatchToWindow(item.message.hwnd, item.message.msg, item.message.wParam,
                       item.message.lParam);
      return true;
  }
  return false;
}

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
