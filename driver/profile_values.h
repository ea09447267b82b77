// The value tables of the profile record: network types, preambles,
// transmit power steps, authentication and encryption codes, EAP methods
// and their inner methods, with the texts the pages show for them.
//
// Authentication codes 0 to 7, encryption codes 0 to 7 and the network
// types follow the system's 802.11 enumerations; the higher codes are the
// adapter's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "driver/language_key.h"

// enumNetworkType.
inline constexpr std::int32_t kNetworkAdHoc = 0;
inline constexpr std::int32_t kNetworkInfrastructure = 1;
inline constexpr std::int32_t kNetworkAutomatic = 2;

// IDS_ADHOC, IDS_INFRA or IDS_AUTO; null for any other code.
LanguageKey NetworkTypeKey(std::int32_t code);

// enumPreamType. The editor writes only these two.
inline constexpr std::int32_t kPreambleLong = 0;
inline constexpr std::int32_t kPreambleAutomatic = 2;

// One item of the editor's preamble menu.
struct PreambleChoice {
  std::int32_t code;  // what the record holds
  LanguageKey key;
};

// The preamble menu in its order: automatic (item 0), long (item 1).
std::span<const PreambleChoice> PreambleChoices();

// The menu item a stored code shows as: long for 0, automatic for every
// other value.
std::size_t PreambleChoiceOf(std::int32_t code);

// One transmit power step (lTxPower): the text the profile list shows and
// the key of the editor's menu item.
struct TxPowerStep {
  std::string_view text;
  LanguageKey key;
};

// Steps 0 to 6, in menu order.
std::span<const TxPowerStep> TxPowerSteps();

// "Auto", "100%", "75 %", "50 %", "25 %", "10 %" or "Lowest"; empty for a
// value outside 0 to 6.
std::string_view TxPowerText(std::int32_t step);

// enumAuthenMode. Codes 2, 8, 9 and 12 are never produced.
inline constexpr std::int32_t kAuthOpenSystem = 0;
inline constexpr std::int32_t kAuthSharedKey = 1;
inline constexpr std::int32_t kAuthWpa = 3;
inline constexpr std::int32_t kAuthWpaPsk = 4;
inline constexpr std::int32_t kAuthWpaNone = 5;
inline constexpr std::int32_t kAuthWpa2 = 6;
inline constexpr std::int32_t kAuthWpa2Psk = 7;
inline constexpr std::int32_t kAuthWapiPsk = 10;
inline constexpr std::int32_t kAuthWapiCert = 11;
inline constexpr std::int32_t kAuthCckm = 13;
inline constexpr std::int32_t kAuthCcx = 14;

// The key shown for an authentication code: null (an empty text) for the
// codes never produced; a code outside 0 to 14 shows as open system.
LanguageKey AuthenModeKey(std::int32_t code);

// enumEncryStatus. Codes 2, 3, 5, 7 and 8 are never produced.
inline constexpr std::int32_t kEncryWep = 0;
inline constexpr std::int32_t kEncryNone = 1;
inline constexpr std::int32_t kEncryTkip = 4;
inline constexpr std::int32_t kEncryAes = 6;
inline constexpr std::int32_t kEncrySms4 = 9;
inline constexpr std::int32_t kEncryTkipMfp = 10;
inline constexpr std::int32_t kEncryAesMfp = 11;

// The key shown for an encryption code: null for the codes never produced;
// a code outside 0 to 11 shows as WEP.
LanguageKey EncryStatusKey(std::int32_t code);

// enumAuthenProtocol: the EAP method.
inline constexpr std::int32_t kEapPeap = 0;
inline constexpr std::int32_t kEapTls = 1;  // TLS or smart card
inline constexpr std::int32_t kEapTtls = 2;
inline constexpr std::int32_t kEapFast = 3;
inline constexpr std::int32_t kEapMd5 = 4;  // MD5-Challenge
inline constexpr std::int32_t kEapLeap = 5;

// The key of the EAP method menu item; null for any other code.
LanguageKey EapMethodKey(std::int32_t code);

// enumTunnel and enumProvisioningTunnel: EAP type numbers for the EAP inner
// methods and three codes of the adapter's own for the TTLS methods that
// are not EAP.
inline constexpr std::int32_t kInnerMsChapV2 = 26;  // EAP-MSCHAP v2, or MS-CHAP-V2 in TTLS
inline constexpr std::int32_t kInnerTls = 13;       // EAP-TLS or smart card
inline constexpr std::int32_t kInnerGtc = 6;        // Generic Token Card
inline constexpr std::int32_t kInnerEapMd5 = 4;
inline constexpr std::int32_t kInnerMsChap = 71;
inline constexpr std::int32_t kInnerChap = 72;
inline constexpr std::int32_t kInnerPap = 73;

// One item of an inner-method menu.
struct InnerMethod {
  std::int32_t code;
  LanguageKey key;
};

// The PEAP inner methods in menu order; EAP-FAST provisioning offers the
// same.
std::span<const InnerMethod> PeapInnerMethods();
// The TTLS inner methods in menu order.
std::span<const InnerMethod> TtlsInnerMethods();

// The set enumTunnel takes its code from: the TTLS set when the EAP method
// is TTLS, the PEAP set otherwise.
std::span<const InnerMethod> InnerMethodsFor(std::int32_t eapMethod);

// The menu position of `code` in `methods`; nothing when it is not there.
std::optional<std::size_t> InnerMethodPosition(std::span<const InnerMethod> methods,
                                               std::int32_t code);
