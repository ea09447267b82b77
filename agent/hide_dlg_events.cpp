// The driver library's events, acted on by the agent's window thread: the
// authentication status lines, the password and PAC requests, rejected
// credentials, link and WEP events.
#include <atomic>
#include <cstring>
#include <string>
#include <string_view>

#include "agent/agent_globals.h"
#include "agent/agent_messages.h"
#include "agent/event_intake.h"
#include "agent/hide_dlg.h"
#include "agent/post_auth_check.h"
#include "agent/status_lines.h"
#include "app/debug_log.h"
#include "driver/api.h"
#include "driver/profile_values.h"
#include "driver/shared_state.h"
#include "platform/window.h"

namespace {

// The configuration window's page on which a media connect refreshes it.
constexpr int kMediaConnectRefreshPage = 8;

// Maps the active profile's EAP protocol to its status line; any protocol not listed here gets the
// generic "Authenticating ..." line.
const char* AuthenticatingLine(std::int32_t protocol) {
  switch (protocol) {
    case kEapPeap:
      return "PEAP Authenticating ...";
    case kEapTls:
      return "TLS Authenticating ...";
    case kEapTtls:
      return "TTLS Authenticating ...";
    case kEapFast:
      return "EAP-FAST Authenticating ...";
    case kEapMd5:
      return "MD5 Authenticating ...";
    case kEapLeap:
      return "LEAP Authenticating ...";
    default:
      return "Authenticating ...";
  }
}

// A text of the event's data, up to its terminator and never more than
// `limit` bytes.
std::string_view EventText(const LibraryEvent& event, std::size_t limit) {
  // The limit caps the scan, so strnlen never reads past the data even without a terminator. For
  // example, 10 bytes "abc\0..." with limit 5 give "abc", and 10 bytes with no zero give their
  // first 5.
  const std::size_t size = std::min(event.data.size(), limit);
  const auto* bytes = reinterpret_cast<const char*>(event.data.data());
  return std::string_view(bytes, strnlen(bytes, size));
}

// The whole 128-byte field is zeroed first and at most 127 bytes are copied, so the last byte
// stays zero and the field is always terminated. A 200-byte text keeps its first 127 bytes.
void SetText(char (&to)[128], std::string_view text) {
  std::memset(to, 0, sizeof to);
  std::memcpy(to, text.data(), std::min(text.size(), sizeof to - 1));
}

}  // namespace

// Every fixed status line in OnLibraryEvent comes through here; the Aironet message text is added
// to the same list directly.
void CHideDlg::AddStatusLine(const char* text) { g_AuthStatusLines.Add(text); }

// Drains the intake queue in arrival order on the window thread; the loop ends when Take yields
// nothing, so one call handles every event queued so far.
void CHideDlg::OnLibraryEvents() {
  while (auto event = g_LibraryEvents.Take()) OnLibraryEvent(*event);
}

// Dispatches one event by its code and ignores codes not listed. The password and PAC-load
// requests are answered through the event itself, by ChangePassword and LoadPacFile.
void CHideDlg::OnLibraryEvent(LibraryEvent& event) {
  switch (event.code) {
    case QS_CBS_FAST_SAVE_PAC: {
      PAC_RECORD pac{};
      // Copies at most one record; a shorter payload leaves the rest zero, a longer one is cut.
      // The record is saved under the current PAC path and authority id, which the load and AID
      // events set.
      std::memcpy(&pac, event.data.data(), std::min(event.data.size(), sizeof pac));
      QEWL_FastPacSave(&pac, g_chPacFilePath, g_chPacAuthorityId);
      break;
    }
    case QS_CBS_AU_STATUS_LINK_DOWN:
      AddStatusLine("Network Link is NOT connected.");
      break;
    case QS_CBS_AU_STATUS_START:
      AddStatusLine("Starting network connection...");
      break;
    case QS_CBS_AU_STATUS_LINK_UP:
      AddStatusLine("Network is connecting...");
      break;
    case QS_CBS_AU_STATUS_AUTHENTICATING:
      // The line is chosen from the action profile, so m_pActionProfile must point to a profile
      // whenever this event arrives.
      AddStatusLine(AuthenticatingLine(m_pActionProfile->enumAuthenProtocol));
      break;
    case QS_CBS_AU_STATUS_AUTHENTICATED:
      AddStatusLine("Wireless client is authenticated.");
      StartPostAuthCheck();
      break;
    case QS_CBS_AU_STATUS_FAST_PROVISIONING_SUCCESS:
      AddStatusLine("EAP-FAST Provisioning is successful.");
      break;
    case QS_CBS_AU_STATUS_CLIENT_IDENTITY_REJECTED:
      // Reason 1 stands for a rejected identity or password, 0 for a timeout. The status line is
      // added whether or not RejectCredentials shows its prompt.
      RejectCredentials(1);
      AddStatusLine("Authentication failed - Identity or password is invalid.");
      break;
    case QS_CBS_AU_STATUS_AUTH_TIMEOUT:
      RejectCredentials(0);
      AddStatusLine("Authenticating Timeout.");
      break;
    case QS_CBS_CHANGE_PASSWORD_REQUEST:
      ChangePassword(event);
      break;
    case QS_CBS_FAST_PAC_AID_INFO: {
      // The limit leaves one byte for the terminator that the memset supplies. Clearing first
      // means a shorter id leaves no tail of the previous one.
      const std::string_view aid = EventText(event, sizeof g_chPacAuthorityId - 1);
      std::memset(g_chPacAuthorityId, 0, sizeof g_chPacAuthorityId);
      std::memcpy(g_chPacAuthorityId, aid.data(), aid.size());
      break;
    }
    case QS_CBS_FAST_LOAD_PAC:
      LoadPacFile(event);
      break;
    case QS_CCX_DIAG_PROFILE: {
      std::uint32_t value = 0;
      // Up to four bytes are read, with missing bytes zero. A nonzero value reapplies the active
      // profile, and only when the configuration window has a profile page.
      std::memcpy(&value, event.data.data(), std::min(event.data.size(), sizeof value));
      ProfilePagePort* profiles = WindowPort(&ConfigWindow::ProfilePage);
      if (value && profiles) profiles->ReapplyActiveProfile();
      break;
    }
    case QS_CCX_AIRONET_MSG_STR:
      // The limit is the data size, so the line ends at the first zero byte or at the end of the
      // data.
      g_AuthStatusLines.Add(EventText(event, event.data.size()));
      break;
    case QS_CBS_AU_STATUS_MEDIA_CONNECT: {
      WLAN_STATUS status{};
      WLAN_STATUS_SELECTOR selector{};
      // Only status part 1 is selected for this query. The connect itself is handled later by
      // whatever the window does on WM_MEDIA_CONNECT.
      selector.flags[1] = 1;
      QEWL_QueryWLANStatus(&status, selector);
      plat::PostMessage(GetHwnd(), WM_MEDIA_CONNECT, 0, 0);
      break;
    }
    case QS_CBS_ICV_ERROR:
      plat::PostMessage(GetHwnd(), WM_DRIVER_PRIVATE_MSG, 0, 0);
      break;
    default:
      break;
  }
}

// Returns without doing anything when the configuration window has no invalid-identity prompt,
// when the profile is a BSSID profile, or when CCX2 rotation takes over. Otherwise it stops
// auto-connect, disassociates, sets a full-length SSID of one repeated byte, records the reason
// and asks the window to show the prompt.
void CHideDlg::RejectCredentials(int reason) {
  InvalidIdPromptPort* prompt = WindowPort(&ConfigWindow::InvalidIdPrompt);
  if (!prompt) return;
  WLANPROFILE& profile = *m_pActionProfile;
  // Short-circuit order matters: RotateProfile is only called for SSID profiles, and a true result
  // skips the prompt entirely.
  if (profile.bBssid != 0 || profile.CCX2Control.RotateProfile()) return;
  G_bAllowAutoConnect = false;
  QEWL_Disassociate();
  QN_802_11_SSID stop{};
  stop.SsidLength = sizeof stop.Ssid;
  std::memset(stop.Ssid, 0x10, sizeof stop.Ssid);
  QEWL_SetSSID(stop);
  // The counter and the prompt both receive the caller's reason, 0 or 1 from OnLibraryEvent.
  g_nPromptCounter = reason;
  prompt->SetReason(reason);
  prompt->SetProfile(profile);
  plat::PostMessage(m_pQeUI->GetHwnd(), MSG_SHOW_INVALIDIDPW, 8, 0);
}

// A non-empty identity from the prompt first replaces the profile's chID, cut to 127 bytes. The
// library is given chID only when bBssid is 1, and an empty identity otherwise.
void CHideDlg::LoadPacFile(LibraryEvent& event) {
  WLANPROFILE& profile = *m_pActionProfile;
  if (const InvalidIdPromptPort* prompt = WindowPort(&ConfigWindow::InvalidIdPrompt)) {
    const std::string identity = prompt->Identity();
    if (!identity.empty()) SetText(profile.chID, identity);
  }
  char path[256] = {};
  const char* identity = profile.bBssid == 1 ? profile.chID : "";
  QEWL_FastPacLoad(path, sizeof path, identity, 1);
  // Forcing the last byte keeps the path terminated even if the library fills all 256 bytes.
  path[sizeof path - 1] = '\0';
  // The path is kept globally so that a later PAC save writes to the same file; the same path is
  // the event's answer.
  std::memcpy(g_chPacFilePath, path, sizeof g_chPacFilePath);
  event.Answer(path);
}

// Auto-connect is switched off on entry and comes back only after a confirmed prompt. Every path
// answers the event exactly once: each early exit answers empty.
void CHideDlg::ChangePassword(LibraryEvent& event) {
  G_bAllowAutoConnect = false;
  if (!HasConfigWindow()) {
    event.Answer({});
    return;
  }
  // The settings page is shown before the prompt runs.
  plat::PostMessage(m_pQeUI->GetHwnd(), MSG_SHOW_PEAPSETTING, 8, 0);
  // Without a prompt nobody gives a new password: the library hears what a
  // cancelled prompt tells it, and the stored password stays.
  CredentialPromptPort* prompt = m_pQeUI->CredentialPrompt();
  if (!prompt) {
    event.Answer({});
    return;
  }
  // The window may be closed while the prompt runs; its object, which keeps
  // the prompt, lives on until the run has ended.
  if (prompt->Run() == 2) {
    // A cancelled prompt means "no new password", never the old one.
    event.Answer({});
    return;
  }
  G_bAllowAutoConnect = true;
  SetText(m_pActionProfile->chID, prompt->Identity());
  char identity[128] = {};
  char newPassword[128] = {};
  // The new password is bounded to 127 bytes plus a terminator. Those same bytes go to the driver,
  // into the profile and back as the answer, so all three agree.
  SetText(newPassword, prompt->Password());
  QEWL_WriteIDnPasswd(identity, newPassword);
  std::memcpy(m_pActionProfile->chPassword, newPassword, sizeof newPassword);
  event.Answer(std::string(BoundedText(newPassword, sizeof newPassword)));
}

// When Begin fails nothing happens. Without a configuration window, End follows Begin at once.
// Otherwise Run is handed whether the RenewIPStatus setting is nonzero.
void CHideDlg::StartPostAuthCheck() {
  if (!g_PostAuthCheck.Begin()) return;
  if (!HasConfigWindow()) {
    g_PostAuthCheck.End();
    return;
  }
  if (!m_pActionProfile->CCX2Control.CCKMEnable()) {
    const int page = m_pQeUI->CurrentPage();
    DebugPrint("[QeUI] NDIS_STATUS Show page number %d\n", page);
    // Only with CCKM disabled, and only while the window shows that page, is the window told to
    // refresh.
    if (page == kMediaConnectRefreshPage) {
      plat::PostMessage(m_pQeUI->GetHwnd(), WM_MEDIA_CONNECT, 0, 0);
    }
  }
  g_PostAuthCheck.Run(DAZEDUD.RenewIPStatus != 0);
}

// Only bit 0 of the driver's word counts: 0x3 sets the WEP error and 0x2 clears it. The global
// flag also picks the WEP-error tray icon in UpdateSignalIcon.
void CHideDlg::OnDriverPrivateMessage() {
  std::uint32_t word = 0;
  QEWL_QueryPrivateMsg(&word);
  G_bWepError = (word & 1u) != 0;
  if (LinkStatusPort* link = WindowPort(&ConfigWindow::LinkStatus)) link->SetWepError(G_bWepError);
}

void CHideDlg::OnNdisStatusMediaConnectMessage() {
  const DebugLogScope scope("CHideDlg::OnNdisStatusMediaConnectMessage");
  const WLANPROFILE& profile = *m_pActionProfile;
  // The key is written only for a WEP profile without 802.1X, and only when the driver entry point
  // QEWL_SetWEPKey is present in DAZEDUD.
  if (profile.enumEncryStatus == kEncryWep && profile.b8021X == 0 && DAZEDUD.QEWL_SetWEPKey) {
    QEWL_SetWEPKey(&profile);
  }
  if (!HasConfigWindow()) return;
  WpsPagePort* wps = m_pQeUI->WpsPage();
  // Scan and connect on the WPS page are disabled before the site survey refreshes. The page then
  // learns whether any stored WPS credential exists (count > 0).
  if (wps) wps->DisableScanAndConnect();
  if (SiteSurveyPort* survey = m_pQeUI->SiteSurvey()) {
    if (survey->RescanEnabled()) survey->ForceUpdateBssidList();
    survey->MediaConnected();
  }
  if (wps) {
    WPS_CONFIG config{};
    WPS_CREDENTIAL_TABLE table{};
    QEWL_ReadWPSProfile(&config, &table);
    wps->MediaConnected(table.count > 0);
  }
}
