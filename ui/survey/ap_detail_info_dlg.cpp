/*
 * Shows one scanned network in four tabs. SetBssEntry keeps an aligned copy of the entry's bytes.
 * OnInitPage creates an inner page host over the tab-area placeholder, then the four tab pages and
 * their buttons. Each OnShown selects General; when an entry is held, ShowNetwork parses its
 * information elements and hands texts to every page. Tab clicks reach the host through OnCommand
 * before the base sees them, and OnDestroy tears down pages, buttons and host before the base's
 * own teardown.
 */
#include "ui/survey/ap_detail_info_dlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "agent/agent_globals.h"
#include "app/debug_log.h"
#include "app/language_table.h"
#include "driver/api.h"
#include "platform/layout.h"
#include "ui/controls/shade_button.h"
#include "ui/survey/bss_detail_texts.h"
#include "ui/window/tab_button.h"
#include "ui/window/tab_pages.h"
#include "ui/window/window_messages.h"

namespace {

using K = plat::ControlKind;
using P = CAPDetailInfoDlg;

const plat::ControlTemplate kControls[] = {
    // id                kind       x    y    cx   cy   text, style, class
    {P::IDC_CLOSE,       K::Custom, 229, 134, 66,  13,  &g_Language.IDS_BTN_CLOSE,
     WS_TABSTOP, &CShadeButton::kClass},
    {P::IDC_TAB_GENERAL, K::Static, 13,  5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_WPS,     K::Static, 91,  5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_80211N,  K::Static, 169, 5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_CCX,     K::Static, 247, 5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_AREA,    K::Static, 14,  17,  502, 117, "I'm TAB size.", 0, nullptr, 0, false},
};

const plat::DialogTemplate kTemplate{P::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

// The view's font: 20 pixels a line (16 on a small desktop), which leaves
// characters four fifths of it.
constexpr int kFontHeight = 16;
constexpr int kSmallFontHeight = 13;
// The inner host lies this many pixels below the tab area's placeholder.
constexpr int kHostDrop = 2;

// Mode 1 reads as infrastructure and 0 as IBSS; any other value reads as unknown.
std::string NetworkTypeText(std::uint32_t mode) {
  if (mode == 1) return g_Language.IDS_INFRA;
  if (mode == 0) return g_Language.IDS_IBSS;
  return g_Language.IDS_UNKNOWN;
}

// The rates line appears only when RatesList finds rates. The 802.11n line follows only for HT
// networks and keeps its label even when MaxHtRate finds no rate; a rate of 150 prints as "150.0".
std::string RatesText(const BSS_ENTRY& entry, const PARSED_IE& parsed) {
  std::string text = g_Language.IDS_SUPPORT_RATE;
  if (const std::string rates = ui::RatesList(entry.SupportedRates); !rates.empty()) {
    text += ": " + rates;
  }
  if (parsed.htPresent == 1) {
    text += "\n\n" + g_Language.IDS_11N_MAX_SUPPORT_RATE + ": ";
    if (const std::optional<double> rate = ui::MaxHtRate(parsed)) {
      char number[16];
      std::snprintf(number, sizeof number, "%.1f", *rate);
      text += number;
    }
  }
  return text;
}

}  // namespace

const ui::Command<CAPDetailInfoDlg> CAPDetailInfoDlg::kCommands[] = {
    {IDC_CLOSE, BN_CLICKED, &CAPDetailInfoDlg::OnCloseButton},
};

CAPDetailInfoDlg::CAPDetailInfoDlg() : CPage(kTemplate, {kCommands}) {}

CAPDetailInfoDlg::~CAPDetailInfoDlg() {
  // While the tabs still exist: the destruction takes them down in order.
  if (HasWindow()) plat::DestroyWindow(GetHwnd());
}

// Rounds the byte count up to whole fixed parts so the vector can hold every byte: one and a half
// fixed parts' worth of bytes allocate two elements, and only the given bytes are copied. Fewer
// bytes than one fixed part leave m_entry empty, which OnShown treats as no network.
void CAPDetailInfoDlg::SetBssEntry(std::span<const std::uint8_t> entry) {
  m_entry.clear();
  if (entry.size() < sizeof(BSS_ENTRY)) return;
  m_entry.resize((entry.size() + sizeof(BSS_ENTRY) - 1) / sizeof(BSS_ENTRY));
  std::memcpy(m_entry.data(), entry.data(), entry.size());
  // The copy's own lengths, so that nothing reads past it.
  BSS_ENTRY& fixed = m_entry.front();
  // Length becomes the number of bytes actually held. IELength is clamped to the bytes after the
  // fixed part, so if 40 follow but IELength says 100, it becomes 40.
  fixed.Length = static_cast<std::uint32_t>(entry.size());
  fixed.IELength = std::min<std::uint32_t>(
      fixed.IELength, static_cast<std::uint32_t>(entry.size() - sizeof(BSS_ENTRY)));
}

// Valid only while m_entry is non-empty; ShowNetwork is called only in that case.
const BSS_ENTRY& CAPDetailInfoDlg::Entry() const { return m_entry.front(); }

// Any value outside the four tabs, kTabCount included, gives nullptr.
CResizeDlg* CAPDetailInfoDlg::TabPage(Tab tab) const {
  switch (tab) {
    case TAB_GENERAL:
      return m_pGeneral.get();
    case TAB_WPS:
      return m_pWps.get();
    case TAB_CCX:
      return m_pCcx.get();
    case TAB_80211N:
      return m_p80211n.get();
    default:
      return nullptr;
  }
}

int CAPDetailInfoDlg::SelectedTab() const { return m_pHost ? m_pHost->Selected() : -1; }

void CAPDetailInfoDlg::OnInitPage() {
  // The smaller height applies when G_bHideTabIcon is set; the same font goes to the tab buttons
  // and the Close button.
  m_font = plat::Font({g_Language.strFaceName, G_bHideTabIcon ? kSmallFontHeight : kFontHeight,
                       FW_NORMAL, g_Language.nCharSet});
  m_pHost = std::make_unique<CPageHostDlg>();
  // If the host cannot be created, the view stays without tabs, and OnShown returns early because
  // the host's page count is not kTabCount.
  if (!m_pHost->Create(GetHwnd())) return;
  // The placeholder's screen rectangle in this view's client coordinates; the host covers it,
  // shifted down by kHostDrop.
  const plat::Rect area = plat::ScreenToClient(GetHwnd(), plat::GetWindowRect(Item(IDC_TAB_AREA)));
  plat::MoveWindow(m_pHost->GetHwnd(), {area.left, area.top + kHostDrop, area.right,
                                        area.bottom + kHostDrop});
  plat::ShowWindow(m_pHost->GetHwnd(), SW_SHOW);
  if (!CreateTabs()) return;
  // The pages fill the host from its own origin at the placeholder's size, with General selected
  // first.
  m_pHost->PlacePages({0, 0, area.Width(), area.Height()}, TAB_GENERAL);

  ShadeStyle close;
  close.pattern = kShadeVertical;
  close.granularity = 8;
  close.highlight = 10;
  plat::ControlObject<CShadeButton>(Item(IDC_CLOSE))->SetShade(close);
  plat::SetWindowFont(Item(IDC_CLOSE), m_font, false);
}

bool CAPDetailInfoDlg::CreateTabs() {
  m_pGeneral = std::make_unique<CPageGeneralDlg>();
  m_pWps = std::make_unique<CPageWPSStatusDlg>();
  m_pCcx = std::make_unique<CPageCCXDlg>();
  m_p80211n = std::make_unique<CPage80211nDlg>();
  // Listed in Tab order, so that indexes such as m_tabButtons[TAB_CCX] name the right button.
  const ui::TabPage tabs[kTabCount] = {
      {IDC_GENERAL_BUTTON, IDC_TAB_GENERAL, &g_Language.IDS_GENERAL, m_pGeneral.get()},
      {IDC_WPS_BUTTON, IDC_TAB_WPS, &g_Language.IDS_TAB_WPS, m_pWps.get()},
      {IDC_CCX_BUTTON, IDC_TAB_CCX, &g_Language.IDS_TAB_CCX_CONFIG, m_pCcx.get()},
      {IDC_80211N_BUTTON, IDC_TAB_80211N, &g_Language.IDS_TAB_80211N, m_p80211n.get()},
  };
  return ui::CreateTabPages(GetHwnd(), *m_pHost, tabs, m_font, m_tabButtons);
}

bool CAPDetailInfoDlg::OnCommand(int id, int code, plat::Hwnd control) {
  const plat::Hwnd host = m_pHost ? m_pHost->GetHwnd() : nullptr;
  // A click on a tab button is consumed here; anything else goes to the base, which was given
  // kCommands.
  if (ui::ForwardTabClick(m_tabButtons, host, id, code, control)) return true;
  return CPage::OnCommand(id, code, control);
}

void CAPDetailInfoDlg::OnCloseButton() {
  // Sends the parent the same MSG_SHOW_WPSINFO message that a page uses to ask for this view.
  plat::SendMessage(plat::GetParent(GetHwnd()), MSG_SHOW_WPSINFO, 0, 0);
}

void CAPDetailInfoDlg::OnShown() {
  const DebugLogScope scope("CAPDetailInfoDlg::OnShowWindow");
  // Nothing is shown unless all four pages were created.
  if (!m_pHost || m_pHost->PageCount() != kTabCount) return;
  m_pHost->SelectPage(TAB_GENERAL);
  // Without an entry, the tabs keep their previous texts.
  if (!m_entry.empty()) ShowNetwork();
  // The CCX tab button is hidden on every show, whatever the network.
  plat::ShowWindow(m_tabButtons[TAB_CCX], SW_HIDE);
}

void CAPDetailInfoDlg::ShowNetwork() {
  const BSS_ENTRY& entry = Entry();
  PARSED_IE parsed{};
  DebugPrint("[QeUI] call QEWL_ParseInfoElement()\n");
  // One parse serves every tab; the authentication and encryption texts built from it are reused
  // for the WPS tab.
  QEWL_ParseInfoElement(&entry, &parsed);

  CPageGeneralDlg::Values general;
  general.ssid = ui::DetailSsidText(entry);
  general.bssid = ui::DetailBssidText(entry.MacAddress);
  general.authentication = ui::AuthenticationText(parsed);
  general.encryption = ui::EncryptionText(parsed, entry.Privacy);
  general.channel = ui::ChannelText(QEWL_FrequencyToChannel(entry.DSConfig), entry.DSConfig);
  general.networkType = NetworkTypeText(entry.InfrastructureMode);
  std::uint32_t beacon = entry.BeaconPeriod;
  // When QEWL_GetWinOS reports a value below 10, the beacon interval comes from a second parse's
  // beaconInterval instead of the entry's BeaconPeriod.
  if (QEWL_GetWinOS() < 10) {
    PARSED_IE again{};
    QEWL_ParseInfoElement(&entry, &again);
    beacon = again.beaconInterval;
  }
  general.beaconInterval = std::to_string(beacon);
  general.rates = RatesText(entry, parsed);
  m_pGeneral->ShowSignal(QEWL_RssiToPercent(entry.Rssi));
  m_pGeneral->ShowValues(general);

  m_pCcx->ShowNetwork(parsed);
  m_pWps->ShowNetwork(general.authentication, general.encryption, parsed);
  m_p80211n->ShowNetwork(parsed);
  // The 802.11n tab button is shown only when htPresent is non-zero.
  plat::ShowWindow(m_tabButtons[TAB_80211N], parsed.htPresent ? SW_SHOW : SW_HIDE);
}

void CAPDetailInfoDlg::OnDestroy() {
  CResizeDlg* const pages[] = {m_pGeneral.get(), m_pWps.get(), m_pCcx.get(), m_p80211n.get()};
  // Pages, buttons and host are torn down before the base's OnDestroy runs.
  ui::DestroyTabPages(m_tabButtons, pages, m_pHost.get());
  CPage::OnDestroy();
}
