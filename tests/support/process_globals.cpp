/*
 * Resets every process-wide value the utility keeps: most through each module's own reset call,
 * and the two survey and scan completion flags by assigning them directly. This lets one test
 * process simulate several fresh starts of the utility in turn.
 */
#include "tests/support/process_globals.h"

#include "agent/agent_globals.h"
#include "agent/event_intake.h"
#include "agent/post_auth_check.h"
#include "agent/status_lines.h"
#include "app/debug_log.h"
#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "app/single_instance.h"
#include "driver/api.h"
#include "driver/shared_state.h"
#include "ui/survey/scan_complete.h"

namespace qe::test {

void FreshProcessGlobals() {
  ResetDebugLog();
  ResetLanguageTable();
  ResetMessageDialogHost();
  ResetSingleInstance();
  ResetSharedState();
  ResetUnboundEntryReports();
  ResetAgentGlobals();
  ResetAuthStatusLines();
  ResetLibraryEvents();
  ResetPostAuthCheck();
  G_bSurveyComplete = false;
  G_bScanComplete = false;
}

}  // namespace qe::test
