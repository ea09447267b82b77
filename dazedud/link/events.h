// The library's event thread: it delivers the agent's callback (registered
// with QEWL_AdapterSelect) one event at a time, in the order the events
// happened, without holding the simulator's lock, so that the callback may
// call back into the library and wait for the user. It also runs the
// connection's steps when they fall due (link.h), so that the agent hears
// of them without asking, and tells the program's window when the EAP
// configuration dialog ends (WM_USER+12). The thread is started through the host when
// there is something to do and sleeps on the library's clock in between.
#pragma once

#include <cstdint>
#include <vector>

#include "dazedud/core/simulator.h"

namespace dz {

// The callback codes (low byte) the library sends.
namespace callback {
inline constexpr std::uint32_t kFastSavePac = 2;
inline constexpr std::uint32_t kChangePasswordSuccess = 3;
inline constexpr std::uint32_t kLinkDown = 4;
inline constexpr std::uint32_t kStart = 5;
inline constexpr std::uint32_t kLinkUp = 6;
inline constexpr std::uint32_t kAuthenticating = 7;
inline constexpr std::uint32_t kAuthenticated = 14;
inline constexpr std::uint32_t kFastProvisioningSuccess = 15;
inline constexpr std::uint32_t kIdentityRejected = 16;
inline constexpr std::uint32_t kAuthTimeout = 17;
inline constexpr std::uint32_t kChangePasswordRequest = 20;
inline constexpr std::uint32_t kFastPacAidInfo = 21;
inline constexpr std::uint32_t kFastInvalidPacOpaque = 22;
inline constexpr std::uint32_t kFastLoadPac = 23;
inline constexpr std::uint32_t kCcxDiagProfile = 25;
inline constexpr std::uint32_t kCcxAironetMessage = 26;
inline constexpr std::uint32_t kMediaConnect = 29;
inline constexpr std::uint32_t kMediaDisconnect = 30;
inline constexpr std::uint32_t kIcvError = 31;
inline constexpr std::uint32_t kPortSecured = 32;
}  // namespace callback

// Queues a callback for the agent (under the lock). Nothing is queued, or
// delivered, while no callback is registered, the library's supplicant
// does not hold the adapter or no adapter is present.
void QueueCallback(Simulator& sim, std::uint32_t code, std::vector<std::uint8_t> data = {});

// Makes the event thread look at the connection's schedule again (under
// the lock), starting it when needed.
void WakeEvents(Simulator& sim);

// WM_USER+12: the library's EAP configuration dialog has ended.
inline constexpr std::uint32_t kEapDialogDoneMessage = 1036;

// Drops the callbacks not yet delivered (under the lock).
void ForgetCallbacks(Simulator& sim);

// Ends the event thread and waits for it; a callback being delivered runs
// to its end first. Not under the lock, and not from the callback.
void StopEvents(Simulator& sim);

}  // namespace dz
