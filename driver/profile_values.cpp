/*
 * Maps the integer codes stored in the profile record to the language keys or texts that show
 * them, and exposes the menus built from them as spans in menu order. The authentication,
 * encryption, network-type and EAP-method tables are dense: each code equals its index, gaps hold
 * a null key, and Dense checks this at compile time. Out-of-range codes are handled per table.
 * Network type and EAP method give null, authentication and encryption fall back to their first
 * entry, and a power step gives empty text. Inner-method menus are picked by EAP method and
 * searched by code.
 */
#include "driver/profile_values.h"

#include <iterator>

namespace {

using L = LanguageTable;

// Pairs a stored code with the key of its text; a null key marks a code that has no text.
struct CodeKey {
  std::int32_t code;
  LanguageKey key;
};

constexpr CodeKey kNetworkTypes[] = {
    {kNetworkAdHoc, &L::IDS_ADHOC},
    {kNetworkInfrastructure, &L::IDS_INFRA},
    {kNetworkAutomatic, &L::IDS_AUTO},
};

// Menu order, not code order: automatic comes first although its code is 2, which is why
// PreambleChoiceOf maps code 0 to item 1.
constexpr PreambleChoice kPreambleChoices[] = {
    {kPreambleAutomatic, &L::IDS_SYS_AUTO},
    {kPreambleLong, &L::IDS_SYS_LONG},
};

// The position is the stored lTxPower value, so step 3 reads "50 %"; TxPowerText returns each text
// exactly as written here, spacing included.
constexpr TxPowerStep kTxPowerSteps[] = {
    {"Auto", &L::IDS_AUTO},      {"100%", &L::IDS_100PERCENT}, {"75 %", &L::IDS_75PERCENT},
    {"50 %", &L::IDS_50PERCENT}, {"25 %", &L::IDS_25PERCENT},  {"10 %", &L::IDS_10PERCENT},
    {"Lowest", &L::IDS_LOWEST},
};

// Every code from 0 to the highest, the gaps with no key.
constexpr CodeKey kAuthenModes[] = {
    {kAuthOpenSystem, &L::IDS_OPENSYSTEM},
    {kAuthSharedKey, &L::IDS_SHARED},
    {2, nullptr},
    {kAuthWpa, &L::IDS_WPA},
    {kAuthWpaPsk, &L::IDS_WPAPSK},
    {kAuthWpaNone, &L::IDS_WPANONE},
    {kAuthWpa2, &L::IDS_WPA2},
    {kAuthWpa2Psk, &L::IDS_WPA2PSK},
    {8, nullptr},
    {9, nullptr},
    {kAuthWapiPsk, &L::IDS_WAPIPSK},
    {kAuthWapiCert, &L::IDS_WAPICA},
    {12, nullptr},
    {kAuthCckm, &L::IDS_CCKM},
    {kAuthCcx, &L::IDS_CCX},
};

constexpr CodeKey kEncryStatuses[] = {
    {kEncryWep, &L::IDS_WEP},
    {kEncryNone, &L::IDS_NONE},
    {2, nullptr},
    {3, nullptr},
    {kEncryTkip, &L::IDS_TKIP},
    {5, nullptr},
    {kEncryAes, &L::IDS_AES},
    {7, nullptr},
    {8, nullptr},
    {kEncrySms4, &L::IDS_SMS4},
    {kEncryTkipMfp, &L::IDS_TKIP_MFP},
    {kEncryAesMfp, &L::IDS_AES_MFP},
};

// A table that lists every code from 0 up, so that a code is its index.
template <std::size_t N>
consteval bool Dense(const CodeKey (&table)[N]) {
  // Position i must hold code i, so leaving out a gap entry fails the build instead of shifting
  // every later lookup by one.
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i].code != static_cast<std::int32_t>(i)) return false;
  }
  return true;
}
// The counts pin the highest code: 15 entries make 14 (kAuthCcx) the last authentication code and
// 12 make 11 the last encryption code, so a new code needs every gap before it filled.
static_assert(Dense(kAuthenModes) && std::size(kAuthenModes) == 15);
static_assert(Dense(kEncryStatuses) && std::size(kEncryStatuses) == 12);
static_assert(Dense(kNetworkTypes));

constexpr CodeKey kEapMethods[] = {
    {kEapPeap, &L::IDS_8021X_EAP_PEAP}, {kEapTls, &L::IDS_8021X_EAP_TLS_SMART_CARD},
    {kEapTtls, &L::IDS_8021X_EAP_TTLS}, {kEapFast, &L::IDS_8021X_EAP_EAP_FAST},
    {kEapMd5, &L::IDS_8021X_EAP_MD5},   {kEapLeap, &L::IDS_LEAP},
};
static_assert(Dense(kEapMethods));

// Menu order for PEAP and EAP-FAST provisioning; InnerMethodPosition returns positions in this
// order, not codes.
constexpr InnerMethod kPeapInnerMethods[] = {
    {kInnerMsChapV2, &L::IDS_8021X_PEAP_TUNNEL_MSCHAP2},
    {kInnerTls, &L::IDS_8021X_PEAP_TUNNEL_TLS_SMART_CARD},
    {kInnerGtc, &L::IDS_8021X_PEAP_TUNNEL_TLS_GTC},
};

constexpr InnerMethod kTtlsInnerMethods[] = {
    {kInnerChap, &L::IDS_8021X_TTLS_TUNNEL_CHAP},
    {kInnerMsChap, &L::IDS_8021X_TTLS_TUNNEL_MS_CHAP},
    {kInnerMsChapV2, &L::IDS_8021X_TTLS_TUNNEL_MS_CHAP_V2},
    {kInnerPap, &L::IDS_8021X_TTLS_TUNNEL_PAP},
    {kInnerEapMd5, &L::IDS_8021X_TTLS_TUNNEL_EAP_MD5},
};

// The key of `code` in a dense table; null when the code is outside it.
template <std::size_t N>
LanguageKey DenseKey(const CodeKey (&table)[N], std::int32_t code) {
  // Negative codes are rejected before the cast, since a negative value cast to size_t would wrap.
  // E.g. EapMethodKey(6) gives null because kEapMethods has six entries.
  if (code < 0 || static_cast<std::size_t>(code) >= N) return nullptr;
  return table[code].key;
}

}  // namespace

LanguageKey NetworkTypeKey(std::int32_t code) { return DenseKey(kNetworkTypes, code); }

std::span<const PreambleChoice> PreambleChoices() { return kPreambleChoices; }

std::size_t PreambleChoiceOf(std::int32_t code) { return code == kPreambleLong ? 1 : 0; }

std::span<const TxPowerStep> TxPowerSteps() { return kTxPowerSteps; }

std::string_view TxPowerText(std::int32_t step) {
  // Same check as DenseKey: a step of 7 or -1 yields an empty view.
  if (step < 0 || static_cast<std::size_t>(step) >= std::size(kTxPowerSteps)) return {};
  return kTxPowerSteps[step].text;
}

LanguageKey AuthenModeKey(std::int32_t code) {
  // An out-of-range code is replaced rather than rejected: code 20 shows IDS_OPENSYSTEM, while an
  // in-range gap such as 2 still gives null.
  if (code < 0 || static_cast<std::size_t>(code) >= std::size(kAuthenModes)) code = kAuthOpenSystem;
  return kAuthenModes[code].key;
}

LanguageKey EncryStatusKey(std::int32_t code) {
  if (code < 0 || static_cast<std::size_t>(code) >= std::size(kEncryStatuses)) code = kEncryWep;
  return kEncryStatuses[code].key;
}

LanguageKey EapMethodKey(std::int32_t code) { return DenseKey(kEapMethods, code); }

std::span<const InnerMethod> PeapInnerMethods() { return kPeapInnerMethods; }

std::span<const InnerMethod> TtlsInnerMethods() { return kTtlsInnerMethods; }

std::span<const InnerMethod> InnerMethodsFor(std::int32_t eapMethod) {
  // Any code other than kEapTtls, out-of-range ones included, gets the PEAP set.
  return eapMethod == kEapTtls ? TtlsInnerMethods() : PeapInnerMethods();
}

std::optional<std::size_t> InnerMethodPosition(std::span<const InnerMethod> methods,
                                               std::int32_t code) {
  // Linear search returning the first match: kInnerMsChapV2 (26) is position 0 in the PEAP set and
  // 2 in the TTLS set.
  for (std::size_t i = 0; i < methods.size(); ++i) {
    if (methods[i].code == code) return i;
  }
  return std::nullopt;
}
