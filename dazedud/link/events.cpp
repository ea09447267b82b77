#include "dazedud/link/events.h"

#include <algorithm>
#include <memory>
#include <thread>
#include <utility>

#include "dazedud/core/host.h"
#include "dazedud/link/link.h"

namespace dz {
namespace {

// The agent's reply buffer: a new password (128 bytes or more) or a PAC
// path (256 bytes).
constexpr std::size_t kReplySize = 256;

// The next time the thread has something to do: a step of the connection
// or the end of the EAP dialog; -1 when nothing is planned.
std::int64_t NextDueMs(const Simulator& sim) {
  const std::int64_t step = NextStepMs(sim);
  const std::int64_t dialog = sim.eapDialogEndsMs;
  if (step < 0 || dialog < 0) return std::max(step, dialog);
  return std::min(step, dialog);
}

// The body of the event thread: runs the connection's steps as they fall
// due and delivers the callbacks they leave, one by one; ends when nothing
// is left to do, or when told to stop.
void RunEvents(const std::shared_ptr<LibraryThread>& self) {
  Simulator& sim = Simulator::Get();
  const Host& host = Host::Get();
  // Also when the thread is ended from outside while it waits.
  struct Finish {
    Simulator& sim;
    const std::shared_ptr<LibraryThread>& self;
    ~Finish() {
      auto lock = sim.Acquire();
      if (sim.events.current == self) sim.events.current.reset();
      self->finished = true;
    }
  } finish{sim, self};

  LibraryThreads ended;
  {
    auto lock = sim.Acquire();
    self->runsOn = std::this_thread::get_id();
    ended = TakeThreads(sim.events.threads, false);
  }
  JoinThreads(ended);

  for (;;) {
    CallbackEvent event;
    QS_CALLBACK callback = nullptr;
    plat::Hwnd dialogEndedFor = nullptr;
    std::int64_t waitMs = 0;
    {
      auto lock = sim.Acquire();
      if (self->stop || sim.events.current != self) return;
      const std::int64_t now = host.NowMs();
      CatchUpLink(sim, now);
      if (!sim.events.outbox.empty()) {
        event = std::move(sim.events.outbox.front());
        sim.events.outbox.pop_front();
        callback = sim.supplicantAttached && sim.CurrentAdapter() ? sim.callback : nullptr;
        if (!callback) continue;
      } else if (sim.eapDialogEndsMs >= 0 && sim.eapDialogEndsMs <= now) {
        sim.eapDialogEndsMs = -1;
        dialogEndedFor = sim.window;
      } else if (const std::int64_t next = NextDueMs(sim); next >= 0) {
        waitMs = std::max<std::int64_t>(next - now, 0);
      } else {
        sim.events.current.reset();
        return;
      }
    }
    if (dialogEndedFor) {
      host.Post(dialogEndedFor, kEapDialogDoneMessage, 0, 0);
      continue;
    }
    if (callback) {
      char reply[kReplySize] = {};
      callback(event.code, event.data.empty() ? nullptr : event.data.data(), reply);
      reply[kReplySize - 1] = '\0';
      auto lock = sim.Acquire();
      AnswerCallback(sim, event, reply, host.NowMs());
      continue;
    }
    host.WaitEvent(self->wake,
                   static_cast<std::uint32_t>(std::min<std::int64_t>(waitMs, 0x7FFFFFFF)));
  }
}

}  // namespace

void QueueCallback(Simulator& sim, std::uint32_t code, std::vector<std::uint8_t> data) {
  if (!sim.callback || !sim.supplicantAttached || !sim.CurrentAdapter()) return;
  sim.events.outbox.push_back({code, std::move(data), sim.link.attempt});
  WakeEvents(sim);
}

void WakeEvents(Simulator& sim) {
  const Host& host = Host::Get();
  EventState& events = sim.events;
  if (events.current) {
    host.SetEvent(events.current->wake);
    return;
  }
  auto thread = std::make_shared<LibraryThread>();
  thread->wake = host.CreateEvent();
  thread->handle = host.StartThread([thread] { RunEvents(thread); });
  events.current = thread;
  events.threads.push_back(thread);
}

void ForgetCallbacks(Simulator& sim) { sim.events.outbox.clear(); }

void StopEvents(Simulator& sim) {
  LibraryThreads threads;
  {
    auto lock = sim.Acquire();
    for (const auto& thread : sim.events.threads) thread->stop = true;
    sim.events.current.reset();
    sim.events.outbox.clear();
    threads = TakeThreads(sim.events.threads, true);
  }
  for (const auto& thread : threads) Host::Get().SetEvent(thread->wake);
  JoinThreads(threads);
}

}  // namespace dz
