// Entry points of the software radio switch, the operating mode, the
// hosted network of the access-point modes (OS generation 12 and later) and
// the installer's one-time choice of configuration tool.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "dazedud/core/exports.h"
#include "dazedud/core/host.h"
#include "dazedud/core/simulator.h"
#include "dazedud/link/link.h"
#include "dazedud/world/radio.h"

using dz::Simulator;

namespace {

// Stations join a hosted network this long after it started.
constexpr std::int64_t kPeerJoinMs = 3000;

// A hosted network needs an SSID, a WPA2 pass phrase of 8-63 characters or
// 64 hexadecimal digits, and room for 1-32 stations.
bool UsableConfig(const EXTAP_CONFIG& c) {
  if (c.ssidLength == 0 || c.ssidLength > 32 || c.keyLength < 8 || c.keyLength > 64) return false;
  if (c.maxPeers == 0 || c.maxPeers > 32) return false;
  return c.keyLength < 64 ||
         std::all_of(c.key, c.key + 64, [](std::uint8_t b) { return std::isxdigit(b) != 0; });
}

void StopHostedNetwork(Simulator& sim) {
  sim.hosted.running = false;
  sim.hosted.sharing = false;
}

}  // namespace

// Off drops the link and empties the adapter's list; on lets the adapter
// scan again. The setting is kept, as QEWL_ReadRadioStatus reads it.
std::int32_t QEWL_SetAndWriteRadioState(std::int32_t nState) {
  DZ_NOTE(QEWL_SetAndWriteRadioState, (nState));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  if (!sim.CurrentAdapter()) return 0;
  const std::int64_t now = dz::Host::Get().NowMs();
  dz::CatchUpLink(sim, now);
  sim.SetSoftwareRadio(nState != 0, now);
  dz::NudgeScan(sim);
  return QEWL_ERROR_SUCCESS;
}

std::int32_t QEWL_QueryOPMode() {
  DZ_NOTE(QEWL_QueryOPMode, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::AdapterState* state = sim.CurrentState();
  return state ? state->opMode : 0;
}

std::int32_t QEWL_ReadOpMode() {
  DZ_NOTE(QEWL_ReadOpMode, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::AdapterState* state = sim.CurrentState();
  return state ? state->storedOpMode : 0;
}

// Sets the driver's mode and stores it. An access point alone (1) has no
// station link; station mode (0) has no hosted network.
std::int32_t QEWL_SetAndWriteOPMode(std::int32_t nMode) {
  DZ_NOTE(QEWL_SetAndWriteOPMode, (nMode));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::AdapterDescription* adapter = sim.CurrentAdapter();
  if (!adapter || nMode < 0 || nMode > 2 || (nMode != 0 && !adapter->supportsApMode)) return 0;
  const std::int64_t now = dz::Host::Get().NowMs();
  dz::CatchUpLink(sim, now);
  dz::AdapterState& state = *sim.CurrentState();
  state.opMode = state.storedOpMode = nMode;
  if (nMode == 1) dz::DropLink(sim, now, 1, true);
  if (nMode == 0) StopHostedNetwork(sim);
  return QEWL_ERROR_SUCCESS;
}

// Configures and starts the hosted network. It fails on systems before
// generation 12, on an adapter without access-point support or whose
// scenario says so, with the radio off, and with an unusable record.
std::int32_t QEWL_HostedNetworkSetup(EXTAP_CONFIG config) {
  DZ_NOTE(QEWL_HostedNetworkSetup, (config));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const std::int64_t now = dz::Host::Get().NowMs();
  const dz::AdapterDescription* adapter = sim.CurrentAdapter();
  if (!adapter || sim.scenario().machine.os < 12 || !adapter->supportsApMode ||
      !adapter->hostedNetworkWorks || !sim.DriverReady(now) || !sim.RadioOn() ||
      !UsableConfig(config)) {
    return 0;
  }
  sim.hosted.running = true;
  sim.hosted.startedAtMs = now;
  sim.hosted.config = config;
  return QEWL_ERROR_SUCCESS;
}

std::int32_t QEWL_HostedNetworkStartICS() {
  DZ_NOTE(QEWL_HostedNetworkStartICS, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  if (!sim.hosted.running) return 0;
  sim.hosted.sharing = true;
  return QEWL_ERROR_SUCCESS;
}

std::int32_t QEWL_HostedNetworkStopICS() {
  DZ_NOTE(QEWL_HostedNetworkStopICS, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  sim.hosted.sharing = false;
  return QEWL_ERROR_SUCCESS;
}

std::int32_t QEWL_HostedNetworkStopUsing() {
  DZ_NOTE(QEWL_HostedNetworkStopUsing, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  StopHostedNetwork(sim);
  return QEWL_ERROR_SUCCESS;
}

// The soft AP's address is the adapter's with the last byte one higher;
// the scenario's stations join a few seconds after the start, as many as
// the configuration allows.
std::int32_t QEWL_HostedNetworkQueryStatus(HOSTED_NETWORK_STATUS* pStatus) {
  DZ_NOTE(QEWL_HostedNetworkQueryStatus, (pStatus));
  if (!pStatus) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  std::memset(pStatus, 0, sizeof *pStatus);
  const dz::AdapterDescription* adapter = sim.CurrentAdapter();
  if (!adapter) return 0;
  if (!sim.hosted.running) return QEWL_ERROR_SUCCESS;
  pStatus->state = 1;
  std::copy(adapter->mac.begin(), adapter->mac.end(), pStatus->BSSID);
  pStatus->BSSID[5] = static_cast<std::uint8_t>(pStatus->BSSID[5] + 1);
  if (dz::Host::Get().NowMs() - sim.hosted.startedAtMs < kPeerJoinMs) return QEWL_ERROR_SUCCESS;
  const std::size_t count = std::min<std::size_t>(
      {adapter->hostedPeers.size(), sim.hosted.config.maxPeers, std::size(pStatus->peers)});
  for (std::size_t i = 0; i < count; ++i) {
    std::copy(adapter->hostedPeers[i].begin(), adapter->hostedPeers[i].end(),
              pStatus->peers[i].macAddress);
    pStatus->peers[i].authState = 1;
  }
  pStatus->peerCount = static_cast<std::uint32_t>(count);
  return QEWL_ERROR_SUCCESS;
}

// The installer's choice (scenario key installer_config_tool) is reported
// by the first call only, with a result other than 1; every other call has
// nothing to do and returns 1.
std::int32_t QEWL_RunOnceInitConfigTool(std::int32_t* pSelection) {
  DZ_NOTE(QEWL_RunOnceInitConfigTool, (pSelection));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const std::int32_t choice = sim.scenario().machine.installerConfigTool;
  const bool report = !sim.configToolReported && choice >= 0 && pSelection;
  sim.configToolReported = true;
  if (!report) return QEWL_ERROR_SUCCESS;
  *pSelection = choice;
  return 0;
}
