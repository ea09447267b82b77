// WMM, power save and direct link records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The WMM capability (32 bytes), passed by value. Each setting call fills
// only the members it names and sends the others as 0, so the library
// merges per call.
struct WMM_CAPABILITY {
  std::uint32_t DLS;    // 1 = Direct Link Setup on
  std::uint32_t WMM;    // 1 = WMM on
  std::uint32_t APSD;   // 1 = WMM power save on
  std::uint32_t AC_BE;  // power save for best effort
  std::uint32_t AC_BK;  // power save for background
  std::uint32_t AC_VI;  // power save for video
  std::uint32_t AC_VO;  // power save for voice
  std::uint32_t reserved28;
};

static_assert(std::is_standard_layout_v<WMM_CAPABILITY> &&
              std::is_trivially_copyable_v<WMM_CAPABILITY>);
static_assert(sizeof(WMM_CAPABILITY) == 32);
static_assert(offsetof(WMM_CAPABILITY, DLS) == 0);
static_assert(offsetof(WMM_CAPABILITY, WMM) == 4);
static_assert(offsetof(WMM_CAPABILITY, APSD) == 8);
static_assert(offsetof(WMM_CAPABILITY, AC_BE) == 12);
static_assert(offsetof(WMM_CAPABILITY, AC_BK) == 16);
static_assert(offsetof(WMM_CAPABILITY, AC_VI) == 20);
static_assert(offsetof(WMM_CAPABILITY, AC_VO) == 24);
static_assert(offsetof(WMM_CAPABILITY, reserved28) == 28);

// One direct link (12 bytes): passed by value to set one up or tear one
// down; the library's table, read whole, holds four.
struct DLS_ENTRY {
  std::uint16_t timeout;    // seconds
  std::uint16_t countdown;  // 0 when set by this program
  std::uint8_t peerAddress[6];
  std::uint8_t status;      // 2 = link established; 0 in a set-up request
  std::uint8_t valid;       // 1 in use / set up; 0 tear down
};

static_assert(std::is_standard_layout_v<DLS_ENTRY> && std::is_trivially_copyable_v<DLS_ENTRY>);
static_assert(sizeof(DLS_ENTRY) == 12);
static_assert(offsetof(DLS_ENTRY, timeout) == 0);
static_assert(offsetof(DLS_ENTRY, countdown) == 2);
static_assert(offsetof(DLS_ENTRY, peerAddress) == 4);
static_assert(offsetof(DLS_ENTRY, status) == 10);
static_assert(offsetof(DLS_ENTRY, valid) == 11);
