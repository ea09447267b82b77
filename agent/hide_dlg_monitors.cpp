// The agent's timers and monitors: one handler serves every timer; most
// ids run a short step of their own and then the generic tick, which
// follows the radio switch, the adapter's presence, who manages the
// adapter, the link and the WEP counters.
#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

#include "agent/agent_globals.h"
#include "agent/agent_timers.h"
#include "agent/event_intake.h"
#include "agent/hide_dlg.h"
#include "agent/tray_icons.h"
#include "app/debug_log.h"
#include "app/delay_time.h"
#include "app/settings.h"
#include "driver/api.h"
#include "driver/shared_state.h"
#include "platform/thread.h"
#include "platform/window.h"

namespace {

// Help viewer windows, closed when the adapter goes and when the agent ends.
constexpr const char* kHelpWindowTitles[] = {"QECONFIGENG", "QECONFIGCHN", "HTML Help"};

// WPS status codes.
constexpr std::uint32_t kWpsIdle = 0;
constexpr std::uint32_t kWpsCredentialReceived = 15;
constexpr std::uint32_t kWpsFailures[] = {0x104, 0x105, 0x106, 0x201, 0x202, 0x203, 0x204};

// Not-connected ticks between the agent's own rescans.
constexpr int kRescanTicks = 90;

// SetTimer takes periods up to this (USER_TIMER_MAXIMUM).
constexpr std::uint64_t kLongestTimerMs = 0x7FFFFFFF;

// Converts seconds to milliseconds, clamped to the timer maximum. For example, 60 gives 60000,
// while 3,000,000 gives 3e9, which is clamped to 2147483647. A negative count becomes a huge
// unsigned value and is clamped the same way.
std::uint32_t PeriodMs(std::int64_t seconds) {
  const std::uint64_t ms = static_cast<std::uint64_t>(seconds) * 1000u;
  return static_cast<std::uint32_t>(std::min(ms, kLongestTimerMs));
}

// A BSSID of six zero bytes counts as none.
bool IsZero(const std::uint8_t (&mac)[6]) {
  return std::all_of(std::begin(mac), std::end(mac), [](std::uint8_t b) { return b == 0; });
}

// Each listed index sets one selector flag; an empty list queries with every flag clear.
WLAN_STATUS QueryStatus(std::initializer_list<int> flags) {
  WLAN_STATUS status{};
  WLAN_STATUS_SELECTOR selector{};
  for (int flag : flags) selector.flags[flag] = 1;
  QEWL_QueryWLANStatus(&status, selector);
  return status;
}

}  // namespace

std::uint32_t CHideDlg::RetryPeriodMs() const { return PeriodMs(DAZEDUD.RetryConnectTimer); }

std::uint32_t CHideDlg::WpsRotatePeriodMs() const {
  // The setting keeps what the file says; a period must be positive.
  const std::int32_t seconds = DAZEDUD.WPSRotatePeriod > 0 ? DAZEDUD.WPSRotatePeriod : 60;
  // With the fallback, a setting of 0 or -5 gives 60 s, or 60000 ms.
  return PeriodMs(seconds);
}

// The debug-mode id reloads the mode and then still runs the generic tick. The resume,
// resume-connect and session ids return after their own step. While a dialog runs, every remaining
// tick is dropped; otherwise ended windows are freed first.
void CHideDlg::OnTimer(std::uintptr_t id) {
  if (id == TIMER_HIDE_DLG_CHECKINI_DEBUGMODE) {
    const int mode = ReadDebugMode();
    DebugPrint("[QeUI] Set DAZEDUD.nDebugMode as %d\n", mode);
    DAZEDUD.nDebugMode = mode;
  }
  if (id == TIMER_HIDE_DLG_CHECK_INI_AFTER_RESUME) {
    PollInitStateAfterResume();
    return;
  }
  if (id == TIMER_HIDE_DLG_RESUME_CONNECT) {
    plat::KillTimer(GetHwnd(), TIMER_HIDE_DLG_RESUME_CONNECT);
    ConnectAfterResume();
    return;
  }
  if (id == TIMER_HIDE_DLG_SESSION_ID) {
    CheckSessionChange();
    return;
  }
  if (m_bDialogRunning) {
    DebugPrint("[QeUI] CHideDlg:OnTimer() - m_bDialogRunning is TRUE, return!\n");
    return;
  }
  FreeEndedWindows();
  // The status is queried once per tick, with flags 0, 1 and 4, and shared by CheckLink and
  // RetryConnection.
  GenericTick(id, QueryStatus({0, 1, 4}));
}

void CHideDlg::GenericTick(std::uintptr_t id, const WLAN_STATUS& status) {
  if (id == TIMER_HIDE_DLG_RADIO) ProcDetectHardwareRadioOnOff();
  // A result of 2 means the adapter is gone even after redetection, so the rest of the tick is
  // skipped.
  if (ProcDetectDeviceRemoval() == 2) return;
  if (id == TIMER_HIDE_DLG_RECONNECT) {
    plat::KillTimer(GetHwnd(), m_nReconnectTimer);
    InitCard_SetOidFromReg(false, true);
  } else if (id == TIMER_HIDE_DLG_CONNECT_PREPROFILE) {
    ProcConnectPreProfile();
  } else if (id == TIMER_HIDE_DLG_RESCAN) {
    ProcRescan();
  }
  ProcDetectWPACapNWindowsUtil();
  // A WPS rotate tick ends here, before the WPS polls and the link check.
  if (id == TIMER_HIDE_DLG_WPS_ROTATE) {
    RotateWpsCredential();
    return;
  }
  if (id == TIMER_HIDE_DLG_WPS_HW_PBC) {
    // The hardware push button is polled only while the system does not manage the adapter.
    if (QEWL_IsZeroConfig() != 2) PollWpsButton();
  } else if (id == TIMER_HIDE_DLG_WPS_STATUS) {
    PollWpsStatus();
  } else if (id == TIMER_HIDE_DLG_WPS_RESCAN) {
    ProcWPSRoutineRescan();
  }
  CheckLink(id, status);
  // Retrying needs an OS code below 10, a zero 802.11h check and the retry timer's id.
  if (QEWL_GetWinOS() < 10 && QEWL_CheckIEEE80211H() == 0 && id == TIMER_HIDE_DLG_RETRY_CON) {
    RetryConnection(status);
  }
  if (m_pQeUI) m_pQeUI->CheckWmmButton();
}

// Connected means extraInfo is not 2, status is 3 and the BSSID is nonzero. A connected tick
// updates the counter, the ICV check and the signal icon. Any other tick shows the lost icon and,
// on OS codes below 10, resets the WEP detection and may rescan.
void CHideDlg::CheckLink(std::uintptr_t id, const WLAN_STATUS& s) {
  const bool connected = s.extraInfo != 2 && s.status == 3 && !IsZero(s.bssid);
  if (connected) {
    // For a BSSID profile the counter runs while its access point is the
    // one connected; for an SSID profile while another network is.
    const WLANPROFILE& p = *m_pActionProfile;
    bool advance = false;
    if (p.bBssid) {
      advance = !IsZero(p.BSSID) && std::memcmp(p.BSSID, s.bssid, sizeof p.BSSID) == 0;
    } else {
      QN_802_11_SSID link{};
      link.SsidLength = s.ssidLength;
      // The whole SSID buffer is copied and the whole struct compared, so bytes past the length
      // count in the comparison too.
      std::memcpy(link.Ssid, s.ssid, sizeof link.Ssid);
      advance = s.ssidLength != 0 && p.SSID.SsidLength != 0 &&
                std::memcmp(&link, &p.SSID, sizeof link) != 0;
    }
    m_nLinkTicks = advance ? m_nLinkTicks + 1 : 0;
    ProcDetectICVError(id);
    UpdateSignalIcon();
    return;
  }
  ModifyTaskBar(IDI_LOST);
  if (QEWL_GetWinOS() >= 10) return;
  G_bWepError = false;
  plat::KillTimer(GetHwnd(), TIMER_HIDE_DLG_WEP_ERROR);
  if (m_bWepErrorDetect) {
    // The WEP timer is killed and, with detection on, rearmed for 10 s with fresh counters, so it
    // restarts on every disconnected tick.
    ArmTimer(TIMER_HIDE_DLG_WEP_ERROR, 10000);
    SnapshotWepCounters(s);
  }
  // m_nLinkTicks carries over from the connected state and grows each disconnected tick. With all
  // other conditions met it rescans at 90, 180 and so on; a counter of 0 never rescans.
  if (QEWL_IsZeroConfig() != 2 && QEWL_ReadRadioStatus() != 0 && !HasConfigWindow() &&
      m_nLinkTicks != 0 && m_nLinkTicks % kRescanTicks == 0) {
    DebugPrint(
        "CHideDlg::OnTimer() - wLanStatus.status is not QeStatus_Connected and radio on, call "
        "RescanBssidList()\n");
    RescanBssidList();
  }
  ++m_nLinkTicks;
}

// The one-shot timer is killed first and rearmed for 2 s while the driver reports state 0, for up
// to five retries. Starting from 0, that is the first poll plus five more, after which it rescans
// anyway. The retry count is reset on exit.
void CHideDlg::PollInitStateAfterResume() {
  DebugPrint("[QeUI] CHideDlg::OnTimer() - TIMER_HIDE_DLG_CHECK_INI_AFTER_RESUME\n");
  DebugPrint(
      "[QeUI] CHideDlg::OnTimer(), call KillTimer(), TIMER_HIDE_DLG_CHECK_INI_AFTER_RESUME\n");
  plat::KillTimer(GetHwnd(), TIMER_HIDE_DLG_CHECK_INI_AFTER_RESUME);
  std::int32_t state = 0;
  QEWL_QueryInitState(&state);
  if (state == 0 && m_nInitStateRetry < 5) {
    ++m_nInitStateRetry;
    DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_CHECK_INI_AFTER_RESUME, 2sec\n");
    ArmTimer(TIMER_HIDE_DLG_CHECK_INI_AFTER_RESUME, 2000);
    return;
  }
  m_nInitStateRetry = 0;
  if (state != 0) {
    DebugPrint("[QeUI] Query driver init state is true, call DelayTime(1000) before scan\n");
    // The 1 s wait happens only when the driver reported ready; exhausted retries scan at once.
    DelayTime(1000);
  }
  DebugPrint(
      "[QeUI] Query driver init state is true or query retry count reaches limit, call "
      "RescanBssidList()\n");
  RescanBssidList();
}

void CHideDlg::ProcDetectHardwareRadioOnOff() {
  std::int32_t hw = 1;
  std::int32_t sw = 1;
  QEWL_QueryHWAndSWRadioState(&hw, &sw);
  DebugPrint(
      "[QeUI] ProcDetectHardwareRadioOnOff() - HW Radio State = %d, SW Radio State = %d\n", hw,
      sw);
  // Only the hardware state counts, and only a change against m_bHWRadioOff acts.
  const bool off = hw == 0;
  if (off == m_bHWRadioOff) return;
  m_bHWRadioOff = off;
  if (m_pQeUI) {
    if (off) {
      DebugPrint(
          "[QeUI] ProcDetectHardwareRadioOnOff() - Detect HW Radio change! HW Radio OFF, disable "
          "Radio button\n");
    } else {
      DebugPrint(
          "[QeUI] ProcDetectHardwareRadioOnOff() - Detect HW Radio change! HW Radio ON, enable "
          "Radio button\n");
    }
    m_pQeUI->EnableButton(BarButton::Radio, !off);
    m_pQeUI->ActionTurnOnOffRadio(!off);
  } else if (!off) {
    DebugPrint(
        "[QeUI] ProcDetectHardwareRadioOnOff() - call InitCard_SetOidFromReg, bSetAdvance = "
        "FALSE, bConnect = TRUE\n");
    InitCard_SetOidFromReg(false, true);
  }
}

// Returns 2 only when the adapter is still absent after redetection, and 0 otherwise. On loss it
// kills the timers, releases the library, destroys the windows, closes help windows with a single
// attempt each and detects the adapter again. The check-card timer is rearmed for 2 s whether or
// not it returns.
int CHideDlg::ProcDetectDeviceRemoval() {
  if (QEWL_IsDeviceExist(&DAZEDUD.adapter)) {
    m_bDeviceExist = QEWL_IsDeviceExist(&DAZEDUD.adapter) != 0;
  } else {
    DebugPrint("[QeUI] ProcDetectDeviceRemoval() - QEWL_IsDeviceExist() return FALSE\n");
    plat::KillTimer(GetHwnd(), TIMER_HIDE_DLG_CHECK_CARD);
    if (m_bWepErrorDetect) plat::KillTimer(GetHwnd(), TIMER_HIDE_DLG_WEP_ERROR);
    DebugPrint("[QeUI] ProcDetectDeviceRemoval() - call QEWL_Release()\n");
    QEWL_Release();
    if (m_pQeUI) {
      // This branch only logs; destroying the window is left to DestroyConfigWindow.
      if (plat::IsWindow(m_pQeUI->GetHwnd())) {
        DebugPrint("[QeUI] ProcDetectDeviceRemoval() - m_pQeUI->DestroyWindow()\n");
      }
      DebugPrint("[QeUI] ProcDetectDeviceRemoval() - delete m_pQeUI\n");
      DestroyConfigWindow();
    }
    if (m_dlgMessage.HasWindow()) {
      DebugPrint("[QeUI] ProcDetectDeviceRemoval() - m_dlgMessage.DestroyWindow()\n");
      plat::DestroyWindow(m_dlgMessage.GetHwnd());
    }
    CloseHelpWindows(false);
    DetectAdapter();
    m_bDeviceExist = QEWL_IsDeviceExist(&DAZEDUD.adapter) != 0;
    ArmTimer(TIMER_HIDE_DLG_CHECK_CARD, 2000);
    if (!m_bDeviceExist) {
      DebugPrint("[QeUI] ProcDetectDeviceRemoval() - QEWL_IsDeviceExist() return FALSE\n");
      DebugPrint("[QeUI] ProcDetectDeviceRemoval() - call ModifyTaskBar(IDI_NOTEXIST)\n");
      ModifyTaskBar(IDI_NOTEXIST);
      DebugPrint("[QeUI] ProcDetectDeviceRemoval() - call QEWL_Release()\n");
      QEWL_Release();
      return 2;
    }
    DebugPrint("[QeUI] ProcDetectDeviceRemoval() - QEWL_IsDeviceExist() return TRUE\n");
    DebugPrint("[QeUI] ProcDetectDeviceRemoval() - call ModifyTaskBar(IDI_LOST)\n");
    ModifyTaskBar(IDI_LOST);
    InitCard(false);
  }
  if (!m_bDeviceExist) {
    QEWL_StopAuth();
    QEWL_Release();
  }
  FreeClosedConfigWindow();
  return 0;
}

// For each title, waiting allows up to 15 posts 250 ms apart; otherwise one post is made. The loop
// stops as soon as no window has that title, so a viewer that closes after the first post costs
// about 250 ms.
void CHideDlg::CloseHelpWindows(bool waitForEach) {
  for (const char* title : kHelpWindowTitles) {
    // At exit each viewer gets a few chances to go; on device loss one.
    const int attempts = waitForEach ? 15 : 1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
      const plat::Hwnd help = plat::FindWindowByTitle(title);
      if (!help) break;
      if (waitForEach) {
        DebugPrint("[QeUI] PostMessage to close \"%s\" help file\n", title);
      } else {
        DebugPrint("[QeUI] ProcDetectDeviceRemoval() - PostMessage to close \"%s\" help file\n",
                   title);
      }
      plat::PostMessage(help, WM_CLOSE, 0, 0);
      if (waitForEach) plat::Sleep(250);
    }
  }
}

void CHideDlg::ProcDetectWPACapNWindowsUtil() {
  const std::int32_t zc = QEWL_IsZeroConfig();
  // The adapter is selected again only when the system does not manage it, the library does not
  // hold it and the session is not locked.
  if (zc != 2 && QEWL_IsWpaCapable() == 0 && !m_bSessionLock) {
    DebugPrint("[QeUI] ProcDetectWPACapNWindowsUtil() - call QEWL_AdapterSelect()\n");
    if (QEWL_AdapterSelect(&DAZEDUD.adapter, qsCallBackFunc, GetHwnd()) != QEWL_ERROR_SUCCESS) {
      DebugPrint(
          "[QeUI] ProcDetectWPACapNWindowsUtil() - QEWL_AdapterSelect() return not "
          "QEWL_ERROR_SUCCESS\n");
    }
  }
  if (QEWL_GetWinOS() >= 10) return;
  const bool enable = zc != 2;
  // On OS codes below 10, when the system manages the adapter, a library still holding it lets go.
  if (zc == 2 && QEWL_IsWpaCapable()) QEWL_Release();
  if (!m_pQeUI) return;
  m_pQeUI->EnableButton(BarButton::Profile, enable);
  const bool admin = QEWL_DetectUserAdmin() != 0;
  m_pQeUI->EnableButton(BarButton::Advanced, admin && enable);
  // Non-admin users lose the WMM and WPS buttons; Single Sign-On is left as it was.
  if (admin) {
    m_pQeUI->CheckWmmButton();
    m_pQeUI->EnableButton(BarButton::SingleSignOn, enable);
  } else {
    m_pQeUI->EnableButton(BarButton::Wmm, false);
    m_pQeUI->EnableButton(BarButton::Wps, false);
  }
  m_pQeUI->EnableButton(BarButton::Ccx, enable);
  m_pQeUI->EnableButton(BarButton::Radio, !m_bHWRadioOff && enable);
}

void CHideDlg::ProcDetectICVError(std::uintptr_t id) {
  // Acts only on the WEP-error timer's id, only on OS codes below 10, and only with detection on.
  // In that case it logs the receive counters and takes a new snapshot.
  if (QEWL_GetWinOS() >= 10 || id != TIMER_HIDE_DLG_WEP_ERROR) return;
  if (!G_bWepError && !m_bWepErrorDetect) {
    DebugPrint(
        "[QeUI] ProcDetectICVError() - m_bWepErrorDetect is FALSE, and G_bWepError is FALSE (Do "
        "Nothing)\n");
  }
  if (!m_bWepErrorDetect) return;
  const WLAN_STATUS s = QueryStatus({4});
  DebugPrint("[QeUI] ProcDetectICVError() - WepErrorDetect InP=%u,\n", s.rxFramesOk);
  DebugPrint("[QeUI] ProcDetectICVError() - WepErrorDetect PreInP=%u\n", m_lRcvOk);
  SnapshotWepCounters(s);
}

void CHideDlg::UpdateSignalIcon() {
  // UpdateSignalIcon picks the tray icon from signal strength. For example, 85% gives GOOD, 55%
  // gives NORMAL and 40% gives WEAK, since both bounds are strict. A WEP error overrides any
  // percentage.
  const WLAN_STATUS s = QueryStatus({2});
  // A driver may report a percentage outside 0-100; it is taken as the
  // nearest end, so that a negative one does not read as a strong signal.
  const auto percent =
      static_cast<std::uint32_t>(std::clamp(QEWL_RssiToPercent(s.rssi0), 0, 100));
  int icon = IDI_WEAK;
  if (G_bWepError) {
    icon = IDI_WEPERROR;
  } else if (percent > 70) {
    icon = IDI_GOOD;
  } else if (percent > 40) {
    icon = IDI_NORMAL;
  }
  ModifyTaskBar(icon);
}

void CHideDlg::PollWpsButton() {
  std::int32_t pressed = 0;
  QEWL_QueryWPSHwPbc(&pressed);
  if (!pressed) return;
  // A press stops any running retry or WPS cycle. Status is then polled every 200 ms, and on OS
  // codes below 10 a rescan follows in 20 s.
  for (std::uintptr_t id : {TIMER_HIDE_DLG_RETRY_CON, TIMER_HIDE_DLG_WPS_ROTATE,
                            TIMER_HIDE_DLG_WPS_STATUS, TIMER_HIDE_DLG_WPS_RESCAN}) {
    plat::KillTimer(GetHwnd(), id);
  }
  if (QEWL_GetWinOS() < 10) ArmTimer(TIMER_HIDE_DLG_WPS_RESCAN, 20000);
  ArmTimer(TIMER_HIDE_DLG_WPS_STATUS, 200);
}

void CHideDlg::PollWpsStatus() {
  WPS_STATUS status{0};
  // Only a query result whose low byte is 1 is used.
  if ((QEWL_QueryWPSStatus(&status) & 0xFF) != 1) return;
  const std::uint32_t code = status.Code();
  // Idle stops the polling. A received credential stops every WPS timer, refreshes the page and,
  // with credentials and a window, connects and starts rotation. Codes in the failure list stop
  // the timers, and any other code keeps polling.
  if (code == kWpsIdle) {
    plat::KillTimer(GetHwnd(), TIMER_HIDE_DLG_WPS_STATUS);
  } else if (code == kWpsCredentialReceived) {
    plat::KillTimer(GetHwnd(), TIMER_HIDE_DLG_WPS_ROTATE);
    plat::KillTimer(GetHwnd(), TIMER_HIDE_DLG_WPS_STATUS);
    if (WpsPagePort* wps = WindowPort(&ConfigWindow::WpsPage)) wps->UpdateStatus();
    plat::KillTimer(GetHwnd(), TIMER_HIDE_DLG_WPS_RESCAN);
    if (WpsPagePort* wps = WindowPort(&ConfigWindow::WpsPage)) wps->RefreshLists();
    WPS_CONFIG config{};
    WPS_CREDENTIAL_TABLE table{};
    QEWL_ReadWPSProfile(&config, &table);
    if (table.count > 0 && m_pQeUI) {
      ConnectWpsProfile();
      ArmTimer(TIMER_HIDE_DLG_WPS_ROTATE, WpsRotatePeriodMs());
    }
  } else if (std::find(std::begin(kWpsFailures), std::end(kWpsFailures), code) !=
             std::end(kWpsFailures)) {
    plat::KillTimer(GetHwnd(), TIMER_HIDE_DLG_WPS_ROTATE);
    plat::KillTimer(GetHwnd(), TIMER_HIDE_DLG_WPS_STATUS);
    plat::KillTimer(GetHwnd(), TIMER_HIDE_DLG_WPS_RESCAN);
  }
}

void CHideDlg::ProcWPSRoutineRescan() {
  const DebugLogScope scope("ProcWPSRoutineRescan");
  if (QEWL_GetWinOS() < 10) {
    if (WpsPagePort* wps = WindowPort(&ConfigWindow::WpsPage)) wps->Rescan();
    plat::KillTimer(GetHwnd(), TIMER_HIDE_DLG_WPS_RESCAN);
  }
}

void CHideDlg::RotateWpsCredential() {
  WPS_CONFIG config{};
  WPS_CREDENTIAL_TABLE table{};
  QEWL_ReadWPSProfile(&config, &table);
  // The status is queried with no flag selected.
  const WLAN_STATUS status = QueryStatus({});
  std::int32_t flag = 0;
  QEWL_ReadWPSFlag(&flag);
  // Rotation continues only while the WPS flag is set, credentials exist, the system does not
  // manage the adapter and the link is not connected (status 3). Failing any of these stops the
  // rotate timer.
  if (flag && table.count > 0 && QEWL_IsZeroConfig() != 2 && status.status != 3) {
    ConnectWpsProfile();
  } else {
    plat::KillTimer(GetHwnd(), TIMER_HIDE_DLG_WPS_ROTATE);
  }
}

void CHideDlg::ProcRescan() {
  const DebugLogScope scope("CHideDlg::ProcRescan");
  // The member timer id is killed first, so each arming runs only once.
  plat::KillTimer(GetHwnd(), m_nRescanTimer);
  DebugPrint("[QeUI] call RescanBssidList()\n");
  RescanBssidList();
}

void CHideDlg::ProcConnectPreProfile() {
  const DebugLogScope scope("CHideDlg::ProcConnectPreProfile");
  plat::KillTimer(GetHwnd(), m_nConnectPreProfileTimer);
  ConnectPreviousProfileSetting();
}

// Works from the session the agent started in. With start 1, going from 1 to 2 calls SessionAway
// and going back from 2 to 1 calls SessionBack. A move from 2 to 3 calls neither but is still
// recorded. Without the session function nothing is tracked.
void CHideDlg::CheckSessionChange() {
  if (!m_pfnGetActiveConsoleSessionId) return;
  const std::uint32_t last = m_dwLastSessionId;
  const std::uint32_t current = m_pfnGetActiveConsoleSessionId();
  if (current != last) {
    if (last != m_dwStartSessionId && current == m_dwStartSessionId) {
      SessionBack();
    } else if (last == m_dwStartSessionId && current != m_dwStartSessionId) {
      SessionAway();
    }
  }
  m_dwLastSessionId = current;
}

void CHideDlg::SessionBack() {
  DebugPrint("[QeUI] Session change back to me!\n");
  DebugPrint("[QeUI] Set m_bSessionLock as FALSE\n");
  m_bSessionLock = false;
  const std::int32_t os = QEWL_GetWinOS();
  char name[128] = {};
  const bool readName = os < 10 || !HasConfigWindow();
  // The name is read only on OS codes below 10 or without a window; otherwise it stays empty.
  if (readName) QEWL_ReadActiveProfileName(name);
  const std::string_view active = BoundedText(name, sizeof name);
  ProfilePagePort* profiles = WindowPort(&ConfigWindow::ProfilePage);
  if (os < 10 && profiles) {
    profiles->SetActiveProfile(!active.empty(), active);
    DebugPrint("[QeUI] m_pPageProfileDlg->m_strProfile = %.*s\n", PrintLength(active),
               active.data());
  }
  if (profiles) {
    DebugPrint("[QeUI] call RefreshProfileList()\n");
    profiles->RefreshProfileList();
  }
  if (SiteSurveyPort* survey = WindowPort(&ConfigWindow::SiteSurvey)) {
    DebugPrint("[QeUI] call ForceUpdateBssidList()\n");
    survey->ForceUpdateBssidList();
  }
  std::int32_t hw = 1;
  std::int32_t sw = 1;
  QEWL_QueryHWAndSWRadioState(&hw, &sw);
  const bool radioButton = HasConfigWindow() && m_pQeUI->HasButton(BarButton::Radio);
  // With both radios on, the previous profile reconnects. The exception is OS codes 10 and above
  // for a non-admin user with no active profile, where the action profile is reset to empty
  // instead.
  if (hw && sw) {
    if (!G_bHideTabIcon && radioButton) {
      DebugPrint("[QeUI] HW/SW Radio ON, set icon RADIOON, set m_bRadio as TRUE\n");
      m_pQeUI->SetRadioPicture(IDB_RADIO_ON);
      m_pQeUI->SetRadioState(true);
    }
    if (os >= 10) {
      // Without the window there is no profile page to ask: the stored
      // active profile answers instead. A window without the page shows no
      // active profile.
      const ProfilePagePort* page = WindowPort(&ConfigWindow::ProfilePage);
      const bool noActiveRow =
          HasConfigWindow() ? !(page && page->ShowsActiveProfileRow()) : active.empty();
      if (QEWL_DetectUserAdmin() == 0 && noActiveRow) {
        *m_pActionProfile = WLANPROFILE{};
        return;
      }
    }
    DebugPrint("[QeUI] call ConnectPreviousProfileSetting()\n");
    ConnectPreviousProfileSetting();
    return;
  }
  if (!G_bHideTabIcon && radioButton) {
    DebugPrint("[QeUI] HW/SW Radio OFF, set icon RADIOOFF, set m_bRadio as FALSE\n");
    m_pQeUI->SetRadioPicture(IDB_RADIO_OFF);
    m_pQeUI->SetRadioState(false);
  }
  // With a radio off, OS codes 12 and above hide the AP button when the window has a radio button.
  if (os >= 12 && radioButton) {
    DebugPrint("[QeUI] Radio OFF, set m_bHideAPButton as TRUE\n");
    m_bHideAPButton = true;
    m_pQeUI->ShoworHideSTAButton();
  }
}

void CHideDlg::SessionAway() {
  DebugPrint("[QeUI] Session change to another user!\n");
  DebugPrint("[QeUI] Set m_bSessionLock as TRUE\n");
  // The lock is set first, which stops ProcDetectWPACapNWindowsUtil from selecting the adapter
  // again for this session.
  m_bSessionLock = true;
  if (QEWL_GetWinOS() < 10) {
    if (QEWL_IsWpaCapable()) {
      DebugPrint("[QeUI] call QEWL_Release()\n");
      QEWL_Release();
    }
  } else {
    DebugPrint("[QeUI] call QEWL_WlanDeleteAllQentraWindowsProfiles()\n");
    QEWL_WlanDeleteAllQentraWindowsProfiles();
  }
  if (HasConfigWindow() && m_pQeUI->HasButton(BarButton::SiteSurvey)) {
    m_pQeUI->ClickButton(BarButton::SiteSurvey);
    // WM_CLOSE is sent synchronously, after switching the window to the site survey.
    plat::SendMessage(m_pQeUI->GetHwnd(), WM_CLOSE, 0, 0);
  }
}

// Suspend releases the library and stops the timers, and automatic resume restarts the monitors.
// Every other power event is ignored.
void CHideDlg::OnPowerBroadcast(plat::WParam event) {
  DebugPrint("[QeUI] Receive WM_POWERBROADCAST message\n");
  if (event == PBT_APMSUSPEND) {
    DebugPrint("[QeUI] wParam: PBT_APMSUSPEND\n");
    if (QEWL_IsWpaCapable()) {
      DebugPrint("[QeUI] call QEWL_Release()\n");
      QEWL_Release();
    }
    KillAllTimer();
  } else if (event == PBT_APMRESUMEAUTOMATIC) {
    DebugPrint("[QeUI] wParam: PBT_APMRESUMEAUTOMATIC\n");
    OnResume();
  }
}

void CHideDlg::OnResume() {
  DebugPrint("[QeUI] DelayTime(1000) after computer resume!\n");
  DelayTime(1000);
  DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_CHECK_CARD, 2sec\n");
  ArmTimer(TIMER_HIDE_DLG_CHECK_CARD, 2000);
  if (QEWL_GetWinOS() < 10) {
    if (m_bWepErrorDetect) {
      DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_WEP_ERROR, 10sec\n");
      ArmTimer(TIMER_HIDE_DLG_WEP_ERROR, 10000);
    }
    if (QEWL_IsZeroConfig() != 2) {
      DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_RESUME_CONNECT, 1sec\n");
      ArmTimer(TIMER_HIDE_DLG_RESUME_CONNECT, 1000);
    }
  }
  std::int32_t state = 0;
  QEWL_QueryInitState(&state);
  // Only state 1 rescans at once; any other state starts the poll chain in
  // PollInitStateAfterResume.
  if (state == 1) {
    DebugPrint("[QeUI] Query driver init state is true, call DelayTime(1000) before scan\n");
    DelayTime(1000);
    DebugPrint("[QeUI] call RescanBssidList()\n");
    RescanBssidList();
  } else {
    DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_CHECK_INI_AFTER_RESUME, 1sec\n");
    ArmTimer(TIMER_HIDE_DLG_CHECK_INI_AFTER_RESUME, 1000);
  }
  DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_RADIO, 1sec\n");
  ArmTimer(TIMER_HIDE_DLG_RADIO, 1000);
}

bool CHideDlg::KillAllTimer() {
  const DebugLogScope scope("CHideDlg::KillAllTimer");
  // Kills ids 0 through 16 inclusive, 17 ids, and always returns true.
  for (std::uintptr_t id = 0; id <= 16; ++id) plat::KillTimer(GetHwnd(), id);
  return true;
}
