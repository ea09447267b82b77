/*
 * Supplies the library's built-in host table and the Host wrapper that sends every clock, thread,
 * event and posting call through whichever QEDZ_HOST table is installed. The built-in functions
 * use steady_clock, std::thread and a mutex/condition-variable event, and ignore the context
 * pointer. Host::Get installs the built-in table on first use. Replace installs a given table only
 * when its size field matches and otherwise falls back to the built-in one; either way it resets
 * the clock offset. NowMs adds the offset that AdvanceClock builds up to whatever clock the table
 * provides.
 */
#include "dazedud/core/host.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace dz {
namespace {

// An auto-reset event: `set` is read and written only under `mutex`, and each completed wait
// clears it.
struct OwnEvent {
  std::mutex mutex;
  std::condition_variable changed;
  bool set = false;
};

struct ThreadStart {
  void (*body)(void*);
  void* argument;
};

std::int64_t OwnNow(void*) {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int32_t OwnPost(void*, void* hwnd, std::uint32_t msg, std::uintptr_t wParam,
                     std::intptr_t lParam) {
  return PostToSystemWindow(hwnd, msg, wParam, lParam) ? 1 : 0;
}

void* OwnStartThread(void*, void (*body)(void*), void* argument) {
  // The thread object is heap-allocated and returned as an opaque handle; OwnJoinThread deletes
  // it, so each handle must be joined exactly once.
  return new std::thread(body, argument);
}

void OwnJoinThread(void*, void* thread) {
  // Taking ownership here deletes the std::thread after the join, so the handle is dangling once
  // this returns.
  std::unique_ptr<std::thread> owned(static_cast<std::thread*>(thread));
  if (owned->joinable()) owned->join();
}

void* OwnCreateEvent(void*) { return new OwnEvent; }

void OwnSetEvent(void*, void* event) {
  auto* own = static_cast<OwnEvent*>(event);
  std::lock_guard guard(own->mutex);
  own->set = true;
  own->changed.notify_all();
}

std::int32_t OwnWaitEvent(void*, void* event, std::uint32_t timeoutMs) {
  auto* own = static_cast<OwnEvent*>(event);
  std::unique_lock lock(own->mutex);
  // wait_for with a predicate returns the flag's value at wake-up or timeout. A timeout of 0 only
  // checks the flag without blocking.
  const bool set = own->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                         [own] { return own->set; });
  // Cleared whether or not the wait succeeded. With several waiters, notify_all wakes them all,
  // but only the first to retake the lock sees `set` true; the rest go back to waiting.
  own->set = false;
  return set ? 1 : 0;
}

void OwnCloseEvent(void*, void* event) { delete static_cast<OwnEvent*>(event); }

}  // namespace

const QEDZ_HOST& OwnHost() {
  // Aggregate order must follow the QEDZ_HOST declaration; the size field is what Replace checks
  // tables against.
  static const QEDZ_HOST own{sizeof(QEDZ_HOST), nullptr,        OwnNow,          OwnPost,
                             OwnStartThread,    OwnJoinThread,  OwnCreateEvent,  OwnSetEvent,
                             OwnWaitEvent,      OwnCloseEvent};
  return own;
}

Host& Host::Get() {
  static Host host = [] {
    Host created;
    created.table_ = OwnHost();
    return created;
  }();
  return host;
}

void Host::Replace(const QEDZ_HOST* host) {
  Host& current = Get();
  // A null table, or one whose size differs from this build's QEDZ_HOST, puts the built-in table
  // back.
  current.table_ = host && host->size == sizeof(QEDZ_HOST) ? *host : OwnHost();
  current.offsetMs_ = 0;
}

// The built-in table is recognised by its start_thread pointer alone.
bool Host::UsesOwnHost() const { return table_.start_thread == OwnHost().start_thread; }

// Example: the table's clock reads 1000 and AdvanceClock(250) was called once, so this returns
// 1250.
std::int64_t Host::NowMs() const { return table_.now_ms(table_.context) + offsetMs_; }

void Host::AdvanceClock(std::uint32_t milliseconds) { offsetMs_ += milliseconds; }

bool Host::Post(void* hwnd, std::uint32_t msg, std::uintptr_t wParam,
                std::intptr_t lParam) const {
  return table_.post_message(table_.context, hwnd, msg, wParam, lParam) != 0;
}

void* Host::StartThread(std::function<void()> body) const {
  // The body is moved to the heap so it outlives this call. The captureless lambda converts to a
  // plain function pointer, takes ownership of the copy and deletes it after running it.
  auto* owned = new std::function<void()>(std::move(body));
  return table_.start_thread(
      table_.context,
      [](void* argument) {
        std::unique_ptr<std::function<void()>> run(static_cast<std::function<void()>*>(argument));
        (*run)();
      },
      owned);
}

void Host::JoinThread(void* thread) const { table_.join_thread(table_.context, thread); }
void* Host::CreateEvent() const { return table_.create_event(table_.context); }
void Host::SetEvent(void* event) const { table_.set_event(table_.context, event); }
bool Host::WaitEvent(void* event, std::uint32_t timeoutMs) const {
  return table_.wait_event(table_.context, event, timeoutMs) != 0;
}
void Host::CloseEvent(void* event) const { table_.close_event(table_.context, event); }

}  // namespace dz
