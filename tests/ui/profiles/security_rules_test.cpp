// The security page's rules as data: record codes, key checks, which menu items a menu request
// enables or greys, and the encryption a newly chosen method takes.
#include <gtest/gtest.h>

#include <string>

#include "driver/profile_values.h"
#include "ui/profiles/page_auth_encry_dlg.h"
#include "ui/profiles/security_codes.h"
#include "ui/profiles/security_keys.h"
#include "ui/profiles/security_menus.h"

namespace {

using P = CPageAuthEncryDlg;

// Every row is checked in both directions, so among these positions no two share a code; note that
// codes 2, 8, 9 and 12 have no position.
TEST(SecurityCodesTest, EveryPositionStoresAsItsCodeAndReadsBack) {
  const struct {
    int position;
    std::int32_t code;
  } auth[] = {{P::AUTH_OPEN, 0},      {P::AUTH_SHARED, 1},    {P::AUTH_WPA, 3},
              {P::AUTH_WPA_PSK, 4},   {P::AUTH_WPA2, 6},      {P::AUTH_WPA2_PSK, 7},
              {P::AUTH_WPA_NONE, 5},  {P::AUTH_WAPI_PSK, 10}, {P::AUTH_WAPI_CERT, 11},
              {P::AUTH_CCKM, 13},     {P::AUTH_CCX, 14}};
  for (const auto& row : auth) {
    EXPECT_EQ(AuthCodeOf(row.position), row.code) << row.position;
    EXPECT_EQ(AuthPositionOf(row.code), row.position) << row.code;
  }
  const struct {
    int position;
    std::int32_t code;
  } encry[] = {{P::ENCRY_NONE, 1}, {P::ENCRY_WEP, 0},       {P::ENCRY_TKIP, 4},
               {P::ENCRY_AES, 6},  {P::ENCRY_SMS4, 9},      {P::ENCRY_TKIP_MFP, 10},
               {P::ENCRY_AES_MFP, 11}};
  for (const auto& row : encry) {
    EXPECT_EQ(EncryCodeOf(row.position), row.code) << row.position;
    // The second argument is the fallback; each known code must return its own position (for code
    // 11 the fallback happens to be the same position).
    EXPECT_EQ(EncryPositionOf(row.code, P::ENCRY_AES_MFP), row.position) << row.code;
  }
}

TEST(SecurityCodesTest, UnknownCodesReadBackAsOpenOrLeaveTheEncryption) {
  // Position 2 has no row in the table above, and AuthCodeOf turns it into the open-system code.
  EXPECT_EQ(AuthCodeOf(2), kAuthOpenSystem);
  // Codes without a position, including the gaps, 15 and the negative -1, all read back as
  // AUTH_OPEN.
  for (const std::int32_t code : {2, 8, 9, 12, 15, -1}) {
    EXPECT_EQ(AuthPositionOf(code), P::AUTH_OPEN) << code;
  }
  // Unknown encryption codes return the caller's fallback (ENCRY_TKIP here) instead of a fixed
  // default, so reading a record leaves the current encryption unchanged.
  for (const std::int32_t code : {2, 3, 5, 7, 8, 12, -1}) {
    EXPECT_EQ(EncryPositionOf(code, P::ENCRY_TKIP), P::ENCRY_TKIP) << code;
  }
}

TEST(SecurityKeysTest, KeysAreCheckedByLengthAndDigits) {
  constexpr int kHex = P::FORMAT_HEX, kAscii = P::FORMAT_ASCII;
  // There are 26 hex digits in both cases; hexWithG replaces index 20 with G to show that one
  // non-hex character fails the key.
  const std::string hex26 = "0123456789abcdefABCDEF0123";
  std::string hexWithG = hex26;
  hexWithG[20] = 'G';
  const struct {
    std::string key;
    int format;
    bool valid;
  } wep[] = {
      {"1A2B3C4D5E", kHex, true},  {hex26, kHex, true},           {hexWithG, kHex, false},
      {"1A2B3C4D5", kHex, false},  {"", kHex, false},             {"abcde", kAscii, true},
      {"thirteen-char", kAscii, true}, {"twelve-chars", kAscii, false},
      {"1A2B3C4D5E", kAscii, false},
  };
  // The rows accept 10 and 26 hex digits and 5 and 13 ASCII characters; 9 hex digits, an empty key
  // and 12 ASCII characters fail, so the same ten characters pass as hex but fail as ASCII.
  for (const auto& row : wep) {
    EXPECT_EQ(IsValidWepKey(row.key, row.format), row.valid) << row.key << " " << row.format;
  }

  // For a PSK, 8 to 63 characters pass as a pass phrase, and 64 pass only when all are hex digits:
  // phrase64 ends in x and fails, and 65 characters fail.
  const std::string hex64(64, 'a');
  std::string phrase64 = hex64;
  phrase64[63] = 'x';
  const struct {
    std::string key;
    bool valid;
  } psk[] = {{"1234567", false}, {"12345678", true}, {std::string(63, '!'), true},
             {hex64, true},      {phrase64, false},  {std::string(65, 'a'), false}};
  for (const auto& row : psk) EXPECT_EQ(IsValidPsk(row.key), row.valid) << row.key;

  // An empty WAPI key fails in both formats; in hex, three digits fail where four pass, and a g is
  // refused.
  EXPECT_FALSE(IsValidWapiKey("", kAscii));
  EXPECT_FALSE(IsValidWapiKey("", kHex));
  EXPECT_TRUE(IsValidWapiKey("x", kAscii));
  EXPECT_TRUE(IsValidWapiKey("0aF9", kHex));
  EXPECT_FALSE(IsValidWapiKey("0aF", kHex));
  EXPECT_FALSE(IsValidWapiKey("0aFg", kHex));
}

// A menu request's effect as one character per position: '+' enabled, '-' greyed, '.' left.
template <std::size_t N>
std::string Effect(const std::array<std::optional<bool>, N>& states,
                   std::initializer_list<int> at) {
  std::string text;
  for (const int position : at) {
    // Positions index the array directly, so each one must be below N; the characters come out in
    // the order of `at`, not in array order.
    const std::optional<bool>& s = states[static_cast<std::size_t>(position)];
    text += !s ? '.' : *s ? '+' : '-';
  }
  return text;
}

std::string AuthEffect(const SecurityContext& context) {
  // AUTH_CCX is left out, so each result has the ten characters described in the row comment of
  // the authentication test.
  return Effect(AuthStatesFor(context),
                {P::AUTH_OPEN, P::AUTH_SHARED, P::AUTH_WPA, P::AUTH_WPA_PSK, P::AUTH_WPA2,
                 P::AUTH_WPA2_PSK, P::AUTH_WPA_NONE, P::AUTH_WAPI_PSK, P::AUTH_WAPI_CERT,
                 P::AUTH_CCKM});
}

std::string EncryEffect(const SecurityContext& context, int authentication) {
  return Effect(EncryStatesFor(context, authentication),
                {P::ENCRY_NONE, P::ENCRY_WEP, P::ENCRY_TKIP, P::ENCRY_AES, P::ENCRY_SMS4,
                 P::ENCRY_TKIP_MFP, P::ENCRY_AES_MFP});
}

// Only os and adhoc are set here; each test then sets the other SecurityContext fields it needs.
SecurityContext Context(std::int32_t os, bool adhoc) {
  SecurityContext c;
  c.os = os;
  c.adhoc = adhoc;
  return c;
}

TEST(SecurityMenusTest, AuthenticationRequestBySystemNetworkAndAdapter) {
  struct Row {
    const char* name;
    std::int32_t os;
    bool adhoc, wpaCapable, adhocWpa2Aes, wapi;
    // Open, Shared, WPA, WPA-PSK, WPA2, WPA2-PSK, WPA-None, WAPI-PSK, WAPI cert, CCKM
    const char* effect;
  };
  // Read a row position by position: on generation 10 infrastructure with WAPI, .+++++.+++ leaves
  // Open and WPA-None as they are and enables the other eight.
  const Row rows[] = {
      {"newer infrastructure", 10, false, true, false, true, ".+++++.+++"},
      {"newer infrastructure, no WAPI", 10, false, true, false, false, ".+++++.--+"},
      // Ad hoc offers only what the choice keeps: open system and WPA2-PSK.
      {"newer ad hoc with WPA2-AES", 10, true, true, true, true, ".----+----"},
      {"newer ad hoc without WPA2-AES", 10, true, true, false, true, ".---------"},
      {"newer, adapter without WPA", 10, false, false, false, true, ".+-----+++"},
      {"older infrastructure", 8, false, true, false, false, ".+++++-.-."},
      {"older infrastructure with WAPI", 8, false, true, false, true, ".+++++-.+."},
      {"oldest infrastructure", 5, false, true, false, true, ".+++---.+."},
      {"generation 6 has WPA2", 6, false, true, false, false, ".+++++-.-."},
      {"older ad hoc", 8, true, true, false, true, ".-----+.-."},
      {"older ad hoc, adapter without WPA", 8, true, false, false, false, ".------.-."},
  };
  for (const Row& row : rows) {
    SecurityContext c = Context(row.os, row.adhoc);
    c.wpaCapable = row.wpaCapable;
    c.adhocWpa2Aes = row.adhocWpa2Aes;
    c.supportWapi = row.wapi;
    EXPECT_EQ(AuthEffect(c), row.effect) << row.name;
  }
}

TEST(SecurityMenusTest, EncryptionRequestByMethod) {
  struct Row {
    std::int32_t os;
    bool adhoc, prohibitWep, prohibitTkip;
    int authentication;
    // None, WEP, TKIP, AES, SMS4, TKIP (MFP), AES (MFP)
    const char* effect;
  };
  // For example, WPA2 on generation 10 gives --++-++: TKIP, AES and both MFP ciphers are enabled,
  // and None, WEP and SMS4 are greyed.
  const Row rows[] = {
      {10, false, false, false, P::AUTH_OPEN, "++-----"},
      {10, false, false, false, P::AUTH_SHARED, "-+-----"},
      {10, false, false, false, P::AUTH_WPA2, "--++-++"},
      {10, false, false, false, P::AUTH_WPA_PSK, "--++---"},
      {10, true, false, false, P::AUTH_WPA2_PSK, "---+---"},
      {10, false, false, false, P::AUTH_WAPI_CERT, "----+--"},
      {10, false, false, false, P::AUTH_CCKM, "-+++---"},
      {10, false, false, false, P::AUTH_CCX, "+------"},
      {8, false, true, true, P::AUTH_OPEN, "++-----"},
      {8, true, true, false, P::AUTH_OPEN, "+------"},
      {8, true, true, false, P::AUTH_SHARED, "-------"},
      {8, true, false, true, P::AUTH_WPA_NONE, "---+---"},
      {8, true, false, false, P::AUTH_WPA_NONE, "--++---"},
      {8, false, false, false, P::AUTH_WPA2, "--++-++"},
      {8, false, false, false, P::AUTH_WAPI_PSK, "----+--"},
      {8, false, false, false, P::AUTH_CCKM, ".+-----"},
      {8, true, true, false, P::AUTH_CCX, ".------"},
  };
  for (const Row& row : rows) {
    SecurityContext c = Context(row.os, row.adhoc);
    // The rows show that the prohibit flags change only the ad hoc rows: generation 8
    // infrastructure with both flags set still enables WEP under Open.
    c.prohibitWepOnHt = row.prohibitWep;
    c.prohibitTkipOnHt = row.prohibitTkip;
    EXPECT_EQ(EncryEffect(c, row.authentication), row.effect)
        << "os " << row.os << " adhoc " << row.adhoc << " method " << row.authentication;
  }
}

// Worked case: WPA2 on generation 10 offers --++-++, so starting from WEP it takes TKIP, while AES
// (MFP), which that menu enables, is kept.
TEST(SecurityMenusTest, ChosenMethodTakesAnEncryptionItsMenuOffers) {
  struct Row {
    std::int32_t os;
    bool adhoc, prohibitTkip;
    int authentication, before, after;
  };
  const Row rows[] = {
      {10, false, false, P::AUTH_OPEN, P::ENCRY_TKIP, P::ENCRY_NONE},
      {10, false, false, P::AUTH_OPEN, P::ENCRY_WEP, P::ENCRY_WEP},
      {10, false, false, P::AUTH_SHARED, P::ENCRY_NONE, P::ENCRY_WEP},
      {10, false, false, P::AUTH_SHARED, P::ENCRY_AES_MFP, P::ENCRY_WEP},
      {10, false, false, P::AUTH_WPA2, P::ENCRY_WEP, P::ENCRY_TKIP},
      {10, false, false, P::AUTH_WPA2, P::ENCRY_AES_MFP, P::ENCRY_AES_MFP},
      {10, false, false, P::AUTH_WPA2, P::ENCRY_SMS4, P::ENCRY_TKIP},
      {10, false, false, P::AUTH_WAPI_PSK, P::ENCRY_AES, P::ENCRY_SMS4},
      {10, false, false, P::AUTH_CCKM, P::ENCRY_NONE, P::ENCRY_WEP},
      {10, false, false, P::AUTH_CCKM, P::ENCRY_TKIP_MFP, P::ENCRY_WEP},
      {10, false, false, P::AUTH_CCKM, P::ENCRY_TKIP, P::ENCRY_TKIP},
      {10, false, false, P::AUTH_CCX, P::ENCRY_WEP, P::ENCRY_NONE},
      {10, false, false, P::AUTH_WPA_PSK, P::ENCRY_SMS4, P::ENCRY_TKIP},
      {10, false, false, P::AUTH_WPA_PSK, P::ENCRY_AES, P::ENCRY_AES},
      {10, false, false, P::AUTH_WPA_PSK, P::ENCRY_AES_MFP, P::ENCRY_TKIP},
      {10, true, false, P::AUTH_WPA2_PSK, P::ENCRY_TKIP, P::ENCRY_AES},
      {10, true, false, P::AUTH_WPA2_PSK, P::ENCRY_WEP, P::ENCRY_AES},
      {8, true, true, P::AUTH_WPA_NONE, P::ENCRY_TKIP, P::ENCRY_AES},
      {8, true, false, P::AUTH_WPA_NONE, P::ENCRY_AES, P::ENCRY_AES},
      {8, true, false, P::AUTH_WPA_NONE, P::ENCRY_NONE, P::ENCRY_TKIP},
      {8, false, false, P::AUTH_WPA2, P::ENCRY_AES_MFP, P::ENCRY_AES_MFP},
      {8, false, false, P::AUTH_WPA2, P::ENCRY_WEP, P::ENCRY_TKIP},
      {8, false, false, P::AUTH_WPA_PSK, P::ENCRY_TKIP_MFP, P::ENCRY_TKIP},
      {8, false, false, P::AUTH_WAPI_CERT, P::ENCRY_NONE, P::ENCRY_SMS4},
      {8, false, false, P::AUTH_CCKM, P::ENCRY_WEP, P::ENCRY_WEP},
  };
  for (const Row& row : rows) {
    SecurityContext c = Context(row.os, row.adhoc);
    c.prohibitTkipOnHt = row.prohibitTkip;
    EXPECT_EQ(EncryptionFor(c, row.authentication, row.before), row.after)
        << "os " << row.os << " adhoc " << row.adhoc << " method " << row.authentication
        << " from " << row.before;
  }
}

TEST(SecurityMenusTest, AdhocFromGeneration10KeepsOnlyOpenAndWpa2Psk) {
  // The loop relies on positions from AUTH_OPEN to AUTH_CCX being consecutive integers.
  for (int position = P::AUTH_OPEN; position <= P::AUTH_CCX; ++position) {
    const bool kept = position == P::AUTH_OPEN || position == P::AUTH_WPA2_PSK;
    // From generation 10, ad hoc turns every method other than Open and WPA2-PSK into AUTH_OPEN;
    // infrastructure, and ad hoc on generation 9, keep every position.
    EXPECT_EQ(AllowedAuthentication(Context(10, true), position),
              kept ? position : P::AUTH_OPEN) << position;
    EXPECT_EQ(AllowedAuthentication(Context(10, false), position), position);
    EXPECT_EQ(AllowedAuthentication(Context(9, true), position), position);
  }
}

}  // namespace
