// Reading the scan list from the driver library with its size protocol.
#pragma once

#include <cstdint>
#include <span>

#include "driver/scan_table.h"

// The log lines of one reader: the same steps, each reader in its own words.
struct ScanQueryLog {
  const char* defaultSize;   // takes the size given (%d)
  const char* returnedSize;  // takes the size returned (%d)
  const char* failed;        // takes the result (%d)
  const char* count;         // takes the entry count (%d)
  const char* bssid;         // takes the index (%d) and the BSSID (%s)
};

// The common wording.
extern const ScanQueryLog kScanQueryLog;

// The size a reader first offers the library.
constexpr std::uint32_t kScanQueryDefaultSize = 15364;

// Asks the library for the scan list with the size protocol: the default
// size first, then once more with the size the library asked for (never
// more than the table). The table keeps what the library wrote, also on
// failure. Returns the library's last result (1 on success).
std::int32_t QueryScanList(std::span<std::uint8_t, kScanTableBytes> table,
                           const ScanQueryLog& log = kScanQueryLog);
