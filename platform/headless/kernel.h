// HEADLESS BACKEND. Nothing here may include a Windows header or call the
// operating system's window, registry or kernel-object services: this
// backend keeps all of them in memory.
//
// The kernel: one lock over all backend state, the virtual clock, the
// threads it knows and their message queues and timers. Threads are started
// through the kernel (the test's own thread is met on first use), and every
// wait in the backend blocks here. So the kernel always knows when all threads are
// quiet and which deadline comes next; tests move the clock from deadline to
// deadline.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/types.h"

namespace headless {

// Thrown out of a blocking call when the thread's process ends or the test
// resets the backend; the backend's thread entry catches it.
struct ThreadKilled {};

inline constexpr std::int64_t kNoDeadline = -1;

struct PostedMessage {
  plat::Hwnd hwnd;
  std::uint32_t msg;
  plat::WParam wParam;
  plat::LParam lParam;
};

struct SentMessage {
  PostedMessage message;
  plat::LResult result = 0;
  bool done = false;
};

struct Timer {
  plat::Hwnd hwnd;
  std::uintptr_t id;
  std::uint32_t period;
  std::int64_t due;
  std::uint64_t sequence;
};

struct ThreadRecord {
  int processId = 0;
  bool blocked = false;
  bool killed = false;
  // In a message-loop wait: woken by messages and by its own timers.
  bool waitingForMessages = false;
  // Turning a busy wait: counts as neither running nor blocked for other
  // busy waiters.
  bool pausing = false;
  std::function<bool()> ready;
  std::int64_t deadline = kNoDeadline;
  std::deque<PostedMessage> posted;
  std::deque<SentMessage*> sent;
  std::vector<Timer> timers;
  // Windows of this thread waiting for WM_PAINT.
  std::vector<plat::Hwnd> paints;
  // The window of this thread with the keyboard focus.
  plat::Hwnd focus = nullptr;
  bool finished = false;
};

class Kernel {
 public:
  static Kernel& Get();

  using Lock = std::unique_lock<std::mutex>;
  Lock Acquire() { return Lock(mutex_); }

  // The calling thread's record; a thread the kernel has not seen yet is
  // registered as running in process 0.
  ThreadRecord& Current();
  ThreadRecord* CurrentIfKnown();

  // Starts a thread in `processId` (the caller's process when negative).
  // Returns its record; the record is signalled (finished) when it ends.
  ThreadRecord* StartThread(std::function<void()> body, int processId);

  // Blocks the calling thread until `ready` (evaluated under the lock) holds
  // or the clock reaches `deadline`. Returns false on the deadline. Throws
  // ThreadKilled when the thread is killed.
  bool BlockUntil(Lock& lock, const std::function<bool()>& ready, std::int64_t deadline,
                  bool forMessages = false);
  // Re-evaluates every blocked thread after a change of state.
  void WakeReady();

  std::int64_t Now() const { return now_; }
  // Moves the clock (never backwards) and wakes what became due.
  void SetNowLocked(std::int64_t now);

  // Waits until every other thread is blocked. The caller must hold no lock.
  void WaitQuiet();
  // The earliest deadline of a blocked thread or of the caller's timers.
  std::int64_t NextDeadlineLocked(const ThreadRecord& self);

  // Busy-wait step: one millisecond forward, then let what woke up run.
  void PauseOneMillisecond();

  // Ends a simulated process: kills its other threads.
  void KillProcessThreads(int processId, const ThreadRecord* except);
  // Kills every thread but the caller and waits for them; clears queues and
  // timers and sets the clock to `startMs`.
  void Reset(std::int64_t startMs);

  int NewProcessId() { return ++lastProcessId_; }

  // Aborts the test run with a message when the controlling test thread
  // would wait forever.
  void SetControllerThread(const ThreadRecord* controller) { controller_ = controller; }

  std::condition_variable& Changed() { return changed_; }

 private:
  Kernel() = default;
  int RunningOthers(const ThreadRecord& self) const;
  void Unregister(ThreadRecord* record);
  bool Wakes(ThreadRecord& record) const;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::int64_t now_ = 0;
  int running_ = 0;
  int lastProcessId_ = 0;
  const ThreadRecord* controller_ = nullptr;
  std::list<std::unique_ptr<ThreadRecord>> records_;
  std::vector<std::thread> osThreads_;
};

}  // namespace headless
