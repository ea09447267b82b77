// Reading the scan tables the driver library fills: a count, then BSS
// entries of a 116-byte fixed part and their information elements, each
// entry `Length` bytes after the previous one.
//
// Only well-formed entries are handed out: 116 <= Length <= the bytes left
// in the table, and IELength <= Length - 116. An entry with a shorter
// Length is skipped; a Length of 0 or one past the end of the table ends
// the walk, since nothing after it can be found safely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "driver/records/scan_list.h"

// Every scan table of the program is this large.
constexpr std::size_t kScanTableBytes = 65536;

// One well-formed entry: a copy of its fixed part (entries need not be
// aligned in the table), its bytes and its information elements.
struct ScanEntry {
  BSS_ENTRY fixed;
  std::span<const std::uint8_t> bytes;
  std::span<const std::uint8_t> elements;

  // The SSID bytes, at most 32 whatever SsidLength claims.
  std::string_view Ssid() const;
};

// The table's well-formed entries, in table order.
std::vector<ScanEntry> ScanEntries(std::span<const std::uint8_t> table);

// The BSSID written "%02X:%02X:%02X:%02X:%02X:%02X".
std::string FormatBssid(const std::uint8_t (&bssid)[6]);
