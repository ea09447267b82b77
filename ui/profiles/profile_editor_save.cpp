// The profile editor's OK: the checks of the pages in their order, then the record built from
// them and stored in the library's profile store.
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "agent/agent_globals.h"
#include "agent/hide_dlg.h"
#include "app/debug_log.h"
#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "driver/api.h"
#include "driver/profile_values.h"
#include "ui/profiles/profile_editor_dlg.h"
#include "ui/window/window_messages.h"

namespace {

using S = CPageSystemConfigDlg;

// The agent disables the configuration window while the library's EAP dialog is up.
constexpr std::uint32_t kMsgDisableWindow = 1035;

// The number a text holds, or `otherwise` when it holds none.
int NumberOf(const std::string& text, int otherwise) {
  int value = 0;
  char rest = 0;
  return std::sscanf(text.c_str(), "%d%c", &value, &rest) == 1 ? value : otherwise;
}

bool SameNameCaseBlind(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

bool UsesWpa(std::int32_t mode) { return mode == kAuthWpa || mode == kAuthWpa2; }

template <std::size_t N>
void CopyText(char (&to)[N], const char (&from)[N]) {
  std::memcpy(to, from, N);
  to[N - 1] = '\0';
}

}  // namespace

void CProfileEditorDlg::OnOk() {
  const DebugLogScope scope("CProfileEditorDlg::OnOK");
  if (!CheckPages()) return;
  const std::string name = m_pSystem->GetValues().name;
  const std::string previous = m_pSystem->GetValues().previousName;
  char active[128] = {};
  QEWL_ReadActiveProfileName(active);
  if (previous == active && name != previous) QEWL_ResetToDefaultConnecctionSetting();
  SendToWindow(MSG_SHOW_PROFILEEDITOR, 0, 0);
  SaveProfile();
  SendToWindow(CHANGE_DLG_PAGE, PAGE_PROFILE, 0);
  m_pacList.clear();
}

bool CProfileEditorDlg::SsidRequired() const {
  if (QEWL_GetWinOS() >= 10) return true;
  const std::int32_t mode = m_security.enumAuthenMode;
  return m_pSystem->GetValues().networkType == kNetworkAdHoc || m_pSystem->FromSiteSurvey() ||
         mode == kAuthWapiPsk || mode == kAuthWapiCert;
}

// Where the security tabs check their own values (authentication and 802.1X); they hold
// nothing the editor must refuse yet.
bool CProfileEditorDlg::CheckSecurityPages() const { return true; }

bool CProfileEditorDlg::CheckPages() {
  const S::Values& v = m_pSystem->TakeValues();
  // A failed check: its message, then the tab it concerns.
  const auto fail = [this](const std::string& text, int tab) {
    ShowMessageDialog(text.c_str());
    if (tab >= 0) SelectTab(static_cast<Tab>(tab));
    return false;
  };
  const int rts = NumberOf(v.rts, -1);
  if (rts < 0 || rts > S::kRtsMax) return fail(g_Language.IDS_INVALIDRTSTHRE, -1);
  const int frag = NumberOf(v.frag, -1);
  if (frag < S::kFragMin || frag > S::kFragMax) return fail(g_Language.IDS_INVALIDFRAGTHRE, -1);
  if (v.name.empty()) return fail(g_Language.IDS_INPUTPROFILENAME, TAB_SYSCONFIG);
  if (v.name.size() > static_cast<std::size_t>(S::kMaxName)) {
    return fail(g_Language.IDS_PROFILENAMELENGTH, TAB_SYSCONFIG);
  }
  if (v.ssid.empty() && SsidRequired()) return fail(g_Language.IDS_ADHOCINPUTSSID, TAB_SYSCONFIG);
  if (!SameNameCaseBlind(v.name, v.previousName) &&
      QEWL_CheckDuplicatedProfileName(v.name.c_str()) == QEWL_ERROR_PROFILE_EXISTS) {
    return fail(g_Language.IDS_DUPLIPROF, TAB_SYSCONFIG);
  }
  if (v.number.empty()) return fail(g_Language.IDS_PROF_IDREQUIRED, TAB_SYSCONFIG);
  if (v.number != m_strPreviousNumber || m_bNewProfile) {
    const std::int32_t free = QEWL_IsDuplicateProfileID(NumberOf(v.number, 0));
    if (free == 0) return fail(g_Language.IDS_DUPLIPROFID, TAB_SYSCONFIG);
    if (free == 3) {
      // The editor stays with what the user typed; the number is where to mend it.
      fail(g_Language.IDS_PROF_IDOVERFLOW, TAB_SYSCONFIG);
      plat::SetFocus(m_pSystem->Item(S::IDC_PROFILE_ID));
      return false;
    }
  }
  if (m_security.enumAuthenMode == kAuthWapiCert) {
    if (m_security.chUserCertPath[0] == '\0') return fail(g_Language.IDS_NO_USER_CERT, TAB_WAPI);
    if (m_security.chASCertPath[0] == '\0') return fail(g_Language.IDS_NO_AS_CERT, TAB_WAPI);
  }
  if (m_bNewProfile) m_pSystem->SetPreviousName(v.name);
  if (v.channel.empty()) {
    ShowMessageDialog(g_Language.IDS_SYSCONFIG_NO_CHANN_4_ADHOC.c_str());
    SendToWindow(CHANGE_DLG_PAGE, PAGE_ADVANCE, 0);
    return false;
  }
  return CheckSecurityPages();
}

void CProfileEditorDlg::SaveProfile() {
  const S::Values& v = m_pSystem->GetValues();
  const WLANPROFILE& s = m_security;
  WLANPROFILE record{};
  m_pSystem->FillRecord(record);
  record.enumAuthenMode = s.enumAuthenMode;
  record.enumEncryStatus = s.enumEncryStatus;
  record.b8021X = s.b8021X;
  CopyText(record.WEPKey1, s.WEPKey1);
  CopyText(record.WEPKey2, s.WEPKey2);
  CopyText(record.WEPKey3, s.WEPKey3);
  CopyText(record.WEPKey4, s.WEPKey4);
  record.WEPKey1Type = s.WEPKey1Type;
  record.WEPKey2Type = s.WEPKey2Type;
  record.WEPKey3Type = s.WEPKey3Type;
  record.WEPKey4Type = s.WEPKey4Type;
  record.wepDefaultKey = s.wepDefaultKey;
  std::memcpy(record.chPskKey, s.chPskKey, sizeof record.chPskKey);
  record.nPskKeyLen = s.nPskKeyLen;
  record.nPskKeyType = s.nPskKeyType;
  // The 802.1X values.
  record.enumAuthenProtocol = s.enumAuthenProtocol;
  record.enumTunnel = s.enumTunnel;
  record.enumProvisioningTunnel = s.enumProvisioningTunnel;
  record.nSessionResumption = s.nSessionResumption;
  record.bClientCert = s.bClientCert;
  record.bClientCertInSmartCard = s.bClientCertInSmartCard;
  record.bServerCert = s.bServerCert;
  record.bPAC = s.bPAC;
  record.bProvision = s.bProvision;
  CopyText(record.chPACfilepath, s.chPACfilepath);
  record.bIntermediateCert = s.bIntermediateCert;
  record.nServerNameRule = s.nServerNameRule;
  CopyText(record.chID, s.chID);
  CopyText(record.chPassword, s.chPassword);
  CopyText(record.chServerName, s.chServerName);
  CopyText(record.chDomainName, s.chDomainName);
  record.nIDModeIndex = s.nIDModeIndex;
  record.nPasswordMode = s.nPasswordMode;
  record.CA_cert = s.CA_cert;
  record.user_cert = s.user_cert;
  std::memcpy(record.pEapFastConfigBlob, s.pEapFastConfigBlob, sizeof record.pEapFastConfigBlob);
  record.dwLenEapFastConfigBlob = s.dwLenEapFastConfigBlob;
  CopyText(record.chUserCertPath, s.chUserCertPath);
  CopyText(record.chASCertPath, s.chASCertPath);
  record.bCacheUserInfo = s.bCacheUserInfo;
  const std::int32_t os = QEWL_GetWinOS();
  if (os >= 10) record.ssoInfo = s.ssoInfo;

  const std::string previous = v.previousName;
  DebugPrint("[QeUI] call QEWL_WriteProfile(%s)\n", previous.c_str());
  QEWL_WriteProfile(previous.c_str(), &record);
  const bool eapFast = record.enumAuthenProtocol == kEapFast;
  if (eapFast) {
    QEWL_WritePACList(m_pacList.data(), static_cast<std::int32_t>(m_pacList.size()),
                      record.strProfileName);
  }
  const std::int32_t mode = record.enumAuthenMode;
  const bool dot1x = UsesWpa(mode) || mode == kAuthCckm || (mode == 0 && record.b8021X);
  if (dot1x && eapFast && os >= 10) {
    if (g_pHideDlg) plat::PostMessage(g_pHideDlg->GetHwnd(), kMsgDisableWindow, 0, 0);
    QEWL_StartEapHostPeerInvokeConfigUI(record.strProfileName, nullptr, 0);
  }
}
