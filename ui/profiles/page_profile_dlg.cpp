/*
 * Builds the profile page from a fixed control template, fills its virtual list from the profile
 * store and shows the selected row's settings in a details column beside it. The list holds no
 * text of its own: RefreshProfileList rebuilds m_rows, and OnListCell answers each cell from those
 * rows, so any change to m_rows must be followed by a new row count or a redraw. The constructor
 * asks for the active-profile refresh timer, OnInitPage sets fonts and columns, and OnShown and
 * OnRefresh re-read the list and the active mark. Selection notices and clicks lead to
 * ShowDetails, which also decides which commands are enabled for that row.
 */
#include "ui/profiles/page_profile_dlg.h"

#include <cstdio>

#include "app/debug_log.h"
#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "driver/api.h"
#include "driver/profile_values.h"
#include "ui/controls/separator.h"
#include "ui/controls/shade_button.h"
#include "ui/profiles/profile_list_rules.h"

namespace {

using K = plat::ControlKind;
using P = CPageProfileDlg;
// The control templates store the addresses of this table's strings, not copies of the text.
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kShade = &CShadeButton::kClass;
constexpr std::uint32_t kTab = WS_TABSTOP;

// The details column: labels right-aligned, values after them, one line of 11 units each, wide
// enough for the longest texts in the page font; the list and its buttons take the rest.
constexpr int kLabelX = 302, kLabelW = 104, kValueX = 408, kValueW = 118, kLine = 11;
// Top of details line n, 11 units apart: Row(0) = 3 and Row(10) = 113, the same y as the button
// row.
constexpr int Row(int n) { return 3 + 11 * n; }
constexpr int kListW = 290, kButtonW = 45;
// Each button is 45 wide with a 4-unit gap: Button(5) = 252 and ends at 297, the right edge of the
// list (7 + 290).
constexpr int Button(int n) { return 7 + 49 * n; }

// OnInitPage walks this whole array to set fonts, so a control added here gets the page font
// without further code.
const plat::ControlTemplate kControls[] = {
    // id                       kind       x        y        cx       cy  text, style, class
    {P::IDC_PROFILE_LIST_TITLE, K::Custom, 7,       2,       kListW,  11, &L.IDS_PROFILE_LIST,
     0, &CSeparatorCtrl::kClass},
    {P::IDC_PROFILE_LIST,       K::Custom, 7,       14,      kListW,  96, "",
     kTab, &CVirtualListCtrl::kClass},
    {P::IDC_ADD,                K::Custom, Button(0), 113,   kButtonW, 14, &L.IDS_PROF_ADD,
     kTab, kShade},
    {P::IDC_EDIT,               K::Custom, Button(1), 113,   kButtonW, 14, &L.IDS_PROF_EDIT,
     kTab, kShade},
    {P::IDC_DELETE,             K::Custom, Button(2), 113,   kButtonW, 14, &L.IDS_PROF_DEL,
     kTab, kShade},
    {P::IDC_ACTIVATE,           K::Custom, Button(3), 113,   kButtonW, 14, &L.IDS_PROF_ACTIVATE,
     kTab, kShade},
    {P::IDC_IMPORT,             K::Custom, Button(4), 113,   kButtonW, 14, &L.IDS_PROF_IMPORT,
     kTab, kShade},
    {P::IDC_EXPORT,             K::Custom, Button(5), 113,   kButtonW, 14, &L.IDS_PROF_EXPORT,
     kTab, kShade},
    {P::IDC_PROFILE_LABEL,      K::Static, kLabelX, Row(0),  kLabelW, kLine, &L.IDS_PROF_PROFILE,
     SS_RIGHT},
    {P::IDC_PROFILE,            K::Static, kValueX, Row(0),  kValueW, kLine},
    {P::IDC_SSID_LABEL,         K::Static, kLabelX, Row(1),  kLabelW, kLine, &L.IDS_PROF_SSID,
     SS_RIGHT},
    {P::IDC_SSID,               K::Static, kValueX, Row(1),  kValueW, kLine},
    {P::IDC_NETTYPE_LABEL,      K::Static, kLabelX, Row(2),  kLabelW, kLine, &L.IDS_PROF_NETTYPE,
     SS_RIGHT},
    {P::IDC_NETTYPE,            K::Static, kValueX, Row(2),  kValueW, kLine},
    {P::IDC_AUTH_LABEL,         K::Static, kLabelX, Row(3),  kLabelW, kLine, &L.IDS_PROF_AUTH,
     SS_RIGHT},
    {P::IDC_AUTH,               K::Static, kValueX, Row(3),  kValueW, kLine},
    {P::IDC_ENCRYP_LABEL,       K::Static, kLabelX, Row(4),  kLabelW, kLine, &L.IDS_PROF_ENCRYP,
     SS_RIGHT},
    {P::IDC_ENCRYP,             K::Static, kValueX, Row(4),  kValueW, kLine},
    {P::IDC_USE8021X_LABEL,     K::Static, kLabelX, Row(5),  kLabelW, kLine, &L.IDS_PROF_USE8021X,
     SS_RIGHT},
    {P::IDC_USE8021X,           K::Static, kValueX, Row(5),  kValueW, kLine},
    {P::IDC_CHANNEL_LABEL,      K::Static, kLabelX, Row(6),  kLabelW, kLine, &L.IDS_PROF_CHANNEL,
     SS_RIGHT},
    {P::IDC_CHANNEL,            K::Static, kValueX, Row(6),  kValueW, kLine},
    {P::IDC_POWER_SAVE_LABEL,   K::Static, kLabelX, Row(7),  kLabelW, kLine,
     &L.IDS_PROF_POWER_SAVE_MODE, SS_RIGHT},
    {P::IDC_POWER_SAVE,         K::Static, kValueX, Row(7),  kValueW, kLine},
    {P::IDC_TX_POWER_LABEL,     K::Static, kLabelX, Row(8),  kLabelW, kLine, &L.IDS_PROF_TX_POWER,
     SS_RIGHT},
    {P::IDC_TX_POWER,           K::Static, kValueX, Row(8),  kValueW, kLine},
    {P::IDC_RTS_LABEL,          K::Static, kLabelX, Row(9),  kLabelW, kLine,
     &L.IDS_PROF_RTS_THRESHOLD, SS_RIGHT},
    {P::IDC_RTS,                K::Static, kValueX, Row(9),  kValueW, kLine},
    {P::IDC_FRAG_LABEL,         K::Static, kLabelX, Row(10), kLabelW, kLine,
     &L.IDS_PROF_FRAG_THRESHOLD, SS_RIGHT},
    {P::IDC_FRAG,               K::Static, kValueX, Row(10), kValueW, kLine},
};

// A 529-wide child page (the value column ends at 408 + 118 = 526); WS_EX_CONTROLPARENT lets the
// parent's tab key move into these controls.
const plat::DialogTemplate kTemplate{P::IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

// Active mark, number, name, SSID, security and network type.
constexpr ui::ListColumn kColumns[] = {
    {"", 0.04, LVCFMT_CENTER}, {"ID", 0.08}, {"NAME", 0.20}, {"SSID", 0.56},
    {"", 0.04, LVCFMT_CENTER}, {"", 0.04, LVCFMT_CENTER},
};

// The details panel's values, cleared together.
constexpr int kDetailValues[] = {P::IDC_PROFILE, P::IDC_SSID,     P::IDC_NETTYPE,
                                 P::IDC_AUTH,    P::IDC_ENCRYP,   P::IDC_USE8021X,
                                 P::IDC_CHANNEL, P::IDC_POWER_SAVE, P::IDC_TX_POWER,
                                 P::IDC_RTS,     P::IDC_FRAG};

// The commands that act on a row.
constexpr int kRowCommands[] = {P::IDC_DELETE, P::IDC_EDIT, P::IDC_ACTIVATE, P::IDC_EXPORT};
// What a standard user without profile rights may not do.
constexpr int kLockedCommands[] = {P::IDC_ADD, P::IDC_DELETE, P::IDC_EDIT, P::IDC_IMPORT,
                                   P::IDC_EXPORT};

// Every member reaches the list's rows and selection through this, instead of keeping its own
// pointer to the control.
CVirtualListCtrl& ListOf(const CPageProfileDlg& page) {
  return *plat::ControlObject<CVirtualListCtrl>(page.Item(P::IDC_PROFILE_LIST));
}

// An unused threshold shows "n/a"; a used one shows its plain decimal, for example 2347 as "2347".
std::string Threshold(bool used, std::int32_t value) {
  return used ? std::to_string(value) : std::string("n/a");
}

}  // namespace

// Each button's click goes to its handler; Add, Edit, Delete and Activate are defined in the
// commands file.
const ui::Command<CPageProfileDlg> CPageProfileDlg::kCommands[] = {
    {IDC_ADD, BN_CLICKED, &CPageProfileDlg::OnAdd},
    {IDC_EDIT, BN_CLICKED, &CPageProfileDlg::OnEdit},
    {IDC_DELETE, BN_CLICKED, &CPageProfileDlg::OnDelete},
    {IDC_ACTIVATE, BN_CLICKED, &CPageProfileDlg::OnActivate},
    {IDC_IMPORT, BN_CLICKED, &CPageProfileDlg::OnImport},
    {IDC_EXPORT, BN_CLICKED, &CPageProfileDlg::OnExport},
};

// The timer's period is kActiveProfilePeriodMs; each tick only re-checks the active mark
// (OnRefresh).
CPageProfileDlg::CPageProfileDlg() : CPage(kTemplate, {kCommands}) {
  SetRefreshTimer(TIMER_ACTIVE_PROFILE, kActiveProfilePeriodMs);
}

void CPageProfileDlg::OnInitPage() {
  // 16 pixels high a line, which leaves characters four fifths of it.
  constexpr int kFontHeight = 13;
  // The font is built from the language table's face and character set, so translated labels use a
  // face that can draw them.
  m_font = plat::Font({g_Language.strFaceName, kFontHeight, FW_NORMAL, g_Language.nCharSet});
  for (const plat::ControlTemplate& control : kControls) {
    plat::SetWindowFont(Item(control.id), m_font, false);
  }
  CVirtualListCtrl& list = ListOf(*this);
  list.SetColumns(kColumns);
  list.SetSingleSelection(true);
  list.UseListImages();
  // Selecting the first row here makes the details column show a profile as soon as the page
  // opens.
  RefreshProfileList(true);
}

// The window shows the page: the list as the store has it now, the active mark at once.
void CPageProfileDlg::OnShown() {
  // The list is rebuilt before the mark, because UpdateActiveMark finds the active row in m_rows.
  RefreshProfileList(true);
  UpdateActiveMark();
}

// Only the mark is re-checked on each refresh; the list itself is not read again.
void CPageProfileDlg::OnRefresh() { UpdateActiveMark(); }

// Sets only the page's record of the active profile; the list and the mark change on the next
// refresh.
void CPageProfileDlg::SetActiveProfile(bool active, std::string_view name) {
  m_bActiveProfile = active;
  m_strProfile = name;
}

void CPageProfileDlg::RefreshProfileList(bool bSelectFirst) {
  m_rows.clear();
  std::int32_t count = 0;
  // Two-call read: the first call only returns the count, the second fills a buffer of that size.
  QEWL_ReadProfileList(nullptr, &count);
  std::vector<WLANPROFILE> records;
  if (count > 0) {
    records.resize(static_cast<std::size_t>(count));
    QEWL_ReadProfileList(records.data(), &count);
    // Trims to the count the second call returns, in case the store shrank between the calls; a
    // negative count leaves no rows.
    records.resize(std::min(records.size(), static_cast<std::size_t>(std::max(count, 0))));
  }
  for (const WLANPROFILE& record : records) {
    ProfileListRow row;
    row.number = std::to_string(record.nProfileID);
    row.name = std::string(BoundedText(record.strProfileName, sizeof record.strProfileName));
    row.ssid = profile_rules::SsidOf(record);
    // A row counts as secured unless it is open-system authentication with no encryption.
    row.secured =
        !(record.enumAuthenMode == kAuthOpenSystem && record.enumEncryStatus == kEncryNone);
    row.networkType = record.enumNetworkType;
    m_rows.push_back(std::move(row));
  }
  CVirtualListCtrl& list = ListOf(*this);
  // While set, the selection notices raised by SetRowCount and SelectRow do not call ShowDetails;
  // the details are shown once at the end instead.
  m_bRefreshing = true;
  list.SetRowCount(static_cast<int>(m_rows.size()));
  if (bSelectFirst && !m_rows.empty()) list.SelectRow(0);
  m_bRefreshing = false;
  list.RedrawVisibleRows();
  if (m_rows.empty()) {
    EnableRowCommands(false);
  } else {
    // When the active profile is no longer in the list its name is cleared, so ActiveRow returns
    // -1 and no row is marked.
    if (ActiveRow() < 0) m_strProfile.clear();
    EnableRowCommands(true);
  }
  // Runs after the row commands are enabled, so the standard-user lock wins over that enabling.
  ApplyStandardUserRule();
  // The details are those of the row the list selects now, never of a row it no longer
  // selects or holds.
  const int selected = list.GetSelectedRow();
  if (selected >= 0) {
    ShowDetails(selected);
  } else {
    ClearDetails();
  }
}

// The name is built from the language's profile word and avoids the names already in the list.
std::string CPageProfileDlg::GetDefaultProfileName() const {
  std::vector<std::string> names;
  for (const ProfileListRow& row : m_rows) names.push_back(row.name);
  return profile_rules::DefaultProfileName(g_Language.IDS_PROF, names);
}

std::string CPageProfileDlg::GetDefaultProfileID() const {
  // With no profiles the first id is "0" and the library is not asked.
  if (m_rows.empty()) return "0";
  char id[128] = {};
  QEWL_GetNextProfileID(id);
  return std::string(BoundedText(id, sizeof id));
}

void CPageProfileDlg::OnListCell(int id, ui::ListCell& cell) {
  // Cells for another list or for rows outside m_rows stay empty, for example while a draw races a
  // refresh.
  if (id != IDC_PROFILE_LIST || cell.row < 0 || cell.row >= static_cast<int>(m_rows.size())) {
    return;
  }
  const ProfileListRow& row = m_rows[static_cast<std::size_t>(cell.row)];
  switch (cell.column) {
    case 0:
      // iconState -1 (every row but the active one) draws no image; 0 draws connected, any other
      // value not connected.
      if (row.iconState >= 0) cell.image = row.iconState == 0 ? IMG_CONNECTED : IMG_NOT_CONNECTED;
      break;
    case 1:
      cell.text = row.number;
      break;
    case 2:
      cell.text = row.name;
      break;
    case 3:
      cell.text = row.ssid;
      break;
    case 4:
      // The padlock takes precedence over the key when both apply.
      if (row.padlock) {
        cell.image = IMG_PADLOCK;
      } else if (row.secured) {
        cell.image = IMG_KEY;
      }
      break;
    case 5:
      // Only ad hoc and infrastructure rows get a network-type image.
      if (row.networkType == kNetworkAdHoc || row.networkType == kNetworkInfrastructure) {
        cell.image = row.networkType == kNetworkAdHoc ? IMG_ADHOC : IMG_INFRASTRUCTURE;
      }
      break;
    default:
      break;
  }
}

// A click in the list shows the details of the row it leaves selected (or
// of the only row); choosing a row with the keys shows its details too.
std::optional<plat::LResult> CPageProfileDlg::OnNotify(const plat::Notify& notify) {
  if (notify.id != IDC_PROFILE_LIST) return CPage::OnNotify(notify);
  if (notify.code == NM_CLICK) {
    const int selected = ListOf(*this).GetSelectedRow();
    // With nothing selected and exactly one row, the click shows row 0, the same row CommandRow
    // would act on.
    const bool only = selected < 0 && m_rows.size() == 1;
    ShowDetails(only ? 0 : selected);
    return 0;
  }
  if (notify.code == LVN_ITEMCHANGED && !m_bRefreshing) {
    const auto& change = notify.As<plat::ListViewNotifyRecord>();
    // Only a change into the selected state counts, so a deselection or a repeated notice does not
    // reload the details.
    const bool chosen = (change.newState & LVIS_SELECTED) && !(change.oldState & LVIS_SELECTED);
    if (change.item >= 0 && chosen) ShowDetails(change.item);
  }
  return CPage::OnNotify(notify);
}

// The row a command acts on: the selection, or row 0 when the list has one row and nothing is
// selected; otherwise the user is told and -1 is returned.
int CPageProfileDlg::CommandRow() {
  int row = ListOf(*this).GetSelectedRow();
  if (row < 0 && m_rows.size() == 1) row = 0;
  if (row < 0 || row >= static_cast<int>(m_rows.size())) {
    ShowMessageDialog(g_Language.IDS_NOSELECTEDITEM.c_str());
    return -1;
  }
  return row;
}

// Matches names through SameName and returns the first match, so two matching rows would mark only
// the upper one.
int CPageProfileDlg::ActiveRow() const {
  if (m_strProfile.empty()) return -1;
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    if (profile_rules::SameName(m_rows[i].name, m_strProfile)) return static_cast<int>(i);
  }
  return -1;
}

// Locked only when the user is not an administrator and standard users are not allowed to set
// profiles.
bool CPageProfileDlg::StandardUserLocked() const {
  return QEWL_DetectUserAdmin() == 0 && QEWL_IsAllowStandardUserSetProfile() == 0;
}

void CPageProfileDlg::EnableRowCommands(bool enable) {
  for (int id : kRowCommands) plat::EnableWindow(Item(id), enable);
}

void CPageProfileDlg::ApplyStandardUserRule() {
  if (!StandardUserLocked()) return;
  for (int id : kLockedCommands) plat::EnableWindow(Item(id), false);
}

void CPageProfileDlg::ClearDetails() {
  for (int id : kDetailValues) SetDetail(id, "");
}

void CPageProfileDlg::SetDetail(int id, const std::string& text) {
  plat::SetWindowText(Item(id), text.c_str());
}

void CPageProfileDlg::ShowDetails(int row) {
  // An out-of-range row disables the row commands and empties the column rather than showing stale
  // values.
  if (row < 0 || row >= static_cast<int>(m_rows.size())) {
    EnableRowCommands(false);
    ClearDetails();
    return;
  }
  WLANPROFILE p{};
  // The full stored record is read by name on each call; m_rows keeps only what the list draws.
  QEWL_ReadProfileData(&p, m_rows[static_cast<std::size_t>(row)].name.c_str());
  const LanguageTable& L = g_Language;
  SetDetail(IDC_PROFILE,
            profile_rules::ShortText(BoundedText(p.strProfileName, sizeof p.strProfileName)));
  SetDetail(IDC_SSID, profile_rules::ShortText(profile_rules::SsidOf(p)));
  SetDetail(IDC_NETTYPE, LanguageText(NetworkTypeKey(p.enumNetworkType)));
  SetDetail(IDC_AUTH, LanguageText(AuthenModeKey(p.enumAuthenMode)));
  SetDetail(IDC_ENCRYP, LanguageText(EncryStatusKey(p.enumEncryStatus)));
  SetDetail(IDC_USE8021X, p.b8021X ? "YES" : "NO");
  // Infrastructure profiles show "Auto"; others show the channel derived from the stored
  // frequency.
  SetDetail(IDC_CHANNEL, p.enumNetworkType == kNetworkInfrastructure
                             ? std::string("Auto")
                             : std::to_string(QEWL_FrequencyToChannel(
                                   static_cast<std::uint32_t>(p.lFreq))));
  if (p.enumNetworkType == kNetworkAdHoc) {
    SetDetail(IDC_POWER_SAVE, "n/a");
  } else {
    SetDetail(IDC_POWER_SAVE, p.enumPSMode == 0 ? L.IDS_SYS_CAM : L.IDS_SYS_PSM);
  }
  SetDetail(IDC_TX_POWER, std::string(TxPowerText(p.lTxPower)));
  SetDetail(IDC_RTS, Threshold(p.bUseRTSThre != 0, p.lRtsThre));
  SetDetail(IDC_FRAG, Threshold(p.bUseFragThre != 0, p.lFragThre));

  const bool locked = StandardUserLocked();
  if (locked) {
    for (int id : kLockedCommands) plat::EnableWindow(Item(id), false);
  } else {
    // Add and Import are not re-enabled here; they keep whatever RefreshProfileList and the lock
    // left them.
    for (int id : {IDC_DELETE, IDC_EDIT, IDC_EXPORT}) plat::EnableWindow(Item(id), true);
  }
  bool activate = true;
  // Activate is refused for an ad hoc profile when the system generation is at least 12 and the
  // operation mode is nonzero, or for a profile that needs a WPA-capable adapter when the adapter
  // is not one and the user is locked.
  if (QEWL_GetWinOS() >= 12 && QEWL_QueryOPMode() != 0 && p.enumNetworkType == kNetworkAdHoc) {
    activate = false;
  } else if (QEWL_IsWpaCapable() == 0 && locked && profile_rules::NeedsWpaCapableAdapter(p)) {
    activate = false;
  }
  plat::EnableWindow(Item(IDC_ACTIVATE), activate);
}
