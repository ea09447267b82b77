// The end of a scan, as the driver library reports it. The library calls
// FuncScanFinished on a thread of its own, perhaps after the page that
// asked for the scan is gone, so the callback only raises process-wide
// flags; the site survey page reads and clears them on its timer.
#pragma once

#include <atomic>

// A scan ended since the site survey page last rebuilt its rows.
extern std::atomic<bool> G_bSurveyComplete;
// A scan ended, for whoever reads the network list next.
extern std::atomic<bool> G_bScanComplete;

// The completion callback handed to QEWL_SiteSurveyScan. Raises both flags,
// unless a WAPI connection is being made.
void FuncScanFinished();
