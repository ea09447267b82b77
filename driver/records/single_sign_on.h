// Single sign-on records: the status as the library reports it, the
// setting record the page stores, and the information on one profile.
// Only the members named here are read or written by the program; the
// reserved ranges keep the records at their full size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The single sign-on status (1,040 bytes). The library writes exactly
// this many bytes and returns QEWL_ERROR_SUCCESS when it read the status.
struct SSO_STATUS {
  std::uint32_t bSettingsExist;         // non-zero when the settings exist
  std::uint32_t bEnable;                // non-zero when single sign-on is on
  std::uint8_t reserved8[4];
  char chSavePasswordMode[128];         // "0", "1", anything else means 2
  std::uint8_t reserved140[768];
  char chPersistentConnection[128];     // "1" when the connection persists
  std::uint8_t reserved1036[4];
};

static_assert(std::is_standard_layout_v<SSO_STATUS> && std::is_trivially_copyable_v<SSO_STATUS>);
static_assert(sizeof(SSO_STATUS) == 1040);
static_assert(offsetof(SSO_STATUS, bSettingsExist) == 0);
static_assert(offsetof(SSO_STATUS, bEnable) == 4);
static_assert(offsetof(SSO_STATUS, chSavePasswordMode) == 12);
static_assert(offsetof(SSO_STATUS, chPersistentConnection) == 908);

// The single sign-on setting (1,036 bytes), passed by value; bytes not
// named are zero.
struct SSO_SETTING {
  std::uint8_t reserved0[4];
  std::uint32_t bEnable;                // 0 or 1
  std::uint8_t reserved8[132];
  char chLogonLibrary[128];             // name of the logon extension library
  char chDriverDesc[256];               // the adapter's driver description
  char chProfileName[512];              // the selected profile's name
};

static_assert(std::is_standard_layout_v<SSO_SETTING> &&
              std::is_trivially_copyable_v<SSO_SETTING>);
static_assert(sizeof(SSO_SETTING) == 1036);
static_assert(offsetof(SSO_SETTING, bEnable) == 4);
static_assert(offsetof(SSO_SETTING, chLogonLibrary) == 140);
static_assert(offsetof(SSO_SETTING, chDriverDesc) == 268);
static_assert(offsetof(SSO_SETTING, chProfileName) == 524);

// What the library reports about one single sign-on profile.
struct SSO_PROFILE_INFO {
  char chSsid[256];    // the profile's SSID as text
  char chMethod[256];  // the authentication method as text
};

static_assert(std::is_standard_layout_v<SSO_PROFILE_INFO> &&
              std::is_trivially_copyable_v<SSO_PROFILE_INFO>);
static_assert(sizeof(SSO_PROFILE_INFO) == 512);
static_assert(offsetof(SSO_PROFILE_INFO, chSsid) == 0);
static_assert(offsetof(SSO_PROFILE_INFO, chMethod) == 256);
