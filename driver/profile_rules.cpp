/*
 * Implements the profile record rules as pure checks and as bounded copies into record fields;
 * nothing here calls the library.
 */
#include "driver/profile_rules.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // The four-iterator form makes views of different lengths unequal; each byte goes through
  // unsigned char, so tolower never sees a negative value.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

bool AllHexDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)) != 0; });
}

}  // namespace

ProfileNameCheck CheckProfileName(std::string_view name) {
  if (name.empty()) return ProfileNameCheck::kEmpty;
  // The limit counts the bytes of the view: 33 bytes give kTooLong.
  if (name.size() > kProfileNameMaxChars) return ProfileNameCheck::kTooLong;
  return ProfileNameCheck::kOk;
}

bool NeedsDuplicateNameCheck(std::string_view name, std::string_view previousName) {
  // Renaming Home to HOME needs no check; renaming Home to Work does.
  return !EqualIgnoringCase(name, previousName);
}

bool IsValidProfileId(std::int32_t id) { return id >= kProfileIdMin && id <= kProfileIdMax; }

bool NeedsDuplicateIdCheck(bool newProfile, std::int32_t id, std::int32_t previousId) {
  // Editing profile 5 without changing its number needs no check; changing it to 6 does.
  return newProfile || id != previousId;
}

ProfileIdAnswer ClassifyProfileIdAnswer(std::int32_t result) {
  switch (result) {
    case 0:
      return ProfileIdAnswer::kTaken;
    case 3:
      return ProfileIdAnswer::kUnusable;
    // Any code other than 0 and 3, such as 1 or -1, counts as free.
    default:
      return ProfileIdAnswer::kFree;
  }
}

std::string_view SsidBytes(const std::uint8_t (&ssid)[kSsidMaxBytes], std::uint32_t length) {
  // A length of 40 still yields 32 bytes; the view is not terminated and may hold zero bytes.
  return {reinterpret_cast<const char*>(ssid), std::min<std::size_t>(length, kSsidMaxBytes)};
}

std::string_view SsidBytes(const QN_802_11_SSID& ssid) {
  return SsidBytes(ssid.Ssid, ssid.SsidLength);
}

bool FillSsid(QN_802_11_SSID& ssid, std::string_view bytes) {
  if (bytes.size() > kSsidMaxBytes) return false;
  // Clearing first removes the tail of a longer earlier SSID.
  std::memset(ssid.Ssid, 0, sizeof ssid.Ssid);
  std::copy(bytes.begin(), bytes.end(), ssid.Ssid);
  ssid.SsidLength = static_cast<std::uint32_t>(bytes.size());
  return true;
}

PskCheck CheckPreSharedKey(std::string_view key) {
  // Checks run in this order: 7 characters give kTooShort, 65 give kTooLong, 64 with a non-hex
  // digit give kNotHex, and 8 to 63 of any kind pass.
  if (key.size() < kPskMinChars) return PskCheck::kTooShort;
  if (key.size() > kPskHexChars) return PskCheck::kTooLong;
  if (key.size() == kPskHexChars && !AllHexDigits(key)) return PskCheck::kNotHex;
  return PskCheck::kOk;
}

std::string_view PreSharedKeyText(const WLANPROFILE& profile) {
  const std::size_t length =
      profile.nPskKeyLen < 0 ? 0
                             : std::min<std::size_t>(static_cast<std::size_t>(profile.nPskKeyLen),
                                                     sizeof profile.chPskKey);
  return {reinterpret_cast<const char*>(profile.chPskKey), length};
}

bool FillPreSharedKey(WLANPROFILE& profile, std::string_view key) {
  // Only the array size bounds the key here; the pass-phrase rules of CheckPreSharedKey are not
  // applied.
  if (key.size() > sizeof profile.chPskKey) return false;
  std::memset(profile.chPskKey, 0, sizeof profile.chPskKey);
  std::copy(key.begin(), key.end(), profile.chPskKey);
  profile.nPskKeyLen = static_cast<std::int32_t>(key.size());
  return true;
}
