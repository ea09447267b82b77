// The radio environment as the adapter perceives it: what it hears, the
// signal it measures, the list its scans leave, and the scans themselves.
//
// Scans. A site survey asked for with QEWL_SiteSurveyScan ends the
// scenario's scan time later on a library thread, which fills the adapter's
// list and then calls the completion functions. The adapter also scans by
// itself: the scan time after the driver became ready or the radio came on,
// and every background period after that (worked out when the list is read,
// without a thread). A scan that cannot run or is cut short (radio off,
// driver not ready, no adapter) posts WM_USER+1 (1025, wParam 0) to the
// agent's window, so that a page waiting for it stops waiting; a scan that
// completes posts nothing, since that message makes the site survey page
// drop the completion it was told of.
//
// Every function that takes a Simulator& runs under its lock, except
// StopScans.
#pragma once

#include <cstdint>
#include <vector>

#include "dazedud/core/simulator.h"

namespace dz {

// WM_USER + 1: a scan ended without results (or never started).
inline constexpr std::uint32_t kScanStateMessage = 1025;

// A network's RSSI at a time of the library's clock: its base value plus a
// slow wander, a smooth curve through pseudo-random points 10 s apart, each
// within rssiWander dB of the base and fixed by the network's seed. The same
// network at the same time always measures the same.
std::int32_t RssiAt(const NetworkDescription& network, std::int64_t nowMs);

// Signal quality in percent: linear from -95 dBm (0 %) to -35 dBm (100 %),
// 0 below and 100 above; never decreasing as the RSSI rises.
std::int32_t RssiToPercent(std::int32_t rssi);

// The percentage the current adapter's driver reports for an RSSI: the
// signal quality plus the adapter's signal_percent_offset, which may take
// it below 0 or above 100. Under the lock.
std::int32_t ReportedPercent(const Simulator& sim, std::int32_t rssi);

// The network's scan-list entry as measured at a time: the 116-byte fixed
// part, the beacon's fixed fields and the elements, padded to 4 bytes.
std::vector<std::uint8_t> BuildBssEntry(const NetworkDescription& network, std::int64_t nowMs);

// Fills the adapter's list as a scan ending at `nowMs` finds it: the
// networks on channels the wireless mode and country regions allow (in mode
// 1, B only, just those with 802.11b rates; in mode 6, N only, just 802.11n
// ones), none while the radio is off. Networks the scan misses stay listed
// for the scenario's history time when the library keeps its own history.
void CompleteScan(Simulator& sim, std::int64_t nowMs);

// Whether the adapter, with its radio, wireless mode and country regions,
// hears a network at all (a scan would list it).
bool AdapterHears(const Simulator& sim, const NetworkDescription& network);

// Applies the adapter's own periodic scans that have ended by `nowMs`.
void CatchUpBackgroundScans(Simulator& sim, std::int64_t nowMs);

// The largest scan table a reader holds (and so the most the library asks
// for).
inline constexpr std::size_t kMaxScanTableSize = 65536;

// The adapter's list as a scan table: a 32-bit count, then the entries.
// When the whole list would be larger than kMaxScanTableSize, the table
// holds the strongest networks that fit, strongest first, and `whole` is
// set to false.
std::vector<std::uint8_t> ScanTable(const Simulator& sim, bool& whole);

// QEWL_SiteSurveyScan: starts a site survey, or adds the completion
// function to the one running. 1 when a scan runs, 0 when it cannot.
// Takes the lock itself.
std::int32_t StartSiteSurvey(SITE_SURVEY_CALLBACK callback);

// Makes a running scan look at the adapter again now (after a radio switch
// or the adapter changed). Under the lock.
void NudgeScan(Simulator& sim);

// Ends every scan without results or messages and waits for the threads.
// Not under the lock, and not from a completion function.
void StopScans(Simulator& sim);

}  // namespace dz
