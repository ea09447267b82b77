// HEADLESS BACKEND: no Windows headers, no operating-system window or
// kernel-object services.
#include "platform/headless/kernel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace headless {
namespace {

// Each host thread's own record: set by `StartThread`'s thread body, or on first use by `Current`.
thread_local ThreadRecord* tlsRecord = nullptr;

}  // namespace

// A single kernel is shared by the whole test binary.
Kernel& Kernel::Get() {
  static Kernel kernel;
  return kernel;
}

ThreadRecord* Kernel::CurrentIfKnown() { return tlsRecord; }

// A thread not started by `StartThread`, such as the test thread, gets a record on its first call
// and counts as running from then on.
ThreadRecord& Kernel::Current() {
  if (tlsRecord) return *tlsRecord;
  auto lock = Acquire();
  auto record = std::make_unique<ThreadRecord>();
  tlsRecord = record.get();
  records_.push_back(std::move(record));
  ++running_;
  return *tlsRecord;
}

ThreadRecord* Kernel::StartThread(std::function<void()> body, int processId) {
  // `Current` is called before taking the lock because it may take the lock itself.
  ThreadRecord& parent = Current();
  auto lock = Acquire();
  auto owned = std::make_unique<ThreadRecord>();
  ThreadRecord* record = owned.get();
  // A negative process id makes the new thread belong to the caller's process.
  record->processId = processId < 0 ? parent.processId : processId;
  records_.push_back(std::move(owned));
  // Running from now on, so that nobody sees the system quiet before the
  // new thread had its first chance to run.
  ++running_;
  osThreads_.emplace_back([this, record, body = std::move(body)] {
    tlsRecord = record;
    try {
      // A killed thread ends quietly here, and `Unregister` runs after the body either way.
      body();
    } catch (const ThreadKilled&) {
    }
    Unregister(record);
  });
  return record;
}

void Kernel::Unregister(ThreadRecord* record) {
  auto lock = Acquire();
  record->finished = true;
  // The queues are dropped, and every waiting sender is marked done so that none waits on a thread
  // that has ended.
  record->posted.clear();
  record->timers.clear();
  record->paints.clear();
  for (SentMessage* sent : record->sent) sent->done = true;
  record->sent.clear();
  --running_;
  WakeReady();
}

bool Kernel::Wakes(ThreadRecord& record) const {
  // Checked in order: killed, own deadline passed, queued or due work for a thread waiting for
  // messages, then the thread's own readiness test.
  if (record.killed) return true;
  if (record.deadline != kNoDeadline && now_ >= record.deadline) return true;
  if (record.waitingForMessages) {
    if (!record.posted.empty() || !record.sent.empty() || !record.paints.empty()) return true;
    for (const Timer& timer : record.timers) {
      if (timer.due <= now_) return true;
    }
  }
  return record.ready && record.ready();
}

void Kernel::WakeReady() {
  for (auto& record : records_) {
    // Each blocked thread that can now proceed is counted as running again before it actually
    // wakes. This keeps `running_` from reading zero in between. The caller must hold the kernel
    // lock.
    if (record->blocked && Wakes(*record)) {
      record->blocked = false;
      ++running_;
    }
  }
  changed_.notify_all();
}

bool Kernel::BlockUntil(Lock& lock, const std::function<bool()>& ready, std::int64_t deadline,
                        bool forMessages) {
  // Called with the kernel lock held, on a thread that has a record. It returns true when `ready`
  // holds, false once the deadline passes, and throws `ThreadKilled` when the thread is killed.
  ThreadRecord& self = *tlsRecord;
  for (;;) {
    if (self.killed) throw ThreadKilled{};
    if (ready && ready()) return true;
    if (deadline != kNoDeadline && now_ >= deadline) return false;
    self.blocked = true;
    self.ready = ready;
    self.deadline = deadline;
    self.waitingForMessages = forMessages;
    --running_;
    // Work that is already queued wakes a message wait at once, without sleeping.
    if (forMessages && Wakes(self)) {
      self.blocked = false;
      ++running_;
    } else if (&self == controller_ && running_ == 0) {
      std::fprintf(stderr,
                   "headless: the test thread waits for something that nothing can bring "
                   "(no other thread runs and only the test moves the clock)\n");
      std::abort();
    }
    changed_.notify_all();
    changed_.wait(lock, [&] { return !self.blocked; });
    self.ready = nullptr;
    self.deadline = kNoDeadline;
    self.waitingForMessages = false;
    // A message wait returns after any wake-up and leaves it to the caller to look at its queues.
    // Other waits loop to re-test `ready` and the deadline.
    if (forMessages) return true;
  }
}

void Kernel::SetNowLocked(std::int64_t now) {
  // The clock never goes back, but blocked threads are re-checked even when it stays the same.
  if (now > now_) now_ = now;
  WakeReady();
}

int Kernel::RunningOthers(const ThreadRecord& self) const {
  // `running_` includes the caller only while the caller is neither blocked nor finished.
  return running_ - ((self.blocked || self.finished) ? 0 : 1);
}

void Kernel::WaitQuiet() {
  ThreadRecord& self = Current();
  auto lock = Acquire();
  changed_.wait(lock, [&] { return RunningOthers(self) == 0; });
}

std::int64_t Kernel::NextDeadlineLocked(const ThreadRecord& self) {
  std::int64_t next = kNoDeadline;
  auto consider = [&](std::int64_t at) {
    if (at != kNoDeadline && (next == kNoDeadline || at < next)) next = at;
  };
  for (const auto& record : records_) {
    if (record->finished) continue;
    const bool own = record.get() == &self;
    if (record->blocked || own) {
      if (!own) consider(record->deadline);
      // A thread's own timers always count, while another thread's timers count only while it
      // waits for messages. A thread's own deadline is left out.
      if (record->waitingForMessages || own) {
        for (const Timer& timer : record->timers) consider(timer.due);
      }
    }
  }
  return next;
}

void Kernel::PauseOneMillisecond() {
  ThreadRecord& self = Current();
  auto lock = Acquire();
  if (self.killed) throw ThreadKilled{};
  // A busy-waiting thread moves the clock itself, one millisecond at a time.
  ++now_;
  WakeReady();
  self.pausing = true;
  // Let what woke up run before the busy wait goes on, so that the order of
  // events does not depend on the host's scheduling. The test's own thread
  // stands outside the machine: it waits for the busy wait to end.
  changed_.wait(lock, [&] {
    for (const auto& record : records_) {
      if (record.get() == &self || record.get() == controller_ || record->finished) continue;
      // Waits until every other machine thread is blocked or also pausing. Two threads pausing
      // together therefore do not wait on each other.
      if (!record->blocked && !record->pausing) return false;
    }
    return true;
  });
  self.pausing = false;
  if (self.killed) throw ThreadKilled{};
}

void Kernel::KillProcessThreads(int processId, const ThreadRecord* except) {
  for (auto& record : records_) {
    if (record->processId != processId || record.get() == except || record->finished) continue;
    record->killed = true;
    // Blocked threads are released so they see `killed` in `BlockUntil` and unwind. The caller
    // holds the kernel lock.
    if (record->blocked) {
      record->blocked = false;
      ++running_;
    }
  }
  changed_.notify_all();
}

void Kernel::Reset(std::int64_t startMs) {
  ThreadRecord& self = Current();
  {
    auto lock = Acquire();
    for (auto& record : records_) {
      if (record.get() == &self || record->finished) continue;
      record->killed = true;
      if (record->blocked) {
        record->blocked = false;
        ++running_;
      }
    }
    changed_.notify_all();
  }
  // Joined without the lock, because the ending threads need it to unwind and unregister.
  for (std::thread& thread : osThreads_) thread.join();
  osThreads_.clear();
  auto lock = Acquire();
  records_.remove_if([&](const auto& record) { return record.get() != &self; });
  self.posted.clear();
  self.sent.clear();
  self.timers.clear();
  self.paints.clear();
  self.killed = false;
  self.processId = 0;
  // Only the calling thread remains, and it counts as running.
  running_ = 1;
  lastProcessId_ = 0;
  now_ = startMs;
}

}  // namespace headless
