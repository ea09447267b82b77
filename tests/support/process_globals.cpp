#include "tests/support/process_globals.h"

#include <new>

#include "agent/agent_globals.h"
#include "agent/event_intake.h"
#include "agent/hide_dlg.h"
#include "agent/post_auth_check.h"
#include "agent/status_lines.h"
#include "app/debug_log.h"
#include "app/language_table.h"
#include "app/single_instance.h"
#include "driver/shared_state.h"

namespace qe::test {
namespace {

template <typename T>
void Renew(T& object) {
  object.~T();
  new (&object) T();
}

}  // namespace

void FreshProcessGlobals() {
  g_nDebugMode = 0;
  Renew(DAZEDUD);
  Renew(g_Language);
  g_pHideDlg = nullptr;
  hShowUIEvent = nullptr;
  g_bShowUIWaiterExit = false;

  G_bHideTabIcon = false;
  G_bAllowAutoConnect = true;
  g_pCurrentProfile = nullptr;
  g_pWpsCredential = nullptr;
  std::fill(std::begin(g_chPacFilePath), std::end(g_chPacFilePath), '\0');
  std::fill(std::begin(g_chPacAuthorityId), std::end(g_chPacAuthorityId), '\0');
  g_AuthCredentials = {};
  g_nPromptCounter = kPromptNormal;
  G_bWpsRotate = true;
  G_nWpsRotateIndex = 0;
  G_nWpsProfileIndex = 0;
  Renew(g_AuthStatusLines);
  Renew(g_LibraryEvents);
  Renew(g_PostAuthCheck);
}

}  // namespace qe::test
