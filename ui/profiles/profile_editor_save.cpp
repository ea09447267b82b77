// The profile editor's OK: the checks of the pages in their order, then the record built from
// them and stored in the library's profile store.
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "app/debug_log.h"
#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "driver/api.h"
#include "driver/profile_values.h"
#include "ui/profiles/profile_editor_dlg.h"
#include "ui/window/window_messages.h"

namespace {

using S = CPageSystemConfigDlg;
using A = CPageAuthEncryDlg;

// The number a text holds, or `otherwise` when it holds none.
int NumberOf(const std::string& text, int otherwise) {
  // Only text that is a whole number passes: %c must find nothing after the digits. So "42" gives
  // 42, while "42 ", "42k" or empty text gives `otherwise`; leading blanks are skipped by %d.
  int value = 0;
  char rest = 0;
  return std::sscanf(text.c_str(), "%d%c", &value, &rest) == 1 ? value : otherwise;
}

// Lengths are compared first, so strncasecmp covers every byte of both names. "Home" and "HOME"
// match; "Home" and "Home2" do not.
bool SameNameCaseBlind(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

template <std::size_t N>
void CopyText(char (&to)[N], const char (&from)[N]) {
  // Both arrays have the same size N, so the whole field is copied. The last byte is then forced
  // to the terminator, so the copy always ends inside the field.
  std::memcpy(to, from, N);
  to[N - 1] = '\0';
}

// The 802.1X values of a record, WAPI paths and single sign-on bits aside.
void Copy8021XValues(const WLANPROFILE& from, WLANPROFILE& to) {
  to.enumAuthenProtocol = from.enumAuthenProtocol;
  to.enumTunnel = from.enumTunnel;
  to.enumProvisioningTunnel = from.enumProvisioningTunnel;
  to.nSessionResumption = from.nSessionResumption;
  to.bClientCert = from.bClientCert;
  to.bClientCertInSmartCard = from.bClientCertInSmartCard;
  to.bServerCert = from.bServerCert;
  to.bPAC = from.bPAC;
  to.bProvision = from.bProvision;
  CopyText(to.chPACfilepath, from.chPACfilepath);
  to.bIntermediateCert = from.bIntermediateCert;
  to.nServerNameRule = from.nServerNameRule;
  CopyText(to.chID, from.chID);
  CopyText(to.chPassword, from.chPassword);
  CopyText(to.chServerName, from.chServerName);
  CopyText(to.chDomainName, from.chDomainName);
  to.nIDModeIndex = from.nIDModeIndex;
  to.nPasswordMode = from.nPasswordMode;
  to.CA_cert = from.CA_cert;
  to.user_cert = from.user_cert;
  // The blob is copied in full whatever dwLenEapFastConfigBlob says; the length is copied on its
  // own.
  std::memcpy(to.pEapFastConfigBlob, from.pEapFastConfigBlob, sizeof to.pEapFastConfigBlob);
  to.dwLenEapFastConfigBlob = from.dwLenEapFastConfigBlob;
  to.bCacheUserInfo = from.bCacheUserInfo;
}

}  // namespace

// The order matters. The pages are checked before anything is collected, and the tabs' values
// reach m_collected before SaveProfile reads them. The window hears MSG_SHOW_PROFILEEDITOR before
// the record is written and CHANGE_DLG_PAGE after it.
void CProfileEditorDlg::OnOk() {
  const DebugLogScope scope("CProfileEditorDlg::OnOK");
  if (!CheckPages()) return;
  CollectSecurity();
  const std::string name = m_pSystem->GetValues().name;
  const std::string previous = m_pSystem->GetValues().previousName;
  char active[128] = {};
  QEWL_ReadActiveProfileName(active);
  // The connection setting is reset only when the active profile is the one whose name changes.
  // Keeping the name, or editing another profile, leaves it as it is.
  if (previous == active && name != previous) QEWL_ResetToDefaultConnecctionSetting();
  SendToWindow(MSG_SHOW_PROFILEEDITOR, 0, 0);
  SaveProfile();
  SendToWindow(CHANGE_DLG_PAGE, PAGE_PROFILE, 0);
  // SaveProfile has already written the PAC list where needed; clearing it keeps it from passing
  // to the next profile.
  m_pacList.clear();
}

bool CProfileEditorDlg::SsidRequired() const {
  // On OS version 10 or later every profile needs an SSID. Before that only ad hoc profiles,
  // profiles from the site survey and WAPI profiles do.
  if (QEWL_GetWinOS() >= 10) return true;
  const int security = m_pAuthEncry->GetValues().authentication;
  return m_pSystem->GetValues().networkType == kNetworkAdHoc || m_pSystem->FromSiteSurvey() ||
         security == A::AUTH_WAPI_PSK || security == A::AUTH_WAPI_CERT;
}

bool CProfileEditorDlg::CheckPages() {
  const S::Values& v = m_pSystem->TakeValues();
  m_pAuthEncry->TakeValues();
  // A failed check: its message, then the tab it concerns.
  const auto fail = [this](const std::string& text, int tab) {
    ShowMessageDialog(text.c_str());
    if (tab >= 0) SelectTab(static_cast<Tab>(tab));
    return false;
  };
  // For example, an RTS text of "abc" becomes -1 and fails. RTS and fragment failures pass -1, so
  // fail selects no tab.
  const int rts = NumberOf(v.rts, -1);
  if (rts < 0 || rts > S::kRtsMax) return fail(g_Language.IDS_INVALIDRTSTHRE, -1);
  const int frag = NumberOf(v.frag, -1);
  if (frag < S::kFragMin || frag > S::kFragMax) return fail(g_Language.IDS_INVALIDFRAGTHRE, -1);
  if (v.name.empty()) return fail(g_Language.IDS_INPUTPROFILENAME, TAB_SYSCONFIG);
  if (v.name.size() > static_cast<std::size_t>(S::kMaxName)) {
    return fail(g_Language.IDS_PROFILENAMELENGTH, TAB_SYSCONFIG);
  }
  if (v.ssid.empty() && SsidRequired()) return fail(g_Language.IDS_ADHOCINPUTSSID, TAB_SYSCONFIG);
  // A name that differs from the stored name only in letter case is not sent to the library. So
  // renaming "home" to "Home" is not taken as a duplicate of itself.
  if (!SameNameCaseBlind(v.name, v.previousName) &&
      QEWL_CheckDuplicatedProfileName(v.name.c_str()) == QEWL_ERROR_PROFILE_EXISTS) {
    return fail(g_Language.IDS_DUPLIPROF, TAB_SYSCONFIG);
  }
  if (v.number.empty()) return fail(g_Language.IDS_PROF_IDREQUIRED, TAB_SYSCONFIG);
  // The number is checked with the library only when it is new or changed, and a text that is not
  // a number is checked as 0. Results other than 0 and 3 pass.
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
  if (!CheckWapiCertificates()) return false;
  // SaveProfile writes under previousName, so a new profile takes its own name here once the name
  // and number checks have passed.
  if (m_bNewProfile) m_pSystem->SetPreviousName(v.name);
  // With no channel the window switches to its advanced page rather than to one of the editor's
  // tabs, and OK stops.
  if (v.channel.empty()) {
    ShowMessageDialog(g_Language.IDS_SYSCONFIG_NO_CHANN_4_ADHOC.c_str());
    SendToWindow(CHANGE_DLG_PAGE, PAGE_ADVANCE, 0);
    return false;
  }
  return CheckSecurityPages();
}

bool CProfileEditorDlg::CheckWapiCertificates() {
  // Only WAPI certificate profiles need the two paths. The user certificate is checked first, so
  // when both are missing only its message shows.
  if (m_pAuthEncry->GetValues().authentication != A::AUTH_WAPI_CERT) return true;
  const auto missing = [this](const std::string& text, CPageWAPIDlg::SubTab sub) {
    ShowMessageDialog(text.c_str());
    SelectTab(TAB_WAPI);
    m_pWapi->SelectSubTab(sub);
    return false;
  };
  if (m_pWapi->UserPage().Path().empty()) {
    return missing(g_Language.IDS_NO_USER_CERT, CPageWAPIDlg::SUBTAB_USER_CERT);
  }
  if (m_pWapi->AsPage().Path().empty()) {
    return missing(g_Language.IDS_NO_AS_CERT, CPageWAPIDlg::SUBTAB_AS_CERT);
  }
  return true;
}

bool CProfileEditorDlg::CheckSecurityPages() {
  // The 802.1X page's values are taken first, so Validate8021X and the later Collect see what the
  // user typed.
  m_p8021x->TakeValues();
  const A::Values& security = m_pAuthEncry->GetValues();
  const int auth = security.authentication;
  const bool infrastructure = m_pSystem->GetValues().networkType != kNetworkAdHoc;
  const bool enterprise = auth == A::AUTH_WPA || auth == A::AUTH_WPA2 || auth == A::AUTH_CCKM;
  const bool open8021X = auth == A::AUTH_OPEN && security.use8021X;
  // The 802.1X page is checked for open with 802.1X, or for WPA, WPA2 or CCKM on any network that
  // is not ad hoc. Every other case goes straight to the security page's own check.
  if ((open8021X || (enterprise && infrastructure)) && !m_p8021x->Validate8021X()) {
    // The message names a field of the 802.1X tab: the tab comes to the front.
    SelectTab(TAB_8021X);
    return false;
  }
  return m_pAuthEncry->ValidateSecurity();
}

void CProfileEditorDlg::CollectSecurity() {
  const A::Values& security = m_pAuthEncry->GetValues();
  const int auth = security.authentication;
  const bool infrastructure = m_pSystem->GetValues().networkType != kNetworkAdHoc;
  const bool wpa = auth == A::AUTH_WPA || auth == A::AUTH_WPA2;
  const bool withBox = (auth == A::AUTH_OPEN || auth == A::AUTH_SHARED) && security.use8021X;
  // Nothing is collected on an adapter without WPA support or for other security. m_collected then
  // keeps the values reset or loaded at show, and SaveProfile stores those.
  if (QEWL_IsWpaCapable() && ((wpa && infrastructure) || withBox || auth == A::AUTH_CCKM)) {
    m_p8021x->Collect(m_collected, m_pacList);
  }
  // The WAPI paths go into m_collected only for WAPI certificates on a network that is not ad hoc;
  // otherwise the paths already there are saved.
  if (auth == A::AUTH_WAPI_CERT && infrastructure) m_pWapi->StoreProfile(m_collected);
}

void CProfileEditorDlg::SaveProfile() {
  const S::Values& v = m_pSystem->GetValues();
  // The record starts zeroed and the system page fills its fields first, then the security page.
  // After that the 802.1X values and the paths from m_collected overwrite their fields.
  WLANPROFILE record{};
  m_pSystem->FillRecord(record);
  m_pAuthEncry->StoreRecord(record);
  Copy8021XValues(m_collected, record);
  CopyText(record.chUserCertPath, m_collected.chUserCertPath);
  CopyText(record.chASCertPath, m_collected.chASCertPath);
  const std::int32_t os = QEWL_GetWinOS();
  // Single sign-on details are kept only on OS version 10 or later; otherwise they stay zero.
  if (os >= 10) record.ssoInfo = m_collected.ssoInfo;

  const std::string previous = v.previousName;
  DebugPrint("[QeUI] call QEWL_WriteProfile(%s)\n", previous.c_str());
  // The write names the previous name, so an edited or renamed profile is written over its stored
  // record. For a new profile that name is its own, set in CheckPages.
  QEWL_WriteProfile(previous.c_str(), &record);
  const bool eapFast = record.enumAuthenProtocol == kEapFast;
  // The PAC list is written only for EAP-FAST profiles, under the record's current name.
  if (eapFast) {
    QEWL_WritePACList(m_pacList.data(), static_cast<std::int32_t>(m_pacList.size()),
                      record.strProfileName);
  }
  const std::int32_t mode = record.enumAuthenMode;
  const bool dot1x = mode == kAuthWpa || mode == kAuthWpa2 || mode == kAuthCckm ||
                     (mode == kAuthOpenSystem && record.b8021X);
  // The EAP dialog starts only for an 802.1X EAP-FAST profile on OS version 10 or later, and only
  // after the record and PAC list are written.
  if (dot1x && eapFast && os >= 10) StartEapDialog(record.strProfileName);
}

void CProfileEditorDlg::StartEapDialog(const char* profileName) {
  DebugPrint("[QeUI] call QEWL_StartEapHostPeerInvokeConfigUI(%s)\n", profileName);
  // Without a starter set through SetEapDialogStarter, the call only logs.
  if (m_startEapDialog) m_startEapDialog(GetHwnd(), profileName);
}
