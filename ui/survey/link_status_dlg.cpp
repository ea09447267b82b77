/*
 * Lays out the link status page from a control template: link fields on the left with gradient
 * bars under them, rate and throughput rows with two strip charts in the middle, and HT values on
 * the right. The constructor registers the refresh timer. OnInitPage configures bars and charts
 * once. OnShown resets values, chart histories and bar layout on every show and asks for fresh
 * throughput baselines. The remaining helpers are the write primitives that the refresh code in
 * link_status_refresh.cpp calls. They look up custom controls through Bar() and Chart(), and both
 * may yield null.
 */
#include "ui/survey/link_status_dlg.h"

#include <iterator>

#include "app/language_format.h"
#include "app/language_table.h"
#include "driver/api.h"
#include "platform/controls/progress_bar.h"
#include "ui/controls/gradient_progress.h"
#include "ui/controls/strip_chart.h"
#include "ui/window/page_fields.h"

namespace {

using K = plat::ControlKind;
using P = CLinkStatusDlg;
const LanguageTable& L = g_Language;
// Window classes of the two custom control kinds, placed in the last template column of the Custom
// rows.
constexpr const plat::ControlClass* kBar = &CGradientProgressCtrl::kClass;
constexpr const plat::ControlClass* kChart = &CStripChartCtrl::kClass;

// Columns of the three areas, in dialog units.
constexpr int kLabelX = 7, kLabelW = 68, kValueX = 77, kValueW = 153;
// Middle and right areas: each row pairs a label column with a value column that starts a couple
// of units to its right.
constexpr int kRateX = 238, kRateLabelW = 50, kRateValueX = 290, kRateValueW = 118;
constexpr int kHtX = 416, kHtLabelW = 45, kHtValueX = 463, kHtValueW = 59;

// Rows without text get their content at run time. IDC_STRENGTH_SPARE occupies exactly the same
// rectangle as IDC_STRENGTH3.
const plat::ControlTemplate kControls[] = {
    // id                        kind       x            y    cx           cy  text, style, class
    {P::IDC_STATUS_LABEL,        K::Static, kLabelX,     5,   kLabelW,     9,  &L.IDS_LINK_STATUS,
     SS_RIGHT},
    {P::IDC_STATUS,              K::Static, kValueX,     5,   kValueW,     9},
    {P::IDC_STATUS_AP,           K::Static, kValueX,     14,  kValueW,     9},
    {P::IDC_EXTRA_INFO_LABEL,    K::Static, kLabelX,     24,  kLabelW,     9,
     &L.IDS_LINK_EXTRA_INFO, SS_RIGHT},
    {P::IDC_EXTRA_INFO,          K::Static, kValueX,     24,  kValueW,     9},
    {P::IDC_CHANNEL_LABEL,       K::Static, kLabelX,     34,  kLabelW,     9,  &L.IDS_LINK_CHANNEL,
     SS_RIGHT},
    {P::IDC_CHANNEL,             K::Static, kValueX,     34,  kValueW,     9},
    {P::IDC_AUTHEN_LABEL,        K::Static, kLabelX,     44,  kLabelW,     9,  &L.IDS_LINK_AUTHEN,
     SS_RIGHT},
    {P::IDC_AUTHEN,              K::Static, kValueX,     44,  kValueW,     9},
    {P::IDC_ENCRY_LABEL,         K::Static, kLabelX,     54,  kLabelW,     9,  &L.IDS_LINK_ENCRY,
     SS_RIGHT},
    {P::IDC_ENCRY,               K::Static, kValueX,     54,  kValueW,     9},
    {P::IDC_NETWORK_TYPE_LABEL,  K::Static, kLabelX,     64,  kLabelW,     9,  &L.IDS_NETWORK_TYPE,
     SS_RIGHT},
    {P::IDC_NETWORK_TYPE,        K::Static, kValueX,     64,  kValueW,     9},
    {P::IDC_IP_ADDR_LABEL,       K::Static, kLabelX,     74,  kLabelW,     9,  &L.IDS_LINK_IP_ADDR,
     SS_RIGHT},
    {P::IDC_IP_ADDR,             K::Static, kValueX,     74,  kValueW,     9},
    {P::IDC_SUB_MASK_LABEL,      K::Static, kLabelX,     84,  kLabelW,     9,  &L.IDS_LINK_SUB_MASK,
     SS_RIGHT},
    {P::IDC_SUB_MASK,            K::Static, kValueX,     84,  kValueW,     9},
    {P::IDC_DEF_GATEWAY_LABEL,   K::Static, kLabelX,     94,  kLabelW,     9,
     &L.IDS_LINK_DEF_GATEWAY, SS_RIGHT},
    {P::IDC_DEF_GATEWAY,         K::Static, kValueX,     94,  kValueW,     9},
    {P::IDC_LINK_QUALITY,        K::Custom, kLabelX,     107, 223,         9,  "", 0, kBar},
    {P::IDC_STRENGTH,            K::Custom, kLabelX,     117, 223,         9,  "", 0, kBar},
    {P::IDC_STRENGTH2,           K::Custom, kLabelX,     127, 223,         9,  "", 0, kBar},
    {P::IDC_STRENGTH3,           K::Custom, kLabelX,     137, 223,         9,  "", 0, kBar},
    {P::IDC_STRENGTH_SPARE,      K::Custom, kLabelX,     137, 223,         9,  "",
     0, kBar, 0, false},
    {P::IDC_TRANSMIT,            K::Static, kRateX,      5,   170,         9,
     &L.IDS_LINK_TRANSMIT},
    {P::IDC_TX_RATE_LABEL,       K::Static, kRateX,      15,  kRateLabelW, 9,  &L.IDS_LINK_TXRATE},
    {P::IDC_TX_RATE,             K::Static, kRateValueX, 15,  kRateValueW, 9},
    {P::IDC_TX_THROUGHPUT_LABEL, K::Static, kRateX,      25,  kRateLabelW, 9,
     &L.IDS_LINK_THROUGHT},
    {P::IDC_TX_THROUGHPUT,       K::Static, kRateValueX, 25,  kRateValueW, 9},
    {P::IDC_TX_CHART,            K::Custom, kRateX,      36,  170,         36, "", 0, kChart},
    {P::IDC_RECEIVE,             K::Static, kRateX,      76,  170,         9,  &L.IDS_LINK_RECEIVE},
    {P::IDC_RX_RATE_LABEL,       K::Static, kRateX,      86,  kRateLabelW, 9,  &L.IDS_LINK_TXRATE},
    {P::IDC_RX_RATE,             K::Static, kRateValueX, 86,  kRateValueW, 9},
    {P::IDC_RX_THROUGHPUT_LABEL, K::Static, kRateX,      96,  kRateLabelW, 9,
     &L.IDS_LINK_THROUGHT},
    {P::IDC_RX_THROUGHPUT,       K::Static, kRateValueX, 96,  kRateValueW, 9},
    {P::IDC_RX_CHART,            K::Custom, kRateX,      107, 170,         36, "", 0, kChart},
    {P::IDC_HT,                  K::Static, kHtX,        5,   106,         9,  "HT"},
    {P::IDC_HT_BW_LABEL,         K::Static, kHtX,        16,  kHtLabelW,   9,  "BW >>", SS_RIGHT},
    {P::IDC_HT_BW,               K::Static, kHtValueX,   16,  kHtValueW,   9,  "n/a"},
    {P::IDC_HT_GI_LABEL,         K::Static, kHtX,        27,  kHtLabelW,   9,  "GI >>", SS_RIGHT},
    {P::IDC_HT_GI,               K::Static, kHtValueX,   27,  kHtValueW,   9,  "n/a"},
    {P::IDC_HT_STBC_LABEL,       K::Static, kHtX,        38,  kHtLabelW,   9,  "STBC >>",
     SS_RIGHT, nullptr, 0, false},
    {P::IDC_HT_STBC,             K::Static, kHtValueX,   38,  kHtValueW,   9,  "n/a",
     0, nullptr, 0, false},
    {P::IDC_HT_MCS_LABEL,        K::Static, kHtX,        49,  kHtLabelW,   9,  "MCS >>", SS_RIGHT},
    {P::IDC_HT_MCS,              K::Static, kHtValueX,   49,  kHtValueW,   9,  "n/a"},
    {P::IDC_HT_SNR0_LABEL,       K::Static, kHtX,        60,  kHtLabelW,   9,  "SNR0 >>", SS_RIGHT},
    {P::IDC_HT_SNR0,             K::Static, kHtValueX,   60,  kHtValueW,   9,  "n/a"},
    {P::IDC_HT_SNR1_LABEL,       K::Static, kHtX,        71,  kHtLabelW,   9,  "SNR1 >>", SS_RIGHT},
    {P::IDC_HT_SNR1,             K::Static, kHtValueX,   71,  kHtValueW,   9,  "n/a"},
};

// Same size, font and child styles as the hidden-SSID page, so the lower frame can swap between
// them in one place.
const plat::DialogTemplate kTemplate{P::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

// The values a refresh fills; the view empties them when shown and while
// there is no link.
constexpr int kValues[] = {P::IDC_STATUS,      P::IDC_STATUS_AP,    P::IDC_EXTRA_INFO,
                           P::IDC_CHANNEL,     P::IDC_AUTHEN,       P::IDC_ENCRY,
                           P::IDC_NETWORK_TYPE, P::IDC_IP_ADDR,     P::IDC_SUB_MASK,
                           P::IDC_DEF_GATEWAY, P::IDC_TX_RATE,      P::IDC_TX_THROUGHPUT,
                           P::IDC_RX_RATE,     P::IDC_RX_THROUGHPUT};
// EnterLegacyState writes "n/a" into each of these, STBC included.
constexpr int kHtValues[] = {P::IDC_HT_BW,   P::IDC_HT_GI,   P::IDC_HT_STBC,
                             P::IDC_HT_MCS,  P::IDC_HT_SNR0, P::IDC_HT_SNR1};
// The HT group but STBC, which never shows.
constexpr int kHtGroup[] = {P::IDC_HT,          P::IDC_HT_BW_LABEL, P::IDC_HT_GI_LABEL,
                            P::IDC_HT_MCS_LABEL, P::IDC_HT_SNR0_LABEL, P::IDC_HT_SNR1_LABEL,
                            P::IDC_HT_BW,       P::IDC_HT_GI,       P::IDC_HT_MCS,
                            P::IDC_HT_SNR0,     P::IDC_HT_SNR1};

// One receive chain's bar and its captions.
struct ChainBar {
  // Control id of the chain's progress bar.
  int id;
  // Caption format restored when the bar shows percent.
  const std::string* label;
  // Format that FormatLanguageText fills with the dBm reading.
  const std::string* dbm;
  // Caption used when the chain reports kNoRssi.
  const std::string* noValue;
  const std::string* emptyDbm;
};
// Indexed by chain number, 0 to 2, in SetSignalBar, so the order must follow the driver's rssi0,
// rssi1 and rssi2.
const ChainBar kChains[] = {
    {P::IDC_STRENGTH, &L.IDS_LINK_STRENGTH, &L.IDS_LINK_STRENGTH_DBM, &L.IDS_STRENGTH1,
     &L.IDS_LINK_STRENGTH_EMPTY_DBM},
    {P::IDC_STRENGTH2, &L.IDS_LINK_STRENGTH2, &L.IDS_LINK_STRENGTH2_DBM, &L.IDS_STRENGTH2,
     &L.IDS_LINK_STRENGTH2_EMPTY_DBM},
    {P::IDC_STRENGTH3, &L.IDS_LINK_STRENGTH3, &L.IDS_LINK_STRENGTH3_DBM, &L.IDS_STRENGTH3,
     &L.IDS_LINK_STRENGTH3_EMPTY_DBM},
};

// A dBm value equal to this is treated as no reading from that chain.
constexpr std::int32_t kNoRssi = -200;
constexpr plat::ColorRef kTxChartColour = 0x00FF00;
constexpr plat::ColorRef kRxChartColour = 0x00FFFF;
const char* const kNoValue = "n/a";

// Returns the object behind the control window, or null. Every caller checks before use.
CGradientProgressCtrl* Bar(const CLinkStatusDlg& page, int id) {
  return plat::ControlObject<CGradientProgressCtrl>(page.Item(id));
}

CStripChartCtrl* Chart(const CLinkStatusDlg& page, int id) {
  return plat::ControlObject<CStripChartCtrl>(page.Item(id));
}

}  // namespace

// Only registers the timer with the page base, with id kRefreshTimer and period kRefreshMs (2000
// ms). OnRefresh does the work on each tick.
CLinkStatusDlg::CLinkStatusDlg() : CPage(kTemplate, {}) {
  SetRefreshTimer(kRefreshTimer, kRefreshMs);
}

// Only zeroes the baselines. If no fresh-baseline pass is pending, the next ShowThroughput
// measures everything counted since the driver's counters went back to zero.
void CLinkStatusDlg::ResetByteBaselines() {
  m_nTxBaseline = 0;
  m_nRxBaseline = 0;
}

// Runs once after the controls exist. The spare bar gets no range or caption.
void CLinkStatusDlg::OnInitPage() {
  const std::pair<int, const std::string*> labelled[] = {
      {IDC_LINK_QUALITY, &L.IDS_LINK_QUALITY},
      {IDC_STRENGTH, &L.IDS_LINK_STRENGTH},
      {IDC_STRENGTH2, &L.IDS_LINK_STRENGTH2},
      {IDC_STRENGTH3, &L.IDS_LINK_STRENGTH3},
  };
  // Every bar reports percent, so its range is 0 to 100. The caption format comes from the
  // language table.
  for (const auto& [id, caption] : labelled) {
    plat::ProgressBar(Item(id)).SetRange(0, 100);
    if (CGradientProgressCtrl* bar = Bar(*this, id)) bar->SetCaptionFormat(*caption);
  }
  const std::pair<int, plat::ColorRef> charts[] = {{IDC_TX_CHART, kTxChartColour},
                                                   {IDC_RX_CHART, kRxChartColour}};
  for (const auto& [id, colour] : charts) {
    if (CStripChartCtrl* chart = Chart(*this, id)) {
      chart->SetColour(colour);
      // The chart keeps as many points as ThroughputHistory, so the chart and its history scroll
      // in step.
      chart->SetCapacity(static_cast<int>(link_status::ThroughputHistory::kLength));
    }
  }
}

// Runs on every show. Nothing from an earlier visit survives: values are blank, histories are
// empty, and charts are back to scale 0 with a zero maximum caption.
void CLinkStatusDlg::OnShown() {
  EmptyValues();
  m_txHistory = {};
  m_rxHistory = {};
  for (int id : {IDC_TX_CHART, IDC_RX_CHART}) {
    if (CStripChartCtrl* chart = Chart(*this, id)) {
      chart->Clear();
      chart->SetScale(0);
      chart->SetCaptions("Max", "0.000 Mbps");
    }
  }
  // Which of the second and third bars appear depends on the chains valid now, which can differ
  // from the last show.
  LayOutSignalBars();
  ShowHtGroup(QEWL_Is80211NSupport() != 0);
  // Bytes counted while the view was away belong to no period.
  m_bFreshBaselines = true;
}

// All text goes through LoadLabel, so the refresh code never touches controls directly.
void CLinkStatusDlg::SetText(int id, const std::string& text) {
  ui::field::LoadLabel(Item(id), text);
}

void CLinkStatusDlg::EmptyValues() {
  for (int id : kValues) SetText(id, "");
}

// Sets the flag, so callers that test m_bLegacyState write "n/a" only once per legacy stretch.
// ShowReceiveRate clears the flag when a non-legacy rate arrives.
void CLinkStatusDlg::EnterLegacyState() {
  for (int id : kHtValues) SetText(id, kNoValue);
  m_bLegacyState = true;
}

void CLinkStatusDlg::ShowHtLabels(LAST_TX_RATE setting) {
  const link_status::HtLabels labels = link_status::HtLabelsOf(setting);
  SetText(IDC_HT_BW, labels.bandwidth);
  SetText(IDC_HT_GI, labels.guardInterval);
  SetText(IDC_HT_STBC, labels.stbc);
  SetText(IDC_HT_MCS, labels.mcs);
}

// chain must be 0, 1 or 2. Example: percent 130 with dBm -55 draws a full bar. The caption is then
// the dBm format filled with -55 in dBm mode, otherwise the percent format.
void CLinkStatusDlg::SetSignalBar(int chain, std::uint32_t percent, std::int32_t dbm) {
  const ChainBar& each = kChains[chain];
  CGradientProgressCtrl* bar = Bar(*this, each.id);
  if (!bar) return;
  // No reading: the caption says so and the position drops to 0 through the plain progress call,
  // so the bar keeps its previous colours.
  if (dbm == kNoRssi) {
    bar->SetCaptionText(*each.noValue);
    plat::ProgressBar(Item(each.id)).SetPos(0);
    return;
  }
  const int position = static_cast<int>(percent > 100 ? 100 : percent);
  if (m_bShowDbm) {
    bar->SetCaptionText(FormatLanguageText(*each.dbm, dbm));
  } else {
    // Needed to undo a dBm text left by an earlier tick after Show dBm is turned off.
    bar->SetCaptionFormat(*each.label);
  }
  SetBar(each.id, position);
}

// Colours are chosen before the position is set. The gradient runs from the position's colour
// through kBarMiddle back to the same colour.
void CLinkStatusDlg::SetBar(int id, int position) {
  if (CGradientProgressCtrl* bar = Bar(*this, id)) {
    const plat::ColorRef colour = link_status::BarColour(position);
    bar->SetColours(colour, link_status::kBarMiddle, colour);
  }
  plat::ProgressBar(Item(id)).SetPos(position);
}

// Queries only selector group 2. The second bar appears only when rssi1 is valid. The third needs
// both rssi1 and rssi2, so it never appears alone. The first bar is never hidden here.
void CLinkStatusDlg::LayOutSignalBars() {
  WLAN_STATUS status{};
  WLAN_STATUS_SELECTOR selector{};
  selector.flags[2] = 1;
  QEWL_QueryWLANStatus(&status, selector);
  const bool second = status.rssi1Valid != 0;
  const bool third = second && status.rssi2Valid != 0;
  plat::ShowWindow(Item(IDC_STRENGTH2), second ? SW_SHOW : SW_HIDE);
  plat::ShowWindow(Item(IDC_STRENGTH3), third ? SW_SHOW : SW_HIDE);
}

void CLinkStatusDlg::ShowHtGroup(bool show) {
  for (int id : kHtGroup) plat::ShowWindow(Item(id), show ? SW_SHOW : SW_HIDE);
}

// The value enters the history first, so Maximum() already includes it. The scale is set before
// the point is added, so the new point is drawn against the updated maximum.
void CLinkStatusDlg::AddToChart(int id, link_status::ThroughputHistory& history, double mbps) {
  history.Add(mbps);
  CStripChartCtrl* chart = Chart(*this, id);
  if (!chart) return;
  const double maximum = history.Maximum();
  chart->SetScale(maximum);
  chart->SetCaptions("Max", link_status::ThroughputText(maximum));
  chart->AddValue(mbps);
}
