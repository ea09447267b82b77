// Entry points of the link status, the radio switches and the adapter's
// running radio settings (wireless mode, country regions, station options).
#include <cstring>

#include "dazedud/channels.h"
#include "dazedud/exports.h"
#include "dazedud/host.h"
#include "dazedud/radio.h"
#include "dazedud/simulator.h"

using dz::Simulator;

// Groups of the record by selector flag (a selector without flags asks
// for all of them):
//   0  IP configuration
//   1  link state and identity: status, extra information, SSID, BSSID,
//      network type, frequency, authentication, encryption, connection
//      mode, profile name
//   2  signal: the three chains, SNR, link quality
//   3  rates, last transmit setting, central channel, transmit power
//   4  byte counters and the 802.11 statistics
// While the driver is not ready the record is zeroed (status 0, no link
// information) and the result is 0.
std::int32_t QEWL_QueryWLANStatus(WLAN_STATUS* pStatus, WLAN_STATUS_SELECTOR selector) {
  DZ_NOTE(QEWL_QueryWLANStatus, (pStatus, selector));
  if (!pStatus) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  if (!sim.DriverReady(dz::Host::Get().NowMs())) {
    std::memset(pStatus, 0, sizeof *pStatus);
    return 0;
  }
  const dz::AdapterSpec& adapter = *sim.CurrentAdapter();
  const dz::AdapterState& state = *sim.CurrentState();
  bool any = false;
  for (std::uint32_t flag : selector.flags) any = any || flag != 0;
  const auto wants = [&](int group) { return !any || selector.flags[group] != 0; };

  WLAN_STATUS& s = *pStatus;
  if (wants(0)) {
    std::memset(s.ipAddress, 0, sizeof s.ipAddress);
    std::memset(s.ipMask, 0, sizeof s.ipMask);
    std::memset(s.gateway, 0, sizeof s.gateway);
  }
  if (wants(1)) {
    s.status = 2;  // disconnected
    s.extraInfo = !state.hardwareRadioOn ? 2 : !state.softwareRadioOn ? 3 : 1;
    s.ssidLength = 0;
    std::memset(s.ssid, 0, sizeof s.ssid);
    std::memset(s.bssid, 0, sizeof s.bssid);
    s.networkType = 1;
    s.frequency = 0;
    s.authMode = 0;   // open
    s.encrypt = 1;    // WEP off
    s.ConnectMode = 0;
    std::memset(s.profileName, 0, sizeof s.profileName);
  }
  if (wants(2)) {
    // An 802.11n adapter reports two receive chains.
    s.rssi0 = s.rssi1 = s.rssi2 = -200;
    s.signal0 = s.signal1 = s.signal2 = 0;
    s.rssi1Valid = adapter.supports11n ? 1 : 0;
    s.rssi2Valid = 0;
    s.snr0 = s.snr1 = 0;
    s.linkQuality = 0;
  }
  if (wants(3)) {
    s.txRate500k = 0;
    s.txLinkSpeed = s.rxLinkSpeed = 0.0;
    s.lastTxRate.word = 0;
    s.centralChannel = 0;
    s.txPower = adapter.txPower;
  }
  if (wants(4)) {
    s.txBytes = s.rxBytes = 0;
    std::memset(&s.statistics, 0, sizeof s.statistics);
    s.statistics.Length = sizeof s.statistics;
    s.rxFramesOk64 = 0;
    s.rxFramesOk = 0;
    s.rxNoResources = 0;
  }
  return QEWL_ERROR_SUCCESS;
}

// No access point is associated, so there is no address to report.
std::int32_t QEWL_QueryAPIPAddress(AP_ADDRESS* pAddress) {
  DZ_NOTE(QEWL_QueryAPIPAddress, (pAddress));
  if (pAddress) std::memset(pAddress, 0, sizeof *pAddress);
  return 0;
}

std::int32_t QEWL_ReadRadioStatus() {
  DZ_NOTE(QEWL_ReadRadioStatus, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::AdapterState* state = sim.CurrentState();
  return state && state->softwareRadioOn ? 1 : 0;
}

std::int32_t QEWL_QueryHWAndSWRadioState(std::int32_t* pHwState, std::int32_t* pSwState) {
  DZ_NOTE(QEWL_QueryHWAndSWRadioState, (pHwState, pSwState));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::AdapterState* state = sim.CurrentState();
  if (!state) return 0;
  if (pHwState) *pHwState = state->hardwareRadioOn ? 1 : 0;
  if (pSwState) *pSwState = state->softwareRadioOn ? 1 : 0;
  return QEWL_ERROR_SUCCESS;
}

std::int32_t QEWL_QueryWirelessMode(std::int32_t* pMode) {
  DZ_NOTE(QEWL_QueryWirelessMode, (pMode));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::AdapterState* state = sim.CurrentState();
  const std::int32_t mode = state ? state->wirelessMode : 0;
  if (pMode) *pMode = mode;
  return mode;
}

std::int32_t QEWL_ConvertPhyModeToAdHocMode(std::int32_t nMode, std::int32_t* pAdHocMode) {
  DZ_NOTE(QEWL_ConvertPhyModeToAdHocMode, (nMode, pAdHocMode));
  const std::int32_t adHoc = dz::AdHocModeOf(nMode);
  if (pAdHocMode) *pAdHocMode = adHoc;
  return adHoc;
}

std::int32_t QEWL_QueryCountryRegion(std::uint32_t* pCountryRegion,
                                     std::int32_t* pSelectable5GHz,
                                     std::int32_t* pSelectable24GHz) {
  DZ_NOTE(QEWL_QueryCountryRegion, (pCountryRegion, pSelectable5GHz, pSelectable24GHz));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::AdapterSpec* adapter = sim.CurrentAdapter();
  if (!adapter) return 0;
  const dz::AdapterState& state = *sim.CurrentState();
  COUNTRY_REGION packed{0};
  packed.SetCountryRegion(static_cast<std::uint32_t>(state.countryRegion24));
  packed.SetCountryRegionABand(static_cast<std::uint32_t>(state.countryRegion5));
  if (pCountryRegion) *pCountryRegion = packed.word;
  if (pSelectable5GHz) {
    *pSelectable5GHz = adapter->countryRegion5Selectable && adapter->supports11a ? 1 : 0;
  }
  if (pSelectable24GHz) *pSelectable24GHz = adapter->countryRegion24Selectable ? 1 : 0;
  return QEWL_ERROR_SUCCESS;
}

// A region code the adapter's model does not have is settled back to the
// code the adapter came with.
std::int32_t QEWL_VerifyCountryRegion() {
  DZ_NOTE(QEWL_VerifyCountryRegion, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::AdapterSpec* adapter = sim.CurrentAdapter();
  if (!adapter) return 0;
  dz::AdapterState& state = *sim.CurrentState();
  if (state.countryRegion24 < 0 || state.countryRegion24 > dz::MaxRegion24(adapter->deviceModel)) {
    state.countryRegion24 = adapter->countryRegion24;
  }
  if (state.countryRegion5 < 0 || state.countryRegion5 > dz::MaxRegion5(adapter->deviceModel)) {
    state.countryRegion5 = adapter->countryRegion5;
  }
  return QEWL_ERROR_SUCCESS;
}

std::int32_t QEWL_GetMaxCountryRegion(std::int32_t* pMax24GHz, std::int32_t* pMax5GHz) {
  DZ_NOTE(QEWL_GetMaxCountryRegion, (pMax24GHz, pMax5GHz));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::AdapterSpec* adapter = sim.CurrentAdapter();
  if (!adapter) return 0;
  if (pMax24GHz) *pMax24GHz = dz::MaxRegion24(adapter->deviceModel);
  if (pMax5GHz) *pMax5GHz = adapter->supports11a ? dz::MaxRegion5(adapter->deviceModel) : 0;
  return QEWL_ERROR_SUCCESS;
}

std::int32_t QEWL_QuerySTAConfig(QN_802_11_STA_CONFIG* pConfig) {
  DZ_NOTE(QEWL_QuerySTAConfig, (pConfig));
  if (!pConfig) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::AdapterState* state = sim.CurrentState();
  if (!state) return 0;
  std::memset(pConfig, 0, sizeof *pConfig);
  pConfig->EnableTxBurst = state->txBurst ? 1 : 0;
  pConfig->UseBGProtection = static_cast<std::uint32_t>(state->bgProtection);
  pConfig->UseShortSlotTime = 1;
  pConfig->AdhocMode = static_cast<std::uint32_t>(dz::AdHocModeOf(state->wirelessMode));
  pConfig->HwRadioStatus = state->hardwareRadioOn ? 1 : 0;
  return QEWL_ERROR_SUCCESS;
}

std::int32_t QEWL_ReadPSMode() {
  DZ_NOTE(QEWL_ReadPSMode, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::AdapterSpec* adapter = sim.CurrentAdapter();
  return adapter && adapter->powerSave ? 1 : 0;
}
