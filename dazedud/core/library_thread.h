// A thread of the library (a scan, the event delivery), started through
// the host, and the bookkeeping of those started and not yet joined.
// Used under the simulator's lock, except JoinThreads.
#pragma once

#include <memory>
#include <thread>
#include <vector>

namespace dz {

struct LibraryThread {
  void* handle = nullptr;
  void* wake = nullptr;  // set to make the thread look again at once
  bool stop = false;     // end at once, telling nobody
  bool finished = false;
  std::thread::id runsOn;
};

using LibraryThreads = std::vector<std::shared_ptr<LibraryThread>>;

// Takes the threads that have ended (all of them with `everyOne`) out of
// the list, leaving the calling thread's own: a thread must not wait for
// itself.
LibraryThreads TakeThreads(LibraryThreads& threads, bool everyOne);

// Waits for the threads to end and closes their wake events. Not under the
// simulator's lock.
void JoinThreads(const LibraryThreads& threads);

}  // namespace dz
