#include "driver/scan_table.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

}  // namespace

std::string_view ScanEntry::Ssid() const {
  const std::size_t length = fixed.SsidLength < sizeof fixed.Ssid ? fixed.SsidLength : sizeof fixed.Ssid;
  return {reinterpret_cast<const char*>(fixed.Ssid), length};
}

std::vector<ScanEntry> ScanEntries(std::span<const std::uint8_t> table) {
  std::vector<ScanEntry> entries;
  if (table.size() < sizeof(SCAN_LIST_HEADER)) return entries;
  const std::uint32_t count = ReadU32(table, 0);
  std::size_t offset = sizeof(SCAN_LIST_HEADER);
  for (std::uint32_t index = 0; index < count; ++index) {
    const std::size_t left = table.size() - offset;
    if (left < sizeof(std::uint32_t)) break;
    const std::uint32_t length = ReadU32(table, offset);
    if (length == 0 || length > left) break;
    if (length >= sizeof(BSS_ENTRY)) {
      ScanEntry entry;
      std::memcpy(&entry.fixed, table.data() + offset, sizeof entry.fixed);
      if (entry.fixed.IELength <= length - sizeof(BSS_ENTRY)) {
        entry.bytes = table.subspan(offset, length);
        entry.elements = entry.bytes.subspan(sizeof(BSS_ENTRY), entry.fixed.IELength);
        entries.push_back(entry);
      }
    }
    offset += length;
  }
  return entries;
}

std::string FormatBssid(const std::uint8_t (&bssid)[6]) {
  char text[18];
  std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", bssid[0], bssid[1], bssid[2],
                bssid[3], bssid[4], bssid[5]);
  return text;
}
