// Rules of the profile page that need no window: the texts it shows and the
// default name of a new profile.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "driver/records/profile.h"

namespace profile_rules {

// A name or SSID for the details panel: itself up to 14 characters, else its
// first 13 followed by "..".
std::string ShortText(std::string_view text);

// Letter case aside, ASCII only (profile names are compared so).
bool SameName(std::string_view a, std::string_view b);

// The profile's SSID as its bytes (at most 32).
std::string_view SsidOf(const WLANPROFILE& profile);

// The name proposed for a new profile: `prefix` followed by one more than
// the largest number that follows `prefix` (letter case aside) in `names`,
// blanks trimmed. Numbers are capped, so the result never overflows.
std::string DefaultProfileName(std::string_view prefix, std::span<const std::string> names);

// The largest number DefaultProfileName reads from a name.
inline constexpr std::int32_t kLargestNameNumber = 999999;

// Single sign-on takes only EAP-FAST and LEAP profiles.
bool UsesSingleSignOnMethod(const WLANPROFILE& profile);

// A standard user without profile rights may not activate this profile on
// an adapter without WPA support: 802.1X, a pre-shared key or LEAP.
bool NeedsWpaCapableAdapter(const WLANPROFILE& profile);

}  // namespace profile_rules
