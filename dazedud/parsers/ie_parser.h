// Decoding of one BSS entry's information elements into the parsed record
// that QEWL_ParseInfoElement hands out. The parser works on byte spans and
// checks every length before it reads: an element, suite list or WPS
// attribute that runs past its end is cut there, and what came before it
// stays decoded. Of a repeated element the first one counts; WPS elements
// are the exception, their bodies are joined in order, as the WPS data may
// be split over several elements.
//
// An entry's IEs open with the beacon's fixed fields (8-byte timestamp,
// 2-byte beacon interval, 2-byte capability information), as in the NDIS
// BSSID list; the elements follow them.
//
// What the record receives:
// - authSuites: from the WPA element (00:50:F2 type 1) AKMs 00:50:F2:0 WPA-NONE,
//   :1 WPA, :2 WPA-PSK; from RSN (48) AKMs 00:0F:AC:0 WPA2-NONE, :1, :3 (FT)
//   and :5 (SHA-256) WPA2, :2, :4 and :6 WPA2-PSK; from WAPI (68) AKMs
//   00:14:72:1 certificate and :2 PSK. Other AKMs (SAE, OWE, Suite B, ...)
//   set nothing. A WPA or RSN element that ends at a field boundary before
//   its AKM list takes the standard's default (802.1X), and one that ends
//   before its cipher fields takes the defaults (WPA: TKIP, RSN: CCMP).
// - cipherSuites: group and pairwise suites of WPA and RSN (WEP-40 and
//   WEP-104 WEP, TKIP, CCMP AES), SMS4 of WAPI; other ciphers set nothing.
// - cckm: AKM 00:40:96:0 in the WPA or the RSN element. It sets no
//   authSuites bit of its own.
// - cmic, ckip: the MIC (0x08) and key-permutation (0x10) bits of the flag
//   byte (body offset 8) of the Aironet element (133).
// - WPS texts, from the attributes of the 00:50:F2 type 4 elements:
//     wpsConfigMethods      "0x%04X" of Config Methods, or of Selected
//                           Registrar Config Methods when the first is
//                           absent (beacons carry only the second); else empty
//     wpsDevicePasswordId   "0x%04X" (PBC is "0x0004", the form the WPS page
//                           compares with); "Unknown" when absent
//     wpsSelectedRegistrar  "TRUE" or "FALSE" (absent is "FALSE")
//     wpsState              "Not Configured" (1), "Configured" (2), other
//                           values "0x%02X"; empty when absent
//     wpsVersion            "major.minor" of Version2 in the WFA vendor
//                           extension when present, else of Version ("1.0")
//     wpsApSetupLocked      "TRUE" or "FALSE" (absent is "FALSE")
//     wpsUuidE              the first 6 bytes of UUID-E in the usual UUID
//                           form, lower case, then "..": "28802880-2880.."
// - HT: the HT Capabilities (45) and HT Operation (61) elements, or the
//   pre-standard vendor forms (00:90:4C types 0x33 and 0x34) when the
//   standard ones are absent. Each subfield goes to its field as the raw
//   subfield value (so Tx Maximum Number Spatial Streams Supported is the
//   coded value, streams minus one). Capability bit 11 fills both maximum
//   A-MSDU length fields, bit 12 both DSSS/CCK fields, bit 13 the three PSMP
//   support fields. secondaryChannelOffset is the Secondary Channel Offset
//   element (62), else the offset of HT Operation. highThroughput is 1
//   when HT Operation gives a 40 MHz channel width with a secondary channel
//   above or below: the width the maximum rate is worked out for.
//   basicMcsSet0..3 are the 16 bytes of HT Operation's basic MCS set as
//   little-endian words, basicMcsSet tells whether any bit is set.
// - supportedMcs: the receive MCS bitmask of HT Capabilities (MCS 0-76);
//   the highest-rate and transmit fields of the MCS set are not copied.
// - htInfoExchangeSupport: bit 0 of the Extended Capabilities element (127).
// - mobilityDomain: 1 when a whole Mobility Domain element (54) is present.
// - beaconInterval: the fixed fields' beacon interval; the entry's
//   BeaconPeriod when the IEs are too short to hold the fixed fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "driver/records/information_elements.h"
#include "driver/records/scan_list.h"

namespace dz {

// Bytes of the beacon's fixed fields at the start of an entry's IEs.
inline constexpr std::size_t kFixedBeaconFieldsSize = 12;

// The largest entry a 64 KiB scan table (after its count) can hold.
inline constexpr std::size_t kMaxBssEntrySize = 65536 - 4;

// Decodes a list of elements (without the fixed fields) into a fresh
// record.
PARSED_IE ParseElements(std::span<const std::uint8_t> elements);

// Decodes one BSS entry given as its bytes: the 116-byte fixed part, then
// its IEs. The IEs are read only within IELength, within the entry's own
// Length and within the span. False (and a zeroed record) when the span
// cannot hold the fixed part.
bool ParseBssEntry(std::span<const std::uint8_t> entry, PARSED_IE& out);

// The same for an entry reached by address, as the library's callers pass
// it: its Length is trusted as far as a scan table allows.
bool ParseBssEntryAt(const BSS_ENTRY& entry, PARSED_IE& out);

}  // namespace dz
