// Entry points of the library's life cycle, the machine it runs on and the
// adapters it finds.
#include <cstring>
#include <vector>

#include "dazedud/core/exports.h"
#include "dazedud/core/host.h"
#include "dazedud/core/simulator.h"
#include "dazedud/link/events.h"
#include "dazedud/link/link.h"
#include "dazedud/world/radio.h"

using dz::Simulator;

std::int32_t QEWL_Initial(const char* pAppName, plat::Hwnd hWnd) {
  DZ_NOTE(QEWL_Initial, (pAppName, hWnd));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  sim.initialised = true;
  sim.window = hWnd;
  // Example: now is 5000 and initDelayMs is 1500, so readyAtMs is 6500, and DriverReady stays
  // false until then.
  sim.readyAtMs = dz::Host::Get().NowMs() + sim.scenario().machine.initDelayMs;
  return QEWL_ERROR_SUCCESS;
}

std::int32_t QEWL_DeInitial() {
  DZ_NOTE(QEWL_DeInitial, ());
  Simulator& sim = Simulator::Get();
  // Scans and events are stopped before the lock is taken, because JoinThreads must not run under
  // it. `selectedAdapter` is left as it was.
  dz::StopScans(sim);
  dz::StopEvents(sim);
  auto lock = sim.Acquire();
  sim.initialised = false;
  sim.window = nullptr;
  sim.callback = nullptr;
  sim.callbackWindow = nullptr;
  sim.supplicantAttached = false;
  return QEWL_ERROR_SUCCESS;
}

// The supplicant lets go of the adapter: no more callbacks, and a WPA or
// 802.1X authentication in progress stalls until it times out.
std::int32_t QEWL_Release() {
  DZ_NOTE(QEWL_Release, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const std::int64_t now = dz::Host::Get().NowMs();
  // Called before any flag changes, while the supplicant still counts as attached.
  dz::CatchUpLink(sim, now);
  sim.supplicantAttached = false;
  // SupplicantLetGo marks the adapter let go only while the system manages it and an adapter is
  // current.
  sim.SupplicantLetGo();
  dz::SupplicantReleased(sim, now);
  return QEWL_ERROR_SUCCESS;
}

std::int32_t QEWL_QueryInitState(std::int32_t* pState) {
  DZ_NOTE(QEWL_QueryInitState, (pState));
  // A null pointer returns 0 without touching the simulation.
  if (!pState) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  *pState = sim.DriverReady(dz::Host::Get().NowMs()) ? 1 : 0;
  return QEWL_ERROR_SUCCESS;
}

std::int32_t QEWL_GetWinOS() {
  DZ_NOTE(QEWL_GetWinOS, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  return sim.scenario().machine.os;
}

std::int32_t QEWL_IsWow64() {
  DZ_NOTE(QEWL_IsWow64, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  return sim.scenario().machine.wow64 ? 1 : 0;
}

std::int32_t QEWL_DetectUserAdmin() {
  DZ_NOTE(QEWL_DetectUserAdmin, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  return sim.scenario().machine.admin ? 1 : 0;
}

std::int32_t QEWL_DetectMoreThanOneUser() {
  DZ_NOTE(QEWL_DetectMoreThanOneUser, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  return sim.scenario().machine.moreThanOneUser ? 1 : 0;
}

std::int32_t QEWL_IsAllowStandardUserSetProfile() {
  DZ_NOTE(QEWL_IsAllowStandardUserSetProfile, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  return sim.scenario().machine.standardUserProfiles ? 1 : 0;
}

std::int32_t QEWL_IsAllowStandardUserSetAdvance() {
  DZ_NOTE(QEWL_IsAllowStandardUserSetAdvance, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  return sim.scenario().machine.standardUserAdvanced ? 1 : 0;
}

// The WLAN AutoConfig service exists on the newer systems only.
std::int32_t QEWL_CheckMSConfigService() {
  DZ_NOTE(QEWL_CheckMSConfigService, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::MachineDescription& machine = sim.scenario().machine;
  // Both conditions must hold: an `os` value below 10 gives 0 even if the service is marked as
  // running.
  return machine.os >= 10 && machine.wlanServiceRuns ? 1 : 0;
}

// 2 while the operating system's own wireless service manages the adapter
// (ZeroConfigState in simulator.h).
std::int32_t QEWL_IsZeroConfig() {
  DZ_NOTE(QEWL_IsZeroConfig, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  // Returns 2 or 0, never 1.
  return sim.zeroConfig.systemManages ? 2 : 0;
}

std::int32_t QEWL_IsWpaCapable() {
  DZ_NOTE(QEWL_IsWpaCapable, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  return sim.supplicantAttached ? 1 : 0;
}

std::int32_t QEWL_GetAvailableAdapters(void* pBuffer, std::int32_t nCount) {
  DZ_NOTE(QEWL_GetAvailableAdapters, (pBuffer, nCount));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  std::vector<const dz::AdapterDescription*> present;
  const auto& adapters = sim.scenario().adapters;
  for (std::size_t i = 0; i < adapters.size(); ++i) {
    if (sim.adapterStates[i].present) present.push_back(&adapters[i]);
  }
  const auto count = static_cast<std::uint32_t>(present.size());
  // A null buffer returns too-small without writing anything, so the count cannot be learned that
  // way.
  if (!pBuffer) return QEWL_ERROR_BUFFER_TOO_SMALL;
  auto* bytes = static_cast<std::uint8_t*>(pBuffer);
  // The count is written before the capacity check, so a buffer that is too small still receives
  // it; the buffer must hold at least those 4 bytes. Example: two present adapters and nCount 1
  // gives a stored count of 2 and a too-small result.
  std::memcpy(bytes, &count, sizeof count);
  // `nCount` is a number of records, not bytes; a negative value is always too small.
  if (nCount < 0 || count > static_cast<std::uint32_t>(nCount)) return QEWL_ERROR_BUFFER_TOO_SMALL;
  for (std::uint32_t i = 0; i < count; ++i) {
    ADAPTER_RECORD record;
    Simulator::DescribeAdapter(*present[i], record);
    // Records are packed directly after the 4-byte count: record i begins at 4 + i *
    // sizeof(ADAPTER_RECORD).
    std::memcpy(bytes + sizeof count + i * sizeof record, &record, sizeof record);
  }
  // On success the number of records is returned, not the success code.
  return static_cast<std::int32_t>(count);
}

std::int32_t QEWL_AdapterSelect(const ADAPTER_RECORD* pAdapter, QS_CALLBACK pCallback,
                                plat::Hwnd hWnd) {
  DZ_NOTE(QEWL_AdapterSelect, (pAdapter, pCallback, hWnd));
  if (!pAdapter) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  // Only the adapter name in the record is compared, against present adapters.
  const int index = sim.FindAdapter(*pAdapter);
  if (index < 0) return 0;
  sim.selectedAdapter = index;
  sim.callback = pCallback;
  sim.callbackWindow = hWnd;
  sim.supplicantAttached = true;
  // Runs after `supplicantAttached` is set, so it may return management to the supplicant
  // (Simulator::AdapterSelected).
  sim.AdapterSelected();
  return QEWL_ERROR_SUCCESS;
}

std::int32_t QEWL_IsDeviceExist(const ADAPTER_RECORD* pAdapter) {
  DZ_NOTE(QEWL_IsDeviceExist, (pAdapter));
  if (!pAdapter) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  // Reports presence by name, so an adapter the scenario marks absent counts as not existing.
  return sim.FindAdapter(*pAdapter) >= 0 ? 1 : 0;
}
