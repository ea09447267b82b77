// The link status view: lower view 0, the lower frame's usual content.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units: on the
// left the state of the link and its settings with the link-quality and signal bars under them,
// in the middle the transmit and receive rates, throughputs and charts, on the right the HT
// parameters of the last frame sent.
//
// While shown it reads the connection status every 2 seconds (refresh in
// link_status_refresh.cpp). Throughput is the byte count of one period;
// its baselines start afresh whenever the view is shown and after a tick
// without a link, so a pause never shows as one large figure.
#pragma once

#include <cstdint>
#include <string>

#include "agent/ports/link_status_port.h"
#include "driver/records/status.h"
#include "ui/survey/link_status_texts.h"
#include "ui/window/resize_dlg.h"

class CLinkStatusDlg : public CPage<CLinkStatusDlg>, public LinkStatusPort {
 public:
  enum {
    IDD = 122,
    // Labels and values of the link.
    IDC_STATUS_LABEL = 1205,
    IDC_STATUS = 1212,
    IDC_STATUS_AP = 1626,
    IDC_EXTRA_INFO_LABEL = 1206,
    IDC_EXTRA_INFO = 1213,
    IDC_CHANNEL_LABEL = 1051,
    IDC_CHANNEL = 1061,
    IDC_AUTHEN_LABEL = 1207,
    IDC_AUTHEN = 1214,
    IDC_ENCRY_LABEL = 1208,
    IDC_ENCRY = 1215,
    IDC_NETWORK_TYPE_LABEL = 1046,
    IDC_NETWORK_TYPE = 1056,
    IDC_IP_ADDR_LABEL = 1209,
    IDC_IP_ADDR = 1216,
    IDC_SUB_MASK_LABEL = 1210,
    IDC_SUB_MASK = 1217,
    IDC_DEF_GATEWAY_LABEL = 1211,
    IDC_DEF_GATEWAY = 1218,
    // Transmit and receive.
    IDC_TRANSMIT = 1232,
    IDC_RECEIVE = 1233,
    IDC_TX_RATE_LABEL = 1234,
    IDC_TX_THROUGHPUT_LABEL = 1235,
    IDC_RX_RATE_LABEL = 1236,
    IDC_RX_THROUGHPUT_LABEL = 1237,
    IDC_TX_RATE = 1238,
    IDC_TX_THROUGHPUT = 1239,
    IDC_RX_RATE = 1240,
    IDC_RX_THROUGHPUT = 1243,
    IDC_TX_CHART = 1241,
    IDC_RX_CHART = 1242,
    // HT parameters.
    IDC_HT = 1219,
    IDC_HT_BW_LABEL = 1220,
    IDC_HT_GI_LABEL = 1221,
    IDC_HT_STBC_LABEL = 1222,
    IDC_HT_MCS_LABEL = 1223,
    IDC_HT_SNR0_LABEL = 1224,
    IDC_HT_SNR1_LABEL = 1225,
    IDC_HT_BW = 1226,
    IDC_HT_GI = 1227,
    IDC_HT_STBC = 1228,
    IDC_HT_MCS = 1229,
    IDC_HT_SNR0 = 1230,
    IDC_HT_SNR1 = 1231,
    // Bars.
    IDC_LINK_QUALITY = 1200,
    IDC_STRENGTH = 1201,
    IDC_STRENGTH2 = 1202,
    IDC_STRENGTH3 = 1203,
    IDC_STRENGTH_SPARE = 1204,
  };

  static constexpr std::uintptr_t kRefreshTimer = 1;
  static constexpr std::uint32_t kRefreshMs = 2000;

  CLinkStatusDlg();

  // The agent: the driver reports WEP decryption errors.
  void SetWepError(bool error) override { m_bWepError = error; }
  // Signal bars in dBm (the site-survey page's Show dBm).
  void SetShowDbm(bool show) { m_bShowDbm = show; }
  // The counters were reset: the next figures count from 0.
  void ResetByteBaselines();

 protected:
  void OnInitPage() override;
  void OnShown() override;
  void OnRefresh() override;

 private:
  enum class NoLink { NoInformation, RadioOff, NotConnected };

  // link_status_refresh.cpp
  void ShowNotConnected(NoLink why);
  std::string NotConnectedStatus(NoLink why);
  void ShowConnected(const WLAN_STATUS& status, bool legacy, bool htAdapter, int wirelessMode);
  void ShowStatusLines(const WLAN_STATUS& status);
  void ShowSecurity(const WLAN_STATUS& status);
  void ShowReceiveRate(const WLAN_STATUS& status, bool legacy, bool htAdapter);
  void ShowTransmitRate(const WLAN_STATUS& status);
  std::string CentralChannel(const WLAN_STATUS& status, bool htAdapter, int wirelessMode,
                             const std::string& channel);
  void ShowThroughput(const WLAN_STATUS& status);
  void ShowSignal(const WLAN_STATUS& status, bool legacy);
  std::string ExtraInfoTail(const WLAN_STATUS& status) const;

  // link_status_dlg.cpp
  void SetText(int id, const std::string& text);
  void EmptyValues();
  void EnterLegacyState();
  void ShowHtLabels(LAST_TX_RATE setting);
  void SetSignalBar(int chain, std::uint32_t percent, std::int32_t dbm);
  void SetBar(int id, int position);
  void LayOutSignalBars();
  void ShowHtGroup(bool show);
  void AddToChart(int id, link_status::ThroughputHistory& history, double mbps);

  std::uint32_t m_nTxBaseline = 0;
  std::uint32_t m_nRxBaseline = 0;
  // The next throughput pass only records the baselines.
  bool m_bFreshBaselines = true;
  link_status::ThroughputHistory m_txHistory;
  link_status::ThroughputHistory m_rxHistory;
  bool m_bShowDbm = false;
  bool m_bWepError = false;
  // The HT values read "n/a" (the last frame went at a legacy rate).
  bool m_bLegacyState = true;
};
