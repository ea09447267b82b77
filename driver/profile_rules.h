// The rules every writer of a profile record keeps (name, number, SSID
// length, pre-shared key), and readers of the SSID and the key that never
// go past the record's bytes whatever its length fields claim.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "driver/records/profile.h"
#include "driver/records/ssid.h"

// A profile name is not empty and has at most 32 characters.
inline constexpr std::size_t kProfileNameMaxChars = 32;

enum class ProfileNameCheck { kOk, kEmpty, kTooLong };

ProfileNameCheck CheckProfileName(std::string_view name);

// Whether the library has to be asked if the name is taken: not when it is
// the profile's previous name, ignoring letter case (a new profile has no
// previous name).
bool NeedsDuplicateNameCheck(std::string_view name, std::string_view previousName);

// A profile number is 1 to 999, three digits at most.
inline constexpr std::int32_t kProfileIdMin = 1;
inline constexpr std::int32_t kProfileIdMax = 999;

bool IsValidProfileId(std::int32_t id);

// Whether the library has to be asked if the number is free: always for a
// new profile, otherwise only when the number changed.
bool NeedsDuplicateIdCheck(bool newProfile, std::int32_t id, std::int32_t previousId);

// What the library's number check answered: 0 taken, 3 unusable, any other
// value free.
enum class ProfileIdAnswer { kTaken, kUnusable, kFree };

ProfileIdAnswer ClassifyProfileIdAnswer(std::int32_t result);

// An SSID has 0 to 32 bytes.
inline constexpr std::size_t kSsidMaxBytes = 32;

// The SSID bytes of a record: `length` of them, never more than 32.
std::string_view SsidBytes(const std::uint8_t (&ssid)[kSsidMaxBytes], std::uint32_t length);
std::string_view SsidBytes(const QN_802_11_SSID& ssid);

// Copies the SSID and sets its length, clearing the bytes after it.
// Returns false, changing nothing, for an SSID of more than 32 bytes.
bool FillSsid(QN_802_11_SSID& ssid, std::string_view bytes);

// A WPA, WPA2 or WPA-None pre-shared key is a pass phrase of 8 to 63
// characters of any kind, or 64 hexadecimal digits.
inline constexpr std::size_t kPskMinChars = 8;
inline constexpr std::size_t kPskHexChars = 64;

enum class PskCheck { kOk, kTooShort, kNotHex, kTooLong };

PskCheck CheckPreSharedKey(std::string_view key);

// The key of a record: nPskKeyLen characters of chPskKey, never more than
// 64 and none for a negative length.
std::string_view PreSharedKeyText(const WLANPROFILE& profile);

// Copies the key and sets nPskKeyLen, clearing the bytes after it. Returns
// false, changing nothing, for a key of more than 64 characters.
bool FillPreSharedKey(WLANPROFILE& profile, std::string_view key);
