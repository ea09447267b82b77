/*
 * Checks key text against length and character rules before a profile is stored. Format 0 (kHex)
 * demands hexadecimal digits for WEP and WAPI keys, and pre-shared keys run from 8 to 64
 * characters.
 */
#include "ui/profiles/security_keys.h"

#include <algorithm>
#include <cctype>

namespace {

bool AllHexDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

constexpr int kHex = 0;

}  // namespace

bool IsValidWepKey(std::string_view key, int format) {
  if (format == kHex) return (key.size() == 10 || key.size() == 26) && AllHexDigits(key);
  // Any format other than 0 counts as ASCII, where only the length is checked: 5 or 13 characters
  // of any kind.
  return key.size() == 5 || key.size() == 13;
}

bool IsValidPsk(std::string_view key) {
  if (key.size() < 8 || key.size() > 64) return false;
  // A key of 8 to 63 characters passes as any text, while a key of exactly 64 characters passes
  // only if every character is a hexadecimal digit.
  return key.size() < 64 || AllHexDigits(key);
}

bool IsValidWapiKey(std::string_view key, int format) {
  if (key.empty()) return false;
  return format != kHex || (key.size() % 2 == 0 && AllHexDigits(key));
}
