// The menu behind the tray icon: chosen by system, rights and adapter, its
// texts from the language table, shown at the cursor for the agent window,
// whose WM_COMMAND receives the choice.
#include <string>

#include "agent/hide_dlg.h"
#include "agent/tray_commands.h"
#include "agent/tray_menu_choice.h"
#include "agent/tray_menus.h"
#include "app/debug_log.h"
#include "app/language_table.h"
#include "driver/api.h"
#include "driver/shared_state.h"
#include "platform/files.h"
#include "platform/menu.h"
#include "platform/process.h"
#include "platform/window.h"

namespace {

// Pairs a menu command with the language string that labels it; because the entry holds a pointer,
// the text is read when TextOf runs, not when the table is built.
struct CommandText {
  int command;
  const std::string* text;
};

const CommandText kCommandTexts[] = {
    {ID_TRAY_LAUNCH, &g_Language.IDS_TRAY_LAUNCH},
    {ID_TRAY_SWITCH_DIAGNOSTIC_MODE, &g_Language.IDS_TRAY_SWITCH_DIAGNOSTIC_MODE},
    {ID_TRAY_EXIT, &g_Language.IDS_TRAY_EXIT},
    {ID_TRAY_SWITCH_AP_MODE, &g_Language.IDS_TRAY_SWITCH_AP_MODE},
    {ID_TRAY_SWITCH_QECONFIG, &g_Language.IDS_TRAY_SWITCH_QECONFIG},
    {ID_TRAY_SWITCH_ZEROCONFIG, &g_Language.IDS_TRAY_SWITCH_ZEROCONFIG},
    {ID_TRAY_SWITCH_STA_MODE, &g_Language.IDS_TRAY_SWITCH_STA_MODE},
    {ID_TRAY_SWITCH_APCLIENT_MODE, &g_Language.IDS_TRAY_SWITCH_APCLIENT_MODE},
};

// Searches kCommandTexts in order; a command missing from the table gets an empty label.
const char* TextOf(int command) {
  for (const CommandText& each : kCommandTexts) {
    if (each.command == command) return each.text->c_str();
  }
  return "";
}

// From generation 12, swapping needs CardPick.exe in the module folder. Earlier generations need
// both the soft AP UI named by DAZEDUD.SoftAP_UIName and QeSwap.exe. Each file is tested by
// opening it for reading.
bool CanSwapModes(int generation) {
  const std::string folder = plat::GetModuleFolder();
  if (generation >= 12) return plat::CanOpenForReading((folder + "CardPick.exe").c_str());
  const std::string softAp = folder + DAZEDUD.SoftAP_UIName + ".exe";
  return plat::CanOpenForReading(softAp.c_str()) &&
         plat::CanOpenForReading((folder + "QeSwap.exe").c_str());
}

bool ModelSwapsModes() {
  std::int32_t model = 0;
  // True only if the query succeeds and the model is 2 through 8 inclusive; model starts at 0 in
  // case the query leaves it unset.
  return QEWL_GetCurrentDeviceModel(&model) != 0 && model >= 2 && model <= 8;
}

// Answers ChooseTrayMenu's questions straight from the library.
class LibraryQuestions : public TrayMenuQuestions {
 public:
  int IsSupportAPMode() override { return QEWL_IsSupportAPMode(); }
  int QueryOPMode() override { return QEWL_QueryOPMode(); }
  int IsZeroConfig() override { return QEWL_IsZeroConfig(); }
};

}  // namespace

// Gathers the system, adapter, file and rights facts, lets ChooseTrayMenu pick the menu resource,
// then relabels its items from the language table.
void CHideDlg::ShowTrayMenu() {
  const int generation = QEWL_GetWinOS();
  TrayMenuFacts facts;
  facts.generation = generation;
  facts.deviceExist = m_bDeviceExist;
  facts.canSwap = CanSwapModes(generation);
  facts.modelOk = ModelSwapsModes();
  facts.admin = QEWL_DetectUserAdmin() != 0;
  LibraryQuestions ask;
  const int number = ChooseTrayMenu(facts, ask);

  plat::Menu menu(TrayMenuItems(number));
  // The AP client and station menus relabel only their switch and exit items; any other menu
  // relabels every item it lists.
  if (number == IDR_TRAY_MENU_APCLIENT) {
    menu.ModifyItem(ID_TRAY_SWITCH_APCLIENT_MODE, TextOf(ID_TRAY_SWITCH_APCLIENT_MODE));
    menu.ModifyItem(ID_TRAY_EXIT, TextOf(ID_TRAY_EXIT));
  } else if (number == IDR_TRAY_MENU_STATION) {
    menu.ModifyItem(ID_TRAY_SWITCH_STA_MODE, TextOf(ID_TRAY_SWITCH_STA_MODE));
    menu.ModifyItem(ID_TRAY_EXIT, TextOf(ID_TRAY_EXIT));
  } else {
    for (const plat::MenuItem& item : TrayMenuItems(number)) {
      menu.ModifyItem(item.command, TextOf(item.command));
    }
  }
  // The diagnostic test has no dialog of its own yet, so its item is never
  // greyed; the access-point switch waits while the message dialog shows.
  menu.ModifyItem(ID_TRAY_SWITCH_DIAGNOSTIC_MODE, TextOf(ID_TRAY_SWITCH_DIAGNOSTIC_MODE));
  const bool messageShown =
      m_dlgMessage.HasWindow() && plat::IsWindowVisible(m_dlgMessage.GetHwnd());
  menu.ModifyItem(ID_TRAY_SWITCH_AP_MODE, TextOf(ID_TRAY_SWITCH_AP_MODE),
                  MF_STRING | (messageShown ? MF_GRAYED | MF_DISABLED : 0));

  const plat::Point cursor = plat::GetCursorPos();
  // The agent window goes to the foreground before tracking; Windows needs this for a tray menu to
  // close when the user clicks elsewhere.
  plat::SetForegroundWindow(GetHwnd());
  menu.Track(GetHwnd(), cursor, TPM_RIGHTBUTTON);
}

void CHideDlg::OnTrayDiagnostic() {
  // Only writes a log line; the command has no other effect.
  DebugPrint("[QeUI] ID_TRAY_SWITCH_DIAGNOSTIC_MODE: no diagnostic test is installed\n");
}
