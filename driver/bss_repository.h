// The BSS repository: the last merged network list with the time each
// network was last seen, so that a network one scan misses does not vanish
// from the lists at once. It lives in the shared state.
#pragma once

#include <cstdint>
#include <span>

#include "driver/scan_table.h"

// Networks not seen for this long (in 100 ns units) leave the repository.
constexpr std::uint64_t kBssKeepTime = 150000000;

// Merges a freshly read scan table into the repository and, when the fresh
// table held networks, hands the merged list back in `table`: the fresh
// networks followed by those seen less than 15 seconds ago on a channel the
// current wireless mode and country region allow. Entries that are not
// well-formed are left out of the merged list.
void MergeBssidList(std::span<std::uint8_t, kScanTableBytes> table);

// Empties the repository (its count becomes 0).
void ClearBssRepository();
