/*
 * Walks a scan table into copies of its well-formed entries and formats BSSIDs for display.
 * ScanEntries reads only through bounded readers, so no read leaves the table span.
 */
#include "driver/scan_table.h"

#include <cstdio>
#include <string>

#include "driver/records/byte_reader.h"

std::string_view ScanEntry::Ssid() const {
  // Clamps the claimed length to the field: an SsidLength of 40 yields 32 bytes.
  const std::size_t length = fixed.SsidLength < sizeof fixed.Ssid ? fixed.SsidLength : sizeof fixed.Ssid;
  return {reinterpret_cast<const char*>(fixed.Ssid), length};
}

std::vector<ScanEntry> ScanEntries(std::span<const std::uint8_t> table) {
  std::vector<ScanEntry> entries;
  ByteReader reader(table);
  std::uint32_t count = 0;
  if (!reader.U32(count)) return entries;
  for (std::uint32_t index = 0; index < count; ++index) {
    // Each entry opens with its Length, counted from its first byte.
    std::uint32_t length = 0;
    // Peeks the Length through a copy of the reader, so the main reader advances only by whole
    // entries.
    if (!ByteReader(reader.rest()).U32(length)) break;
    std::span<const std::uint8_t> bytes;
    // A Length of 0 would never advance the reader, and one past the table end makes Bytes fail;
    // either one ends the walk.
    if (length == 0 || !reader.Bytes(length, bytes)) break;
    ScanEntry entry;
    // When Get fails, the && stops before length - sizeof(BSS_ENTRY) is computed, so that
    // subtraction cannot wrap. The entry is then skipped, but the walk goes on.
    if (ByteReader(bytes).Get(entry.fixed) && entry.fixed.IELength <= length - sizeof(BSS_ENTRY)) {
      entry.bytes = bytes;
      entry.elements = bytes.subspan(sizeof(BSS_ENTRY), entry.fixed.IELength);
      entries.push_back(entry);
    }
  }
  return entries;
}

std::string FormatBssid(const std::uint8_t (&bssid)[6]) {
  // 18 bytes hold six hex pairs, five colons and the terminator.
  char text[18];
  std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", bssid[0], bssid[1], bssid[2],
                bssid[3], bssid[4], bssid[5]);
  return text;
}
