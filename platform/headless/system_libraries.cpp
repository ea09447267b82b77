// HEADLESS BACKEND: no Windows headers, no operating-system services.
#include "platform/headless/system_libraries.h"

#include <algorithm>
#include <cstdint>

#include "platform/headless/kernel.h"
#include "platform/headless/libraries.h"
#include "platform/headless/machine.h"

namespace headless {
namespace {

std::uint32_t ActiveConsoleSessionId() {
  auto lock = Kernel::Get().Acquire();
  // Answers WTSGetActiveConsoleSessionId from the machine's consoleSession, read under the kernel
  // lock.
  return Machine::Get().consoleSession;
}

std::int32_t RegisterSessionNotification(plat::Hwnd hwnd, std::uint32_t) {
  auto lock = Kernel::Get().Acquire();
  // Each call appends, so a window registered twice appears twice. The flags are ignored and the
  // result is always 1.
  Machine::Get().sessionNotices.push_back(hwnd);
  return 1;
}

std::int32_t UnregisterSessionNotification(plat::Hwnd hwnd) {
  auto lock = Kernel::Get().Acquire();
  auto& notices = Machine::Get().sessionNotices;
  // Erase-remove drops every copy of the window. The result is 1 even when the window was never
  // registered.
  notices.erase(std::remove(notices.begin(), notices.end(), hwnd), notices.end());
  return 1;
}

}  // namespace

void PlaceSystemLibraries() {
  // The function pointers are stored as void* under their exported names, for the program to find
  // by name.
  PlaceLibrary("Kernel32.dll", {{"WTSGetActiveConsoleSessionId",
                                 reinterpret_cast<void*>(&ActiveConsoleSessionId)}});
  PlaceLibrary("wtsapi32.dll",
               {{"WTSRegisterSessionNotification",
                 reinterpret_cast<void*>(&RegisterSessionNotification)},
                {"WTSUnRegisterSessionNotification",
                 reinterpret_cast<void*>(&UnregisterSessionNotification)}});
}

}  // namespace headless
