// The action queue and connection engine: every scan the agent asks for on
// its own and every connection the system makes run through here.
#include <cstring>
#include <string_view>

#include "agent/agent_globals.h"
#include "agent/agent_messages.h"
#include "agent/agent_timers.h"
#include "agent/connection_rules.h"
#include "agent/hide_dlg.h"
#include "agent/renew_ip_thread.h"
#include "app/debug_log.h"
#include "driver/api.h"
#include "driver/profile_values.h"
#include "driver/record_dumps.h"
#include "driver/shared_state.h"

namespace {

// enumTunnel: the inner method that asks for a password at every
// connection (a token card's one-time password).
constexpr std::int32_t kTunnelPromptedPassword = kInnerGtc;

// The 802.11 statistics counter the WEP watch reads with it.
constexpr std::uint32_t OID_GEN_RCV_OK = 0x00020102;

// A one-time password is asked for at every connection.
bool AsksOneTimePassword(const WLANPROFILE& p) {
  // PEAP counts only through its inner method, while FAST counts when either its inner or its
  // provisioning tunnel uses the prompted password; in both cases nPasswordMode must also be 0.
  const bool peapOtp = p.enumAuthenProtocol == kEapPeap && p.enumTunnel == kTunnelPromptedPassword;
  const bool fastOtp = p.enumAuthenProtocol == kEapFast &&
                       (p.enumTunnel == kTunnelPromptedPassword ||
                        p.enumProvisioningTunnel == kTunnelPromptedPassword);
  return (peapOtp || fastOtp) && p.nPasswordMode == 0;
}

// All 128 bytes are copied and the last byte is then forced to zero, so a source that fills the
// whole field arrives as 127 characters and a terminator.
void CopyText(char (&to)[128], const char (&from)[128]) {
  std::memcpy(to, from, sizeof to);
  to[sizeof to - 1] = '\0';
}

// Only the identity and password move; every other field of the target profile keeps its value.
void CopyCredentials(WLANPROFILE& to, const WLANPROFILE& from) {
  CopyText(to.chID, from.chID);
  CopyText(to.chPassword, from.chPassword);
}

// Copies a text of up to 127 characters into a 128-byte field.
void SetText(char (&to)[128], std::string_view text) {
  // Clearing first leaves every byte after the text at zero; a 200-character text keeps its first
  // 127 characters, and byte 127 stays zero.
  std::memset(to, 0, sizeof to);
  std::memcpy(to, text.data(), std::min(text.size(), sizeof to - 1));
}

// Only the log uses this: any sender other than the two named values prints as the advance dialog.
const char* SenderName(int sender) {
  switch (sender) {
    case SEND_BY_SITESURVEY_DLG:
      return "SEND_BY_SITESURVEY_DLG";
    case SEND_BY_PROFILE_DLG:
      return "SEND_BY_PROFILE_DLG";
    default:
      return "SEND_BY_ADVANCE_DLG";
  }
}

}  // namespace

// When Make cannot build the action from type and parameter, nothing is queued and 0 tells the
// caller not to run the queue.
int CHideDlg::InsertAction(std::int32_t type, const void* parameter) {
  ACTION_DATA action;
  if (!ACTION_DATA::Make(type, parameter, action)) return 0;
  return InsertAction(std::move(action));
}

// The return value only says whether the caller may call ActionExec now; an action that is queued
// stays queued either way.
int CHideDlg::InsertAction(ACTION_DATA action) {
  const DebugLogScope scope("CHideDlg::InsertAction");
  // A profile action also becomes the engine's working profile before it is queued, so RunDecision
  // and the later prompt and retry steps see this profile.
  if (action.type == actionTypeProfile) {
    const WLANPROFILE& profile = action.Profile();
    // A record with neither SSID nor BSSID (no stored profile, or a WPS
    // flag without credentials) names no network to connect to.
    if (profile.SSID.SsidLength == 0 && profile.bBssid == 0) {
      DebugPrint("[QeUI] The profile has neither SSID nor BSSID, not inserted\n");
      return 0;
    }
    *m_pActionProfile = profile;
  }
  // The queue is changed before RunDecision, so the decision counts the action just merged.
  m_actions.Insert(std::move(action));
  const int run = RunDecision() ? 1 : 0;
  return run;
}

bool CHideDlg::RunDecision() const {
  // A prompt counts as shown only while the configuration window exists and has a visible
  // credential prompt; with no window, promptShown is false.
  const CredentialPromptPort* prompt = WindowPort(&ConfigWindow::CredentialPrompt);
  const bool promptShown = prompt && prompt->Visible();
  return MayRunQueue(m_actions, *m_pActionProfile, m_bActionRunning, promptShown);
}

void CHideDlg::ActionExec() {
  const DebugLogScope scope("CHideDlg::ActionExec");
  // A nested call made while the loop runs returns at once, and the loop already running takes the
  // actions it queued.
  if (!m_bActionRunning) {
    m_bActionRunning = true;
    while (!m_actions.Empty()) {
      // Each action is removed before it runs. When one returns false, the loop stops and the
      // remaining actions stay queued for a later ActionExec.
      ACTION_DATA action = m_actions.TakeFront();
      if (!ExecuteAction(action)) break;
    }
    m_bActionRunning = false;
  }
}

bool CHideDlg::ExecuteAction(ACTION_DATA& action) {
  switch (action.type) {
    case actionTypeBssidListScan:
      DebugPrint("[QeUI] ACTION TYPE is actionTypeBssidListScan\n");
      if (HasConfigWindow()) {
        DebugPrint("[QeUI] Do rescan!\n");
        // When the configuration window exists but has no site survey page, this action scans
        // nothing.
        if (SiteSurveyPort* survey = m_pQeUI->SiteSurvey()) survey->ClickRescan();
      } else {
        // Without the site survey page nobody else would ask for the scan.
        DebugPrint("[QeUI] call QEWL_SiteSurveyScan()\n");
        QEWL_SiteSurveyScan(nullptr);
      }
      return true;
    case actionTypeProfile:
      return ExecuteProfileAction(action.Profile());
    case actionTypeSSID:
      ExecuteSsidAction(action.Ssid());
      return true;
    case actionTypeBSSID:
      ExecuteBssidAction(action.Bssid());
      return true;
    case actionTypeWPSProfile:
      // With the software radio off, the WPS action is dropped, but the run still goes on.
      if (QEWL_ReadRadioStatus()) {
        DebugPrint("[QeUI] ACTION TYPE is actionTypeWPSProfile and SW Radio ON\n");
        QEWL_ConnectWPSProfile(action.WpsCredential());
      }
      return true;
    // Unknown action types are discarded without ending the run.
    default:
      return true;
  }
}

bool CHideDlg::ExecuteProfileAction(WLANPROFILE& p) {
  // With the radio off, the profile is dropped but the run continues (true).
  if (QEWL_ReadRadioStatus() == 0) return true;
  DebugPrint("[QeUI] ACTION TYPE is actionTypeProfile and SW Radio ON\n");
  DebugPrint("[QeUI] call QEWL_StopAuth()\n");
  QEWL_StopAuth();
  // The credential, WAPI certificate, MFP, CCX2Control and rescan steps below apply only when
  // QEWL_GetWinOS returns less than 10.
  const bool older = QEWL_GetWinOS() < 10;

  const bool wpa = p.enumAuthenMode == kAuthWpa || p.enumAuthenMode == kAuthWpa2;
  const bool dot1x = (p.enumAuthenMode == kAuthOpenSystem || p.enumAuthenMode == kAuthSharedKey) &&
                     p.b8021X != 0;
  // The profile's texts go to g_AuthCredentials only for WPA/WPA2, or 802.1X over open or
  // shared-key authentication, and only when the library reports WPA capability.
  if (older && QEWL_IsWpaCapable() && (wpa || dot1x)) {
    CopyText(g_AuthCredentials.chID, p.chID);
    CopyText(g_AuthCredentials.chPassword, p.chPassword);
    CopyText(g_AuthCredentials.chDomainName, p.chDomainName);
    CopyText(g_AuthCredentials.chServerName, p.chServerName);
    // A prompt result of 2 ends the whole run. Results 0 and 1 copy identity and password back
    // from the working profile, which is where PromptUserCredentials writes what the user typed.
    if (AsksOneTimePassword(p)) {
      if (PromptUserCredentials() == 2) return false;
      CopyCredentials(p, *m_pActionProfile);
    }
    // LEAP and FAST go through the SSO check. It returns 0 without a prompt unless SSO is enabled
    // with save mode "2".
    if (p.enumAuthenProtocol == kEapLeap || p.enumAuthenProtocol == kEapFast) {
      if (CheckSsoPrompt() == 2) return false;
      CopyCredentials(p, *m_pActionProfile);
    }
  }
  // WAPI certificate paths are always taken whole from the working profile, over whatever the
  // queued copy holds.
  if (older && p.enumAuthenMode == kAuthWapiCert) {
    std::memcpy(p.chUserCertPath, m_pActionProfile->chUserCertPath, sizeof p.chUserCertPath);
    std::memcpy(p.chASCertPath, m_pActionProfile->chASCertPath, sizeof p.chASCertPath);
  }
  bool mfp = false;
  // The MFP variants go to the driver as plain TKIP or AES; the MFP choice is kept in mfp and
  // written into CCX2Control below.
  if (older && (p.enumEncryStatus == kEncryTkipMfp || p.enumEncryStatus == kEncryAesMfp)) {
    mfp = true;
    p.enumEncryStatus = p.enumEncryStatus == kEncryTkipMfp ? kEncryTkip : kEncryAes;
  }

  DebugPrint("[QeUI] Before call QEWL_SetWLANProfile()...\n");
  DumpWlanProfile(p);
  DebugPrint("[QeUI] call QEWL_SetWLANProfile()\n");
  QEWL_SetWLANProfile(&p);
  StartRenewIPAddrThread();
  // SendMessage waits until the configuration window has handled the auth-status message. No
  // message is sent when no window exists.
  if ((p.b8021X == 1 || wpa) && HasConfigWindow()) {
    plat::SendMessage(m_pQeUI->GetHwnd(), MSG_SHOW_AUTHSTATUS, 10, 0);
  }

  CCX2_CONTROL ccx{0};
  // CCX settings change only when the current control word can be read. On older systems, its MFP
  // bit is first stored under "CCX2Control" before fast roaming is switched on.
  if (QEWL_ReadCCX2Cont(&ccx)) {
    DebugPrint("[QeUI] QEWL_ReadCCX2Cont() return TRUE\n");
    if (older) {
      ccx.SetMFP(mfp ? 1 : 0);
      DebugPrint("[QeUI] call QEWL_WriteRegValue(), write \"CCX2Control\"\n");
      QEWL_WriteRegValue("CCX2Control", REG_DWORD, &ccx.word, sizeof ccx.word);
    }
    DebugPrint("[QeUI] call QEWL_SetCCXInfo(), bEnableFastRoaming = TRUE\n");
    QEWL_SetCCXInfo(1, ccx);
  }

  // Each profile connection clears the WEP error. The watch is armed only for WEP over open or
  // shared-key authentication on an infrastructure network; the 10-second timer starts and the
  // counters are captured now, at connection time.
  G_bWepError = false;
  if ((p.enumAuthenMode == kAuthOpenSystem || p.enumAuthenMode == kAuthSharedKey) &&
      p.enumEncryStatus == kEncryWep && p.enumNetworkType == kNetworkInfrastructure) {
    DebugPrint("[QeUI] Open or WEP and Infrastructure, set m_bWepErrorDetect as TRUE\n");
    m_bWepErrorDetect = true;
    DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_WEP_ERROR, 10sec\n");
    ArmTimer(TIMER_HIDE_DLG_WEP_ERROR, 10000);
    TakeWepSnapshot();
  } else {
    m_bWepErrorDetect = false;
  }

  // The flag is cleared here, so a settings change gives one rescan, one second later, and the
  // timer id is kept in m_nRescanTimer.
  if (older && m_bScanAfterAdvanceChange) {
    DebugPrint("[QeUI] m_bScanAfterAdvanceChange is TRUE, reset it as FALSE\n");
    m_bScanAfterAdvanceChange = false;
    DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_RESCAN, 1sec\n");
    m_nRescanTimer = plat::SetTimer(GetHwnd(), TIMER_HIDE_DLG_RESCAN, 1000);
  }
  // Every profile action that gets past the radio check arms the retry timer, with the period from
  // RetryPeriodMs.
  ArmRetryTimer();
  return true;
}

void CHideDlg::ArmRetryTimer() {
  DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_RETRY_CON, %ums\n", RetryPeriodMs());
  ArmTimer(TIMER_HIDE_DLG_RETRY_CON, RetryPeriodMs());
}

// The WEP watch's counters, read afresh and logged.
void CHideDlg::TakeWepSnapshot() {
  WLAN_STATUS status{};
  WLAN_STATUS_SELECTOR selector{};
  // Only selector flag 4 is set for this query; SnapshotWepCounters then keeps the
  // transmitted-fragment count and the received-ok count from the result.
  selector.flags[4] = 1;
  QEWL_QueryWLANStatus(&status, selector);
  SnapshotWepCounters(status);
  DebugPrint("[QeUI] WepError Check: OID_GEN_RCV_OK Oid = %08x\n", OID_GEN_RCV_OK);
  DebugPrint("[QeUI] WepError Check: m_lRcvOk=%u\n", m_lRcvOk);
}

void CHideDlg::SnapshotWepCounters(const WLAN_STATUS& status) {
  m_nOutPackets = status.statistics.TransmittedFragmentCount;
  m_lRcvOk = status.rxFramesOk;
}

// Unlike a profile action, this neither checks the radio nor stops authentication. It refreshes
// the WEP counters only if the last profile action armed the watch.
void CHideDlg::ExecuteSsidAction(const QN_802_11_SSID& ssid) {
  DebugPrint("[QeUI] ACTION TYPE is actionTypeSSID\n");
  G_bWepError = false;
  QEWL_SetSSID(ssid);
  CCX2_CONTROL ccx{0};
  if (QEWL_ReadCCX2Cont(&ccx)) QEWL_SetCCXInfo(1, ccx);
  if (m_bWepErrorDetect) TakeWepSnapshot();
}

void CHideDlg::ExecuteBssidAction(const BssidBytes& bssid) {
  DebugPrint("[QeUI] ACTION TYPE is actionTypeBSSID\n");
  G_bWepError = false;
  QEWL_SetBSSID(bssid.data());
  CCX2_CONTROL ccx{0};
  if (QEWL_ReadCCX2Cont(&ccx) == 1) QEWL_SetCCXInfo(1, ccx);
  if (m_bWepErrorDetect) TakeWepSnapshot();
}

// When RunDecision refuses, the scan stays queued until a later ActionExec drains it.
void CHideDlg::RescanBssidList() {
  DebugPrint("[QeUI] --> CHideDlg::RescanBssidList\n");
  DebugPrint("[QeUI] Insert scan type action!\n");
  if (InsertAction(actionTypeBssidListScan, nullptr)) ActionExec();
}

// Returns 0 without a window or prompt, and 2 when a prompt is already visible, which the callers
// treat as a cancel. While g_nPromptCounter is below kPromptNormal, a call only raises it to
// kPromptNormal and asks nothing; later calls ask.
int CHideDlg::PromptUserCredentials() {
  CredentialPromptPort* prompt = WindowPort(&ConfigWindow::CredentialPrompt);
  if (!prompt) return 0;
  if (prompt->Visible()) return 2;
  if (g_nPromptCounter < kPromptNormal) {
    g_nPromptCounter = kPromptNormal;
    return 0;
  }
  prompt->Prepare(BoundedText(m_pActionProfile->chID, sizeof m_pActionProfile->chID),
                  *m_pActionProfile);
  // The message is posted, not sent, so the window handles it once the prompt's run is pumping
  // messages.
  plat::PostMessage(m_pQeUI->GetHwnd(), MSG_SHOW_PEAPSETTING, 8, 0);
  // The prompt may be closed with its window while it runs: the window
  // object, which keeps the prompt, lives on until the run has ended.
  const int result = prompt->Run();
  // A cancel clears G_bAllowAutoConnect, which stops RetryConnection and InitCard_SetOidFromReg.
  // It stays off until an answered prompt or a site survey connection sets it again.
  if (result == 2) {
    G_bAllowAutoConnect = false;
    return 2;
  }
  G_bAllowAutoConnect = true;
  // The typed texts land in the working profile, cut to 127 characters; ExecuteProfileAction
  // copies them from there into the profile it connects.
  SetText(m_pActionProfile->chID, prompt->Identity());
  SetText(m_pActionProfile->chPassword, prompt->Password());
  return result;
}

int CHideDlg::CheckSsoPrompt() {
  SSO_STATUS sso{};
  // Returns 0, with no prompt, when the SSO status can't be read, SSO isn't enabled (bEnable != 1)
  // or the save-mode text isn't exactly "2". Otherwise it opens the configuration window first,
  // because the prompt lives in it.
  if (QEWL_ReadSSOStatus(&sso) != QEWL_ERROR_SUCCESS) return 0;
  const std::string_view mode = BoundedText(sso.chSavePasswordMode, sizeof sso.chSavePasswordMode);
  if (sso.bEnable != 1 || mode != "2") return 0;
  if (!HasConfigWindow()) ShowConfigUI();
  return PromptUserCredentials();
}

void CHideDlg::ConnectPreviousProfileSetting() {
  const DebugLogScope scope("CHideDlg::ConnectPreviousProfileSetting");
  std::int32_t wpsFlag = 0;
  QEWL_ReadWPSFlag(&wpsFlag);
  // While the WPS flag is set, no stored profile is reconnected. bSetAdvance is cleared before the
  // working profile is queued onto itself.
  if (wpsFlag == 0) {
    m_pActionProfile->bSetAdvance = 0;
    DebugPrint("[QeUI] Insert profile type action!\n");
    if (InsertAction(actionTypeProfile, m_pActionProfile.get())) ActionExec();
  }
}

void CHideDlg::ConnectWpsProfile() {
  const DebugLogScope scope("CHideDlg::ConnectWpsProfile");
  WPS_CONFIG config{};
  WPS_CREDENTIAL_TABLE table{};
  QEWL_ReadWPSProfile(&config, &table);
  if (table.count > 0) ConnectNextWpsCredential(table);
}

void CHideDlg::ConnectNextWpsCredential(const WPS_CREDENTIAL_TABLE& table) {
  // At most 8 credentials are used, whatever count the table reports.
  const int count = static_cast<int>(std::min<std::uint32_t>(table.count, 8));
  if (count == 0) return;
  DebugPrint("[QeUI] call QEWL_StopAuth()\n");
  QEWL_StopAuth();
  // Indexes from before a table shrank stay inside it.
  G_nWpsRotateIndex = ((G_nWpsRotateIndex % count) + count) % count;
  G_nWpsProfileIndex = ((G_nWpsProfileIndex % count) + count) % count;
  // In rotation, the credential used follows the rotate index; otherwise the rotate index is set
  // to the chosen credential, so rotation starts from it.
  if (G_bWpsRotate) {
    G_nWpsProfileIndex = G_nWpsRotateIndex;
  } else {
    G_nWpsRotateIndex = G_nWpsProfileIndex;
  }
  *g_pWpsCredential = table.credentials[G_nWpsProfileIndex];
  DebugPrint("[QeUI] Insert WPS profile type action!\n");
  if (InsertAction(actionTypeWPSProfile, g_pWpsCredential)) ActionExec();
  // The rotate index moves on only after the connection is queued. With count 3, successive calls
  // use 0, 1, 2, 0.
  if (G_bWpsRotate) G_nWpsRotateIndex = (G_nWpsRotateIndex + 1) % count;
  if (WpsPagePort* wps = WindowPort(&ConfigWindow::WpsPage)) {
    wps->ShowProfileIndex(G_nWpsProfileIndex);
  }
}

void CHideDlg::ConnectAfterResume() {
  const DebugLogScope scope("CHideDlg::ConnectAfterResume");
  // Only systems where QEWL_GetWinOS is below 10 reconnect here. Profiles needing the supplicant
  // (LEAP, WPA/WPA2 with or without PSK, WAPI certificate, 802.1X) also need WPA capability.
  if (QEWL_GetWinOS() < 10) {
    bool ran = false;
    if (QEWL_ReadRadioStatus()) {
      WLANPROFILE& p = *m_pActionProfile;
      p.bSetAdvance = 0;
      const std::int32_t mode = p.enumAuthenMode;
      const bool needsSupplicant = p.enumAuthenProtocol == kEapLeap || mode == kAuthWpa ||
                                   mode == kAuthWpaPsk || mode == kAuthWpa2 ||
                                   mode == kAuthWpa2Psk || mode == kAuthWapiCert || p.b8021X == 1;
      if (!needsSupplicant || QEWL_IsWpaCapable()) {
        DebugPrint("[QeUI] Insert profile type action!\n");
        const bool mayRun = InsertAction(actionTypeProfile, &p) != 0;
        const CredentialPromptPort* prompt = WindowPort(&ConfigWindow::CredentialPrompt);
        const bool promptHidden = prompt && !prompt->Visible();
        // With the configuration window open, the queue runs only when its prompt exists and is
        // hidden; a window without a prompt page leaves the action queued.
        if (mayRun && (!HasConfigWindow() || promptHidden)) {
          ActionExec();
          ran = true;
        }
      }
    }
    DebugPrint("[QeUI] m_nCountAfterResume is %d\n", m_nCountAfterResume);
    // Until a run happens, the timer is re-armed every second. From 0, six re-arms bring the count
    // to 6, and the seventh call stops and resets it.
    if (m_nCountAfterResume > 5 || ran) {
      m_nCountAfterResume = 0;
    } else {
      ++m_nCountAfterResume;
      ArmTimer(TIMER_HIDE_DLG_RESUME_CONNECT, 1000);
    }
  }
}

void CHideDlg::OnActionInsertExec(int sender) {
  DebugPrint("[QeUI] Receive ACTION_INSERT_EXEC message\n");
  DebugPrint("[QeUI] wParam: %s\n", SenderName(sender));
  // A site survey connection re-enables auto-connect and clears the active profile on the page and
  // the "CurProfile" registry value before its action is queued.
  if (sender == SEND_BY_SITESURVEY_DLG) {
    G_bAllowAutoConnect = true;
    if (ProfilePagePort* profiles = WindowPort(&ConfigWindow::ProfilePage)) {
      profiles->ClearActiveProfile();
    }
    QEWL_WriteRegValue("CurProfile", REG_SZ, "", 0);
    if (ProfilePagePort* profiles = WindowPort(&ConfigWindow::ProfilePage)) {
      profiles->MarkSiteSurveyConnection();
    }
  }
  DebugPrint("[QeUI] call InsertAction()\n");
  ACTION_DATA action;
  // Without the window, or without an action pending for this sender, nothing is queued.
  if (!HasConfigWindow() || !m_pQeUI->TakePendingAction(sender, action)) return;
  if (InsertAction(std::move(action))) ActionExec();
}


void CHideDlg::RetryConnection(const WLAN_STATUS& status) {
  DebugPrint("[QeUI] CHideDlg::OnTimer() - TIMER_HIDE_DLG_RETRY_CON\n");
  // No retry happens before the link ticks start, while the system manages the adapter
  // (IsZeroConfig 2) or with the radio off.
  if (m_nLinkTicks == 0 || QEWL_IsZeroConfig() == 2 || QEWL_ReadRadioStatus() == 0) {
    return;
  }
  // The link is followed with or without the configuration window: it is
  // closed most of the time.
  if (!RetryNeeded(status, *m_pActionProfile, QEWL_IsWpaCapable() != 0) ||
      !G_bAllowAutoConnect) {
    return;
  }
  DebugPrint("[QeUI] CHideDlg::OnTimer() ------ Retry connection ------\n");
  // A BSSID-bound working profile is queued again as it is. Otherwise the stored profile and
  // adapter settings are read afresh from the registry and connected.
  if (m_pActionProfile->bBssid == 1) {
    m_pActionProfile->bSetAdvance = 0;
    DebugPrint("[QeUI] CHideDlg::OnTimer() - Insert profile type action!\n");
    if (InsertAction(actionTypeProfile, m_pActionProfile.get())) ActionExec();
  } else {
    DebugPrint("[QeUI] CHideDlg::OnTimer() - call InitCard_SetOidFromReg(), bSetAdvance = TRUE\n");
    InitCard_SetOidFromReg(true, true);
  }
}
