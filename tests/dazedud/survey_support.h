// Reading the substitute library's network list the way the program does,
// and taking its entries apart, for the tests of scans and elements.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "driver/api.h"

namespace qe::test {

// One entry of a scan table: its fixed part, the beacon's fixed fields and
// its elements in order.
struct ListedEntry {
  BSS_ENTRY fixed{};
  std::vector<std::uint8_t> fixedFields;
  std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>> elements;
  // The bytes of the whole entry, as QEWL_ParseInfoElement takes it.
  std::vector<std::uint8_t> bytes;
  // Elements ran to the end of the IEs exactly, without a cut one.
  bool elementsWhole = true;

  std::string Ssid() const {
    return std::string(reinterpret_cast<const char*>(fixed.Ssid),
                       fixed.SsidLength < 32 ? fixed.SsidLength : 32);
  }
  std::string Bssid() const {
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", fixed.MacAddress[0],
                  fixed.MacAddress[1], fixed.MacAddress[2], fixed.MacAddress[3],
                  fixed.MacAddress[4], fixed.MacAddress[5]);
    return text;
  }
  // The bodies of the elements with this ID, in order.
  std::vector<std::vector<std::uint8_t>> Bodies(std::uint8_t id) const {
    std::vector<std::vector<std::uint8_t>> bodies;
    for (const auto& [elementId, body] : elements) {
      if (elementId == id) bodies.push_back(body);
    }
    return bodies;
  }
  // The body of the vendor element with this OUI and type, or empty.
  std::vector<std::uint8_t> Vendor(std::uint8_t a, std::uint8_t b, std::uint8_t c,
                                   std::uint8_t type) const {
    for (const auto& body : Bodies(221)) {
      if (body.size() >= 4 && body[0] == a && body[1] == b && body[2] == c && body[3] == type) {
        return body;
      }
    }
    return {};
  }
  std::uint16_t Capability() const {
    return static_cast<std::uint16_t>(fixedFields[10] | fixedFields[11] << 8);
  }
};

struct ScanTable {
  std::uint32_t count = 0;
  std::vector<ListedEntry> entries;
  // Every entry was well-formed and the walk used the table exactly.
  bool wellFormed = true;

  const ListedEntry* Find(const std::string& bssid) const {
    for (const ListedEntry& entry : entries) {
      if (entry.Bssid() == bssid) return &entry;
    }
    return nullptr;
  }
};

// Takes a table apart: the count, then each entry by its Length.
inline ScanTable ReadTable(const std::vector<std::uint8_t>& bytes, std::size_t used) {
  ScanTable table;
  std::memcpy(&table.count, bytes.data(), 4);
  std::size_t offset = 4;
  for (std::uint32_t i = 0; i < table.count; ++i) {
    ListedEntry entry;
    if (used - offset < sizeof(BSS_ENTRY)) {
      table.wellFormed = false;
      break;
    }
    std::memcpy(&entry.fixed, bytes.data() + offset, sizeof entry.fixed);
    const std::size_t length = entry.fixed.Length;
    if (length > used - offset || entry.fixed.IELength + sizeof(BSS_ENTRY) > length ||
        entry.fixed.IELength < 12) {
      table.wellFormed = false;
      break;
    }
    entry.bytes.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                       bytes.begin() + static_cast<std::ptrdiff_t>(offset + length));
    const std::uint8_t* ies = bytes.data() + offset + sizeof(BSS_ENTRY);
    entry.fixedFields.assign(ies, ies + 12);
    std::size_t at = 12;
    while (at + 2 <= entry.fixed.IELength) {
      const std::size_t bodyLength = ies[at + 1];
      if (at + 2 + bodyLength > entry.fixed.IELength) break;
      entry.elements.emplace_back(ies[at], std::vector<std::uint8_t>(ies + at + 2, ies + at + 2 + bodyLength));
      at += 2 + bodyLength;
    }
    entry.elementsWhole = at == entry.fixed.IELength;
    table.entries.push_back(std::move(entry));
    offset += length;
  }
  if (offset != used) table.wellFormed = false;
  return table;
}

// The list read as the program reads it: 15,364 bytes offered first, then
// the size the library asked for, into a 64 KiB table.
inline ScanTable QueryScanList() {
  std::vector<std::uint8_t> bytes(65536, 0);
  std::uint32_t size = 15364;
  std::int32_t result = QEWL_SiteSurveyQuery(bytes.data(), &size);
  if (result == QEWL_ERROR_BUFFER_TOO_SMALL && size <= bytes.size()) {
    result = QEWL_SiteSurveyQuery(bytes.data(), &size);
  }
  if (result != QEWL_ERROR_SUCCESS) return {};
  return ReadTable(bytes, size);
}

inline std::string ReadSourceFile(const std::string& relativePath) {
  std::ifstream file(std::string(QE_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

}  // namespace qe::test
