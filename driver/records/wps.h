// Wi-Fi Protected Setup records: the run configuration, one credential,
// the credential table and the status word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "driver/records/bit_word.h"
#include "driver/records/ssid.h"

// The WPS configuration (56 bytes), passed by value to start a run and
// stored with the credential table.
struct WPS_CONFIG {
  std::uint32_t method;    // 0x10000000 PIN run, 0x20000000 PBC run; 0 when stored
  std::uint8_t PIN[8];     // ASCII digits, no terminator
  QN_802_11_SSID SSID;
  std::uint8_t BSSID[6];   // chosen access point
  std::uint8_t channel;    // channel of the access point
  std::uint8_t role;       // in a run: 1 enrollee, 2 registrar;
                           // stored: role index 0 enrollee, 1 registrar
};

static_assert(std::is_standard_layout_v<WPS_CONFIG> && std::is_trivially_copyable_v<WPS_CONFIG>);
static_assert(sizeof(WPS_CONFIG) == 56);
static_assert(offsetof(WPS_CONFIG, method) == 0);
static_assert(offsetof(WPS_CONFIG, PIN) == 4);
static_assert(offsetof(WPS_CONFIG, SSID) == 12);
static_assert(offsetof(WPS_CONFIG, BSSID) == 48);
static_assert(offsetof(WPS_CONFIG, channel) == 54);
static_assert(offsetof(WPS_CONFIG, role) == 55);

// One network credential (124 bytes); passed by value to connect with it.
struct WPS_CREDENTIAL {
  std::uint32_t ssidLength;  // 0 to 32
  std::uint8_t ssid[32];
  std::uint32_t authType;    // 0x0001 open, 0x0002 WPA-PSK, 0x0004 shared, 0x0008 WPA,
                             // 0x0010 WPA2, 0x0020 WPA2-PSK, 0x0022 WPA-PSK + WPA2-PSK
  std::uint32_t encrType;    // 0x0001 none, 0x0002 WEP, 0x0004 TKIP, 0x0008 AES,
                             // 0x000C TKIP + AES
  std::uint32_t keyIndex;
  std::uint32_t keyLength;   // bytes of key used, 0 to 64
  std::uint8_t key[64];      // passphrase, network key or WEP key text
  std::uint8_t macAddress[6];
  std::uint8_t reserved122[2];
};

static_assert(std::is_standard_layout_v<WPS_CREDENTIAL> &&
              std::is_trivially_copyable_v<WPS_CREDENTIAL>);
static_assert(sizeof(WPS_CREDENTIAL) == 124);
static_assert(offsetof(WPS_CREDENTIAL, ssidLength) == 0);
static_assert(offsetof(WPS_CREDENTIAL, ssid) == 4);
static_assert(offsetof(WPS_CREDENTIAL, authType) == 36);
static_assert(offsetof(WPS_CREDENTIAL, encrType) == 40);
static_assert(offsetof(WPS_CREDENTIAL, keyIndex) == 44);
static_assert(offsetof(WPS_CREDENTIAL, keyLength) == 48);
static_assert(offsetof(WPS_CREDENTIAL, key) == 52);
static_assert(offsetof(WPS_CREDENTIAL, macAddress) == 116);
static_assert(offsetof(WPS_CREDENTIAL, reserved122) == 122);

// The credential table: a count (0 to 8) and eight slots; slots at and
// beyond the count are zero. Readers clamp the count to 8.
struct WPS_CREDENTIAL_TABLE {
  std::uint32_t count;
  WPS_CREDENTIAL credentials[8];
};

static_assert(std::is_standard_layout_v<WPS_CREDENTIAL_TABLE> &&
              std::is_trivially_copyable_v<WPS_CREDENTIAL_TABLE>);
static_assert(sizeof(WPS_CREDENTIAL_TABLE) == 996);
static_assert(offsetof(WPS_CREDENTIAL_TABLE, count) == 0);
static_assert(offsetof(WPS_CREDENTIAL_TABLE, credentials) == 4);

// The WPS status word: bit 28 set for a PIN run, clear for a PBC run; the
// status code is the word with its top four bits cleared.
struct WPS_STATUS {
  std::uint32_t word;

  constexpr std::uint32_t Code() const { return bitword::Get(word, 0, 28); }
  constexpr void SetCode(std::uint32_t v) { word = bitword::Put(word, 0, 28, v); }
  constexpr std::uint32_t PinRun() const { return bitword::Get(word, 28, 1); }
  constexpr void SetPinRun(std::uint32_t v) { word = bitword::Put(word, 28, 1, v); }
};

static_assert(std::is_standard_layout_v<WPS_STATUS> && std::is_trivially_copyable_v<WPS_STATUS>);
static_assert(sizeof(WPS_STATUS) == 4);

namespace wps_status_layout {
consteval bool AccessorsMatchLayout() {
  constexpr bitword::FieldCase<WPS_STATUS> kFields[] = {
      {&WPS_STATUS::Code, &WPS_STATUS::SetCode, 0x0FFFFFFFu},
      {&WPS_STATUS::PinRun, &WPS_STATUS::SetPinRun, 0x10000000u},
  };
  return bitword::FieldsMatch(kFields);
}
static_assert(AccessorsMatchLayout());
// Bits 29-31 belong to neither field: a PIN run with code 0x104 reads back
// as both even when they are set.
static_assert(WPS_STATUS{0xF0000104u}.Code() == 0x104 && WPS_STATUS{0xF0000104u}.PinRun() == 1);
}  // namespace wps_status_layout
