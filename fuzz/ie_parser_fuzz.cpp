// Fuzzes the information-element parser three ways: the input as a whole
// BSS entry (whose Length and IELength may lie), as a bare element list,
// and wrapped in an entry with truthful lengths reached by address, as the
// library's callers pass it. Besides the sanitizers' checks, the record must
// keep its invariants: every WPS text ends within its field, and the MCS
// bitmap holds no bit above MCS 76.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

#include "dazedud/parsers/ie_parser.h"

namespace {

template <std::size_t N>
void CheckText(const char (&field)[N]) {
  if (std::memchr(field, 0, N) == nullptr) std::abort();
}

void CheckRecord(const PARSED_IE& ie) {
  CheckText(ie.wpsConfigMethods);
  CheckText(ie.wpsDevicePasswordId);
  CheckText(ie.wpsSelectedRegistrar);
  CheckText(ie.wpsState);
  CheckText(ie.wpsVersion);
  CheckText(ie.wpsApSetupLocked);
  CheckText(ie.wpsUuidE);
  if (ie.supportedMcs[9] & 0xE0) std::abort();
  for (std::size_t i = 10; i < sizeof ie.supportedMcs; ++i) {
    if (ie.supportedMcs[i] != 0) std::abort();
  }
  if (ie.authSuites > 0xFF || ie.cipherSuites > 0xF) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);

  PARSED_IE asEntry;
  dz::ParseBssEntry(input, asEntry);
  CheckRecord(asEntry);

  CheckRecord(dz::ParseElements(input));

  if (size <= dz::kMaxBssEntrySize - sizeof(BSS_ENTRY) - dz::kFixedBeaconFieldsSize) {
    const std::size_t ieLength = dz::kFixedBeaconFieldsSize + size;
    const std::size_t total = sizeof(BSS_ENTRY) + ieLength;
    // Exactly the entry's size, so that a read past it is caught.
    const auto bytes = std::make_unique<std::uint8_t[]>(total);
    BSS_ENTRY fixed{};
    fixed.Length = static_cast<std::uint32_t>(total);
    fixed.IELength = static_cast<std::uint32_t>(ieLength);
    std::memcpy(bytes.get(), &fixed, sizeof fixed);
    std::memset(bytes.get() + sizeof fixed, 0, dz::kFixedBeaconFieldsSize);
    if (size) std::memcpy(bytes.get() + sizeof fixed + dz::kFixedBeaconFieldsSize, data, size);
    PARSED_IE byAddress;
    dz::ParseBssEntryAt(*reinterpret_cast<const BSS_ENTRY*>(bytes.get()), byAddress);
    CheckRecord(byAddress);
    // Reached by address or given as bytes, the entry decodes the same.
    PARSED_IE asBytes;
    dz::ParseBssEntry({bytes.get(), total}, asBytes);
    if (std::memcmp(&byAddress, &asBytes, sizeof byAddress) != 0) std::abort();
  }
  return 0;
}
