// The scan list: a count followed by variable-length BSS entries, each the
// 116-byte fixed part below followed by IELength bytes of information
// elements. Each entry starts Length bytes after the previous one; an entry
// is well-formed only when Length is at least 116 + IELength.
//
// As in the NDIS BSSID list, the IEs open with the beacon's fixed fields:
// an 8-byte timestamp, the 2-byte beacon interval and the 2-byte capability
// information (little-endian); the tagged elements (ID, length, body)
// follow from byte 12 of the IEs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct SCAN_LIST_HEADER {
  std::uint32_t count;  // number of BSS entries that follow
};

static_assert(std::is_standard_layout_v<SCAN_LIST_HEADER> &&
              std::is_trivially_copyable_v<SCAN_LIST_HEADER>);
static_assert(sizeof(SCAN_LIST_HEADER) == 4);
static_assert(offsetof(SCAN_LIST_HEADER, count) == 0);

// The fixed part of one BSS entry.
struct BSS_ENTRY {
  std::uint32_t Length;             // whole entry, information elements included
  std::uint8_t MacAddress[6];       // BSSID
  std::uint8_t reserved10[2];
  std::uint32_t SsidLength;         // 0 = hidden network
  std::uint8_t Ssid[32];
  std::uint32_t Privacy;            // non-zero when encryption is required
  std::int32_t Rssi;                // dBm
  std::uint32_t NetworkTypeInUse;   // 0 FH, 1 DS, 2 OFDM 5 GHz, 3 OFDM 2.4 GHz
  std::uint32_t ConfigurationLength;
  std::uint32_t BeaconPeriod;       // TU
  std::uint32_t ATIMWindow;
  std::uint32_t DSConfig;           // centre frequency in kHz
  std::uint8_t FHConfig[16];
  std::uint32_t InfrastructureMode; // 0 ad hoc, 1 infrastructure, 2 automatic
  std::uint8_t SupportedRates[16];  // 500 kbit/s units, bit 7 basic, 0 ends
  std::uint32_t IELength;           // bytes of information elements that follow
};

static_assert(std::is_standard_layout_v<BSS_ENTRY> &&
              std::is_trivially_copyable_v<BSS_ENTRY>);
static_assert(sizeof(BSS_ENTRY) == 116);
static_assert(offsetof(BSS_ENTRY, Length) == 0);
static_assert(offsetof(BSS_ENTRY, MacAddress) == 4);
static_assert(offsetof(BSS_ENTRY, reserved10) == 10);
static_assert(offsetof(BSS_ENTRY, SsidLength) == 12);
static_assert(offsetof(BSS_ENTRY, Ssid) == 16);
static_assert(offsetof(BSS_ENTRY, Privacy) == 48);
static_assert(offsetof(BSS_ENTRY, Rssi) == 52);
static_assert(offsetof(BSS_ENTRY, NetworkTypeInUse) == 56);
static_assert(offsetof(BSS_ENTRY, ConfigurationLength) == 60);
static_assert(offsetof(BSS_ENTRY, BeaconPeriod) == 64);
static_assert(offsetof(BSS_ENTRY, ATIMWindow) == 68);
static_assert(offsetof(BSS_ENTRY, DSConfig) == 72);
static_assert(offsetof(BSS_ENTRY, FHConfig) == 76);
static_assert(offsetof(BSS_ENTRY, InfrastructureMode) == 92);
static_assert(offsetof(BSS_ENTRY, SupportedRates) == 96);
static_assert(offsetof(BSS_ENTRY, IELength) == 112);
