// The configuration window's Radio and Help buttons and the WMM button's
// check.
#include <string>
#include <utility>

#include "agent/agent_globals.h"
#include "agent/agent_messages.h"
#include "agent/hide_dlg.h"
#include "app/debug_log.h"
#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "driver/api.h"
#include "driver/bss_repository.h"
#include "platform/controls/button.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/process.h"
#include "ui/window/qeui_dlg.h"

namespace {

constexpr int kIconRadioOn = 153;
constexpr int kIconRadioOff = 154;
constexpr int kIconHelp = 139;
// The system language ID 1028 (Chinese, Taiwan) selects the Chinese help file.
constexpr std::uint16_t kChineseTaiwan = 1028;

}  // namespace

// The help file lives in the module's folder. Only the exact ID 1028 gets the Chinese file; every
// other language gets the English one.
std::string CQeUI2008Dlg::HelpFilePath() {
  const bool chinese = plat::GetSystemDefaultLanguage() == kChineseTaiwan;
  return plat::GetModuleFolder() + (chinese ? "QECONFIGCHN.CHM" : "QECONFIGENG.CHM");
}

bool CQeUI2008Dlg::HasHelpFile() const { return plat::FileExists(HelpFilePath().c_str()); }

// No second help window is opened while a window with one of these titles exists. The Help
// button's icon is set again either way.
void CQeUI2008Dlg::OnHelp() {
  const bool open = plat::FindWindowByTitle("QECONFIGENG") ||
                    plat::FindWindowByTitle("QECONFIGCHN") || plat::FindWindowByTitle("HTML Help");
  if (!open) plat::OpenDocument(HelpFilePath().c_str(), plat::GetModuleFolder().c_str());
  if (!G_bHideTabIcon && ButtonOf(BTN_HELP)) plat::Button(ButtonOf(BTN_HELP)).SetIcon(kIconHelp);
}

// Flips m_bRadio and writes the new state to the driver. On success it updates the window and
// tells the agent. On failure it shows a message and puts back the previous state.
void CQeUI2008Dlg::OnRadio() {
  const bool previous = m_bRadio;
  m_bRadio = !m_bRadio;
  DebugPrint("[QeUI] call QEWL_SetAndWriteRadioState(%d)\n", m_bRadio ? 1 : 0);
  if (QEWL_SetAndWriteRadioState(m_bRadio ? 1 : 0)) {
    ActionTurnOnOffRadio(m_bRadio);
    // The agent's own handling follows the switch: on, it arms the
    // reconnection and rescan timers (once, there only).
    if (m_pAgent) {
      plat::SendMessage(m_pAgent->GetHwnd(), m_bRadio ? WM_TURN_ON_RADIO : WM_TURN_OFF_RADIO, 0, 0);
    }
    return;
  }
  ShowMessageDialog(g_Language.IDS_RADIO_SWITCH_FAIL.c_str());
  m_bRadio = previous;
}

// Turning the radio off also clears the BSS repository and moves away from the Soft AP page (OS
// code 12 or higher) to Site Survey. It then sets the agent's flag to hide the AP button and
// updates the STA button.
void CQeUI2008Dlg::ActionTurnOnOffRadio(bool on) {
  m_bRadio = on;
  const plat::Hwnd radio = ButtonOf(BTN_RADIO);
  if (on) {
    // The reconnection and rescan timers and the lists' scan-wait rows are
    // the agent's radio-on handling (WM_TURN_ON_RADIO).
    if (!G_bHideTabIcon && radio) {
      DebugPrint("[QeUI] Radio ON, Set icon RADIOON\n");
      plat::Button(radio).SetIcon(kIconRadioOn);
    }
    return;
  }
  if (!G_bHideTabIcon && radio) {
    DebugPrint("[QeUI] Radio OFF, Set icon RADIOOFF\n");
    plat::Button(radio).SetIcon(kIconRadioOff);
  }
  ClearBssRepository();
  if (QEWL_GetWinOS() >= 12 && CurrentPageNumber() == BTN_SOFTAP) ClickBarButton(BTN_SITESURVEY);
  if (m_pAgent) {
    DebugPrint("[QeUI] Radio OFF, set m_bHideAPButton as TRUE\n");
    m_pAgent->m_bHideAPButton = true;
  }
  ShoworHideSTAButton();
}

void CQeUI2008Dlg::CheckWmmButton() {
  WLAN_STATUS status{};
  WLAN_STATUS_SELECTOR selector{};
  selector.flags[1] = 1;
  QEWL_QueryWLANStatus(&status, selector);
  std::int32_t hw = 0;
  std::int32_t sw = 0;
  QEWL_QueryHWAndSWRadioState(&hw, &sw);
  const plat::Hwnd wmm = ButtonOf(BTN_WMM);
  // If either radio state is 0, or there is no WMM button, the button's current state is left
  // unchanged.
  if (hw == 0 || sw == 0 || !wmm) return;
  const bool softAp = QEWL_GetWinOS() >= 12 && QEWL_QueryOPMode() == 2;
  // The button is enabled only for an administrator with a nonzero network type, and never in Soft
  // AP operating mode.
  const bool enable = QEWL_DetectUserAdmin() != 0 && status.networkType != 0 && !softAp;
  plat::EnableWindow(wmm, enable);
}

// Sends the host a BN_CLICKED command as though the button were pressed, so the host's normal
// click handling runs. An unknown button number does nothing.
void CQeUI2008Dlg::ClickBarButton(int number) {
  const CPageHostDlg::Button* button = m_host.FindButton(number);
  if (!button) return;
  plat::SendMessage(
      m_host.GetHwnd(), WM_COMMAND,
      plat::MakeWParam(static_cast<unsigned>(plat::GetDlgCtrlID(button->hwnd)), BN_CLICKED),
      reinterpret_cast<plat::LParam>(button->hwnd));
}

// WM_ENABLE_CONFIG_WINDOW is posted to the agent with 0 before the UI opens, and with 1 again only
// if opening fails. On success the asker is kept for TakeEapDialogAsker.
bool CQeUI2008Dlg::InvokeEapConfigUI(const char* profileName, WLANPROFILE* profile,
                                     plat::Hwnd asker) {
  const plat::Hwnd agent = m_pAgent ? m_pAgent->GetHwnd() : nullptr;
  if (agent) plat::PostMessage(agent, WM_ENABLE_CONFIG_WINDOW, 0, 0);
  const bool opened = QEWL_StartEapHostPeerInvokeConfigUI(profileName, profile, 0) != 0;
  if (!opened && agent) plat::PostMessage(agent, WM_ENABLE_CONFIG_WINDOW, 1, 0);
  if (opened) m_hEapDialogAsker = asker;
  return opened;
}

plat::Hwnd CQeUI2008Dlg::TakeEapDialogAsker() {
  // The stored asker is handed out once and then cleared; after that, calls fall back to the base
  // class.
  const plat::Hwnd asker = std::exchange(m_hEapDialogAsker, nullptr);
  return asker ? asker : ConfigWindow::TakeEapDialogAsker();
}
