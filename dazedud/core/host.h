// The process that loaded the library, as the simulation sees it: its
// clock, its threads, waitable events and the windows it posts to.
#pragma once

#include <cstdint>
#include <functional>

#include "dazedud/control.h"

namespace dz {

class Host {
 public:
  // The host in use: the one a test gave, or the library's own.
  static Host& Get();
  static void Replace(const QEDZ_HOST* host);
  // True while no host was given: real time and the library's own threads.
  bool UsesOwnHost() const;

  // Milliseconds on the library's clock (the host's plus what
  // QEDZ_AdvanceClock added).
  std::int64_t NowMs() const;
  void AdvanceClock(std::uint32_t milliseconds);

  bool Post(void* hwnd, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) const;

  void* StartThread(std::function<void()> body) const;
  void JoinThread(void* thread) const;

  void* CreateEvent() const;
  void SetEvent(void* event) const;
  bool WaitEvent(void* event, std::uint32_t timeoutMs) const;
  void CloseEvent(void* event) const;

 private:
  QEDZ_HOST table_{};
  std::int64_t offsetMs_ = 0;
};

// The library's own host: real time, standard threads, and posting through
// the operating system where there is one.
const QEDZ_HOST& OwnHost();

// Posts through the operating system's window manager (false where there is
// none).
bool PostToSystemWindow(void* hwnd, std::uint32_t msg, std::uintptr_t wParam,
                        std::intptr_t lParam);

}  // namespace dz
