/*
 * Pure helpers for the profile page that need no window: case-blind ASCII name comparison,
 * shortened display text, the SSID view of a record, the next default profile name, and two tests
 * of a record's security codes. DefaultProfileName builds on the private prefix test, number
 * reader and trim below. None of these functions keeps state.
 */
#include "ui/profiles/profile_list_rules.h"

#include <algorithm>
#include <cctype>

#include "driver/profile_values.h"

namespace profile_rules {

namespace {

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameName(text.substr(0, prefix.size()), prefix);
}

// The decimal number `text` is, capped; 0 when it is not one.
std::int32_t NumberOf(std::string_view text) {
  if (text.empty()) return 0;
  std::int32_t number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    // The cap is applied at each digit, so the product never goes above 9999999 and always fits.
    // For example, "0042" gives 42, while "12a" gives 0, and so does an empty suffix.
    number = std::min(number * 10 + (c - '0'), kLargestNameNumber);
  }
  return number;
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string ShortText(std::string_view text) {
  // For example, a 15-character name becomes its first 13 characters and "..", which is 15
  // characters again.
  if (text.size() <= 14) return std::string(text);
  return std::string(text.substr(0, 13)) + "..";
}

bool SameName(std::string_view a, std::string_view b) {
  const auto same = [](char x, char y) { return Upper(x) == Upper(y); };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

std::string_view SsidOf(const WLANPROFILE& profile) {
  // The length byte is clamped to the array's size, so a SsidLength larger than the array cannot
  // reach past Ssid.
  const std::size_t length =
      std::min<std::size_t>(profile.SSID.SsidLength, sizeof profile.SSID.Ssid);
  return {reinterpret_cast<const char*>(profile.SSID.Ssid), length};
}

std::string DefaultProfileName(std::string_view prefix, std::span<const std::string> names) {
  std::int32_t largest = 0;
  for (const std::string& name : names) {
    if (StartsWithNoCase(name, prefix)) {
      // For example, prefix "Profile" with the names "PROFILE3", "Profile10" and "Other" gives 10,
      // so the result is "Profile11". With no match the result is "Profile1". Trimming removes
      // only spaces and tabs at the two ends of the result.
      largest = std::max(largest, NumberOf(std::string_view(name).substr(prefix.size())));
    }
  }
  return std::string(Trimmed(std::string(prefix) + std::to_string(largest + 1)));
}

bool UsesSingleSignOnMethod(const WLANPROFILE& profile) {
  return profile.enumAuthenProtocol == kEapFast || profile.enumAuthenProtocol == kEapLeap;
}

bool NeedsWpaCapableAdapter(const WLANPROFILE& profile) {
  return profile.b8021X != 0 || profile.enumAuthenMode == kAuthWpaPsk ||
         profile.enumAuthenMode == kAuthWpa2Psk || profile.enumAuthenProtocol == kEapLeap;
}

}  // namespace profile_rules
