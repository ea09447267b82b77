// Soft access point records: the stored soft-AP configuration and the
// hosted network's status with its peers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The soft-AP configuration (144 bytes), exchanged by value or by address.
// Authentication is always WPA2-PSK with AES. Reserved members and the IP
// address are filled by the library and passed on as read.
struct EXTAP_CONFIG {
  std::uint32_t ssidLength;   // bytes used in ssid, 0 to 32
  std::uint8_t ssid[32];      // not terminated; zero after ssidLength
  std::uint32_t channel;
  std::uint8_t key[64];       // WPA2 pre-shared key text, not terminated
  std::uint32_t keyLength;    // bytes used in key, 0 to 64
  std::uint32_t maxPeers;     // 1 to 32, 20 by default
  std::uint32_t reserved112;
  std::uint8_t ipAddress[4];  // most significant byte first
  std::uint8_t reserved120[24];
};

static_assert(std::is_standard_layout_v<EXTAP_CONFIG> &&
              std::is_trivially_copyable_v<EXTAP_CONFIG>);
static_assert(sizeof(EXTAP_CONFIG) == 144);
static_assert(offsetof(EXTAP_CONFIG, ssidLength) == 0);
static_assert(offsetof(EXTAP_CONFIG, ssid) == 4);
static_assert(offsetof(EXTAP_CONFIG, channel) == 36);
static_assert(offsetof(EXTAP_CONFIG, key) == 40);
static_assert(offsetof(EXTAP_CONFIG, keyLength) == 104);
static_assert(offsetof(EXTAP_CONFIG, maxPeers) == 108);
static_assert(offsetof(EXTAP_CONFIG, reserved112) == 112);
static_assert(offsetof(EXTAP_CONFIG, ipAddress) == 116);
static_assert(offsetof(EXTAP_CONFIG, reserved120) == 120);

// One station associated with the hosted network (12 bytes).
struct HOSTED_NETWORK_PEER {
  std::uint8_t macAddress[6];
  std::uint8_t reserved6[2];
  std::uint32_t authState;  // 1 = authenticated
};

static_assert(std::is_standard_layout_v<HOSTED_NETWORK_PEER> &&
              std::is_trivially_copyable_v<HOSTED_NETWORK_PEER>);
static_assert(sizeof(HOSTED_NETWORK_PEER) == 12);
static_assert(offsetof(HOSTED_NETWORK_PEER, macAddress) == 0);
static_assert(offsetof(HOSTED_NETWORK_PEER, reserved6) == 6);
static_assert(offsetof(HOSTED_NETWORK_PEER, authState) == 8);

// The hosted network's status (640 bytes). Readers clamp peerCount to 50.
struct HOSTED_NETWORK_STATUS {
  std::uint32_t state;  // 1 = running
  std::uint8_t reserved4[16];
  std::uint8_t BSSID[6];  // the soft AP's own MAC address
  std::uint8_t reserved26[10];
  std::uint32_t peerCount;
  HOSTED_NETWORK_PEER peers[50];
};

static_assert(std::is_standard_layout_v<HOSTED_NETWORK_STATUS> &&
              std::is_trivially_copyable_v<HOSTED_NETWORK_STATUS>);
static_assert(sizeof(HOSTED_NETWORK_STATUS) == 640);
static_assert(offsetof(HOSTED_NETWORK_STATUS, state) == 0);
static_assert(offsetof(HOSTED_NETWORK_STATUS, reserved4) == 4);
static_assert(offsetof(HOSTED_NETWORK_STATUS, BSSID) == 20);
static_assert(offsetof(HOSTED_NETWORK_STATUS, reserved26) == 26);
static_assert(offsetof(HOSTED_NETWORK_STATUS, peerCount) == 36);
static_assert(offsetof(HOSTED_NETWORK_STATUS, peers) == 40);
