// The SSID record: a length and up to 32 SSID bytes. It is nested in the
// profile record and the WPS configuration record and is what the
// set-SSID and connect calls take by value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct QN_802_11_SSID {
  std::uint32_t SsidLength;  // valid bytes in Ssid, 0 to 32
  std::uint8_t Ssid[32];     // not NUL-terminated when 32 bytes long
};

static_assert(std::is_standard_layout_v<QN_802_11_SSID> &&
              std::is_trivially_copyable_v<QN_802_11_SSID>);
static_assert(sizeof(QN_802_11_SSID) == 36);
static_assert(offsetof(QN_802_11_SSID, SsidLength) == 0);
static_assert(offsetof(QN_802_11_SSID, Ssid) == 4);
