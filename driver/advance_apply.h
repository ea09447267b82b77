// From the stored advanced settings to the adapter: the applied record
// built from the stored one, the transmit setting word built from the
// Advanced page's HT values, the fast-roaming fields of the CCX word and
// the packed country-region word.
#pragma once

#include <cstdint>

#include "driver/records/advance.h"
#include "driver/records/ccx.h"

// The applied record for a stored one, as every caller that re-applies the
// stored settings builds it: the plain members copied, the HT PHY record
// taken from the transmit setting word with the combined HT operating mode,
// and the bandwidth forced to 20 MHz for legacy 11b.
ADVANCE_OID AdvanceOidFromConfig(const ADVANCE_CONFIG_DATA& config);

// The HT values the Advanced page collects.
struct HtChoices {
  std::int32_t wirelessMode;
  std::uint32_t mcs;              // 33 = automatic
  std::uint32_t bw;               // 0 = 20 MHz only, 1 = automatic
  std::uint32_t shortGI;          // 0 = long, 1 = automatic
  std::uint32_t stbc;             // 0 = none, 1 = automatic
  std::uint32_t extcha;           // 0 = none, 1 = above, 2 = below
  std::uint32_t htOperatingMode;  // 0 mixed, 1 greenfield, 2 11b, 3 11g
};

// The transmit setting word for those values: TRANSNO 2, PhyMode the low
// four bits of the wireless mode, the HT operating mode split into HTMODE
// and LEGACYMODE.
TRANSMIT_SETTING BuildTransmitSetting(const HtChoices& ht);

// The fast-roaming threshold's magnitude: valid from 40 to 90 (minus dBm),
// and 70 while fast roaming is off.
inline constexpr std::uint32_t kRoamMagnitudeMin = 40;
inline constexpr std::uint32_t kRoamMagnitudeMax = 90;
inline constexpr std::uint32_t kRoamMagnitudeOff = 70;

// Writes the Advanced page's fields into a word as read from the library;
// every other bit keeps its value. `thresholdDbm` is the checked threshold
// (-90 to -40); it is stored as its magnitude when fast roaming is on.
void SetFastRoaming(CCX2_CONTROL& word, bool on, std::int32_t thresholdDbm);

// The threshold a stored word shows: minus dBmToRoam, or -70 when that
// magnitude lies outside 40 to 90.
std::int32_t FastRoamThreshold(CCX2_CONTROL word);

// The packed country-region word of a stored record: the 5 GHz code times
// 256 plus the 2.4 GHz code, each code as it is stored (readers take seven
// bits of each byte).
std::uint32_t PackCountryRegion(const ADVANCE_CONFIG_DATA& config);
