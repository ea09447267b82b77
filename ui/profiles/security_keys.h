// The rules a key must meet before a profile is stored.
#pragma once

#include <string_view>

// A WEP key: hexadecimal (format 0) 10 or 26 hexadecimal digits, ASCII (format 1) 5 or 13
// characters.
bool IsValidWepKey(std::string_view key, int format);
// A WPA pre-shared key: a pass phrase of 8 to 63 characters, or 64 hexadecimal digits.
bool IsValidPsk(std::string_view key);
// A WAPI pre-shared key: not empty; hexadecimal (format 0) an even number of hexadecimal digits.
bool IsValidWapiKey(std::string_view key, int format);
