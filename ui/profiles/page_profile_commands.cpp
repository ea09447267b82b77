// The profile page's commands on the stored profiles: Add and Edit hand over
// to the profile editor through the window; Delete and Activate act here.
#include <cstring>

#include "agent/agent_globals.h"
#include "agent/agent_messages.h"
#include "agent/hide_dlg.h"
#include "app/debug_log.h"
#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "driver/api.h"
#include "platform/message_box.h"
#include "ui/profiles/page_profile_dlg.h"
#include "ui/profiles/profile_list_rules.h"
#include "ui/window/window_messages.h"

namespace {

// The editor's modes (wParam of MSG_SHOW_PROFILEEDITOR): back to the page
// area, a new profile, the profile of a list row (lParam).
constexpr plat::WParam kEditorClose = 0;
constexpr plat::WParam kEditorNew = 4;
constexpr plat::WParam kEditorRow = 5;

// The operating system's own wireless service manages the adapter: the
// profiles are not the page's to change.
bool SystemServiceManages() {
  const std::int32_t os = QEWL_GetWinOS();
  return os >= 10 ? QEWL_CheckMSConfigService() == 0 : QEWL_IsZeroConfig() == 2;
}

plat::Hwnd RootOf(plat::Hwnd hwnd) {
  while (hwnd && (plat::GetStyle(hwnd) & WS_CHILD)) hwnd = plat::GetParent(hwnd);
  return hwnd;
}

bool SameSsid(const std::string& ssid, const WLAN_STATUS& status) {
  return ssid.size() == status.ssidLength &&
         std::memcmp(ssid.data(), status.ssid, ssid.size()) == 0;
}

}  // namespace

void CPageProfileDlg::SendToWindow(std::uint32_t msg, plat::WParam wParam, plat::LParam lParam) {
  plat::SendMessage(RootOf(GetHwnd()), msg, wParam, lParam);
}

// The window prepares the editor for a new profile (GetDefaultProfileName, GetDefaultProfileID)
// when it shows it.
void CPageProfileDlg::OnAdd() { SendToWindow(MSG_SHOW_PROFILEEDITOR, kEditorNew, 0); }

void CPageProfileDlg::OnEdit() {
  if (SystemServiceManages()) return;
  const int row = CommandRow();
  if (row < 0) return;
  SendToWindow(MSG_SHOW_PROFILEEDITOR, kEditorRow, static_cast<plat::LParam>(row));
}

void CPageProfileDlg::OnDelete() {
  if (QEWL_GetWinOS() >= 10 && QEWL_CheckMSConfigService() == 0) return;
  const int row = CommandRow();
  if (row < 0) return;
  const ProfileListRow deleted = m_rows[static_cast<std::size_t>(row)];
  char active[128] = {};
  QEWL_ReadActiveProfileName(active);
  if (m_bActiveProfile && profile_rules::SameName(deleted.name, m_strProfile) &&
      !ReleaseActiveProfile()) {
    return;
  }
  WLAN_STATUS status{};
  WLAN_STATUS_SELECTOR selector{};
  selector.flags[1] = 1;
  QEWL_QueryWLANStatus(&status, selector);
  const std::string_view activeName = BoundedText(active, sizeof active);
  m_bSiteSurveyConnection =
      SameSsid(deleted.ssid, status) && !profile_rules::SameName(deleted.name, activeName);
  QEWL_DeleteProfile(deleted.name.c_str(), m_bSiteSurveyConnection ? 1 : 0);
  RefreshProfileList(true);
  const int count = static_cast<int>(m_rows.size());
  const int next = row < count ? row : count - 1;
  if (next >= 0) plat::ControlObject<CVirtualListCtrl>(Item(IDC_PROFILE_LIST))->SelectRow(next);
  ShowDetails(next);
  SendToWindow(MSG_SHOW_PROFILEEDITOR, kEditorClose, 0);
}

// The user is asked first. The connection is reset and the library forgets
// the active profile before anything reads it again, so that nothing
// connects to the profile that is going.
bool CPageProfileDlg::ReleaseActiveProfile() {
  const std::string caption = plat::GetWindowText(RootOf(GetHwnd()));
  if (plat::ShowMessageBox(GetHwnd(), g_Language.IDS_DELCURRENTPROF.c_str(), caption.c_str(),
                           MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
    return false;
  }
  m_bActiveProfile = false;
  if (g_pHideDlg && g_pHideDlg->m_pActionProfile) *g_pHideDlg->m_pActionProfile = WLANPROFILE{};
  QEWL_ResetToDefaultConnecctionSetting();
  QEWL_WriteRegValue("CurProfile", REG_SZ, "", 0);
  m_strProfile.clear();
  std::int32_t wps = 0;
  QEWL_ReadWPSFlag(&wps);
  if (wps == 0 && QEWL_GetWinOS() < 10) {
    G_bAllowAutoConnect = true;
    SetOidFromReg(false);
  }
  return true;
}

void CPageProfileDlg::OnActivate() {
  const std::int32_t os = QEWL_GetWinOS();
  if (!(QEWL_CheckMSConfigService() != 0 || os < 10) || QEWL_ReadRadioStatus() == 0) return;
  const int row = CommandRow();
  if (row < 0) return;
  const std::string name = m_rows[static_cast<std::size_t>(row)].name;
  G_bAllowAutoConnect = true;
  if (os < 10) QEWL_WriteSSOReleaseSUP();
  m_strProfile = name;
  QEWL_WriteWPSFlag(0);
  m_bActiveProfile = true;
  if (os < 10) CheckSingleSignOn(name);
  QEWL_CopyProfileToCurrentSetting(name.c_str());
  SetOidFromReg(false);
  RefreshProfileList(true);
}

// Single sign-on takes only EAP-FAST and LEAP profiles: another profile
// is not written as its profile, and while single sign-on is on the user
// is told to choose one again on its page.
void CPageProfileDlg::CheckSingleSignOn(const std::string& name) {
  WLANPROFILE profile{};
  QEWL_ReadProfileData(&profile, name.c_str());
  if (profile_rules::UsesSingleSignOnMethod(profile)) {
    QEWL_WriteSSOProfile(name.c_str());
    return;
  }
  SSO_STATUS sso{};
  QEWL_ReadSSOStatus(&sso);
  if (sso.bEnable) {
    ShowMessageDialog(
        "Selected profile is removed in SSO page.\nPlease re-select profile in SSO page");
  }
}
