#include "agent/hide_dlg.h"

#include <string>

#include "agent/agent_timers.h"
#include "agent/tray_commands.h"
#include "app/debug_log.h"
#include "app/language_table.h"
#include "app/settings.h"
#include "app/single_instance.h"
#include "driver/api.h"
#include "driver/binding.h"
#include "driver/shared_state.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/thread.h"

CHideDlg* g_pHideDlg = nullptr;

namespace {

// A 9 by 8 unit pop-up that is never shown.
const plat::DialogTemplate kTemplate{CHideDlg::IDD, 9, 8, "", "MS Shell Dlg", 8, WS_POPUP, {}};

// Help viewer windows closed when the agent ends.
constexpr const char* kHelpWindowTitles[] = {"QECONFIGENG", "QECONFIGCHN", "HTML Help"};

std::string DriverLibraryPath() {
  const std::string program = plat::GetModuleFileName();
  return program.substr(0, program.rfind('\\') + 1) + "DaZEDUD.dll";
}

}  // namespace

CHideDlg::CHideDlg() : plat::Dialog(kTemplate) {}

CHideDlg::~CHideDlg() {
  g_bShowUIWaiterExit = true;
  if (g_pHideDlg == this) g_pHideDlg = nullptr;
}

bool CHideDlg::OnInitDialog() {
  DebugPrint("[QeUI] --> CHideDlg::OnInitDialog()\n");
  StartShowUIWaiter();
  plat::SetWindowText(GetHwnd(), kAgentWindowTitle);

  const std::string path = DriverLibraryPath();
  if (!BindDriverApi(path.c_str())) {
    DebugPrint("[QeUI] Load dll fail: %s", path.c_str());
    plat::ShowMessageBox(nullptr, path.c_str(), "Load dll fail", MB_OK);
    EndDialog(1);
    return false;
  }
  DebugPrint("[QeUI] Load dll Success: %s", path.c_str());
  QEWL_Initial("Qentra", GetHwnd());
  g_Language.Load();
  g_pHideDlg = this;

  DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_CHECKINI_DEBUGMODE, 8sec\n");
  plat::SetTimer(GetHwnd(), TIMER_HIDE_DLG_CHECKINI_DEBUGMODE, 8000);
  DebugPrint("[QeUI] <-- CHideDlg::OnInitDialog()\n");
  return true;
}

bool CHideDlg::OnCommand(int id, int code, plat::Hwnd control) {
  switch (id) {
    case ID_TRAY_LAUNCH:
      OnTrayLaunch();
      return true;
    case ID_TRAY_EXIT:
      OnTrayExit();
      return true;
    default:
      return plat::Dialog::OnCommand(id, code, control);
  }
}

void CHideDlg::OnTimer(std::uintptr_t id) {
  if (id == TIMER_HIDE_DLG_CHECKINI_DEBUGMODE) {
    const int mode = ReadDebugMode();
    DebugPrint("[QeUI] Set DAZEDUD.nDebugMode as %d\n", mode);
    DAZEDUD.nDebugMode = mode;
  }
}

void CHideDlg::OnPaint() { plat::ShowWindow(GetHwnd(), SW_HIDE); }

void CHideDlg::OnTrayLaunch() {
  DebugPrint("[QeUI] --> CHideDlg::OnTrayLaunch\n");
  DebugPrint("[QeUI] <-- CHideDlg::OnTrayLaunch\n");
}

void CHideDlg::OnTrayExit() {
  DebugPrint("[QeUI] --> CHideDlg::OnTrayExit\n");
  if (m_bDialogRunning) {
    DebugPrint("[QeUI] m_bDialogRunning is TRUE!");
    DebugPrint("[QeUI] <-- CHideDlg::OnTrayExit\n");
    return;
  }
  if (m_dlgMessage.HasWindow()) {
    DebugPrint("[QeUI] m_dlgMessage.DestroyWindow()\n");
    plat::DestroyWindow(m_dlgMessage.GetHwnd());
  }
  EndDialog(IDOK);
  DebugPrint("[QeUI] <-- CHideDlg::OnTrayExit\n");
}

bool CHideDlg::KillAllTimer() {
  for (std::uintptr_t id = 0; id <= 16; ++id) plat::KillTimer(GetHwnd(), id);
  return true;
}

void CHideDlg::CloseHelpWindows() {
  for (const char* title : kHelpWindowTitles) {
    for (int attempt = 0; attempt < 15; ++attempt) {
      const plat::Hwnd help = plat::FindWindowByTitle(title);
      if (!help) break;
      DebugPrint("[QeUI] PostMessage to close \"%s\" help file\n", title);
      plat::PostMessage(help, WM_CLOSE, 0, 0);
      plat::Sleep(250);
    }
  }
}

void CHideDlg::OnDestroy() {
  DebugPrint("[QeUI] --> CHideDlg::OnDestroy\n");
  CloseHelpWindows();
  KillAllTimer();
  // The library may lack any of these; a failed start has none at all.
  if (DAZEDUD.QEWL_QueryOPMode && DAZEDUD.QEWL_QueryOPMode() == 0) {
    DebugPrint("[QeUI] call QEWL_BackupStationSetting()\n");
    QEWL_BackupStationSetting();
  }
  if (DAZEDUD.QEWL_GetWinOS && DAZEDUD.QEWL_Release && DAZEDUD.QEWL_GetWinOS() < 10) {
    DebugPrint("[QeUI] call QEWL_Release()\n");
    DAZEDUD.QEWL_Release();
  }
  if (DAZEDUD.QEWL_DeInitial) {
    DebugPrint("[QeUI] call QEWL_DeInitial()\n");
    DAZEDUD.QEWL_DeInitial();
  }
  UnbindDriverApi();
  DebugPrint("[QeUI] <-- CHideDlg::OnDestroy\n");
}
