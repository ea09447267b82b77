#include "tests/support/process_globals.h"

#include <new>

#include "agent/hide_dlg.h"
#include "app/language_table.h"
#include "app/single_instance.h"
#include "driver/shared_state.h"

namespace qe::test {

void FreshProcessGlobals() {
  DAZEDUD.~DazedudState();
  new (&DAZEDUD) DazedudState();
  g_Language.~LanguageTable();
  new (&g_Language) LanguageTable();
  g_pHideDlg = nullptr;
  hShowUIEvent = nullptr;
  g_bShowUIWaiterExit = false;
}

}  // namespace qe::test
