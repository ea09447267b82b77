// Entry points of the link status, the radio switches and the adapter's
// running radio settings (wireless mode, country regions, station options).
// The access point's address is with the connecting calls.
#include <algorithm>
#include <cstring>
#include <string>

#include "dazedud/core/exports.h"
#include "dazedud/core/host.h"
#include "dazedud/core/simulator.h"
#include "dazedud/link/link.h"
#include "dazedud/link/link_metrics.h"
#include "dazedud/world/channels.h"
#include "dazedud/world/radio.h"

using dz::Simulator;

namespace {

constexpr std::int32_t kNoRssi = -200;
// The noise floor the signal-to-noise values are measured against; 44
// means "no value" in the record, so a measured 44 reads as 45.
constexpr std::int32_t kNoiseFloorDbm = -92;
constexpr std::int32_t kSnrNoValue = 44;
// The driver requests that report the last transmit setting.
constexpr std::uint32_t kOidLastTxRateNewer = 0xFF0C0021;
constexpr std::uint32_t kOidLastTxRateOlder = 0x0D71011C;

void FillAddresses(const Simulator& sim, WLAN_STATUS& s) {
  std::memset(s.ipAddress, 0, sizeof s.ipAddress);
  std::memset(s.ipMask, 0, sizeof s.ipMask);
  std::memset(s.gateway, 0, sizeof s.gateway);
  const dz::LinkState& link = sim.link;
  if (!link.hasAddress) return;
  std::memcpy(s.ipAddress, link.address, sizeof s.ipAddress);
  const bool autoconfig = link.network.adHoc;
  const auto mask = dz::SubnetMask(autoconfig ? 16 : link.network.subnetPrefix);
  std::copy(mask.begin(), mask.end(), s.ipMask);
  if (!autoconfig) {
    const auto gateway = dz::GatewayAddress(link.network);
    std::copy(gateway.begin(), gateway.end(), s.gateway);
  }
}

// Connected from MEDIA_CONNECT on; while associated the SSID and BSSID
// show; until the keys are in place the encryption reads "key absent".
void FillLinkState(const Simulator& sim, WLAN_STATUS& s) {
  const dz::AdapterState& state = *sim.CurrentState();
  const dz::LinkState& link = sim.link;
  const bool associated = dz::Associated(sim);
  s.status = link.mediaConnected ? 3 : 2;
  if (!state.hardwareRadioOn) {
    s.extraInfo = 2;
  } else if (!state.softwareRadioOn) {
    s.extraInfo = 3;
  } else if (link.phase == dz::LinkPhase::kUp || !associated) {
    s.extraInfo = link.extraInfo;
  } else {
    s.extraInfo = link.mediaConnected ? 0 : 1;
  }
  s.ssidLength = 0;
  std::memset(s.ssid, 0, sizeof s.ssid);
  std::memset(s.bssid, 0, sizeof s.bssid);
  s.networkType = 1;
  s.frequency = 0;
  s.authMode = 0;  // open
  s.encrypt = 1;   // WEP off
  s.ConnectMode = 0;
  std::memset(s.profileName, 0, sizeof s.profileName);
  if (!associated) return;
  const dz::NetworkDescription& network = link.network;
  const std::string ssid =
      network.hidden || network.ssid.empty() ? dz::SettingsSsid(link.settings) : network.ssid;
  s.ssidLength = static_cast<std::uint32_t>(std::min<std::size_t>(ssid.size(), 32));
  std::memcpy(s.ssid, ssid.data(), s.ssidLength);
  std::copy(network.bssid.begin(), network.bssid.end(), s.bssid);
  s.networkType = network.adHoc ? 0 : 1;
  s.frequency = dz::ChannelToFrequencyKHz(network.channel);
  s.authMode = link.admission.authMode;
  s.encrypt = link.admission.encrypt;
  if (!link.secured) {
    // Keys not yet in place: WEP 0 -> 2, TKIP 4 (10) -> 5, AES 6 (11) -> 7.
    if (s.encrypt == 0) {
      s.encrypt = 2;
    } else if (s.encrypt == 4 || s.encrypt == 10) {
      s.encrypt = 5;
    } else if (s.encrypt == 6 || s.encrypt == 11) {
      s.encrypt = 7;
    }
  }
  s.ConnectMode = link.connectMode;
  const std::string name = dz::FieldText(link.settings.strProfileName);
  std::memcpy(s.profileName, name.data(), std::min(name.size(), sizeof s.profileName - 1));
}

// The RSSI of a receive chain: the network's wander, the second chain a
// little apart from the first.
std::int32_t ChainRssi(const dz::NetworkDescription& network, std::int64_t now, int chain) {
  return chain == 0 ? dz::RssiAt(network, now) : dz::RssiAt(network, now + 4321) - 2;
}

std::int32_t Snr(std::int32_t rssi) {
  const std::int32_t snr = std::max(rssi - kNoiseFloorDbm, 1);
  return snr == kSnrNoValue ? kSnrNoValue + 1 : snr;
}

// An 802.11n adapter reports two receive chains. An ad hoc network of the
// adapter's own has nobody to measure.
void FillSignal(const Simulator& sim, std::int64_t now, WLAN_STATUS& s) {
  const dz::AdapterDescription& adapter = *sim.CurrentAdapter();
  s.rssi0 = s.rssi1 = s.rssi2 = kNoRssi;
  s.signal0 = s.signal1 = s.signal2 = 0;
  s.rssi1Valid = adapter.supports11n ? 1 : 0;
  s.rssi2Valid = 0;
  s.snr0 = s.snr1 = 0;
  s.linkQuality = 0;
  if (!dz::Associated(sim) || sim.link.ownNetwork) return;
  const dz::NetworkDescription& network = dz::LinkNetwork(sim);
  s.rssi0 = ChainRssi(network, now, 0);
  s.signal0 = static_cast<std::uint32_t>(dz::ReportedPercent(sim, s.rssi0));
  s.snr0 = Snr(s.rssi0);
  if (adapter.supports11n) {
    s.rssi1 = ChainRssi(network, now, 1);
    s.signal1 = static_cast<std::uint32_t>(dz::ReportedPercent(sim, s.rssi1));
    s.snr1 = Snr(s.rssi1);
  }
  s.linkQuality = s.signal0;
}

// The rates of the link now, sent and received. 802.11n rates need an
// 802.11n mode, an infrastructure link and neither WEP nor TKIP; ad hoc
// links run in the mode's legacy counterpart.
struct LinkRates {
  dz::LinkRate tx, rx;
};

LinkRates CurrentRates(const Simulator& sim, std::int64_t now) {
  const dz::AdapterDescription& adapter = *sim.CurrentAdapter();
  const dz::AdapterState& state = *sim.CurrentState();
  const dz::LinkState& link = sim.link;
  const dz::NetworkDescription& network = dz::LinkNetwork(sim);
  const std::uint32_t encrypt = link.admission.encrypt;
  const bool weakCipher = encrypt == 0 || encrypt == 4 || encrypt == 10;
  const std::int32_t mode =
      network.adHoc ? dz::AdHocModeOf(state.wirelessMode) : state.wirelessMode;
  const bool ht = adapter.supports11n && dz::ModeIsHt(mode) && !network.adHoc && !weakCipher;
  const bool cck = dz::ModeHasCck(mode) && dz::BandOfChannel(network.channel) == dz::Band::k24GHz;
  const std::int32_t rssi = link.ownNetwork ? -50 : ChainRssi(network, now, 0);
  // The access point sends a little stronger than the adapter.
  return {dz::TransmitRate(network, rssi, ht, cck), dz::TransmitRate(network, rssi + 3, ht, cck)};
}

void FillRates(const Simulator& sim, std::int64_t now, WLAN_STATUS& s) {
  s.txRate500k = 0;
  s.txLinkSpeed = s.rxLinkSpeed = 0.0;
  s.lastTxRate.word = 0;
  s.centralChannel = 0;
  s.txPower = sim.CurrentAdapter()->txPower;
  if (!dz::Associated(sim)) return;
  const LinkRates rates = CurrentRates(sim, now);
  s.txRate500k = static_cast<std::uint32_t>(rates.tx.mbps * 2 + 0.5);
  s.txLinkSpeed = rates.tx.mbps;
  s.rxLinkSpeed = rates.rx.mbps;
  s.lastTxRate = rates.tx.lastTx;
  s.centralChannel = rates.tx.centralChannel;
}

// The byte counters, free-running 32-bit.
void FillByteCounts(const dz::LinkCounters& c, WLAN_STATUS& s) {
  s.txBytes = static_cast<std::uint32_t>(c.txBytes);
  s.rxBytes = static_cast<std::uint32_t>(c.rxBytes);
}

// The 32-bit frame counter is the older systems' field, the 64-bit one the
// newer systems'.
void FillCounters(const Simulator& sim, std::int64_t now, WLAN_STATUS& s) {
  const dz::LinkCounters c = dz::CurrentCounters(sim, now);
  FillByteCounts(c, s);
  std::memset(&s.statistics, 0, sizeof s.statistics);
  STATISTICS_BLOCK& b = s.statistics;
  b.Length = sizeof b;
  b.TransmittedFragmentCount = c.txFrames;
  b.MulticastTransmittedFrameCount = c.multicastTx;
  b.FailedCount = c.failed;
  b.RetryCount = c.retried;
  b.MultipleRetryCount = c.multipleRetried;
  b.RTSSuccessCount = c.rtsOk;
  b.RTSFailureCount = c.rtsFailed;
  b.ACKFailureCount = c.ackFailed;
  b.FrameDuplicateCount = c.duplicates;
  b.ReceivedFragmentCount = c.rxFrames;
  b.MulticastReceivedFrameCount = c.multicastRx;
  b.FCSErrorCount = c.fcsErrors;
  b.WEPUndecryptableCount = c.icvErrors;
  b.WEPICVErrorCount = c.icvErrors;
  b.DecryptSuccessCount = c.decrypted;
  b.DecryptFailureCount = c.icvErrors;
  const bool newer = sim.scenario().machine.os >= 10;
  s.rxFramesOk64 = newer ? c.rxFrames : 0;
  s.rxFramesOk = newer ? 0 : static_cast<std::uint32_t>(c.rxFrames);
  s.rxNoResources = 0;
}

}  // namespace

// Groups of the record by selector flag (a selector without flags asks
// for all of them):
//   0  IP configuration
//   1  link state and identity: status, extra information, SSID, BSSID,
//      network type, frequency, authentication, encryption, connection
//      mode, profile name
//   2  signal: the three chains, SNR, link quality
//   3  rates, last transmit setting, central channel, transmit power, and
//      the byte counters (the link status' throughput)
//   4  byte counters and the 802.11 statistics
// While the driver is not ready the record is zeroed (status 0, no link
// information) and the result is 0.
std::int32_t QEWL_QueryWLANStatus(WLAN_STATUS* pStatus, WLAN_STATUS_SELECTOR selector) {
  DZ_NOTE(QEWL_QueryWLANStatus, (pStatus, selector));
  if (!pStatus) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const std::int64_t now = dz::Host::Get().NowMs();
  if (!sim.DriverReady(now)) {
    std::memset(pStatus, 0, sizeof *pStatus);
    return 0;
  }
  dz::CatchUpLink(sim, now);
  bool any = false;
  for (std::uint32_t flag : selector.flags) any = any || flag != 0;
  const auto wants = [&](int group) { return !any || selector.flags[group] != 0; };

  WLAN_STATUS& s = *pStatus;
  if (wants(0)) FillAddresses(sim, s);
  if (wants(1)) FillLinkState(sim, s);
  if (wants(2)) FillSignal(sim, now, s);
  if (wants(3)) {
    FillRates(sim, now, s);
    FillByteCounts(dz::CurrentCounters(sim, now), s);
  }
  if (wants(4)) FillCounters(sim, now, s);
  return QEWL_ERROR_SUCCESS;
}

// The driver's own request for the last transmit setting, under the
// number of the system's generation: 4 bytes, the setting in the low 16
// bits (0 without a link).
std::int32_t QEWL_OIDQueryInfo(std::uint32_t nOid, void* pBuffer, std::uint32_t nLength,
                               std::uint32_t* pBytesWritten) {
  DZ_NOTE(QEWL_OIDQueryInfo, (nOid, pBuffer, nLength, pBytesWritten));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const std::int64_t now = dz::Host::Get().NowMs();
  const bool newer = sim.scenario().machine.os >= 10;
  if (nOid != (newer ? kOidLastTxRateNewer : kOidLastTxRateOlder)) return 0;
  if (!pBuffer || nLength < 4 || !sim.DriverReady(now)) return 0;
  dz::CatchUpLink(sim, now);
  const std::uint32_t setting = dz::Associated(sim) ? CurrentRates(sim, now).tx.lastTx.word : 0;
  std::memcpy(pBuffer, &setting, 4);
  if (pBytesWritten) *pBytesWritten = 4;
  return QEWL_ERROR_SUCCESS;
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
  const dz::AdapterDescription* adapter = sim.CurrentAdapter();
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
  const dz::AdapterDescription* adapter = sim.CurrentAdapter();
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
  const dz::AdapterDescription* adapter = sim.CurrentAdapter();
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
  const dz::AdapterDescription* adapter = sim.CurrentAdapter();
  return adapter && adapter->powerSave ? 1 : 0;
}
