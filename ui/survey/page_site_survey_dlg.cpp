/*
 * Lists the networks in range and drives scanning with two timers. TIMER_CONNECT_STATUS fires
 * once, 2 seconds after OnInitPage; it starts a scan unless one is already running, then hands
 * over to the repeating 2-second TIMER_SITESURVEY_DLG, and both run OnTick. When the global
 * G_bSurveyComplete flag is set, OnTick queries the scan list into m_table and merges it.
 * RescanTimeFunc then rebuilds m_rows from the repository cache and clears the flag, so each
 * finished scan is read once. The virtual list pulls each cell from m_rows through OnListCell.
 */
#include "ui/survey/page_site_survey_dlg.h"

#include <algorithm>

#include "agent/agent_globals.h"
#include "agent/agent_messages.h"
#include "agent/hide_dlg.h"
#include "app/debug_log.h"
#include "app/language_table.h"
#include "driver/api.h"
#include "driver/bss_repository.h"
#include "driver/scan_list_reader.h"
#include "driver/shared_state.h"
#include "platform/controls/button.h"
#include "ui/controls/separator.h"
#include "ui/controls/shade_button.h"
#include "ui/survey/scan_complete.h"
#include "ui/window/window_messages.h"

namespace {

using K = plat::ControlKind;
using P = CPageSiteSurveyDlg;
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kShade = &CShadeButton::kClass;
constexpr std::uint32_t kTab = WS_TABSTOP;

const plat::ControlTemplate kControls[] = {
    // id                      kind            x    y    cx   cy  text, style, class
    {P::IDC_SORTBY,            K::Static,      7,   5,   60,  9,  &L.IDS_SITESUR_SORTBY},
    {P::IDC_SORT_SSID,         K::RadioButton, 70,  4,   10,  10, "", WS_GROUP | WS_TABSTOP},
    {P::IDC_SORT_SSID_TEXT,    K::Static,      82,  5,   45,  9,  &L.IDS_SITESUR_SSID},
    {P::IDC_SORT_CHANNEL,      K::RadioButton, 130, 4,   10,  10},
    {P::IDC_SORT_CHANNEL_TEXT, K::Static,      142, 5,   45,  9,  &L.IDS_SITESUR_CHANNEL},
    {P::IDC_SORT_SIGNAL,       K::RadioButton, 190, 4,   10,  10},
    {P::IDC_SORT_SIGNAL_TEXT,  K::Static,      202, 5,   45,  9,  &L.IDS_SITESUR_SIGNAL},
    {P::IDC_SHOW_DBM,          K::CheckBox,    400, 4,   10,  10, "", WS_GROUP},
    {P::IDC_SHOW_DBM_TEXT,     K::Static,      412, 5,   110, 9,  &L.IDS_SHOW_DBM},
    {P::IDC_AP_LIST_TITLE,     K::Custom,      7,   17,  515, 9,  &L.IDS_SITESUR_AP_LIST,
     0, &CSeparatorCtrl::kClass},
    {P::IDC_AP_LIST,           K::Custom,      7,   28,  515, 82, "",
     kTab, &CVirtualListCtrl::kClass},
    {P::IDC_RESCAN,            K::Custom,      7,   113, 80,  14, &L.IDS_SITESUR_RESCAN,
     kTab, kShade},
    {P::IDC_ADD_PROFILE,       K::Custom,      352, 113, 80,  14, &L.IDS_SITESUR_ADDPRO,
     kTab, kShade},
    {P::IDC_CONNECT,           K::Custom,      442, 113, 80,  14, &L.IDS_SITESUR_CONNECT,
     kTab, kShade},
};

const plat::DialogTemplate kTemplate{P::IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

// Connected, SSID, network type, channel, the a, b, g and n bands, security, signal text and bar.
constexpr ui::ListColumn kColumns[] = {
    {"Connected Icon", 0.04}, {"SSID", 0.27},   {"Network Type", 0.03}, {"Channel", 0.04},
    {"a Icon", 0.02},         {"b Icon", 0.03}, {"g Icon", 0.03},       {"n Icon", 0.03},
    {"Security Icon", 0.04},  {"", 0.08},       {"Signal", 0.37},
};

// The list's columns and images.
enum Column { kConnected, kSsid, kNetworkType, kChannel, kA, kB, kG, kN, kSecurity, kSignalText,
              kSignalBar };
enum Image { kImageOfdm5 = 2, kImageB = 3, kImageG = 4, kImageSecured = 5, kImageConnected = 6,
             kImageWps = 8, kImageHt = 9, kImageWapi = 10 };
enum TypeInUse : std::uint32_t { kFh = 0, kDs = 1, kOfdm5 = 2, kOfdm24 = 3 };

constexpr std::uint32_t kStartDelayMs = 2000;
constexpr std::uint32_t kTickMs = 2000;

// Format strings handed to QueryScanList for this page's log lines, each with a %d and, in the
// last, a %s argument.
const ScanQueryLog kSurveyQueryLog{
    "[QeUI] Scan complete in site survey page, give query table default size %d for "
    "QEWL_SiteSurveyQuery\n",
    "[QeUI] Scan complete in site survey page, QEWL_SiteSurveyQuery() return query table "
    "size = %d\n",
    "[QeUI] Scan complete in site survey page, QEWL_SiteSurveyQuery() fail, return value = %d\n",
    "[QeUI] Scan complete in site survey page, BSSID count = %d\n",
    "[QeUI] Scan complete in site survey page, BSSID %d = %s\n",
};

// WAPI outranks WPS, and WPS outranks plain security: a row with wapiClass 1 and wps set shows the
// WAPI image; -1 leaves the cell without an image.
int SecurityImage(const SurveyRow& row) {
  if (row.wapiClass > 0) return kImageWapi;
  if (row.wps) return kImageWps;
  return row.secured ? kImageSecured : -1;
}

}  // namespace

const ui::Command<CPageSiteSurveyDlg> CPageSiteSurveyDlg::kCommands[] = {
    {IDC_RESCAN, BN_CLICKED, &CPageSiteSurveyDlg::OnRescan},
    {IDC_ADD_PROFILE, BN_CLICKED, &CPageSiteSurveyDlg::OnAddToProfile},
    {IDC_CONNECT, BN_CLICKED, &CPageSiteSurveyDlg::OnConnect},
    {IDC_SORT_SSID, BN_CLICKED, &CPageSiteSurveyDlg::OnSortSsid},
    {IDC_SORT_CHANNEL, BN_CLICKED, &CPageSiteSurveyDlg::OnSortChannel},
    {IDC_SORT_SIGNAL, BN_CLICKED, &CPageSiteSurveyDlg::OnSortSignal},
    {IDC_SHOW_DBM, BN_CLICKED, &CPageSiteSurveyDlg::OnShowDbm},
};

// m_table holds kScanTableBytes for every query and rebuild; both buffers live as long as the
// page.
CPageSiteSurveyDlg::CPageSiteSurveyDlg()
    : CPage(kTemplate, {kCommands}),
      m_table(std::make_unique<std::uint8_t[]>(kScanTableBytes)),
      m_pending(std::make_unique<PendingConnection>()) {}

CPageSiteSurveyDlg::~CPageSiteSurveyDlg() = default;

CVirtualListCtrl& CPageSiteSurveyDlg::List() const {
  return *plat::ControlObject<CVirtualListCtrl>(Item(IDC_AP_LIST));
}

// Climbs parents while the window has WS_CHILD, so the result is the nearest window, starting from
// the page, without that style.
plat::Hwnd CPageSiteSurveyDlg::ConfigWindow() const {
  plat::Hwnd root = GetHwnd();
  while (plat::GetStyle(root) & WS_CHILD) root = plat::GetParent(root);
  return root;
}

void CPageSiteSurveyDlg::OnInitPage() {
  CVirtualListCtrl& list = List();
  list.SetColumns(kColumns);
  list.UseListImages();
  // Checks the SSID choice to match m_sort's starting value, before ForceUpdateBssidList lists the
  // driver's current scan list.
  plat::Button(Item(IDC_SORT_SSID)).SetCheck(true);
  ForceUpdateBssidList();
  DebugPrint("[QeUI] call SetTimer(), TIMER_CONNECT_STATUS, 2sec\n");
  plat::SetTimer(GetHwnd(), TIMER_CONNECT_STATUS, kStartDelayMs);
  UpdateButtons();
}

void CPageSiteSurveyDlg::RearmStartTimer(std::uint32_t delayMs) {
  plat::SetTimer(GetHwnd(), TIMER_CONNECT_STATUS, delayMs);
}

void CPageSiteSurveyDlg::OnPageTimer(std::uintptr_t id) {
  if (id == TIMER_CONNECT_STATUS) {
    DebugPrint("[QeUI] CPageSiteSurveyDlg::OnTimer() - TIMER_CONNECT_STATUS\n");
    plat::KillTimer(GetHwnd(), TIMER_CONNECT_STATUS);
    // A scan that the user started before the start delay ran out is not started again.
    if (!m_bRescan) OnRescan();
    plat::SetTimer(GetHwnd(), TIMER_SITESURVEY_DLG, kTickMs);
  } else if (id != TIMER_SITESURVEY_DLG) {
    return;
  }
  // The start timer falls through to this call too, so the first tick comes without another
  // 2-second wait; other timer ids return above.
  OnTick();
}

void CPageSiteSurveyDlg::OnTick() {
  if (G_bSurveyComplete) {
    ReadScanList(kSurveyQueryLog);
    RescanTimeFunc();
    if (m_bSwitchCountryConnect) {
      // Cleared before posting, so the request is made only once; with no hidden dialog, it is
      // dropped.
      m_bSwitchCountryConnect = false;
      DebugPrint("[QeUI] Switch country region, connect BSSID after scan complete!\n");
      if (g_pHideDlg) {
        plat::PostMessage(g_pHideDlg->GetHwnd(), ACTION_INSERT_EXEC, SEND_BY_ADVANCE_DLG, 0);
      }
    }
  }
  UpdateButtons();
  MarkConnectedRow();
}

void CPageSiteSurveyDlg::ReadScanList(const ScanQueryLog& log) {
  std::span<std::uint8_t, kScanTableBytes> table(m_table.get(), kScanTableBytes);
  // A failed query merges nothing; OnTick then still lists the cache through RescanTimeFunc.
  if (QueryScanList(table, log) == QEWL_ERROR_SUCCESS) MergeBssidList(table);
}

void CPageSiteSurveyDlg::ForceUpdateBssidList() {
  ReadScanList(kScanQueryLog);
  RescanTimeFunc();
}

void CPageSiteSurveyDlg::OnRescan() {
  m_bRescan = true;
  // When QEWL_GetWinOS reports 10 or more, the scan is always asynchronous and m_bRescan stays set
  // until a rebuild or WM_SCAN_STATE. Below that, ZeroConfig state 2 rereads the list at once,
  // which also clears m_bRescan through RescanTimeFunc.
  if (QEWL_GetWinOS() >= 10) {
    QEWL_SiteSurveyScan(FuncScanFinished);
  } else if (QEWL_IsZeroConfig() == 2) {
    DebugPrint("[QeUI] call ForceUpdateBssidList() for ZeroConfig\n");
    ForceUpdateBssidList();
  } else {
    DebugPrint("[QeUI] call QEWL_SiteSurveyScan() for NOT ZeroConfig\n");
    QEWL_SiteSurveyScan(FuncScanFinished);
  }
  UpdateButtons();
}

bool CPageSiteSurveyDlg::RescanEnabled() const { return plat::IsWindowEnabled(Item(IDC_RESCAN)); }

// Sends a click to the button, so the rescan runs through the same command path as a user's click.
void CPageSiteSurveyDlg::ClickRescan() { plat::SendMessage(Item(IDC_RESCAN), BM_CLICK, 0, 0); }

void CPageSiteSurveyDlg::MediaConnected() {
  UpdateButtons();
  MarkConnectedRow();
}

void CPageSiteSurveyDlg::RescanTimeFunc() {
  m_rows.clear();
  G_bSurveyComplete = false;
  m_bRescan = false;
  DebugPrint("[QeUI] Set m_bSurveyComplete and m_bRescan as FALSE\n");
  std::span<std::uint8_t> table(m_table.get(), kScanTableBytes);
  // The page table is overwritten with the repository's cache, or zeroed when there is none, so
  // rows show the merged networks rather than only the last query; the cache must hold at least
  // kScanTableBytes.
  if (DAZEDUD.bssCache) {
    std::copy_n(DAZEDUD.bssCache.get(), kScanTableBytes, table.begin());
  } else {
    std::fill(table.begin(), table.end(), std::uint8_t{0});
  }
  // Sorting works on the table in place, and rows are built in that order, so a row's index is its
  // sort position.
  SortScanTable(table, m_sort);
  for (const ScanEntry& entry : ScanEntries(table)) {
    PARSED_IE parsed{};
    QEWL_ParseInfoElement(reinterpret_cast<const BSS_ENTRY*>(entry.bytes.data()), &parsed);
    m_rows.push_back(MakeSurveyRow(entry, parsed));
  }
  List().SetRowCount(static_cast<int>(m_rows.size()));
  List().RedrawVisibleRows();
}

void CPageSiteSurveyDlg::ShowScanWaitRows(const std::string& text) {
  m_rows.assign(1, MakePlaceholderRow(text));
  List().SetRowCount(1);
  List().RedrawVisibleRows();
}

void CPageSiteSurveyDlg::OnListCell(int list, ui::ListCell& cell) {
  if (list != IDC_AP_LIST || cell.row < 0 || cell.row >= static_cast<int>(m_rows.size())) return;
  const SurveyRow& row = m_rows[static_cast<std::size_t>(cell.row)];
  // A placeholder row shows only its text, in the SSID column.
  if (row.placeholder) {
    if (cell.column == kSsid) cell.text = row.ssid;
    return;
  }
  const std::uint32_t type = row.typeInUse;
  switch (cell.column) {
    case kConnected:
      if (row.connected) cell.image = kImageConnected;
      break;
    case kSsid:
      cell.text = row.ssid;
      break;
    case kNetworkType:
      // The infrastructure mode value is used directly as the image index.
      cell.image = static_cast<int>(row.infrastructureMode);
      break;
    case kChannel:
      cell.text = row.channel;
      break;
    case kA:
      if (type == kOfdm5) cell.image = kImageOfdm5;
      break;
    case kB:
      // Example: a 2.4 GHz OFDM network that is not gOnly gets both the b and the g image; a gOnly
      // one gets only g.
      if ((type == kFh || type == kDs || type == kOfdm24) && !row.gOnly) cell.image = kImageB;
      break;
    case kG:
      if (type == kOfdm24) cell.image = kImageG;
      break;
    case kN:
      if (row.ht) cell.image = kImageHt;
      break;
    case kSecurity:
      cell.image = SecurityImage(row);
      break;
    case kSignalText:
      // An RSSI of -1 leaves the text empty, while the bar below is still drawn from the same
      // value, clamped to 0..100. With the check box set, -60 shows "-60 dBm".
      if (row.rssi == -1) break;
      cell.text = m_bShowDbm ? std::to_string(row.rssi) + " dBm"
                             : std::to_string(QEWL_RssiToPercent(row.rssi)) + "%";
      break;
    case kSignalBar:
      cell.signalPercent = std::clamp(QEWL_RssiToPercent(row.rssi), 0, 100);
      break;
    default:
      break;
  }
}

std::optional<plat::LResult> CPageSiteSurveyDlg::OnNotify(const plat::Notify& notify) {
  if (notify.id != IDC_AP_LIST) return CPage::OnNotify(notify);
  if (notify.code == LVN_ITEMCHANGED) {
    const auto& change = notify.As<plat::ListViewNotifyRecord>();
    // Acts only on a change into the selected state, so deselecting and other state changes do not
    // call OnRowSelected; item -1 is skipped.
    const bool nowSelected = (change.newState & LVIS_SELECTED) && !(change.oldState & LVIS_SELECTED);
    if (change.item >= 0 && nowSelected) OnRowSelected();
  } else if (notify.code == NM_DBLCLK) {
    OnNetworkDetail();
  }
  // Every list notification still reaches the base handler after this page has acted on it.
  return CPage::OnNotify(notify);
}

std::optional<plat::LResult> CPageSiteSurveyDlg::OnMessage(std::uint32_t msg, plat::WParam wParam,
                                                           plat::LParam lParam) {
  // A scan-state change forgets any finished scan and allows a new rescan; the page returns 0
  // instead of passing the message on.
  if (msg == WM_SCAN_STATE) {
    G_bSurveyComplete = false;
    m_bRescan = false;
    return 0;
  }
  if (msg == WM_EAP_CONFIG_DONE) {
    QueueConnection();
    return 0;
  }
  return CPage::OnMessage(msg, wParam, lParam);
}

void CPageSiteSurveyDlg::OnSortSsid() { SortBy(SurveySort::Ssid); }
void CPageSiteSurveyDlg::OnSortChannel() { SortBy(SurveySort::Channel); }
void CPageSiteSurveyDlg::OnSortSignal() { SortBy(SurveySort::Signal); }

void CPageSiteSurveyDlg::SortBy(SurveySort sort) {
  m_sort = sort;
  // Changing the sort rebuilds the rows from the cached table without a new scan.
  RescanTimeFunc();
}

void CPageSiteSurveyDlg::OnShowDbm() {
  m_bShowDbm = plat::Button(Item(IDC_SHOW_DBM)).IsChecked();
  List().RedrawVisibleRows();
  // Tells the configuration window's link status page that the dBm choice changed.
  plat::SendMessage(ConfigWindow(), DLG_MSG_EXCHANGE, PAGE_LINK_STATUS, ON_DBM_CHECK);
}

void CPageSiteSurveyDlg::OnRowSelected() {
  if (const SurveyRow* row = SelectedRow()) {
    PARSED_IE parsed{};
    // When no row is selected, the previous class and mode stay, but the buttons are still
    // updated.
    QEWL_ParseInfoElement(&row->Entry(), &parsed);
    m_nSelectedClass = SecurityClass(parsed.authSuites);
    m_nSelectedMode = row->infrastructureMode;
  }
  UpdateButtons();
}

bool CPageSiteSurveyDlg::TakePendingAction(ACTION_DATA& action) const {
  // Returns ACTION_DATA::Make's result for the pending action type and profile.
  return ACTION_DATA::Make(m_pending->actionType, &m_pending->profile, action);
}
