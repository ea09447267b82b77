// Builds scan tables as the driver library lays them out, including broken
// ones, for the tests of their readers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "driver/records/scan_list.h"
#include "driver/scan_table.h"

namespace qe::test {

struct TestNetwork {
  static constexpr std::int64_t kComputed = -1;

  // The overrides make the entry malformed; an entry whose Length is
  // shorter than its parts takes only Length bytes of the table, a longer
  // one is padded with zeros.
  TestNetwork(std::uint8_t lastBssidByteIn, std::string ssidIn = "Net",
              std::uint32_t frequencyKHzIn = 2437000, std::vector<std::uint8_t> elementsIn = {},
              std::int64_t lengthOverrideIn = kComputed, std::int64_t ieLengthOverrideIn = kComputed,
              std::int64_t ssidLengthOverrideIn = kComputed)
      : lastBssidByte(lastBssidByteIn),
        ssid(std::move(ssidIn)),
        frequencyKHz(frequencyKHzIn),
        elements(std::move(elementsIn)),
        lengthOverride(lengthOverrideIn),
        ieLengthOverride(ieLengthOverrideIn),
        ssidLengthOverride(ssidLengthOverrideIn) {}

  std::uint8_t lastBssidByte;
  std::string ssid;
  std::uint32_t frequencyKHz;
  std::vector<std::uint8_t> elements;
  std::int64_t lengthOverride;
  std::int64_t ieLengthOverride;
  std::int64_t ssidLengthOverride;
};

class ScanTableBuilder {
 public:
  ScanTableBuilder& Add(const TestNetwork& network) {
    BSS_ENTRY fixed{};
    const std::uint8_t bssid[6] = {0x00, 0x11, 0x22, 0x33, 0x44, network.lastBssidByte};
    std::memcpy(fixed.MacAddress, bssid, 6);
    const auto pick = [](std::int64_t override, std::size_t computed) {
      return static_cast<std::uint32_t>(override == TestNetwork::kComputed
                                            ? static_cast<std::int64_t>(computed)
                                            : override);
    };
    fixed.SsidLength = pick(network.ssidLengthOverride, network.ssid.size());
    std::memcpy(fixed.Ssid, network.ssid.data(), network.ssid.size() < 32 ? network.ssid.size() : 32);
    fixed.Rssi = -50;
    fixed.DSConfig = network.frequencyKHz;
    fixed.InfrastructureMode = 1;
    fixed.IELength = pick(network.ieLengthOverride, network.elements.size());
    fixed.Length = pick(network.lengthOverride, sizeof fixed + network.elements.size());
    std::vector<std::uint8_t> entry(sizeof fixed);
    std::memcpy(entry.data(), &fixed, sizeof fixed);
    entry.insert(entry.end(), network.elements.begin(), network.elements.end());
    if (fixed.Length < entry.size()) {
      entry.resize(fixed.Length < 4 ? 4 : fixed.Length);
    } else if (fixed.Length < kScanTableBytes) {
      entry.resize(fixed.Length, 0);
    }
    bytes_.insert(bytes_.end(), entry.begin(), entry.end());
    ++count_;
    return *this;
  }

  // Sets the count field to something other than the number of entries.
  ScanTableBuilder& ClaimCount(std::uint32_t count) {
    claimed_ = count;
    return *this;
  }

  // The table, padded with zeros to the full 64 KiB.
  std::vector<std::uint8_t> Table() const {
    std::vector<std::uint8_t> table(kScanTableBytes, 0);
    const std::uint32_t count = claimed_ ? claimed_ : count_;
    std::memcpy(table.data(), &count, 4);
    std::copy_n(bytes_.begin(), std::min(bytes_.size(), table.size() - 4), table.begin() + 4);
    return table;
  }

 private:
  std::vector<std::uint8_t> bytes_;
  std::uint32_t count_ = 0;
  std::uint32_t claimed_ = 0;
};

// The last byte of each BSSID in a table's well-formed entries, in order.
inline std::vector<int> BssidEnds(const std::vector<std::uint8_t>& table) {
  std::vector<int> ends;
  for (const ScanEntry& entry : ScanEntries(table)) ends.push_back(entry.fixed.MacAddress[5]);
  return ends;
}

}  // namespace qe::test
