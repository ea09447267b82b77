// The single sign-on settings: whether they exist and are on, where the
// credentials come from, whether the connection persists after logon, and
// the profile used. Payload (little-endian, inside the header of
// store_file.h): u32 flags (bit 0 the settings exist, bit 1 single sign-on
// is on, bit 2 the connection persists), u32 credential mode, u32 length of
// the profile name, the name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "driver/records/single_sign_on.h"

namespace dz {

// Credential modes: the user name and password of the logon, those stored
// in the profile, or a prompt for them.
inline constexpr std::uint32_t kSsoLogonCredentials = 0;
inline constexpr std::uint32_t kSsoProfileCredentials = 1;
inline constexpr std::uint32_t kSsoPromptCredentials = 2;

inline constexpr std::size_t kMaxSsoProfileNameLength = sizeof(SSO_SETTING::chProfileName) - 1;

struct SsoStore {
  bool exists = false;
  bool enabled = false;
  bool persistent = false;
  std::uint32_t credentialMode = kSsoLogonCredentials;
  std::string profileName;
};

// The status record QEWL_ReadSSOStatus fills from the store.
SSO_STATUS SsoStatusOf(const SsoStore& store);

std::vector<std::uint8_t> EncodeSsoStore(const SsoStore& store);
bool DecodeSsoStore(std::span<const std::uint8_t> payload, SsoStore& store, std::string& problem);

}  // namespace dz
