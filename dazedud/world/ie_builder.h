// Turns a network's description into the bytes a real driver reports for
// it: the beacon's fixed fields and its information elements, laid out as
// IEEE 802.11 (and, for WPA, WMM and WPS, the Wi-Fi Alliance vendor
// elements; for WAPI its element 68; for CCX the Aironet element 133 and
// the 00:40:96 version element) define them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "dazedud/world/network_description.h"

namespace dz {

// The fixed fields that open an entry's IEs, as in the NDIS BSSID list:
// 8-byte timestamp (microseconds), 2-byte beacon interval and 2-byte
// capability information, little-endian.
inline constexpr std::size_t kBeaconFixedFieldsSize = 12;
std::array<std::uint8_t, kBeaconFixedFieldsSize> BuildFixedFields(const NetworkDescription& network,
                                                                  std::uint64_t timestampUs);

// The capability information field: ESS or IBSS, privacy, and on 2.4 GHz
// short preamble and (with OFDM rates) short slot time.
std::uint16_t CapabilityInformation(const NetworkDescription& network);

// The network's elements in beacon order: SSID (empty when hidden),
// supported rates, DS parameter set, TIM or IBSS parameter set, ERP,
// extended supported rates, RSN, WAPI, mobility domain, HT capabilities, HT
// operation, extended capabilities, Aironet, then the vendor elements (WPA,
// WMM, WPS, CCX version, the scenario's own). A network given as raw
// element bytes gets those instead.
std::vector<std::uint8_t> BuildElements(const NetworkDescription& network);

}  // namespace dz
