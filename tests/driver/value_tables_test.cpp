/*
 * Checks the tables that turn profile and status codes into language keys or fixed texts,
 * including their answers for gaps and out-of-range codes. A language table is filled so that
 * every text equals its own key name, which lets Named report the key a lookup chose. Among the
 * profile tables, authentication and encryption fall back to a default for out-of-range codes,
 * while network types and EAP methods give empty text. The status texts fall back to Open or NONE,
 * and link events past 10 have no key at all.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "driver/profile_values.h"
#include "driver/status_values.h"

namespace {

// A language table whose every text is its own key name, so that a lookup
// shows which key it found.
LanguageTable NamedKeys() {
  LanguageTable table;
// Each LANGUAGE_KEY(name) in the included list expands to table.name = "name";, so every listed
// field holds its own name.
#define LANGUAGE_KEY(name) table.name = #name;
#include "app/language_keys.inc"
#undef LANGUAGE_KEY
  return table;
}

// Built once at start-up; Named reads it for every lookup.
const LanguageTable kNamed = NamedKeys();

std::string Named(LanguageKey key) { return LanguageText(key, kNamed); }

struct KeyCase {
  std::int32_t code;
  const char* key;  // "" for a code with no text
};

TEST(ProfileValues, AuthenticationCodesShowTheirKeysGapsEmptyAndStrangersAsOpenSystem) {
  // The gaps 2, 8, 9 and 12 give empty text, while negatives and codes above 14 fall back to
  // IDS_OPENSYSTEM.
  const KeyCase cases[] = {
      {-1, "IDS_OPENSYSTEM"},
      {0, "IDS_OPENSYSTEM"},
      {1, "IDS_SHARED"},
      {2, ""},
      {3, "IDS_WPA"},
      {4, "IDS_WPAPSK"},
      {5, "IDS_WPANONE"},
      {6, "IDS_WPA2"},
      {7, "IDS_WPA2PSK"},
      {8, ""},
      {9, ""},
      {10, "IDS_WAPIPSK"},
      {11, "IDS_WAPICA"},
      {12, ""},
      {13, "IDS_CCKM"},
      {14, "IDS_CCX"},
      {15, "IDS_OPENSYSTEM"},
      {1000, "IDS_OPENSYSTEM"},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(Named(AuthenModeKey(c.code)), c.key) << c.code;
}

TEST(ProfileValues, EncryptionCodesShowTheirKeysGapsEmptyAndStrangersAsWep) {
  // Out-of-range codes on either side (-5, 12) read as IDS_WEP; 2, 3, 5, 7 and 8 are gaps with no
  // text.
  const KeyCase cases[] = {
      {-5, "IDS_WEP"},
      {0, "IDS_WEP"},
      {1, "IDS_NONE"},
      {2, ""},
      {3, ""},
      {4, "IDS_TKIP"},
      {5, ""},
      {6, "IDS_AES"},
      {7, ""},
      {8, ""},
      {9, "IDS_SMS4"},
      {10, "IDS_TKIP_MFP"},
      {11, "IDS_AES_MFP"},
      {12, "IDS_WEP"},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(Named(EncryStatusKey(c.code)), c.key) << c.code;
}

TEST(ProfileValues, NetworkTypesAndEapMethodsHaveNoTextOutsideTheirTables) {
  // Only 0, 1 and 2 name a network type; -1 and 3 give empty text rather than a default.
  const KeyCase networks[] = {
      {-1, ""}, {0, "IDS_ADHOC"}, {1, "IDS_INFRA"}, {2, "IDS_AUTO"}, {3, ""},
  };
  for (const KeyCase& c : networks) EXPECT_EQ(Named(NetworkTypeKey(c.code)), c.key) << c.code;

  const KeyCase methods[] = {
      {-1, ""},
      {kEapPeap, "IDS_8021X_EAP_PEAP"},
      {kEapTls, "IDS_8021X_EAP_TLS_SMART_CARD"},
      {kEapTtls, "IDS_8021X_EAP_TTLS"},
      {kEapFast, "IDS_8021X_EAP_EAP_FAST"},
      {kEapMd5, "IDS_8021X_EAP_MD5"},
      {kEapLeap, "IDS_LEAP"},
      {6, ""},
  };
  for (const KeyCase& c : methods) EXPECT_EQ(Named(EapMethodKey(c.code)), c.key) << c.code;
}

TEST(ProfileValues, TransmitPowerTextsAreExactWithTheirMenuKeys) {
  // The texts must match byte for byte, including the space in "75 %" that "100%" lacks.
  const char* texts[] = {"Auto", "100%", "75 %", "50 %", "25 %", "10 %", "Lowest"};
  const char* keys[] = {"IDS_AUTO",      "IDS_100PERCENT", "IDS_75PERCENT", "IDS_50PERCENT",
                        "IDS_25PERCENT", "IDS_10PERCENT",  "IDS_LOWEST"};
  ASSERT_EQ(TxPowerSteps().size(), 7u);
  for (std::int32_t step = 0; step < 7; ++step) {
    EXPECT_EQ(TxPowerText(step), texts[step]);
    EXPECT_EQ(Named(TxPowerSteps()[step].key), keys[step]);
  }
  // Steps outside 0..6 give empty text.
  EXPECT_EQ(TxPowerText(-1), "");
  EXPECT_EQ(TxPowerText(7), "");
}

TEST(ProfileValues, PreambleMenuWritesAutomaticOrLongAndReadsOnlyZeroAsLong) {
  ASSERT_EQ(PreambleChoices().size(), 2u);
  EXPECT_EQ(PreambleChoices()[0].code, kPreambleAutomatic);
  EXPECT_EQ(Named(PreambleChoices()[0].key), "IDS_SYS_AUTO");
  EXPECT_EQ(PreambleChoices()[1].code, kPreambleLong);
  EXPECT_EQ(Named(PreambleChoices()[1].key), "IDS_SYS_LONG");
  // Code 0 selects menu position 1, the long entry; every other code tried, -1 included, selects
  // position 0, automatic.
  for (std::int32_t code : {0, 1, 2, 3, -1}) {
    EXPECT_EQ(PreambleChoiceOf(code), code == 0 ? 1u : 0u) << code;
  }
}

TEST(ProfileValues, InnerMethodMenusMapPositionsToCodes) {
  struct Case {
    std::int32_t eapMethod;
    std::vector<std::int32_t> codes;
    std::vector<std::string> keys;
  };
  // PEAP, EAP-FAST and TLS share one inner list; only TTLS has its own five.
  const std::vector<std::int32_t> peap = {26, 13, 6};
  const std::vector<std::string> peapKeys = {"IDS_8021X_PEAP_TUNNEL_MSCHAP2",
                                             "IDS_8021X_PEAP_TUNNEL_TLS_SMART_CARD",
                                             "IDS_8021X_PEAP_TUNNEL_TLS_GTC"};
  const Case cases[] = {
      {kEapPeap, peap, peapKeys},
      {kEapFast, peap, peapKeys},
      {kEapTls, peap, peapKeys},
      {kEapTtls,
       {72, 71, 26, 73, 4},
       {"IDS_8021X_TTLS_TUNNEL_CHAP", "IDS_8021X_TTLS_TUNNEL_MS_CHAP",
        "IDS_8021X_TTLS_TUNNEL_MS_CHAP_V2", "IDS_8021X_TTLS_TUNNEL_PAP",
        "IDS_8021X_TTLS_TUNNEL_EAP_MD5"}},
  };
  for (const Case& c : cases) {
    const auto methods = InnerMethodsFor(c.eapMethod);
    ASSERT_EQ(methods.size(), c.codes.size()) << c.eapMethod;
    for (std::size_t i = 0; i < methods.size(); ++i) {
      EXPECT_EQ(methods[i].code, c.codes[i]) << c.eapMethod << " " << i;
      EXPECT_EQ(Named(methods[i].key), c.keys[i]) << c.eapMethod << " " << i;
      // Each code's position must come back as its own index, so a menu position maps to a code
      // and back.
      EXPECT_EQ(InnerMethodPosition(methods, c.codes[i]), i);
    }
  }
  EXPECT_EQ(InnerMethodPosition(TtlsInnerMethods(), kInnerMsChapV2), 2u);
  // A code missing from a list gives nullopt, not a fallback position.
  EXPECT_EQ(InnerMethodPosition(PeapInnerMethods(), kInnerChap), std::nullopt);
  EXPECT_EQ(InnerMethodPosition(TtlsInnerMethods(), kInnerGtc), std::nullopt);
}

TEST(StatusValues, AuthenticationTextsDefaultToOpen) {
  struct Case {
    std::uint32_t code;
    const char* text;
  };
  // The gaps 2, 8, 9, 12 and 14 and out-of-range codes read as Open; unlike the profile keys, 14
  // has no text here.
  const Case cases[] = {
      {0, "Open"},    {1, "Shared"},   {2, "Open"},      {3, "WPA"},
      {4, "WPA-PSK"}, {5, "WPA-NONE"}, {6, "WPA2"},      {7, "WPA2-PSK"},
      {8, "Open"},    {9, "Open"},     {10, "WAPI-PSK"}, {11, "WAPI-CertAuth"},
      {12, "Open"},   {13, "CCKM"},    {14, "Open"},     {0xFFFFFFFFu, "Open"},
  };
  for (const Case& c : cases) EXPECT_EQ(StatusAuthModeText(c.code), c.text) << c.code;
}

TEST(StatusValues, EncryptionTextsDefaultToNone) {
  struct Case {
    std::uint32_t code;
    const char* text;
  };
  // 5 and 7 repeat TKIP and AES, 3 has its own text, and 2, 8, 12 and out-of-range codes read
  // NONE, where the profile table falls back to WEP.
  const Case cases[] = {
      {0, "WEP"},   {1, "NONE"},           {2, "NONE"},       {3, "WEP Not Supported"},
      {4, "TKIP"},  {5, "TKIP"},           {6, "AES"},        {7, "AES"},
      {8, "NONE"},  {9, "SMS4"},           {10, "TKIP(MFP)"}, {11, "AES(MFP)"},
      {12, "NONE"}, {0x80000000u, "NONE"},
  };
  for (const Case& c : cases) EXPECT_EQ(StatusEncryptText(c.code), c.text) << c.code;
}

TEST(StatusValues, LinkEventsZeroToTenHaveTexts) {
  const char* keys[] = {"IDS_GENERAL_LINK_UP",  "IDS_GENERAL_LINK_DOWN",
                        "IDS_HW_RADIO_OFF",     "IDS_SW_RADIO_OFF",
                        "IDS_AUTH_FAIL",        "IDS_AUTH_FAIL_KEYS",
                        "IDS_ASSOC_FAIL",       "IDS_EAP_MIC_FAILURE",
                        "IDS_EAP_4WAY_TIMEOUT", "IDS_EAP_GROUP_KEY_TIMEOUT",
                        "IDS_EAP_SUCCESS"};
  for (std::uint32_t code = 0; code <= 10; ++code) {
    EXPECT_EQ(Named(ExtraInfoKey(code)), keys[code]) << code;
  }
  // Codes past 10 return a null key, not an empty text.
  EXPECT_EQ(ExtraInfoKey(11), nullptr);
  EXPECT_EQ(ExtraInfoKey(0xFFFFFFFFu), nullptr);
}

TEST(StatusValues, LastTransmitRateModeAndStbc) {
  struct Case {
    std::uint16_t word;
    bool legacy;
    bool stbc;
  };
  // Bit 15 clear means legacy in every case below. STBC reads true when bits 9-10 hold 01 or 10;
  // 0xC1FF sets only bits 0-8 and 14-15, so it reads false.
  const Case cases[] = {
      {0x0000, true, false},   // CCK
      {0x4007, true, false},   // OFDM, MCS 7
      {0x8000, false, false},  // HT mixed
      {0xC1FF, false, false},  // HT greenfield, 40 MHz, short GI
      {0x8200, false, true},   // STBC bits 01
      {0x0400, true, true},    // STBC bits 10
      {0x3800, true, false},   // unused bits 11-13 change nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLegacyTxRate(LAST_TX_RATE{c.word}), c.legacy) << std::hex << c.word;
    EXPECT_EQ(UsesStbc(LAST_TX_RATE{c.word}), c.stbc) << std::hex << c.word;
  }
}

}  // namespace
