// The text rules of private-profile files that both backends share: the
// blanks trimmed around names and values, and names compared without
// regard to case.
#pragma once

#include <string>
#include <string_view>

namespace plat {

std::string_view TrimProfileBlanks(std::string_view text);

bool SameProfileName(std::string_view a, std::string_view b);

// The name in lower case, as ProfileSection keeps its keys.
std::string ProfileNameKey(std::string_view name);

}  // namespace plat
