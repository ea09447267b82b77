// The checks that run after an authentication: the adapter's IP address,
// IPX support and the logon domain's controller, each reported as a status
// line. One run at a time, on a thread of its own.
#pragma once

#include <atomic>

class PostAuthCheck {
 public:
  // Claims the run; false while another one runs.
  bool Begin() { return !running_.exchange(true); }
  void End() { running_ = false; }
  // Runs the checks on a new thread, which ends the run. `renewIp`
  // renews the adapter's address first.
  void Run(bool renewIp);

 private:
  std::atomic<bool> running_{false};
};

extern PostAuthCheck g_PostAuthCheck;

// Back to the start of a process: no run under way.
void ResetPostAuthCheck();
