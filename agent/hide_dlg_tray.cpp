// The tray icon and its tip, opening and closing the configuration window,
// the radio notices of that window, and the end of the agent.
#include <string>
#include <string_view>

#include "agent/agent_globals.h"
#include "agent/agent_messages.h"
#include "agent/agent_timers.h"
#include "agent/hide_dlg.h"
#include "agent/status_lines.h"
#include "agent/tray_icons.h"
#include "app/debug_log.h"
#include "app/language_format.h"
#include "app/language_table.h"
#include "driver/api.h"
#include "driver/shared_state.h"
#include "platform/tray_icon.h"
#include "platform/window.h"

namespace {

// Builds the shell record used by every add, modify and delete: the agent window and kTrayIconId
// identify the icon, and clicks on it come back to that window as WM_TRAY_NOTIFY.
plat::TrayIconData TrayRecord(plat::Hwnd agent, int icon) {
  plat::TrayIconData data;
  data.hwnd = agent;
  data.id = kTrayIconId;
  data.flags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.callbackMessage = WM_TRAY_NOTIFY;
  data.icon = icon;
  return data;
}

// Copies at most one byte fewer than the tip buffer holds and always writes the terminator, so a
// longer tip is cut short; an empty tip leaves just the terminator.
void SetTip(plat::TrayIconData& data, std::string_view tip) {
  const std::size_t length = std::min(tip.size(), sizeof data.tip - 1);
  tip.copy(data.tip, length);
  data.tip[length] = '\0';
}

// The tip for an icon: the SSID, or the WEP error text, goes into the
// language text of that icon.
std::string TipFor(int icon, const std::string& ssid) {
  switch (icon) {
    case IDI_GOOD:
      return FormatLanguageText(g_Language.IDS_QENTRA_GOOD, ssid.c_str());
    case IDI_NORMAL:
      return FormatLanguageText(g_Language.IDS_QENTRA_NORMAL, ssid.c_str());
    case IDI_WEAK:
      return FormatLanguageText(g_Language.IDS_QENTRA_WEAK, ssid.c_str());
    case IDI_WEPERROR:
      return FormatLanguageText(g_Language.IDS_QENTRA_WEP_ERROR, g_Language.IDS_WEPERROR.c_str());
    case IDI_LOST:
      return FormatLanguageText(g_Language.IDS_QENTRA_LOST);
    case IDI_NOTEXIST:
      return FormatLanguageText(g_Language.IDS_QENTRA_NOTEXIST);
    // An icon without a language text gets an empty tip.
    default:
      return {};
  }
}

// The shell shows "&&" as one "&" in a tip.
std::string EscapeAmpersands(const std::string& tip) {
  std::string escaped;
  for (const char ch : tip) {
    if (ch == '&') {
      escaped += "&&&";
    } else {
      escaped += ch;
    }
  }
  return escaped;
}

}  // namespace

// Adds the icon at start-up with no SSID in the tip: a present device starts as LOST, an absent
// one as NOTEXIST. Returns whether the shell accepted the add.
bool CHideDlg::SetTaskBar() {
  const DebugLogScope scope("CHideDlg::SetTaskBar");
  int icon = IDI_NOTEXIST;
  if (m_bDeviceExist) {
    DebugPrint("[QeUI] Set icon LOST\n");
    icon = IDI_LOST;
  } else {
    DebugPrint("[QeUI] Set icon NOTEXIST\n");
  }
  plat::TrayIconData data = TrayRecord(GetHwnd(), icon);
  SetTip(data, TipFor(icon, ""));
  const bool added = plat::ShellNotifyIcon(NIM_ADD, data);
  return added;
}

// Refreshes icon and tip from the SSID the library reports now, then mirrors the same icon in the
// configuration window when that window is open.
bool CHideDlg::ModifyTaskBar(int icon) {
  plat::TrayIconData data = TrayRecord(GetHwnd(), icon);
  WLAN_STATUS status{};
  WLAN_STATUS_SELECTOR selector{};
  selector.flags[1] = 1;
  QEWL_QueryWLANStatus(&status, selector);
  // The reported length is capped at the size of the ssid array; for example, a reported 40 with a
  // 32-byte array gives 32.
  const std::size_t ssidLength = std::min<std::size_t>(status.ssidLength, sizeof status.ssid);
  const std::string ssid(BoundedText(reinterpret_cast<const char*>(status.ssid), ssidLength));
  SetTip(data, EscapeAmpersands(TipFor(icon, ssid)));
  bool shown = plat::ShellNotifyIcon(NIM_MODIFY, data);
  // A failed modify is followed by a delete and then an add, so any stale entry is cleared before
  // the icon is registered again; the add's result is returned.
  if (!shown) {
    // The shell lost the icon (it restarted): add it again.
    plat::ShellNotifyIcon(NIM_DELETE, data);
    shown = plat::ShellNotifyIcon(NIM_ADD, data);
  }
  if (HasConfigWindow()) m_pQeUI->SetSmallIcon(icon);
  return shown;
}

void CHideDlg::DeleteTaskBar() {
  // The shell finds the icon to delete by window and id alone, so the icon field is left at 0.
  plat::ShellNotifyIcon(NIM_DELETE, TrayRecord(GetHwnd(), 0));
}

// Does nothing while m_bDialogRunning is set. A left double click opens the configuration window
// only if the library still finds the adapter, and a right button press opens the tray menu; other
// mouse messages are ignored.
void CHideDlg::OnTrayNotify(plat::LParam mouseMessage) {
  if (m_bDialogRunning) return;
  const auto mouse = static_cast<std::uint32_t>(mouseMessage);
  if (mouse == WM_LBUTTONDBLCLK && QEWL_IsDeviceExist(&DAZEDUD.adapter)) {
    ShowConfigUI();
  } else if (mouse == WM_RBUTTONDOWN) {
    ShowTrayMenu();
  }
}

void CHideDlg::OnTrayLaunch() {
  const DebugLogScope scope("CHideDlg::OnTrayLaunch");
  // Unlike the double click, the launch command also needs m_bDeviceExist.
  if (!m_bDialogRunning && m_bDeviceExist && QEWL_IsDeviceExist(&DAZEDUD.adapter)) ShowConfigUI();
}

// True only when the object exists and its window handle is still valid, because the object can
// outlive its window after the user closes it.
bool CHideDlg::HasConfigWindow() const { return m_pQeUI && plat::IsWindow(m_pQeUI->GetHwnd()); }

// When no usable window exists, one is created; otherwise the existing window is only shown again.
// In both cases the radio button is refreshed, and from generation 12 the site survey view is too,
// before the window is shown folded and brought to the front.
void CHideDlg::ShowConfigUI() {
  const DebugLogScope scope("ShowConfigUI");
  const bool existed = m_pQeUI != nullptr;
  if (existed) DebugPrint("[QeUI] m_pQeUI exists!\n");
  const bool reshow = HasConfigWindow();
  if (!reshow) {
    // An object whose window is gone is torn down first, so only one configuration window is
    // tracked.
    if (existed) DestroyConfigWindow();
    if (!existed) DebugPrint("[QeUI] m_pQeUI is NULL, create it!");
    m_pQeUI = CreateConfigWindow(*this);
    if (!m_pQeUI) return;
    if (const AuthStatusViewPort* status = m_pQeUI->AuthStatusView()) {
      g_AuthStatusLines.AttachView(status->GetHwnd());
    }
    // The active profile is handed to the profile page only on the first creation; a re-creation
    // after the window closed skips this.
    if (!existed) {
      char name[128] = {};
      QEWL_ReadActiveProfileName(name);
      const std::string_view active = BoundedText(name, sizeof name);
      if (ProfilePagePort* profiles = m_pQeUI->ProfilePage()) {
        profiles->SetActiveProfile(!active.empty(), active);
      }
      DebugPrint(
          "[QeUI] m_pPageProfileDlg->m_bActiveProfile = %d, m_pPageProfileDlg->m_strProfile = "
          "%.*s\n",
          active.empty() ? 0 : 1, PrintLength(active), active.data());
    }
    // Below generation 10, the CCX tick runs every 10 seconds only while the CCX page rotates the
    // profile; otherwise any earlier tick is stopped.
    if (QEWL_GetWinOS() < 10) {
      const CcxPagePort* ccx = m_pQeUI->CcxPage();
      if (ccx && ccx->RotatesProfile()) {
        ArmTimer(TIMER_HIDE_DLG_CCX_TICK, 10000);
      } else {
        plat::KillTimer(GetHwnd(), TIMER_HIDE_DLG_CCX_TICK);
      }
    }
  }
  // Both start at 1, so the radio button stays enabled if the query leaves them unchanged.
  std::int32_t hw = 1;
  std::int32_t sw = 1;
  QEWL_QueryHWAndSWRadioState(&hw, &sw);
  DebugPrint("[QeUI] HW Radio State = %d, SW Radio State = %d\n", hw, sw);
  if (m_pQeUI->HasButton(BarButton::Radio)) {
    if (hw == 0) {
      DebugPrint("[QeUI] HW Radio OFF, disable Radio button\n");
    } else {
      DebugPrint("[QeUI] HW Radio ON, enable Radio button\n");
    }
    m_pQeUI->EnableButton(BarButton::Radio, hw != 0);
  }
  // From generation 12 the window opens on the site survey page with a fresh scan.
  if (QEWL_GetWinOS() >= 12) {
    QEWL_QueryOPMode();
    m_pQeUI->ShoworHideSTAButton();
    m_pQeUI->ClickButton(BarButton::SiteSurvey);
    if (SiteSurveyPort* survey = m_pQeUI->SiteSurvey()) survey->ClickRescan();
    m_pQeUI->ShowLowerView(0);
  }
  m_pQeUI->ShowFolded();
  plat::SetForegroundWindow(m_pQeUI->GetHwnd());
}

// The status view is detached first, so no more lines are posted to a window that is about to go.
// An object still in its modal loop is parked in m_closedWindows for FreeEndedWindows; any other
// object is freed now.
void CHideDlg::DestroyConfigWindow() {
  if (!m_pQeUI) return;
  if (const AuthStatusViewPort* status = m_pQeUI->AuthStatusView()) {
    g_AuthStatusLines.DetachView(status->GetHwnd());
  }
  if (plat::IsWindow(m_pQeUI->GetHwnd())) plat::DestroyWindow(m_pQeUI->GetHwnd());
  // A modal loop of the window may still be unwinding below this call.
  if (m_pQeUI->InModalLoop()) {
    m_closedWindows.push_back(std::move(m_pQeUI));
  } else {
    m_pQeUI.reset();
  }
}

void CHideDlg::FreeClosedConfigWindow() {
  if (m_pQeUI && !plat::IsWindow(m_pQeUI->GetHwnd())) DestroyConfigWindow();
}

void CHideDlg::FreeEndedWindows() {
  // Frees each parked window whose modal loop has ended; the rest wait for a later call.
  std::erase_if(m_closedWindows,
                [](const std::unique_ptr<ConfigWindow>& window) { return !window->InModalLoop(); });
}

// Refuses while a dialog runs. Otherwise it tears down the configuration window and the message
// dialog, removes the tray icon and only then ends the agent's dialog with IDOK.
void CHideDlg::OnTrayExit() {
  const DebugLogScope scope("CHideDlg::OnTrayExit");
  if (m_bDialogRunning) {
    DebugPrint("[QeUI] m_bDialogRunning is TRUE!");
    return;
  }
  if (m_pQeUI) {
    if (plat::IsWindow(m_pQeUI->GetHwnd())) DebugPrint("[QeUI] m_pQeUI->DestroyWindow()\n");
    DebugPrint("[QeUI] delete m_pQeUI\n");
    DestroyConfigWindow();
  }
  if (m_dlgMessage.HasWindow()) {
    DebugPrint("[QeUI] m_dlgMessage.DestroyWindow()\n");
    plat::DestroyWindow(m_dlgMessage.GetHwnd());
  }
  DebugPrint("[QeUI] call DeleteTaskBar()\n");
  DeleteTaskBar();
  EndDialog(IDOK);
}

void CHideDlg::OnTurnOnRadio() {
  const DebugLogScope scope("CHideDlg::OnTurnOnRadio");
  if (HasConfigWindow()) m_pQeUI->ShowScanWaitRows();
  // With the session locked, no reconnect to the previous profile is scheduled; the 12-second
  // rescan is set either way.
  if (!m_bSessionLock) {
    DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_CONNECT_PREPROFILE, 4sec\n");
    m_nConnectPreProfileTimer =
        plat::SetTimer(GetHwnd(), TIMER_HIDE_DLG_CONNECT_PREPROFILE, 4000);
  }
  DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_RESCAN, 12sec\n");
  m_nRescanTimer = plat::SetTimer(GetHwnd(), TIMER_HIDE_DLG_RESCAN, 12000);
  if (HasConfigWindow() && m_pQeUI->HasButton(BarButton::Radio) && !G_bHideTabIcon) {
    DebugPrint("[QeUI] Radio ON, Set icon RADIOON\n");
    m_pQeUI->SetRadioPicture(IDB_RADIO_ON);
  }
}

void CHideDlg::OnTurnOffRadio() {
  const DebugLogScope scope("CHideDlg::OnTurnOffRadio");
  if (HasConfigWindow() && m_pQeUI->HasButton(BarButton::Radio)) {
    if (!G_bHideTabIcon) m_pQeUI->SetRadioPicture(IDB_RADIO_OFF);
    // From generation 12, turning the radio off moves from the soft AP page to site survey and
    // sets m_bHideAPButton before ShoworHideSTAButton runs.
    if (QEWL_GetWinOS() >= 12) {
      if (m_pQeUI->SoftApPageShown()) m_pQeUI->ClickButton(BarButton::SiteSurvey);
      DebugPrint("[QeUI] Radio OFF, set m_bHideAPButton as TRUE\n");
      m_bHideAPButton = true;
      m_pQeUI->ShoworHideSTAButton();
    }
  }
}
