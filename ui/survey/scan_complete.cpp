/*
 * Holds the two scan-finished flags and the callback that raises them, unless
 * QEWL_IsWAPIConnecting reports nonzero.
 */
#include "ui/survey/scan_complete.h"

#include "app/debug_log.h"
#include "driver/api.h"

std::atomic<bool> G_bSurveyComplete{false};
std::atomic<bool> G_bScanComplete{false};

void FuncScanFinished() {
  if (QEWL_IsWAPIConnecting() != 0) return;
  G_bSurveyComplete = true;
  G_bScanComplete = true;
  DebugPrint("Set m_bSurveyComplete and G_bScanComplete as TRUE\n");
}
