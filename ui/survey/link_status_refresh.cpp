// The link status view's refresh: one reading of the connection status
// every 2 seconds, shown as the link's state, settings, rates, throughput
// and signal.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/debug_log.h"
#include "app/language_table.h"
#include "driver/api.h"
#include "driver/language_key.h"
#include "driver/scan_table.h"
#include "driver/shared_state.h"
#include "driver/status_values.h"
#include "ui/controls/gradient_progress.h"
#include "ui/survey/link_status_dlg.h"

namespace {

namespace ls = link_status;
const LanguageTable& L = g_Language;

// Results of QEWL_GetWinOS at or above this take the newer-system branches throughout the refresh.
constexpr std::int32_t kNewerSystem = 10;
// Wireless modes from this one on are 802.11n modes.
constexpr std::int32_t kFirstHtMode = 5;
// The raw transmit-setting query of adapter models 4 to 8.
constexpr std::uint32_t kOidLastTxSettingNewer = 0xFF0C0021;
// Used instead of kOidLastTxSettingNewer when IsNewerSystem() is false.
constexpr std::uint32_t kOidLastTxSettingOlder = 0x0D71011C;
// Models 0 to 8 take the model-specific paths in ShowTransmitRate. Below kFirstQueriedModel the
// rate comes from txRate500k. Any other model, or a failed model query, keeps txLinkSpeed.
constexpr int kLastReportedModel = 8;
constexpr int kFirstQueriedModel = 4;

bool IsNewerSystem() { return QEWL_GetWinOS() >= kNewerSystem; }

// A BSSID of six zero bytes counts as none, and OnRefresh then treats the link as not connected.
bool HasBssid(const WLAN_STATUS& status) {
  return std::any_of(std::begin(status.bssid), std::end(status.bssid),
                     [](std::uint8_t part) { return part != 0; });
}

// The repository's entry of the network with `bssid`, parsed; false when
// the repository does not hold it.
bool ParseRepositoryEntry(const std::uint8_t (&bssid)[6], PARSED_IE& parsed) {
  if (!DAZEDUD.bssCache) return false;
  const std::span<const std::uint8_t> table(DAZEDUD.bssCache.get(), kScanTableBytes);
  for (const ScanEntry& entry : ScanEntries(table)) {
    // sizeof on the array reference is 6, so exactly the six BSSID bytes are compared. The first
    // matching entry wins.
    if (std::memcmp(entry.fixed.MacAddress, bssid, sizeof bssid) != 0) continue;
    // The library reads the entry as a record: hand it an aligned copy.
    std::vector<std::uint64_t> copy((entry.bytes.size() + 7) / 8);
    std::memcpy(copy.data(), entry.bytes.data(), entry.bytes.size());
    QEWL_ParseInfoElement(reinterpret_cast<const BSS_ENTRY*>(copy.data()), &parsed);
    return true;
  }
  return false;
}

bool RepositoryHasEntries() {
  if (!DAZEDUD.bssCache) return false;
  std::uint32_t count = 0;
  // The table starts with a 32-bit entry count. memcpy reads it without assuming the buffer is
  // aligned.
  std::memcpy(&count, DAZEDUD.bssCache.get(), sizeof count);
  return count > 0;
}

}  // namespace

// One full status query per tick, with selector groups 0 to 3.
void CLinkStatusDlg::OnRefresh() {
  WLAN_STATUS status{};
  WLAN_STATUS_SELECTOR selector{};
  for (int flag = 0; flag <= 3; ++flag) selector.flags[flag] = 1;
  QEWL_QueryWLANStatus(&status, selector);

  // The not-connected view empties it with the other values.
  const std::string extraInfo = LanguageText(ExtraInfoKey(status.extraInfo));
  const bool radioOff = status.extraInfo == kExtraHwRadioOff;
  std::int32_t wirelessMode = 0;
  QEWL_QueryWirelessMode(&wirelessMode);
  // Newer systems also count every rate of a mode without 802.11n as legacy.
  const bool legacy = IsLegacyTxRate(status.lastTxRate) ||
                      (IsNewerSystem() && wirelessMode < kFirstHtMode);

  // The checks go in this order: no link information, then the hardware radio-off report, then a
  // missing connection or a BSSID of six zero bytes. Only a link passing all three is shown as
  // connected.
  if (status.status == QeStatus_NoLinkInfo) {
    ShowNotConnected(NoLink::NoInformation);
  } else if (radioOff) {
    ShowNotConnected(NoLink::RadioOff);
  } else if (status.status != QeStatus_Connected || !HasBssid(status)) {
    ShowNotConnected(NoLink::NotConnected);
  } else {
    ShowConnected(status, legacy, QEWL_Is80211NSupport() != 0, wirelessMode);
    // Written after ShowConnected, which does not touch this field.
    SetText(IDC_EXTRA_INFO, extraInfo + ExtraInfoTail(status));
  }
}

// The status text is fetched before EmptyValues because NotConnectedStatus may also write dBm
// captions on the bars. Each chart still gets a 0 point, so the time axis keeps moving while there
// is no link.
void CLinkStatusDlg::ShowNotConnected(NoLink why) {
  const std::string text = NotConnectedStatus(why);
  EmptyValues();
  SetText(IDC_STATUS, text);
  // SetBar changes only position and colour, so captions set by NotConnectedStatus survive.
  for (int id : {IDC_LINK_QUALITY, IDC_STRENGTH, IDC_STRENGTH2, IDC_STRENGTH3}) SetBar(id, 0);
  if (!m_bLegacyState) EnterLegacyState();
  AddToChart(IDC_TX_CHART, m_txHistory, 0);
  AddToChart(IDC_RX_CHART, m_rxHistory, 0);
  // The driver may count from anywhere when the link comes back.
  m_bFreshBaselines = true;
}

// On newer systems, a radio-off report, or not-connected with the radio status off, falls through
// to the radio-off text. On older systems, any reason other than no information is disconnected
// only when both the radio status and the station's HwRadioStatus are non-zero.
std::string CLinkStatusDlg::NotConnectedStatus(NoLink why) {
  if (IsNewerSystem()) {
    if (why == NoLink::NoInformation) {
      return QEWL_CheckMSConfigService() == 0 ? "AutoConfig service is disable"
                                              : L.IDS_DRIVER_NOTOK;
    }
    if (why == NoLink::NotConnected && QEWL_ReadRadioStatus()) {
      if (QEWL_IsWAPIConnecting() == 1) {
        // snprintf truncates a long language text instead of overrunning the 160 bytes.
        char text[160];
        std::snprintf(text, sizeof text, "%s <--> %d %%", L.IDS_PROCESSING_WAPI_CONN.c_str(),
                      static_cast<int>(QEWL_GetWAPIProgress()));
        return text;
      }
      return L.IDS_DISCONNECTED;
    }
  } else {
    if (why == NoLink::NoInformation) return L.IDS_DRIVER_NOTOK;
    if (QEWL_ReadRadioStatus()) {
      QN_802_11_STA_CONFIG config{};
      QEWL_QuerySTAConfig(&config);
      if (config.HwRadioStatus != 0) return L.IDS_DISCONNECTED;
    }
  }
  // Reached only on the radio-off path. In dBm mode each chain's bar gets its empty-dBm caption.
  if (m_bShowDbm) {
    const std::string* const empty[] = {&L.IDS_LINK_STRENGTH_EMPTY_DBM,
                                        &L.IDS_LINK_STRENGTH2_EMPTY_DBM,
                                        &L.IDS_LINK_STRENGTH3_EMPTY_DBM};
    const int bars[] = {IDC_STRENGTH, IDC_STRENGTH2, IDC_STRENGTH3};
    for (int chain = 0; chain < 3; ++chain) {
      if (auto* bar = plat::ControlObject<CGradientProgressCtrl>(Item(bars[chain]))) {
        bar->SetCaptionText(*empty[chain]);
      }
    }
  }
  return L.IDS_RADIOOFF;
}

// ShowReceiveRate must run before ShowTransmitRate, because it updates m_bLegacyState and
// ShowTransmitRate reads that flag to decide whether to write the HT labels.
void CLinkStatusDlg::ShowConnected(const WLAN_STATUS& status, bool legacy, bool htAdapter,
                                   int wirelessMode) {
  ShowStatusLines(status);
  SetText(IDC_IP_ADDR, ls::DottedAddress(status.ipAddress));
  SetText(IDC_SUB_MASK, ls::DottedAddress(status.ipMask));
  SetText(IDC_DEF_GATEWAY, ls::DottedAddress(status.gateway));
  ShowSecurity(status);
  SetText(IDC_NETWORK_TYPE, status.networkType == 0 ? L.IDS_IBSS : L.IDS_INFRA);
  std::string channel;
  // A frequency of 0, or a channel lookup returning -1, leaves the channel text empty, and
  // CentralChannel then adds nothing. The frequency is divided by 1000 for the MHz figure: for
  // example, 2437000 shows as "<channel> <--> 2437 MHz".
  const std::int32_t number =
      status.frequency ? QEWL_FrequencyToChannel(status.frequency) : -1;
  if (number != -1) {
    char text[64];
    std::snprintf(text, sizeof text, "%u <--> %d MHz", static_cast<unsigned>(number),
                  static_cast<int>(status.frequency / 1000));
    channel = text;
  }
  ShowReceiveRate(status, legacy, htAdapter);
  ShowTransmitRate(status);
  SetText(IDC_CHANNEL, channel + CentralChannel(status, htAdapter, wirelessMode, channel));
  ShowThroughput(status);
  // Link quality above 100 is clamped so it fits the bar's 0 to 100 range.
  SetBar(IDC_LINK_QUALITY, static_cast<int>(std::min<std::uint32_t>(status.linkQuality, 100)));
  ShowSignal(status, legacy);
}

void CLinkStatusDlg::ShowStatusLines(const WLAN_STATUS& status) {
  AP_ADDRESS address{};
  // The AP line is shown only when the query succeeds and returns an address.
  const bool known = QEWL_QueryAPIPAddress(&address) != 0 && ls::HasAddress(address);
  SetText(IDC_STATUS, ls::StatusLine(status, known));
  SetText(IDC_STATUS_AP, known ? ls::ApAddressLine(address) : "");
}

void CLinkStatusDlg::ShowSecurity(const WLAN_STATUS& status) {
  std::string authentication(StatusAuthModeText(status.authMode));
  std::string encryption(StatusEncryptText(status.encrypt));
  const bool older = !IsNewerSystem();
  // The CCX state is read on every system, but CCKM and MFP are appended only on older systems. If
  // QEWL_QueryCCXInfo fails, the MFP test uses what QEWL_ReadCCX2Cont stored.
  CCX2_CONTROL ccx{};
  QEWL_ReadCCX2Cont(&ccx);
  if (older) {
    if (QEWL_QueryCCXInfo(&ccx)) {
      if (ccx.CCKMEnable()) authentication += "+CCKM";
    } else {
      DebugPrint("[QeUI] Link Status: QEWL_QueryCCXInfo() return FALSE\n");
    }
  }
  // Encryption codes 4 to 7 are the only ones that can get the "(MFP)" suffix.
  const bool tkipOrAes = status.encrypt >= 4 && status.encrypt <= 7;
  if (older && tkipOrAes && ccx.MFP()) encryption += "(MFP)";
  SetText(IDC_AUTHEN, authentication);
  SetText(IDC_ENCRY, encryption);
}

// Adapters without 802.11n leave m_bLegacyState untouched.
void CLinkStatusDlg::ShowReceiveRate(const WLAN_STATUS& status, bool legacy, bool htAdapter) {
  SetText(IDC_RX_RATE, ls::RateText(status.rxLinkSpeed));
  if (!htAdapter) return;
  if (legacy && !m_bLegacyState) {
    EnterLegacyState();
  } else if (!legacy) {
    m_bLegacyState = false;
  }
}

// Starts from txLinkSpeed and replaces it only on the model paths. Example: model 2 with
// txRate500k 108 gives RateText(54.0).
void CLinkStatusDlg::ShowTransmitRate(const WLAN_STATUS& status) {
  std::string rate = ls::RateText(status.txLinkSpeed);
  std::int32_t model = -1;
  if (QEWL_GetCurrentDeviceModel(&model) && model >= 0 && model <= kLastReportedModel) {
    if (model < kFirstQueriedModel) {
      rate = ls::RateText(status.txRate500k * 0.5);
    } else {
      std::uint32_t value = 0;
      std::uint32_t written = 0;
      const std::uint32_t oid = IsNewerSystem() ? kOidLastTxSettingNewer : kOidLastTxSettingOlder;
      if (QEWL_OIDQueryInfo(oid, &value, sizeof value, &written)) {
        // Only the low 16 bits of the query result form the transmit setting.
        const LAST_TX_RATE setting{static_cast<std::uint16_t>(value)};
        rate = ls::RateText(ls::TransmitSettingRate(setting));
        // While the legacy state holds, the HT values keep their "n/a".
        if (!m_bLegacyState) ShowHtLabels(setting);
      } else {
        DebugPrint("[QeUI] Link Status: QEWL_OIDQueryInfo(0x%08X) return FALSE\n", oid);
      }
    }
  }
  SetText(IDC_TX_RATE, rate);
}

// What follows the channel for an 802.11n link: its central channel.
std::string CLinkStatusDlg::CentralChannel(const WLAN_STATUS& status, bool htAdapter,
                                           int wirelessMode, const std::string& channel) {
  // Each early return leaves the channel text without a suffix. The suffix needs an 802.11n
  // adapter in an HT mode, a repository entry for the current BSSID with HT information, a
  // non-legacy last rate and a channel text.
  if (!htAdapter || wirelessMode < kFirstHtMode || !RepositoryHasEntries()) return {};
  PARSED_IE parsed{};
  if (!ParseRepositoryEntry(status.bssid, parsed)) return {};
  if (!parsed.htPresent || IsLegacyTxRate(status.lastTxRate) || channel.empty()) return {};
  char text[32];
  std::snprintf(text, sizeof text, " : %d", static_cast<int>(status.centralChannel));
  return "; " + L.IDS_LINKSTATUS_CENTRAL_CHANNEL + text;
}

// A pass that finds m_bFreshBaselines set only records the counters. No throughput text or chart
// point appears until the next tick, one period later.
void CLinkStatusDlg::ShowThroughput(const WLAN_STATUS& status) {
  if (m_bFreshBaselines) {
    m_nTxBaseline = status.txBytes;
    m_nRxBaseline = status.rxBytes;
    m_bFreshBaselines = false;
    return;
  }
  const double tx = ls::ThroughputMbps(status.txBytes, m_nTxBaseline);
  SetText(IDC_TX_THROUGHPUT, ls::ThroughputText(tx));
  DebugPrint("[QeUI] LinkStatus.TxByteCount is %d\n", static_cast<int>(status.txBytes));
  DebugPrint("[QeUI] m_lTxCount is %d\n", static_cast<int>(m_nTxBaseline));
  DebugPrint("[QeUI] Tx is %.3f\n", tx);
  AddToChart(IDC_TX_CHART, m_txHistory, tx);
  // The baseline moves only after the figure is computed, so each period counts the bytes since
  // the previous tick.
  m_nTxBaseline = status.txBytes;

  const double rx = ls::ThroughputMbps(status.rxBytes, m_nRxBaseline);
  SetText(IDC_RX_THROUGHPUT, ls::ThroughputText(rx));
  DebugPrint("[QeUI] Rx is %.3f\n", rx);
  AddToChart(IDC_RX_CHART, m_rxHistory, rx);
  m_nRxBaseline = status.rxBytes;
}

// The bars are set before LayOutSignalBars hides chains that are not valid.
void CLinkStatusDlg::ShowSignal(const WLAN_STATUS& status, bool legacy) {
  SetSignalBar(0, status.signal0, status.rssi0);
  SetSignalBar(1, status.signal1, status.rssi1);
  SetSignalBar(2, status.signal2, status.rssi2);
  LayOutSignalBars();
  const std::pair<int, std::int32_t> snrs[] = {{IDC_HT_SNR0, status.snr0},
                                               {IDC_HT_SNR1, status.snr1}};
  for (const auto& [id, snr] : snrs) {
    // A missing SNR always shows "n/a". A valid SNR during a legacy rate leaves the "n/a" written
    // by EnterLegacyState.
    if (!ls::HasSnr(snr)) {
      SetText(id, "n/a");
    } else if (!legacy) {
      SetText(id, std::to_string(snr));
    }
  }
}

// What follows the driver's extra information on a connected link.
std::string CLinkStatusDlg::ExtraInfoTail(const WLAN_STATUS& status) const {
  // With a WEP error the result reads " -- <WEP error text>  [<TX power label>:<power>]". Without
  // one, only the bracketed power part is returned.
  std::string tail;
  if (m_bWepError) tail += " -- " + L.IDS_WEPERROR + " ";
  tail += " [" + L.IDS_PROF_TX_POWER + ":" + ls::TxPowerText(status.txPower) + "]";
  return tail;
}
