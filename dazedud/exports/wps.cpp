// Entry points of WPS runs: starting and stopping a run, the adapter's
// button, the status word, the access point's channel and the credentials
// received, and the run's preferences.
#include <algorithm>
#include <cstring>

#include "dazedud/core/caught_up.h"
#include "dazedud/core/exports.h"
#include "dazedud/core/host.h"
#include "dazedud/core/simulator.h"
#include "dazedud/wps/wps_run.h"

using dz::Simulator;

std::int32_t QEWL_SetWPSMode(WPS_CONFIG config) {
  DZ_NOTE(QEWL_SetWPSMode, (config));
  // WithCaughtUp hands in the simulator and a time, and the run starts at that time; a refused
  // start gives 0, not the success code.
  return dz::WithCaughtUp([&config](Simulator& sim, std::int64_t now) {
    return dz::StartWpsRun(sim, config, now) ? QEWL_ERROR_SUCCESS : 0;
  });
}

std::int32_t QEWL_WPSDisconnect() {
  DZ_NOTE(QEWL_WPSDisconnect, ());
  return dz::WithCaughtUp([](Simulator& sim, std::int64_t) {
    // Success is returned in every case; nothing from StopWpsRun is checked.
    dz::StopWpsRun(sim);
    return QEWL_ERROR_SUCCESS;
  });
}

std::int32_t QEWL_QueryWPSStatus(WPS_STATUS* pStatus) {
  DZ_NOTE(QEWL_QueryWPSStatus, (pStatus));
  // A null pointer returns 0 before the simulator is touched, here and in the queries below.
  if (!pStatus) return 0;
  return dz::WithCaughtUp([pStatus](Simulator& sim, std::int64_t) {
    *pStatus = dz::WpsStatusWord(sim);
    return QEWL_ERROR_SUCCESS;
  });
}

// Non-zero once for every press of the adapter's button.
std::int32_t QEWL_QueryWPSHwPbc(std::int32_t* pPressed) {
  DZ_NOTE(QEWL_QueryWPSHwPbc, (pPressed));
  if (!pPressed) return 0;
  return dz::WithCaughtUp([pPressed](Simulator& sim, std::int64_t) {
    *pPressed = sim.wps.buttonPressed ? 1 : 0;
    // Reading clears the flag: the next query gives 0 until another press, and two presses between
    // queries count as one.
    sim.wps.buttonPressed = false;
    return QEWL_ERROR_SUCCESS;
  });
}

std::int32_t QEWL_QueryWPSAPChannel(std::uint8_t* pChannel) {
  DZ_NOTE(QEWL_QueryWPSAPChannel, (pChannel));
  if (!pChannel) return 0;
  return dz::WithCaughtUp([pChannel](Simulator& sim, std::int64_t) {
    *pChannel = sim.wps.apChannel;
    // The channel is written even when it is 0, but that 0 comes with a failure result.
    return sim.wps.apChannel ? QEWL_ERROR_SUCCESS : 0;
  });
}

// The credentials the last run received.
std::int32_t QEWL_QueryWPSProfile(WPS_CREDENTIAL_TABLE* pTable) {
  DZ_NOTE(QEWL_QueryWPSProfile, (pTable));
  if (!pTable) return 0;
  return dz::WithCaughtUp([pTable](Simulator& sim, std::int64_t) {
    *pTable = WPS_CREDENTIAL_TABLE{};
    const auto& received = sim.wps.received;
    // At most 8 credentials are copied, in received order. With 10 received, the count is 8; with
    // none, 0 is returned and the table stays zeroed.
    pTable->count = static_cast<std::uint32_t>(std::min<std::size_t>(received.size(), 8));
    std::copy_n(received.begin(), pTable->count, pTable->credentials);
    return pTable->count ? QEWL_ERROR_SUCCESS : 0;
  });
}

namespace {

// Keeps one of the run preferences (wps_run.h).
std::int32_t KeepPreference(std::int32_t dz::WpsPreferences::*field, std::int32_t value) {
  Simulator& sim = Simulator::Get();
  // Preferences are written under the lock directly, not through WithCaughtUp.
  auto lock = sim.Acquire();
  sim.wpsPreferences.*field = value;
  return QEWL_ERROR_SUCCESS;
}

}  // namespace

// The flags are kept as on (1) or off (0).
std::int32_t QEWL_SetWPSAutoSelect(std::int32_t bEnable) {
  DZ_NOTE(QEWL_SetWPSAutoSelect, (bEnable));
  return KeepPreference(&dz::WpsPreferences::autoSelect, bEnable != 0 ? 1 : 0);
}

std::int32_t QEWL_SetWPSAssociateIE(std::int32_t bEnable) {
  DZ_NOTE(QEWL_SetWPSAssociateIE, (bEnable));
  return KeepPreference(&dz::WpsPreferences::associateIe, bEnable != 0 ? 1 : 0);
}

std::int32_t QEWL_SetWPSProbeReqIE(std::int32_t bEnable) {
  DZ_NOTE(QEWL_SetWPSProbeReqIE, (bEnable));
  return KeepPreference(&dz::WpsPreferences::probeRequestIe, bEnable != 0 ? 1 : 0);
}

std::int32_t QEWL_SetPreferWPSAPPhyType(std::int32_t nPreference) {
  DZ_NOTE(QEWL_SetPreferWPSAPPhyType, (nPreference));
  // Only 0, 1 and 2 are kept; 3 or -1 returns 0 and leaves the stored preference unchanged.
  if (nPreference < 0 || nPreference > 2) return 0;
  return KeepPreference(&dz::WpsPreferences::preferredPhy, nPreference);
}
