/*
 * Shows the progress of an authentication as a list of time-stamped status lines. OnInitPage sets
 * the list's two columns, centres Cancel and starts a timer whose refresh rewrites the adapter and
 * profile labels. Each WM_AUTH_STATUS_LINE message takes the next posted line from the shared
 * g_AuthStatusLines store and either ends the run or appends a row to m_rows, which the virtual
 * list reads back through OnListCell. Cancel notifies the top-level window, stops the library's
 * authentication and empties both the list and the store.
 */
#include "ui/profiles/authen_status_dlg.h"

#include <cstdio>
#include <cstring>

#include "agent/agent_messages.h"
#include "agent/status_lines.h"
#include "app/debug_log.h"
#include "app/language_table.h"
#include "driver/api.h"
#include "platform/clock.h"
#include "ui/controls/shade_button.h"

namespace {

using K = plat::ControlKind;
using P = CAuthenStatusDlg;
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kShade = &CShadeButton::kClass;

const plat::ControlTemplate kControls[] = {
    // id                kind       x    y    cx   cy  text, style, class
    {P::IDC_HEADING,     K::Static, 7,   4,   515, 9,  &L.IDS_AUTHEN_STATUS},
    {P::IDC_CARD,        K::Static, 7,   15,  515, 9},
    {P::IDC_PROFILE,     K::Static, 7,   25,  515, 9},
    {P::IDC_STATUS_LIST, K::Custom, 7,   36,  515, 94, "", WS_TABSTOP, &CVirtualListCtrl::kClass},
    {P::IDC_OK,          K::Custom, 300, 133, 66,  14, &L.IDS_OK, WS_TABSTOP, kShade, 0, false},
    {P::IDC_CANCEL,      K::Custom, 231, 133, 66,  14, &L.IDS_CANCEL, WS_TABSTOP, kShade},
};

const plat::DialogTemplate kTemplate{P::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

// Widths are fractions of the list's width: 30 per cent for the right-aligned time, 70 for the
// line.
constexpr ui::ListColumn kColumns[] = {{"Time", 0.30, LVCFMT_RIGHT}, {"Description", 0.70}};

// The labels follow the adapter and the active profile this often while shown.
constexpr std::uintptr_t kLabelTimer = 1;
constexpr std::uint32_t kLabelPeriodMs = 20;

// Zero-padded hours, minutes and seconds with three-digit milliseconds and a trailing space; the
// 32-byte buffer holds it with room to spare.
std::string TimeText() {
  const plat::LocalTime now = plat::GetLocalTime();
  char text[32] = {};
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d ", now.hour, now.minute, now.second,
                now.milliseconds);
  return text;
}

// Climbs parents while the window has WS_CHILD, so the message reaches the first window that is
// not a child, whatever depth this view sits at.
void SendToWindow(plat::Hwnd view, plat::WParam wParam, plat::LParam lParam) {
  plat::Hwnd root = view;
  while (plat::GetStyle(root) & WS_CHILD) root = plat::GetParent(root);
  plat::SendMessage(root, MSG_SHOW_AUTHSTATUS, wParam, lParam);
}

}  // namespace

const ui::Command<CAuthenStatusDlg> CAuthenStatusDlg::kCommands[] = {
    {IDC_CANCEL, BN_CLICKED, &CAuthenStatusDlg::OnCancel},
};

CAuthenStatusDlg::CAuthenStatusDlg() : CPage(kTemplate, {kCommands}) {}

void CAuthenStatusDlg::OnInitPage() {
  plat::ControlObject<CVirtualListCtrl>(Item(IDC_STATUS_LIST))->SetColumns(kColumns);
  plat::Hwnd cancel = Item(IDC_CANCEL);
  const plat::Rect page = plat::GetClientRect(GetHwnd());
  plat::Rect button = plat::ScreenToClient(GetHwnd(), plat::GetWindowRect(cancel));
  const int width = button.right - button.left;
  // Centres Cancel horizontally, keeping its width and vertical place: in a page 800 pixels wide,
  // a 100-pixel button gets left 350 and right 450.
  button.left = (page.right - page.left - width) / 2;
  button.right = button.left + width;
  plat::MoveWindow(cancel, button);
  SetRefreshTimer(kLabelTimer, kLabelPeriodMs);
  ResetStatusList();
}

void CAuthenStatusDlg::UpdateLabels() const {
  char description[256] = {};
  // When the adapter's description cannot be read, neither label changes.
  if (QEWL_ReadDriverDesc(description, sizeof description) != 1) return;
  char profile[128] = {};
  QEWL_ReadActiveProfileName(profile);
  const std::string card = g_Language.IDS_STATIC_CARDNAME + " " +
                           std::string(BoundedText(description, sizeof description));
  const std::string active =
      g_Language.IDS_STATIC_PROFILENAME + " " + std::string(BoundedText(profile, sizeof profile));
  plat::SetWindowText(Item(IDC_CARD), card.c_str());
  plat::SetWindowText(Item(IDC_PROFILE), active.c_str());
}

void CAuthenStatusDlg::OnRefresh() {
  // This text stays only when UpdateLabels returns early; otherwise the profile label is
  // overwritten at once.
  plat::SetWindowText(Item(IDC_PROFILE), g_Language.IDS_CONNECTED_FROM.c_str());
  UpdateLabels();
}

void CAuthenStatusDlg::ResetStatusList() {
  m_rows.clear();
  plat::ControlObject<CVirtualListCtrl>(Item(IDC_STATUS_LIST))->SetRowCount(0);
  g_AuthStatusLines.Reset();
  plat::SetWindowText(Item(IDC_PROFILE), "");
  UpdateLabels();
}

void CAuthenStatusDlg::AddStatusLine(const std::string& text) {
  m_rows.push_back({TimeText(), text.empty() ? "NULL STRING" : text});
  // On the 1001st line the oldest row goes, so m_rows never holds more than kMaxRows.
  if (m_rows.size() > kMaxRows) m_rows.pop_front();
  auto* list = plat::ControlObject<CVirtualListCtrl>(Item(IDC_STATUS_LIST));
  list->SetRowCount(static_cast<int>(m_rows.size()));
  list->RedrawVisibleRows();
  // Scrolls to the newest row, index size - 1.
  list->EnsureVisible(static_cast<int>(m_rows.size()) - 1);
}

std::optional<plat::LResult> CAuthenStatusDlg::OnMessage(std::uint32_t msg, plat::WParam wParam,
                                                         plat::LParam lParam) {
  if (msg == WM_AUTH_STATUS_LINE) {
    OnStatusLine(wParam);
    return 0;
  }
  return CPage::OnMessage(msg, wParam, lParam);
}

// The line comes as the view's own copy: the writer may have reused its slot since. "OK" needs
// nothing of the store: its writer has already started the next run at line 0.
void CAuthenStatusDlg::OnStatusLine(plat::WParam slot) {
  // Only the slot's range is checked; the text itself comes from TakePosted, which gives nothing
  // when no line is waiting.
  if (slot >= AuthStatusLines::kLines) return;
  const std::optional<std::string> line = g_AuthStatusLines.TakePosted();
  if (!line) return;
  // The exact text "OK" is not listed; the root window gets MSG_SHOW_AUTHSTATUS with lParam 3
  // instead.
  if (*line == "OK") {
    SendToWindow(GetHwnd(), 0, 3);
    return;
  }
  AddStatusLine(*line);
}

void CAuthenStatusDlg::OnListCell(int id, ui::ListCell& cell) {
  // Requests from any other list, and rows outside m_rows, leave the cell untouched.
  if (id != IDC_STATUS_LIST || cell.row < 0 || cell.row >= static_cast<int>(m_rows.size())) {
    return;
  }
  const Row& row = m_rows[static_cast<std::size_t>(cell.row)];
  if (cell.column == 0) cell.text = row.time;
  if (cell.column == 1) cell.text = row.text;
}

void CAuthenStatusDlg::OnCancel() {
  // The top-level window is told first, with lParam 2, before the library calls.
  SendToWindow(GetHwnd(), 0, 2);
  QEWL_StopAuth();
  QEWL_Disassociate();
  QN_802_11_SSID dummy{};
  // The SSID set next has its full length, every byte 0x10.
  dummy.SsidLength = sizeof dummy.Ssid;
  std::memset(dummy.Ssid, 0x10, sizeof dummy.Ssid);
  QEWL_SetSSID(dummy);
  // The list and the store are emptied only after the association is dropped.
  ResetStatusList();
}
