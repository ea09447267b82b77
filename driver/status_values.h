// The value tables of the connection status record: connection states,
// link event codes, the authentication and encryption texts, and the
// modulation modes of the last transmit rate.
#pragma once

#include <cstdint>
#include <string_view>

#include "driver/language_key.h"
#include "driver/records/status.h"

// WLAN_STATUS::status. Every other value counts as not connected.
inline constexpr std::uint32_t QeStatus_NoLinkInfo = 0;  // adapter or driver not ready
inline constexpr std::uint32_t QeStatus_Disconnected = 2;
inline constexpr std::uint32_t QeStatus_Connected = 3;

// WLAN_STATUS::extraInfo, the last link event.
inline constexpr std::uint32_t kExtraLinkUp = 0;
inline constexpr std::uint32_t kExtraLinkDown = 1;
inline constexpr std::uint32_t kExtraHwRadioOff = 2;  // the hardware radio switch is off
inline constexpr std::uint32_t kExtraSwRadioOff = 3;
inline constexpr std::uint32_t kExtraAuthFail = 4;
inline constexpr std::uint32_t kExtraAuthFailKeys = 5;
inline constexpr std::uint32_t kExtraAssocFail = 6;
inline constexpr std::uint32_t kExtraEapMicFailure = 7;
inline constexpr std::uint32_t kExtraEap4WayTimeout = 8;
inline constexpr std::uint32_t kExtraEapGroupKeyTimeout = 9;
inline constexpr std::uint32_t kExtraEapSuccess = 10;

// The key of the link-status text of an extraInfo code; null (no text)
// for any code above 10.
LanguageKey ExtraInfoKey(std::uint32_t code);

// The text shown for WLAN_STATUS::authMode: "Open", "Shared", "WPA",
// "WPA-PSK", "WPA-NONE", "WPA2", "WPA2-PSK", "WAPI-PSK", "WAPI-CertAuth" or
// "CCKM"; every code without a text of its own shows as "Open".
std::string_view StatusAuthModeText(std::uint32_t code);

// The text shown for WLAN_STATUS::encrypt: "WEP", "NONE", "WEP Not
// Supported", "TKIP", "AES", "SMS4", "TKIP(MFP)" or "AES(MFP)"; 8 and every
// code above 11 show as "NONE".
std::string_view StatusEncryptText(std::uint32_t code);

// LAST_TX_RATE::MODE(), the modulation of the last transmitted frame.
inline constexpr std::uint32_t kTxModeCck = 0;
inline constexpr std::uint32_t kTxModeOfdm = 1;
inline constexpr std::uint32_t kTxModeHtMixed = 2;
inline constexpr std::uint32_t kTxModeHtGreenfield = 3;

// A rate sent with CCK or OFDM, not with an HT mode.
constexpr bool IsLegacyTxRate(LAST_TX_RATE rate) {
  return rate.MODE() == kTxModeCck || rate.MODE() == kTxModeOfdm;
}

// STBC counts as used when its two bits are not both 0.
constexpr bool UsesStbc(LAST_TX_RATE rate) { return rate.STBC() != 0; }
