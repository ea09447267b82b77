/*
 * Builds the statistics page from a static template; OnInitPage then lays an inner page host over
 * the IDC_TAB_AREA placeholder and adds the Transmit page as index 0 and the Receive page as index
 * 1, each with a tab button made over its placeholder. The tab buttons select a page through
 * kCommands. Each OnRefresh hands fresh counters to both pages, whichever one is selected. The
 * host must exist before either page, since each page is created as the host's child.
 */
#include "ui/survey/page_statistics_dlg.h"

#include "agent/agent_globals.h"
#include "app/language_table.h"
#include "driver/api.h"
#include "platform/layout.h"
#include "ui/controls/shade_button.h"
#include "ui/window/tab_button.h"
#include "ui/window/window_messages.h"

namespace {

using K = plat::ControlKind;
using P = CPageStatisticsDlg;

// The three Static entries ending in false are placeholders: only their rectangles are used, by
// PlaceOf and by the tab buttons made over them.
const plat::ControlTemplate kControls[] = {
    // id                  kind       x   y    cx   cy  text, style, class
    {P::IDC_TAB_TX,        K::Static, 9,  10,  78,  12, "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_RX,        K::Static, 86, 10,  78,  12, "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_AREA,      K::Static, 11, 25,  502, 88, "I'm TAB size.", 0, nullptr, 0, false},
    {P::IDC_RESET_COUNTER, K::Custom, 14, 114, 72,  14, &g_Language.IDS_STA_RESETCOUNTER,
     WS_TABSTOP, &CShadeButton::kClass},
};

const plat::DialogTemplate kTemplate{P::IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

// The page font: 20 pixels high a line (16 on a small desktop), which
// leaves characters four fifths of it.
constexpr int kFontHeight = 16;
constexpr int kSmallFontHeight = 13;
// The tabs' pages sit this many pixels below the area's placeholder.
constexpr int kAreaDrop = 2;
// Compared with QEWL_GetWinOS() in OnRefresh to pick which frames-received counter the Receive
// page shows.
constexpr std::int32_t kNewerSystem = 10;

ShadeStyle ResetStyle() {
  ShadeStyle style;
  style.pattern = kShadeVertical;
  style.granularity = 8;
  style.highlight = 10;
  return style;
}

// The configuration window the page lies on.
plat::Hwnd TopLevel(plat::Hwnd hwnd) {
  while (hwnd && (plat::GetStyle(hwnd) & WS_CHILD)) hwnd = plat::GetParent(hwnd);
  // Stops at the first window without WS_CHILD, or at null if the parent chain runs out.
  return hwnd;
}

}  // namespace

const ui::Command<CPageStatisticsDlg> CPageStatisticsDlg::kCommands[] = {
    {IDC_TX_BUTTON, BN_CLICKED, &P::OnTransmitTab},
    {IDC_RX_BUTTON, BN_CLICKED, &P::OnReceiveTab},
    {IDC_RESET_COUNTER, BN_CLICKED, &P::OnResetCounter},
};

CPageStatisticsDlg::CPageStatisticsDlg() : CPage(kTemplate, {kCommands}) {
  SetRefreshTimer(kRefreshTimer, kRefreshMs);
}

void CPageStatisticsDlg::OnInitPage() {
  m_font = plat::Font({g_Language.strFaceName, G_bHideTabIcon ? kSmallFontHeight : kFontHeight,
                       FW_NORMAL, static_cast<int>(g_Language.nCharSet)});
  // Each failure below returns at once, so the controls after it are never made.
  if (!m_host.Create(GetHwnd())) return;
  plat::Rect area = PlaceOf(IDC_TAB_AREA);
  // Both edges move, so the height stays the same: a placeholder from 40 to 190 becomes 42 to 192.
  area.top += kAreaDrop;
  area.bottom += kAreaDrop;
  plat::MoveWindow(m_host.GetHwnd(), area);
  plat::ShowWindow(m_host.GetHwnd(), SW_SHOW);

  const plat::Hwnd transmit = ui::CreateTabButton(GetHwnd(), IDC_TX_BUTTON, IDC_TAB_TX,
                                                  g_Language.IDS_STA_TX.c_str(), m_font);
  if (!transmit || !m_transmit.CreatePage(m_host.GetHwnd())) return;
  m_host.AddPage(m_transmit, transmit, 0);
  const plat::Hwnd receive = ui::CreateTabButton(GetHwnd(), IDC_RX_BUTTON, IDC_TAB_RX,
                                                 g_Language.IDS_STA_RX.c_str(), m_font);
  if (!receive || !m_receive.CreatePage(m_host.GetHwnd())) return;
  m_host.AddPage(m_receive, receive, 1);
  // The pages are children of the host, so their rectangle starts at the host's origin rather than
  // the area's.
  m_host.PlacePages({0, 0, area.Width(), area.Height()}, 0);

  const plat::Hwnd reset = Item(IDC_RESET_COUNTER);
  // ControlObject yields null when no CShadeButton backs the control; the font is set either way.
  if (auto* button = plat::ControlObject<CShadeButton>(reset)) button->SetShade(ResetStyle());
  plat::SetWindowFont(reset, m_font, false);
}

plat::Rect CPageStatisticsDlg::PlaceOf(int id) const {
  return plat::ScreenToClient(GetHwnd(), plat::GetWindowRect(Item(id)));
}

void CPageStatisticsDlg::OnRefresh() {
  // The status starts zero-initialized, so any field the query leaves unfilled shows as 0.
  WLAN_STATUS status{};
  WLAN_STATUS_SELECTOR selector{};
  selector.flags[4] = 1;
  QEWL_QueryWLANStatus(&status, selector);
  m_transmit.ShowCounters(status.statistics);
  m_receive.ShowCounters(status, QEWL_GetWinOS() >= kNewerSystem);
}

// The zeros appear before the driver reset, so the page need not wait for the next refresh; the
// message is posted, so the top-level window handles it after this returns.
void CPageStatisticsDlg::OnResetCounter() {
  m_transmit.ShowZeros();
  m_receive.ShowZeros();
  QEWL_ResetCounter();
  plat::PostMessage(TopLevel(GetHwnd()), DLG_MSG_EXCHANGE, PAGE_STATISTICS_DLG, 0);
}
