// Connecting to the network chosen on the site survey page, turning it into
// a profile, and showing its detail.
#include <algorithm>
#include <cstring>

#include "agent/agent_globals.h"
#include "agent/agent_messages.h"
#include "agent/hide_dlg.h"
#include "app/debug_log.h"
#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "driver/api.h"
#include "ui/profiles/security_codes.h"
#include "ui/survey/page_site_survey_dlg.h"
#include "ui/window/window_messages.h"

namespace {

constexpr std::uint32_t kAdHoc = 0;
constexpr std::uint32_t kInfrastructure = 1;
// Compared with the profile's enumAuthenProtocol in LoadProfile to decide whether the system's EAP
// configuration UI takes over.
constexpr std::int32_t kEapMethodSystem = 3;

bool NeedsSecurity(const BSS_ENTRY& entry, const PARSED_IE& parsed) {
  // Any one of the three marks the network as secured: the privacy bit, a nonzero auth suite set
  // or a nonzero cipher suite set.
  return entry.Privacy != 0 || parsed.authSuites != 0 || parsed.cipherSuites != 0;
}

int ConnectionClass(const PARSED_IE& parsed) {
  // CCKM is chosen only when the element reports it and QEWL_GetWinOS() is at least 10; otherwise
  // the class comes from the auth suites alone.
  if (parsed.cckm != 0 && QEWL_GetWinOS() >= 10) return kSecurityClassCckm;
  return SecurityClass(parsed.authSuites);
}

// WPA or WPA2 key management, which an adapter without WPA cannot join.
bool NeedsWpa(std::uint32_t authSuites) {
  // A single bit of 1, 2, 4, 8 or 16 matches a case. A mix falls to the mask, where the bit 4 does
  // not count: 5 gives 5 & 27 = 1, which is true, while 36 gives 0, which is false; 0 is false.
  switch (authSuites) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
      return true;
    default:
      return (authSuites & (1 | 2 | 8 | 16)) != 0;
  }
}

// Both arrays must have the same size N, which is checked at compile time; all N bytes are copied,
// including any after the terminator.
template <std::size_t N>
void CopyText(char (&to)[N], const char (&from)[N]) {
  std::memcpy(to, from, N);
}

// The editor's 802.1X settings into the record.
void Copy8021X(WLANPROFILE& to, const WLANPROFILE& from) {
  to.enumAuthenProtocol = from.enumAuthenProtocol;
  to.enumTunnel = from.enumTunnel;
  to.enumProvisioningTunnel = from.enumProvisioningTunnel;
  to.nSessionResumption = from.nSessionResumption;
  to.nIDModeIndex = from.nIDModeIndex;
  CopyText(to.chID, from.chID);
  CopyText(to.chPassword, from.chPassword);
  to.nPasswordMode = from.nPasswordMode;
  to.bClientCert = from.bClientCert;
  to.bClientCertInSmartCard = from.bClientCertInSmartCard;
  // The certificates are copied only when their flags are set; otherwise the record keeps its own.
  if (from.bClientCert) to.user_cert = from.user_cert;
  to.bServerCert = from.bServerCert;
  if (from.bServerCert) {
    to.bIntermediateCert = from.bIntermediateCert;
    to.nServerNameRule = from.nServerNameRule;
    CopyText(to.chServerName, from.chServerName);
    to.CA_cert = from.CA_cert;
  }
  to.bPAC = from.bPAC;
  to.bProvision = from.bProvision;
  CopyText(to.chPACfilepath, from.chPACfilepath);
  to.bCacheUserInfo = from.bCacheUserInfo;
}

void CopyWepKeys(WLANPROFILE& to, const WLANPROFILE& from) {
  CopyText(to.WEPKey1, from.WEPKey1);
  CopyText(to.WEPKey2, from.WEPKey2);
  CopyText(to.WEPKey3, from.WEPKey3);
  CopyText(to.WEPKey4, from.WEPKey4);
  to.WEPKey1Type = from.WEPKey1Type;
  to.WEPKey2Type = from.WEPKey2Type;
  to.WEPKey3Type = from.WEPKey3Type;
  to.WEPKey4Type = from.WEPKey4Type;
  to.wepDefaultKey = from.wepDefaultKey;
}

}  // namespace

const SurveyRow* CPageSiteSurveyDlg::SelectedRow() const {
  const int selected = List().GetSelectedRow();
  // A negative selection, an index past the last row, or a placeholder row all give null.
  if (selected < 0 || selected >= static_cast<int>(m_rows.size())) return nullptr;
  const SurveyRow& row = m_rows[static_cast<std::size_t>(selected)];
  return row.placeholder ? nullptr : &row;
}

void CPageSiteSurveyDlg::TakeSelection(const SurveyRow& row) {
  PendingConnection& p = *m_pending;
  p.entry = row.entry;
  // The parsed record is cleared first, so no element of an earlier selection survives the parse.
  p.parsed = PARSED_IE{};
  QEWL_ParseInfoElement(&p.Entry(), &p.parsed);
  p.needsSecurity = NeedsSecurity(p.Entry(), p.parsed);
  p.securityClass = ConnectionClass(p.parsed);
  p.infrastructureMode = p.Entry().InfrastructureMode;
}

void CPageSiteSurveyDlg::OnConnect() {
  const plat::Hwnd window = ConfigWindow();
  if (m_hPeapView && plat::IsWindowVisible(m_hPeapView)) {
    plat::SendMessage(window, MSG_SHOW_PEAPSETTING, 0, 0);
  }
  PendingConnection& p = *m_pending;
  // These are reset before any early return, so a connect that stops early still leaves them at
  // these defaults.
  p.securityClass = 0;
  p.infrastructureMode = kInfrastructure;
  p.hidden = false;
  // Returns silently, with no message, when QEWL_GetWinOS() is below 10 and QEWL_IsZeroConfig()
  // gives 2.
  if (QEWL_GetWinOS() < 10 && QEWL_IsZeroConfig() == 2) return;
  const SurveyRow* row = SelectedRow();
  if (!row) {
    ShowMessageDialog(g_Language.IDS_NOSELECTEDITEM.c_str());
    return;
  }
  UpdateButtons();
  // UpdateButtons decides: a disabled Connect button ends the attempt without a message.
  if (!plat::IsWindowEnabled(Item(IDC_CONNECT))) return;
  p.profile = WLANPROFILE{};
  p.authentication = 0;
  p.encryption = 1;
  TakeSelection(*row);
  p.cipher = CipherPosition(p.parsed.cipherSuites);
  // This return is also silent: a WPA network is dropped when QEWL_IsWpaCapable reports 0.
  if (QEWL_IsWpaCapable() == 0 && NeedsWpa(p.parsed.authSuites)) return;

  // A hidden network asks for its name first and a secured one for its security; only an open one
  // loads the profile straight away.
  if (p.infrastructureMode == kInfrastructure && p.Entry().SsidLength == 0) {
    p.hidden = true;
    plat::SendMessage(window, MSG_SHOW_HIDDENSSID, 2, 0);
  } else if (p.needsSecurity) {
    plat::SendMessage(window, MSG_SHOW_SECURITYEDITOR, 2, 0);
  } else {
    plat::SendMessage(window, MSG_SHOW_AUTHSTATUS, 0, 0);
    LoadProfile();
  }
}

// Turns the editor's answer into the profile and into the pending authentication and encryption
// codes. The blocks run in order, and a later block overwrites the codes an earlier one set. For
// example, when QEWL_IsWpaCapable is nonzero, an answer with a 0, e 1 and 802.1X on sets b8021X
// and copies the 802.1X fields; the last block then sets authentication 0 and encryption 0 and
// copies the WEP keys.
void CPageSiteSurveyDlg::CopySecurityAnswer(WLANPROFILE& profile) {
  PendingConnection& p = *m_pending;
  const int a = p.answer.authentication;
  const int e = p.answer.encryption;
  const WLANPROFILE& from = p.answer.fields;
  const bool infrastructure = p.infrastructureMode == kInfrastructure;
  if (QEWL_IsWpaCapable() != 0 &&
      ((infrastructure && (a == 3 || a == 5 || a == 10)) || ((a == 0 || a == 1) && p.answer.use8021X))) {
    profile.b8021X = 1;
    Copy8021X(profile, from);
    // In infrastructure mode the answers 3, 5 and 10 map to the codes 3, 6 and 13.
    if (infrastructure && a == 3) p.authentication = 3;
    if (infrastructure && a == 5) p.authentication = 6;
    if (infrastructure && a == 10) p.authentication = 13;
    // WPA, WPA2 and CCKM encrypt with the cipher chosen, as with a pre-shared key; left at
    // none the network would refuse the association.
    if (infrastructure && (a == 3 || a == 5 || a == 10)) p.encryption = EncryCodeOf(e);
  }
  if (infrastructure && a == 9) {
    p.authentication = 11;
    if (e == 4) p.encryption = 9;
    CopyText(profile.chUserCertPath, from.chUserCertPath);
    CopyText(profile.chASCertPath, from.chASCertPath);
  }
  // Which answers mean a pre-shared key depends on the mode: 4, 6 and 8 in infrastructure, and 6,
  // 7 and 8 in ad hoc.
  const bool psk = infrastructure ? (a == 4 || a == 6 || a == 8) : (a == 6 || a == 7 || a == 8);
  if (psk) {
    std::memcpy(profile.chPskKey, from.chPskKey, sizeof profile.chPskKey);
    // The length is kept within 0 to 64: 70 becomes 64 and -1 becomes 0.
    profile.nPskKeyLen = std::clamp(from.nPskKeyLen, 0, 64);
    // Every key keeps the format it was typed in: a pass phrase taken for hexadecimal digits
    // would never match the network's key.
    profile.nPskKeyType = from.nPskKeyType;
    // The answers 6 and 8 map to 7 and 10 in either mode; 4 maps to 4 only in infrastructure, and
    // 7 maps to 5 only in ad hoc.
    if (infrastructure && a == 4) p.authentication = 4;
    if (a == 6) p.authentication = 7;
    if (!infrastructure && a == 7) p.authentication = 5;
    if (a == 8) p.authentication = 10;
    // The code of the cipher chosen, also of one with management frame protection.
    p.encryption = EncryCodeOf(e);
  }
  if (a == 1 || (a == 0 && e == 1)) {
    p.authentication = a;
    // The chosen value is flipped: e 0 gives 1, and any other e gives 0.
    p.encryption = e == 0 ? 1 : 0;
    CopyWepKeys(profile, from);
  }
}

void CPageSiteSurveyDlg::LoadProfile() {
  DebugPrint("[QeUI] --> CPageSiteSurveyDlg::LoadProfile\n");
  PendingConnection& p = *m_pending;
  // An empty entry means no row was taken, so nothing is loaded.
  if (p.entry.empty()) return;
  const BSS_ENTRY& entry = p.Entry();
  WLANPROFILE& profile = p.profile;
  profile.b8021X = 0;
  // Otherwise the codes stay as the caller left them; OnConnect sets them to 0 and 1.
  if (entry.Privacy != 0 || p.securityClass != 0) CopySecurityAnswer(profile);
  profile.enumAuthenMode = p.authentication;
  profile.enumEncryStatus = p.encryption;
  profile.bDisassociate = 1;
  QEWL_WriteWPSFlag(0);

  // Ad hoc and hidden networks are joined by name only, with no BSSID; a hidden one uses the name
  // typed for it.
  if (p.infrastructureMode == kAdHoc || p.hidden) {
    if (p.hidden) {
      profile.SSID = p.hiddenSsid;
    } else {
      // The length is capped at 32, while the whole Ssid array is copied whatever the length.
      profile.SSID.SsidLength = std::min<std::uint32_t>(entry.SsidLength, 32);
      std::memcpy(profile.SSID.Ssid, entry.Ssid, sizeof entry.Ssid);
    }
    profile.bBssid = 0;
  } else {
    profile.SSID.SsidLength = std::min<std::uint32_t>(entry.SsidLength, 32);
    std::memcpy(profile.SSID.Ssid, entry.Ssid, sizeof entry.Ssid);
    std::memcpy(profile.BSSID, entry.MacAddress, sizeof profile.BSSID);
    profile.bBssid = 1;
  }
  profile.bSetAdvance = 0;
  profile.bACCam = 0;
  profile.enumPSMode = QEWL_ReadPSMode();
  profile.lRtsThre = 2347;
  profile.lFragThre = 2346;
  profile.enumPreamType = 2;
  profile.enumNetworkType = static_cast<std::int32_t>(p.infrastructureMode);
  profile.lTxPower = 0;
  profile.lFreq = static_cast<std::int32_t>(entry.DSConfig);
  p.actionType = actionTypeProfile;

  const std::int32_t mode = profile.enumAuthenMode;
  // The mode counts as EAP when it is 3, 6 or 13, or when it is 0 with 802.1X set.
  const bool eap = mode == 3 || mode == 6 || mode == 13 || (mode == 0 && profile.b8021X);
  const bool systemEap = QEWL_GetWinOS() >= 10 && profile.enumAuthenProtocol == kEapMethodSystem;
  const plat::Hwnd agent = g_pHideDlg ? g_pHideDlg->GetHwnd() : nullptr;
  // When the system's EAP method applies, the agent's configuration window is enabled before the
  // EAP host UI is invoked for the profile.
  if (eap && systemEap) {
    if (agent) plat::PostMessage(agent, WM_ENABLE_CONFIG_WINDOW, 0, 0);
    QEWL_StartEapHostPeerInvokeConfigUI(profile.strProfileName, &profile, 0);
  }
  if (g_pHideDlg) {
    if (ProfilePagePort* profiles = g_pHideDlg->WindowPort(&ConfigWindow::ProfilePage)) {
      profiles->ClearActiveProfile();
    }
  }
  plat::SendMessage(ConfigWindow(), MSG_SHOW_PROFILEEDITOR, 0, 0);
  DebugPrint("[QeUI] call QEWL_ResetToDefaultConnecctionSetting()\n");
  QEWL_ResetToDefaultConnecctionSetting();
  DebugPrint("[QeUI] SendMessage to insert profile type action!\n");
  // The connection action is queued only when systemEap is false, whatever the mode.
  if (!systemEap) QueueConnection();
}

void CPageSiteSurveyDlg::QueueConnection() const {
  plat::SendMessage(ConfigWindow(), ACTION_INSERT_EXEC, SEND_BY_SITESURVEY_DLG, 0);
}

void CPageSiteSurveyDlg::OnAddToProfile() {
  const SurveyRow* row = SelectedRow();
  if (!row) {
    ShowMessageDialog(g_Language.IDS_NOSELECTEDITEM.c_str());
    return;
  }
  PendingConnection& p = *m_pending;
  // Takes the selection the same way OnConnect does, but asks for no security and leaves the
  // pending profile as it was.
  TakeSelection(*row);
  p.cipher = CipherPosition(p.parsed.cipherSuites);
  plat::SendMessage(ConfigWindow(), MSG_SHOW_PROFILEEDITOR, 2, 1);
}

std::span<const std::uint8_t> CPageSiteSurveyDlg::FocusedEntry() const {
  const int focused = List().GetFocusedRow();
  // Applies the same bounds and placeholder rules as SelectedRow, but to the focused row, and
  // yields an empty span instead of null.
  if (focused < 0 || static_cast<std::size_t>(focused) >= m_rows.size()) return {};
  const SurveyRow& row = m_rows[static_cast<std::size_t>(focused)];
  if (row.placeholder) return {};
  return row.entry;
}

void CPageSiteSurveyDlg::OnNetworkDetail() {
  // Only a negative focus is refused here; the request is posted, so the detail view opens after
  // this returns.
  if (List().GetFocusedRow() < 0) {
    ShowMessageDialog(g_Language.IDS_NOSELECTEDITEM.c_str());
    return;
  }
  plat::PostMessage(ConfigWindow(), MSG_SHOW_WPSINFO, 2, 0);
}
