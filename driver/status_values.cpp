/*
 * Maps the status record's numeric codes to language keys and display texts through fixed tables
 * indexed by code. Each text lookup bounds-checks the code and falls back to a default for
 * out-of-range or empty slots, so any 32-bit code yields text. The event-key lookup instead gives
 * null past its table.
 */
#include "driver/status_values.h"

#include <iterator>

namespace {

using L = LanguageTable;

// Indexed by extraInfo code.
constexpr LanguageKey kExtraInfoKeys[] = {
    &L::IDS_GENERAL_LINK_UP,        // 0
    &L::IDS_GENERAL_LINK_DOWN,      // 1
    &L::IDS_HW_RADIO_OFF,           // 2
    &L::IDS_SW_RADIO_OFF,           // 3
    &L::IDS_AUTH_FAIL,              // 4
    &L::IDS_AUTH_FAIL_KEYS,         // 5
    &L::IDS_ASSOC_FAIL,             // 6
    &L::IDS_EAP_MIC_FAILURE,        // 7
    &L::IDS_EAP_4WAY_TIMEOUT,       // 8
    &L::IDS_EAP_GROUP_KEY_TIMEOUT,  // 9
    &L::IDS_EAP_SUCCESS,            // 10
};
// Ties the table length to the last event code, so adding a code without its key fails to compile.
static_assert(std::size(kExtraInfoKeys) == kExtraEapSuccess + 1);

// Indexed by authMode code; an empty entry shows the default text.
constexpr std::string_view kAuthModeTexts[] = {
    "Open",           // 0
    "Shared",         // 1
    "Open",           // 2, automatic
    "WPA",            // 3
    "WPA-PSK",        // 4
    "WPA-NONE",       // 5
    "WPA2",           // 6
    "WPA2-PSK",       // 7
    {},               // 8
    {},               // 9
    "WAPI-PSK",       // 10
    "WAPI-CertAuth",  // 11
    {},               // 12
    "CCKM",           // 13
};
// Shown for codes 8, 9, 12 and any code above 13.
constexpr std::string_view kAuthModeDefault = "Open";

// Indexed by encrypt code; an empty entry shows the default text.
constexpr std::string_view kEncryptTexts[] = {
    "WEP",                // 0, WEP on
    "NONE",               // 1, WEP off
    "NONE",               // 2, key absent
    "WEP Not Supported",  // 3
    "TKIP",               // 4, TKIP on
    "TKIP",               // 5, key absent
    "AES",                // 6, AES on
    "AES",                // 7, key absent
    {},                   // 8
    "SMS4",               // 9
    "TKIP(MFP)",          // 10
    "AES(MFP)",           // 11
};
// Shown for code 8 and any code above 11, the same text as codes 1 and 2.
constexpr std::string_view kEncryptDefault = "NONE";

// N comes from the array type, and the bound is checked before indexing, so a code of N or more
// never reads past the array.
template <std::size_t N>
std::string_view TextOr(const std::string_view (&texts)[N], std::uint32_t code,
                        std::string_view fallback) {
  // Code 9 in the auth table is in range but empty, so it gives "Open"; code 20 is out of range
  // and gives "Open" too.
  if (code >= N || texts[code].empty()) return fallback;
  return texts[code];
}

}  // namespace

LanguageKey ExtraInfoKey(std::uint32_t code) {
  // Gives nullptr rather than a fallback key, so the caller shows no text for unknown events.
  return code < std::size(kExtraInfoKeys) ? kExtraInfoKeys[code] : nullptr;
}

std::string_view StatusAuthModeText(std::uint32_t code) {
  return TextOr(kAuthModeTexts, code, kAuthModeDefault);
}

std::string_view StatusEncryptText(std::uint32_t code) {
  return TextOr(kEncryptTexts, code, kEncryptDefault);
}
