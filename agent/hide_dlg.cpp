// The agent window: start-up, the messages it accepts and its end.
#include "agent/hide_dlg.h"

#include <cstring>
#include <string>

#include "agent/agent_globals.h"
#include "agent/agent_messages.h"
#include "agent/agent_timers.h"
#include "agent/event_intake.h"
#include "agent/tray_commands.h"
#include "agent/tray_icons.h"
#include "app/debug_log.h"
#include "app/language_table.h"
#include "app/single_instance.h"
#include "driver/api.h"
#include "driver/binding.h"
#include "driver/shared_state.h"
#include "platform/library.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/thread.h"

namespace {

// A 9 by 8 unit pop-up that is never shown.
const plat::DialogTemplate kTemplate{CHideDlg::IDD, 9, 8, "", "MS Shell Dlg", 8, WS_POPUP, {}};

// Desktops lower than this get the small layout.
constexpr int kSmallDesktopHeight = 660;

// WTSRegisterSessionNotification's flag for the caller's own session.
constexpr std::uint32_t NOTIFY_FOR_THIS_SESSION = 0;

// Looks for the library beside the running program: the module path up to and including its last
// backslash, then the file name. With no backslash, rfind gives npos, npos + 1 wraps to 0, and the
// bare file name is used.
std::string DriverLibraryPath() {
  const std::string program = plat::GetModuleFileName();
  return program.substr(0, program.rfind('\\') + 1) + "DaZEDUD.dll";
}

}  // namespace

// Owns the profile and WPS records that the globals point at, so they stay valid while this window
// lives; construction also allows automatic connecting again.
CHideDlg::CHideDlg()
    : plat::Dialog(kTemplate),
      m_pActionProfile(std::make_unique<WLANPROFILE>()),
      m_currentProfile(std::make_unique<WLANPROFILE>()),
      m_wpsCredential(std::make_unique<WPS_CREDENTIAL>()) {
  G_bAllowAutoConnect = true;
  g_pCurrentProfile = m_currentProfile.get();
  g_pWpsCredential = m_wpsCredential.get();
}

CHideDlg::~CHideDlg() {
  // Clears each global only while it still refers to this object's record, leaving values set by
  // another instance alone.
  if (g_pCurrentProfile == m_currentProfile.get()) g_pCurrentProfile = nullptr;
  if (g_pWpsCredential == m_wpsCredential.get()) g_pWpsCredential = nullptr;
  g_bShowUIWaiterExit = true;
  if (g_pHideDlg == this) {
    g_pHideDlg = nullptr;
    SetMessageDialogHost(nullptr, nullptr);
  }
}

bool CHideDlg::OnInitDialog() {
  const DebugLogScope scope("CHideDlg::OnInitDialog()");
  plat::Dialog::OnInitDialog();
  StartShowUIWaiter(ID_TRAY_LAUNCH);
  plat::SetWindowText(GetHwnd(), kAgentWindowTitle);
  std::memset(g_chPacFilePath, 0, sizeof g_chPacFilePath);
  std::memset(g_chPacAuthorityId, 0, sizeof g_chPacAuthorityId);

  const std::string path = DriverLibraryPath();
  // On failure the dialog ends with 1 before g_pHideDlg, the message dialog host or the event
  // target is set, and OnDestroy's checks allow for entry points being absent.
  if (!BindDriverApi(path.c_str())) {
    DebugPrint("[QeUI] Load dll fail: %s", path.c_str());
    plat::ShowMessageBox(nullptr, path.c_str(), "Load dll fail", MB_OK);
    EndDialog(1);
    return false;
  }
  DebugPrint("[QeUI] Load dll Success: %s", path.c_str());
  QEWL_Initial("Qentra", GetHwnd());
  g_Language.Load();
  // These three are set only after the library is bound and initialized; until then Deliver finds
  // no target and refuses library events.
  g_pHideDlg = this;
  SetMessageDialogHost(&m_dlgMessage, GetHwnd());
  g_LibraryEvents.SetTarget(GetHwnd());

  // Example: a desktop whose bottom is 600 gets the small layout and the tool-window style, which
  // keeps the window off the taskbar.
  if (plat::GetDesktopRect().bottom < kSmallDesktopHeight) {
    DebugPrint("[QeUI] Set G_bHideTabIcon as TRUE\n");
    G_bHideTabIcon = true;
    plat::SetExStyle(GetHwnd(), plat::GetExStyle(GetHwnd()) | WS_EX_TOOLWINDOW);
  } else {
    G_bHideTabIcon = false;
  }

  DetectAdapter();
  if (QEWL_IsDeviceExist(&DAZEDUD.adapter)) {
    std::int32_t state = 0;
    QEWL_QueryInitState(&state);
    // Retries once a second while the state is 0 and the counter is below 5, so from a counter of
    // 0 start-up waits about five seconds at most before InitCard runs, whatever the driver
    // reports.
    while (state == 0 && m_nInitStateRetry < 5) {
      plat::Sleep(1000);
      ++m_nInitStateRetry;
      QEWL_QueryInitState(&state);
      DebugPrint("[QeUI] QEWL_QueryInitState() return %d\n", state);
    }
    DebugPrint(
        "[QeUI] Query driver init state is true or query retry count reaches limit, call "
        "InitCard()\n");
    m_nInitStateRetry = 0;
    InitCard(bShowUIAtStart);
  }

  SetTaskBar();
  const std::int32_t os = QEWL_GetWinOS();
  // Session notifications are registered only for OS codes 7 to 9, which matches the unregistering
  // in OnDestroy; the session monitor runs for every code from 7 up.
  if (os >= 7 && os < 10) RegisterSessionNotification(true);
  ModifyTaskBar(IDI_LOST);
  DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_RADIO, 1sec\n");
  ArmTimer(TIMER_HIDE_DLG_RADIO, 1000);
  if (os >= 7) StartSessionMonitor();
  DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_CHECKINI_DEBUGMODE, 8sec\n");
  ArmTimer(TIMER_HIDE_DLG_CHECKINI_DEBUGMODE, 8000);
  return true;
}

void CHideDlg::RegisterSessionNotification(bool registerIt) {
  // Loads the library for this one call and frees it again; a missing library or entry point makes
  // the call do nothing.
  const plat::Library wts = plat::LoadDynamicLibrary("wtsapi32.dll");
  if (!wts) return;
  if (registerIt) {
    using Register = std::int32_t (*)(plat::Hwnd, std::uint32_t);
    if (auto fn = reinterpret_cast<Register>(
            plat::FindSymbol(wts, "WTSRegisterSessionNotification"))) {
      fn(GetHwnd(), NOTIFY_FOR_THIS_SESSION);
    }
  } else {
    using Unregister = std::int32_t (*)(plat::Hwnd);
    if (auto fn = reinterpret_cast<Unregister>(
            plat::FindSymbol(wts, "WTSUnRegisterSessionNotification"))) {
      fn(GetHwnd());
    }
  }
  plat::FreeDynamicLibrary(wts);
}

void CHideDlg::StartSessionMonitor() {
  // The kernel library stays loaded until OnDestroy, because m_pfnGetActiveConsoleSessionId points
  // into it. Without that entry, both session ids keep their prior values, but the two-second
  // timer is still armed.
  m_hKernelLibrary = plat::LoadDynamicLibrary("Kernel32.dll");
  if (m_hKernelLibrary) {
    m_pfnGetActiveConsoleSessionId = reinterpret_cast<std::uint32_t (*)()>(
        plat::FindSymbol(m_hKernelLibrary, "WTSGetActiveConsoleSessionId"));
  }
  if (m_pfnGetActiveConsoleSessionId) {
    m_dwStartSessionId = m_pfnGetActiveConsoleSessionId();
    m_dwLastSessionId = m_pfnGetActiveConsoleSessionId();
  }
  DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_SESSION_ID, 2sec\n");
  ArmTimer(TIMER_HIDE_DLG_SESSION_ID, 2000);
}

void CHideDlg::ArmTimer(std::uintptr_t id, std::uint32_t periodMs) {
  plat::SetTimer(GetHwnd(), id, periodMs);
}

bool CHideDlg::OnCommand(int id, int code, plat::Hwnd control) {
  switch (id) {
    case ID_TRAY_LAUNCH:
      OnTrayLaunch();
      return true;
    case ID_TRAY_EXIT:
      OnTrayExit();
      return true;
    case ID_TRAY_SWITCH_DIAGNOSTIC_MODE:
      OnTrayDiagnostic();
      return true;
    default:
      return plat::Dialog::OnCommand(id, code, control);
  }
}

std::optional<plat::LResult> CHideDlg::OnMessage(std::uint32_t msg, plat::WParam wParam,
                                                 plat::LParam lParam) {
  switch (msg) {
    case WM_POWERBROADCAST:
      OnPowerBroadcast(wParam);
      return std::nullopt;
    case WM_SCAN_STATE:
      // Messages for pages are posted on only while the configuration window has that page;
      // otherwise they are dropped but still count as handled.
      if (const SiteSurveyPort* survey = WindowPort(&ConfigWindow::SiteSurvey)) {
        ForwardToPage(survey->GetHwnd(), msg, wParam, lParam);
      }
      return 0;
    case WM_EAP_CONFIG_DONE:
      // The library's EAP dialog has ended: the window it disabled is
      // the user's again, and the page that opened it goes on.
      if (HasConfigWindow()) {
        plat::EnableWindow(m_pQeUI->GetHwnd(), true);
        ForwardToPage(m_pQeUI->TakeEapDialogAsker(), msg, 0, 0);
      }
      return 0;
    case WM_TURN_ON_RADIO:
      OnTurnOnRadio();
      return 0;
    case WM_TURN_OFF_RADIO:
      OnTurnOffRadio();
      return 0;
    case WM_ARM_RECONNECT:
      DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_RECONNECT, 4sec\n");
      // The timer's result is kept in m_nReconnectTimer, unlike the timers armed through ArmTimer.
      m_nReconnectTimer = plat::SetTimer(GetHwnd(), TIMER_HIDE_DLG_RECONNECT, 4000);
      return 0;
    case WM_ENABLE_CONFIG_WINDOW:
      if (HasConfigWindow()) plat::EnableWindow(m_pQeUI->GetHwnd(), wParam == 1);
      return 0;
    case WM_TRAY_NOTIFY:
      OnTrayNotify(lParam);
      return 0;
    case ACTION_INSERT_EXEC: {
      const int sender = static_cast<int>(wParam);
      // Only the three known senders are accepted; any other wParam falls through to the base
      // handler.
      if (sender != SEND_BY_SITESURVEY_DLG && sender != SEND_BY_PROFILE_DLG &&
          sender != SEND_BY_ADVANCE_DLG) {
        break;
      }
      OnActionInsertExec(sender);
      return 0;
    }
    case WM_DRIVER_PRIVATE_MSG:
      OnDriverPrivateMessage();
      return 0;
    case WM_MEDIA_CONNECT:
      OnNdisStatusMediaConnectMessage();
      return 0;
    case WM_LIBRARY_EVENT:
      OnLibraryEvents();
      return 0;
    default:
      // WM_CCX_FIRST to WM_CCX_LAST span the four messages from WM_USER + 4 to WM_USER + 7. The
      // ignored range is swallowed, so the base handler never sees it.
      if (msg >= WM_CCX_FIRST && msg <= WM_CCX_LAST) {
        if (const CcxPagePort* ccx = WindowPort(&ConfigWindow::CcxPage)) {
          ForwardToPage(ccx->GetHwnd(), msg, wParam, lParam);
        }
        return 0;
      }
      if (msg >= WM_IGNORED_FIRST && msg <= WM_IGNORED_LAST) return 0;
      break;
  }
  return plat::Dialog::OnMessage(msg, wParam, lParam);
}

void CHideDlg::ForwardToPage(plat::Hwnd page, std::uint32_t msg, plat::WParam wParam,
                             plat::LParam lParam) {
  if (page) plat::PostMessage(page, msg, wParam, lParam);
}

bool CHideDlg::OnPaint() {
  // Each paint hides the window again, which keeps the agent window out of sight.
  plat::ShowWindow(GetHwnd(), SW_HIDE);
  return false;
}

void CHideDlg::OnDestroy() {
  const DebugLogScope scope("CHideDlg::OnDestroy");
  // The event target is cleared first, so requests waiting on the library's thread get an empty
  // answer and no new events are queued during shutdown.
  g_LibraryEvents.SetTarget(nullptr);
  CloseHelpWindows(true);
  KillAllTimer();
  if (m_hKernelLibrary) {
    plat::FreeDynamicLibrary(m_hKernelLibrary);
    m_hKernelLibrary = nullptr;
    m_pfnGetActiveConsoleSessionId = nullptr;
  }
  // The library may lack any of these; a failed start has none at all.
  if (DAZEDUD.QEWL_QueryOPMode && DAZEDUD.QEWL_QueryOPMode() == 0) {
    DebugPrint("[QeUI] call QEWL_BackupStationSetting()\n");
    QEWL_BackupStationSetting();
  }
  // A library without QEWL_GetWinOS counts as code 10, which skips both the release call and the
  // unregistering below.
  const std::int32_t os = DAZEDUD.QEWL_GetWinOS ? DAZEDUD.QEWL_GetWinOS() : 10;
  if (os < 10 && DAZEDUD.QEWL_Release) {
    DebugPrint("[QeUI] call QEWL_Release()\n");
    DAZEDUD.QEWL_Release();
  }
  // Queued actions are dropped before the library is de-initialized, and the API is unbound last,
  // after every library call.
  m_actions.Clear();
  if (DAZEDUD.QEWL_DeInitial) {
    DebugPrint("[QeUI] call QEWL_DeInitial()\n");
    DAZEDUD.QEWL_DeInitial();
  }
  if (os >= 7 && os < 10) RegisterSessionNotification(false);
  UnbindDriverApi();
}
