// The identity a profile authenticates with when it uses the machine's account:
// "host/" with the computer's name and, when the user's DNS domain is set, a dot and that
// domain; cut to what a profile's identity field keeps.
#pragma once

#include <string>

// The longest identity, password or domain a profile keeps (its 128-byte fields).
inline constexpr int kMaxCredentialText = 127;

// The machine identity of `computer` in `dnsDomain` (empty: no domain).
std::string MachineIdentity(const std::string& computer, const std::string& dnsDomain);

// The machine identity of this computer in the user's DNS domain (%USERDNSDOMAIN%).
std::string MachineIdentity();
