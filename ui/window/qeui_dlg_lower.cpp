// The lower frame of the configuration window and the messages by which
// pages and the agent reach the window.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "agent/hide_dlg.h"
#include "app/debug_log.h"
#include "driver/api.h"
#include "driver/profile_values.h"
#include "platform/controls/button.h"
#include "ui/extras/ext_ap_mac_table_dlg.h"
#include "ui/profiles/authen_status_dlg.h"
#include "ui/profiles/invalid_id_pw.h"
#include "ui/profiles/page_profile_dlg.h"
#include "ui/profiles/peap_setting_dlg.h"
#include "ui/profiles/profile_editor_dlg.h"
#include "ui/profiles/security_editor_dlg.h"
#include "ui/radio/add_block_ack_dlg.h"
#include "ui/radio/delete_block_ack_dlg.h"
#include "ui/radio/page_advance_dlg.h"
#include "ui/survey/ap_detail_info_dlg.h"
#include "ui/survey/hidden_ssid_dlg.h"
#include "ui/survey/link_status_dlg.h"
#include "ui/survey/page_site_survey_dlg.h"
#include "ui/window/qeui_dlg.h"
#include "ui/window/window_messages.h"
#include "ui/wps/page_wps_profile.h"

namespace {

using Q = CQeUI2008Dlg;

// After a WMM change the site survey scans again this much later.
constexpr std::uint32_t kWmmRescanDelayMs = 5000;

// Builds the view for a lower-frame index. The index is the view's slot in m_views and the number
// that ShowLowerView, View() and the kShowMessages table use: 7 is the PEAP prompt, 4 the profile
// editor and 10 the ID/password prompt. Any index past 10 builds the external AP MAC table.
std::unique_ptr<CResizeDlg> MakeView(int view) {
  switch (view) {
    case 0:
      return std::make_unique<CLinkStatusDlg>();
    case 1:
      return std::make_unique<CAPDetailInfoDlg>();
    case 2:
      return std::make_unique<CAddBlockAckDlg>();
    case 3:
      return std::make_unique<CDeleteBlockAckDlg>();
    case 4:
      return std::make_unique<CProfileEditorDlg>();
    case 5:
      return std::make_unique<CHiddenSsidDlg>();
    case 6:
      return std::make_unique<CSecurityEditorDlg>();
    case 7:
      return std::make_unique<CPeapSettingDlg>();
    case 8:
      return std::make_unique<CAuthenStatusDlg>();
    case 9:
      return std::make_unique<CPageWPSProfile>();
    case 10:
      return std::make_unique<CInvalidIDPW>();
    default:
      return std::make_unique<CExtAPMACTableDlg>();
  }
}

// A MSG_SHOW_ message: its name for the log, the view it opens and the
// wParam values that open it (any other value returns to view 0).
struct ShowMessage {
  std::uint32_t msg;
  const char* name;
  // The m_views slot that ShowLowerView is given when wParam is one of `opens`.
  int view;
  // Up to three opening wParam values; -1 fills unused slots and never matches.
  int opens[3];
};

// For example, MSG_SHOW_PROFILEEDITOR with wParam 2, 4 or 5 shows view 4, and with wParam 0 it
// returns the frame to view 0. For MSG_SHOW_AUTHSTATUS, AuthStatusTarget picks the view instead of
// this row.
const ShowMessage kShowMessages[] = {
    {MSG_SHOW_WPSINFO, "MSG_SHOW_WPSINFO", 1, {1, 2, -1}},
    {MSG_SHOW_ADDBADLG, "MSG_SHOW_ADDBADLG", 2, {3, -1, -1}},
    {MSG_SHOW_DELBADLG, "MSG_SHOW_DELBADLG", 3, {3, -1, -1}},
    {MSG_SHOW_PROFILEEDITOR, "MSG_SHOW_PROFILEEDITOR", 4, {2, 4, 5}},
    {MSG_SHOW_HIDDENSSID, "MSG_SHOW_HIDDENSSID", 5, {2, -1, -1}},
    {MSG_SHOW_SECURITYEDITOR, "MSG_SHOW_SECURITYEDITOR", 6, {2, -1, -1}},
    {MSG_SHOW_PEAPSETTING, "MSG_SHOW_PEAPSETTING", 7, {8, -1, -1}},
    {MSG_SHOW_INVALIDIDPW, "MSG_SHOW_INVALIDIDPW", 10, {8, -1, -1}},
    {MSG_SHOW_AUTHSTATUS, "MSG_SHOW_AUTHSTATUS", 8, {9, 10, -1}},
    {MSG_SHOW_WPSPROFILE, "MSG_SHOW_WPSPROFILE", 9, {1, -1, -1}},
};

// Linear search by message id. A null result tells OnMessage that the message is not a show
// message, so OnShowMessage only ever gets ids that are in the table.
const ShowMessage* FindShowMessage(std::uint32_t msg) {
  for (const ShowMessage& entry : kShowMessages) {
    if (entry.msg == msg) return &entry;
  }
  return nullptr;
}

// Name of an exchange page code, taken by its position in kNames. Any code at or past the table's
// size gives nullptr, and OnExchange then ignores the whole message.
const char* PageCodeName(plat::WParam page) {
  static constexpr const char* kNames[] = {
      "PAGE_ADVANCE_DLG", "PAGE_WMM_DLG", "PAGE_STATISTICS_DLG", "PAGE_CCXCFG_DLG",
      "PAGE_WPS_DLG",     "PAGE_SSO_DLG", "PAGE_LINK_STATUS"};
  return page < std::size(kNames) ? kNames[page] : nullptr;
}

// Used only for the log. SET_OID_FROM_REG is named for any page; the other two requests are named
// only together with their page. Any other pair gives nullptr.
const char* RequestName(plat::WParam page, plat::LParam request) {
  if (request == SET_OID_FROM_REG) return "SET_OID_FROM_REG";
  if (page == PAGE_ADVANCE_DLG && request == ON_APPLY_NOW_XP) return "ON_APPLY_NOW_XP";
  if (page == PAGE_LINK_STATUS && request == ON_DBM_CHECK) return "ON_DBM_CHECK";
  return nullptr;
}

}  // namespace

// Creates every view hidden, as a child of the window, and places it over the lower frame's
// rectangle. It returns false at the first view that fails to create, so later slots stay empty.
// Afterwards it connects views to each other: the site survey gets the PEAP view's window, and the
// profile editor starts the EAP configuration UI through InvokeEapConfigUI with itself as the
// asker.
bool CQeUI2008Dlg::CreateViews() {
  const plat::Rect lower = SlotRect(IDC_LOWER_FRAME);
  for (int view = 0; view < kViewCount; ++view) {
    std::unique_ptr<CResizeDlg> created = MakeView(view);
    if (!created->CreatePage(GetHwnd())) return false;
    plat::MoveWindow(created->GetHwnd(), lower);
    m_views[static_cast<std::size_t>(view)] = std::move(created);
  }
  if (CPageSiteSurveyDlg* survey = SurveyPage()) survey->SetPeapView(View(7).GetHwnd());
  static_cast<CProfileEditorDlg&>(View(4)).SetEapDialogStarter(
      [this](plat::Hwnd asker, const char* name) { InvokeEapConfigUI(name, nullptr, asker); });
  // A reconnect with credentials given again: later retries of the agent use them too.
  static_cast<CInvalidIDPW&>(View(10)).SetReconnectHook([this](const WLANPROFILE& profile) {
    // With no agent or no action profile, the new credentials are dropped.
    if (!m_pAgent || !m_pAgent->m_pActionProfile) return;
    WLANPROFILE& action = *m_pAgent->m_pActionProfile;
    // Whole fixed-size buffers are copied, so the destination's old bytes past a terminator are
    // overwritten too.
    std::memcpy(action.chID, profile.chID, sizeof action.chID);
    std::memcpy(action.chPassword, profile.chPassword, sizeof action.chPassword);
    std::memcpy(action.chDomainName, profile.chDomainName, sizeof action.chDomainName);
  });
  return true;
}

// Out-of-range indices are ignored. Asking for view 0 while it is already visible does nothing at
// all. A collapsed frame is first opened, which resizes the window and updates the More/Less
// button. Every view is hidden before the one asked for is shown, and m_nLowerView records it for
// AuthStatusTarget.
void CQeUI2008Dlg::ShowLowerView(int view) {
  if (view < 0 || view >= kViewCount) return;
  if (view == 0 && plat::IsWindowVisible(View(0).GetHwnd())) return;
  if (!m_bShowLowerFrame) {
    m_bShowLowerFrame = true;
    SizeToFrames();
    SetMoreLessButton();
  }
  for (const auto& each : m_views) plat::ShowWindow(each->GetHwnd(), SW_HIDE);
  m_nLowerView = view;
  plat::ShowWindow(View(view).GetHwnd(), SW_SHOW);
  if (view == 0) plat::InvalidateWindow(View(0).GetHwnd());
}

// ACTION_INSERT_EXEC is passed to the agent and then still reaches the base handler, while
// WM_MEDIA_CONNECT is consumed after forwarding. WM_HELP returns 1 even when no help file exists.
std::optional<plat::LResult> CQeUI2008Dlg::OnMessage(std::uint32_t msg, plat::WParam wParam,
                                                     plat::LParam lParam) {
  switch (msg) {
    case ACTION_INSERT_EXEC:
      if (m_pAgent) plat::SendMessage(m_pAgent->GetHwnd(), msg, wParam, lParam);
      break;
    case WM_MEDIA_CONNECT:
      if (m_pAgent) plat::SendMessage(m_pAgent->GetHwnd(), msg, wParam, lParam);
      return 0;
    case CHANGE_DLG_PAGE:
      OnChangePage(wParam);
      return 0;
    case WM_HELP:
      if (HasHelpFile()) OnHelp();
      return 1;
    case DLG_MSG_EXCHANGE:
      OnExchange(wParam, lParam);
      return 0;
    default:
      if (FindShowMessage(msg)) {
        OnShowMessage(msg, wParam, lParam);
        return 0;
      }
      break;
  }
  return plat::Dialog::OnMessage(msg, wParam, lParam);
}

// PAGE_PROFILE selects the Profile button; every other page code selects Advanced.
void CQeUI2008Dlg::OnChangePage(plat::WParam page) {
  const int number = page == PAGE_PROFILE ? BTN_PROFILE : BTN_ADVANCE;
  const CPageHostDlg::Button* button = m_host.FindButton(number);
  if (!button) return;
  if (number == BTN_PROFILE) {
    // Scroll Profile back into the bar; each step moves it one slot.
    for (int steps = 0; button->order < 1 && steps < kButtonCount; ++steps) OnLeft();
  }
  ClickBarButton(number);
  // A page already shown is not shown again: the profile list is read again here.
  if (auto* profiles = dynamic_cast<CPageProfileDlg*>(PageOf(BTN_PROFILE));
      profiles && number == BTN_PROFILE) {
    profiles->RefreshProfileList(false);
  }
}

// The steps run in a fixed order: the security-editor reset, working out whether wParam opens the
// view, preparing the view, showing it, and then the steps that must follow the show.
// FindShowMessage cannot fail here because OnMessage checked it first.
void CQeUI2008Dlg::OnShowMessage(std::uint32_t msg, plat::WParam wParam, plat::LParam lParam) {
  const ShowMessage& entry = *FindShowMessage(msg);
  DebugPrint("[QeUI] Msg:%s wParam: %d, lParam: %d\n", entry.name, static_cast<int>(wParam),
             static_cast<int>(lParam));
  // The security editor is shown: an answer of an earlier one is forgotten.
  if (msg == MSG_SHOW_SECURITYEDITOR && wParam == 2 && lParam == 1) {
    if (CPageSiteSurveyDlg* survey = SurveyPage()) survey->Pending().answer = SecurityAnswer{};
    return;
  }
  // For example, MSG_SHOW_HIDDENSSID with wParam 2 opens view 5. With wParam 0 it is not an
  // opening value, so view 0 is shown and the answer is handled below.
  bool opens = false;
  for (int value : entry.opens)
    opens = opens || (value >= 0 && wParam == static_cast<plat::WParam>(value));
  // The detail of the site survey's focused network: the view keeps its
  // own copy of the entry.
  if (msg == MSG_SHOW_WPSINFO && wParam == 2) {
    const CPageSiteSurveyDlg* survey = SurveyPage();
    auto* detail = dynamic_cast<CAPDetailInfoDlg*>(m_views[1].get());
    const std::span<const std::uint8_t> focused =
        survey ? survey->FocusedEntry() : std::span<const std::uint8_t>{};
    if (detail && !focused.empty()) detail->SetBssEntry(focused);
  }
  if (msg == MSG_SHOW_PEAPSETTING && opens) PrepareCredentialPrompt();
  if (msg == MSG_SHOW_SECURITYEDITOR && opens) PrepareSecurityEditor();
  if (msg == MSG_SHOW_AUTHSTATUS) {
    const int target = AuthStatusTarget(wParam, lParam);
    // A target of -1 leaves the lower frame as it is.
    if (target >= 0) ShowLowerView(target);
  } else {
    ShowLowerView(opens ? entry.view : 0);
  }
  // After the show, which resets what the editor collects, so that a stored
  // record's values stay.
  if (msg == MSG_SHOW_PROFILEEDITOR && opens) PrepareProfileEditor(wParam, lParam);
  // wParam 0 is not an opening value for either message, so view 0 has already been shown when the
  // answer is handled here.
  if (msg == MSG_SHOW_HIDDENSSID && wParam == 0) OnHiddenSsidAnswer(lParam == 1);
  if (msg == MSG_SHOW_SECURITYEDITOR && wParam == 0 && lParam == 2) OnSecurityAnswer();
}

// A cancel (ok false) or a missing survey page changes nothing. After a confirmed SSID, a
// connection that needs security goes on to the security editor through the same message path.
// Otherwise the survey page loads its profile straight away.
void CQeUI2008Dlg::OnHiddenSsidAnswer(bool ok) {
  CPageSiteSurveyDlg* survey = SurveyPage();
  if (!ok || !survey) return;
  PendingConnection& pending = survey->Pending();
  const std::string ssid = static_cast<const CHiddenSsidDlg&>(View(5)).Ssid();
  // Zeroing first clears the bytes left past the new length by any earlier SSID.
  pending.hiddenSsid = QN_802_11_SSID{};
  pending.hiddenSsid.SsidLength =
      static_cast<std::uint32_t>(std::min<std::size_t>(ssid.size(), 32));
  std::memcpy(pending.hiddenSsid.Ssid, ssid.data(), pending.hiddenSsid.SsidLength);
  if (pending.needsSecurity) {
    plat::SendMessage(GetHwnd(), MSG_SHOW_SECURITYEDITOR, 2, 0);
  } else {
    survey->LoadProfile();
  }
}

// (0, 3) closes the status view only when view 8 is the one shown; otherwise -1 leaves the frame
// alone. wParam 9 always opens view 8. wParam 10 opens it only when the OS code is below 10 and
// the Advanced page's checkbox is checked; for example, OS code 12 gives 0. Any other wParam
// returns to view 0.
int CQeUI2008Dlg::AuthStatusTarget(plat::WParam wParam, plat::LParam lParam) const {
  if (wParam == 0 && lParam == 3) return m_nLowerView == 8 ? 0 : -1;
  if (wParam == 9) return 8;
  if (wParam != 10) return 0;
  const CPageAdvanceDlg* advance = AdvancePage();
  const bool wanted =
      advance && plat::Button(advance->Item(CPageAdvanceDlg::IDC_SHOW_AUTH_STATUS)).IsChecked();
  return QEWL_GetWinOS() < 10 && wanted ? 8 : 0;
}

void CQeUI2008Dlg::PrepareCredentialPrompt() {
  if (!m_pAgent || !m_pAgent->m_pActionProfile) return;
  const WLANPROFILE& action = *m_pAgent->m_pActionProfile;
  // The ID is read no further than the size of chID.
  static_cast<CPeapSettingDlg&>(View(7)).Prepare(BoundedText(action.chID, sizeof action.chID),
                                                 action);
}

// Runs before the show and fills the editor from the survey page's pending connection. Without the
// editor or the survey page it does nothing.
void CQeUI2008Dlg::PrepareSecurityEditor() {
  auto* editor = dynamic_cast<CSecurityEditorDlg*>(m_views[6].get());
  CPageSiteSurveyDlg* survey = SurveyPage();
  if (!editor || !survey) return;
  const PendingConnection& pending = survey->Pending();
  editor->Prepare(static_cast<std::int32_t>(pending.infrastructureMode), pending.securityClass,
                  pending.cipher, pending.needsSecurity);
}

void CQeUI2008Dlg::OnSecurityAnswer() {
  // The editor's answer goes into the pending connection; the page builds the record.
  const auto* editor = dynamic_cast<const CSecurityEditorDlg*>(m_views[6].get());
  CPageSiteSurveyDlg* survey = SurveyPage();
  if (!editor || !survey) return;
  survey->Pending().answer = editor->Answer();
  survey->LoadProfile();
}

// Runs after the show. Mode 5 edits the profile-list row given in `row`; a row out of range leaves
// the editor as the show left it. Mode 2 with a pending survey entry starts a new profile from
// that entry, using the default name and ID. Every other case starts a blank new profile with no
// security.
void CQeUI2008Dlg::PrepareProfileEditor(plat::WParam mode, plat::LParam row) {
  auto* editor = dynamic_cast<CProfileEditorDlg*>(m_views[4].get());
  auto* profiles = dynamic_cast<CPageProfileDlg*>(PageOf(BTN_PROFILE));
  if (!editor || !profiles) return;
  if (mode == 5) {
    const auto& rows = profiles->Rows();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return;
    const auto& chosen = rows[static_cast<std::size_t>(row)];
    editor->PrepareEdit(chosen.name, chosen.number);
    return;
  }
  CPageSiteSurveyDlg* survey = mode == 2 ? SurveyPage() : nullptr;
  if (survey && !survey->Pending().entry.empty()) {
    const PendingConnection& pending = survey->Pending();
    editor->PrepareNew(&pending.Entry(), profiles->GetDefaultProfileName(),
                       profiles->GetDefaultProfileID(), pending.securityClass,
                       pending.cipher, pending.needsSecurity);
    return;
  }
  editor->PrepareNew(nullptr, profiles->GetDefaultProfileName(), profiles->GetDefaultProfileID(),
                     0, CPageAuthEncryDlg::ENCRY_NONE, false);
}

// The checks below are independent, so one message can trigger several of them. For example,
// PAGE_ADVANCE_DLG with request 0 starts a rescan, while with ON_APPLY_NOW_XP it runs
// ReconnectAfterApply.
void CQeUI2008Dlg::OnExchange(plat::WParam page, plat::LParam request) {
  const char* pageName = PageCodeName(page);
  if (!pageName) return;
  DebugPrint("[QeUI] wParam: %s\n", pageName);
  if (const char* requestName = RequestName(page, request)) {
    DebugPrint("[QeUI] lParam: %s\n", requestName);
  }
  if (page == PAGE_ADVANCE_DLG && request == ON_APPLY_NOW_XP) ReconnectAfterApply();
  const bool storedSettings =
      page == PAGE_CCXCFG_DLG || page == PAGE_WPS_DLG || page == PAGE_SSO_DLG;
  if (storedSettings && request == SET_OID_FROM_REG) {
    if (auto* profiles = dynamic_cast<CPageProfileDlg*>(PageOf(BTN_PROFILE))) {
      profiles->SetOidFromReg(false);
    }
  }
  auto* link = dynamic_cast<CLinkStatusDlg*>(m_views[0].get());
  // Any statistics-page message, whatever its request, resets the link-status byte baselines.
  if (link && page == PAGE_STATISTICS_DLG) link->ResetByteBaselines();
  if (CPageSiteSurveyDlg* survey = SurveyPage()) {
    if (page == PAGE_ADVANCE_DLG && request == 0) survey->ClickRescan();
    // Any WMM-page message re-arms the survey's start timer at 5000 ms.
    if (page == PAGE_WMM_DLG) survey->RearmStartTimer(kWmmRescanDelayMs);
    if (link && page == PAGE_LINK_STATUS && request == ON_DBM_CHECK) {
      link->SetShowDbm(plat::Button(survey->Item(CPageSiteSurveyDlg::IDC_SHOW_DBM)).IsChecked());
    }
  }
  // Any other WPS request imports the stored WPS credentials as profiles:
  // the WPS page's, which takes it once it has its controls.
  if (page == PAGE_WPS_DLG && request == 0 && m_pAgent &&
      (QEWL_GetWinOS() >= 10 || QEWL_IsZeroConfig() != 2)) {
    // The flag starts at 0, so a read that writes nothing leads to no connect. Only the value 1
    // connects.
    std::int32_t flag = 0;
    QEWL_ReadWPSFlag(&flag);
    if (flag == 1) m_pAgent->ConnectWpsProfile();
  }
}
