/*
 * Moves finished (or, on request, all) library threads out of a list, then joins each one through
 * the host and closes its wake event.
 */
#include "dazedud/core/library_thread.h"

#include "dazedud/core/host.h"

namespace dz {

LibraryThreads TakeThreads(LibraryThreads& threads, bool everyOne) {
  LibraryThreads taken;
  const std::thread::id caller = std::this_thread::get_id();
  for (auto it = threads.begin(); it != threads.end();) {
    // The caller's own entry always stays in the list, even with `everyOne`.
    if ((*it)->runsOn != caller && (everyOne || (*it)->finished)) {
      taken.push_back(std::move(*it));
      it = threads.erase(it);
    } else {
      ++it;
    }
  }
  return taken;
}

void JoinThreads(const LibraryThreads& threads) {
  const Host& host = Host::Get();
  for (const auto& thread : threads) {
    host.JoinThread(thread->handle);
    host.CloseEvent(thread->wake);
  }
}

}  // namespace dz
