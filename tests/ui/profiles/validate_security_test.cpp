// The security page's preparations and its check at the host's OK: a new profile by security
// class and cipher, a stored record read in, checked and put back.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "driver/profile_values.h"
#include "tests/ui/profiles/auth_encry_page_fixture.h"

namespace {

using qe::test::g_fakeAdapter;
using P = CPageAuthEncryDlg;

class ValidateSecurityTest : public qe::test::AuthEncryPageTest {
 protected:
  // Prepares the page for a stored record with the method, encryption and key formats given.
  void Edit(std::int32_t authCode, std::int32_t encryCode, int transmitKey = 0,
            int format = P::FORMAT_HEX, bool use8021X = false) {
    // Zero-initialised, so every field that is not set below reads as zero: the key strings are
    // empty and b8021X is off unless use8021X is passed.
    WLANPROFILE record{};
    record.enumAuthenMode = authCode;
    record.enumEncryStatus = encryCode;
    // The record's default key is counted from 1 and transmitKey from 0, so transmitKey 2 (the
    // third key) is stored as 3.
    record.wepDefaultKey = transmitKey + 1;
    // One format covers all four WEP keys and the pre-shared key, so a row cannot mix hex and
    // ASCII keys.
    record.WEPKey1Type = record.WEPKey2Type = record.WEPKey3Type = record.WEPKey4Type = format;
    record.nPskKeyType = format;
    record.b8021X = use8021X;
    // LoadRecord must come first: InitEditSecurity prepares the controls from the record already
    // loaded.
    Page().LoadRecord(record);
    Page().InitEditSecurity();
  }
  // Returns the text of the balloon shown on this edit, or nullopt when there is none, so a
  // passing check can be told from a failing one with an empty note.
  std::optional<std::string> Note(plat::Hwnd edit) const {
    const auto balloon = machine.Balloon(edit);
    return balloon ? std::optional(balloon->text) : std::nullopt;
  }
};

// Key 1 holds a valid 10-digit hex key in most rows. This shows that empty keys are skipped unless
// they are the transmit key, while a typed key is checked whatever its position.
TEST_F(ValidateSecurityTest, WepKeysAreCheckedAtTheFirstKeyThatFails) {
  struct Row {
    const char* name;
    std::int32_t auth;
    int format, transmitKey;
    const char* keys[4];
    int failing;  // the key that fails (0 to 3), -1 when the check passes
    const char* note;
  };
  // Worked lengths: "thirteen-char" is 13 characters and passes as ASCII, while "twelve-chars" is
  // 12 and fails. The third row has 26 characters with a G in the last place and fails as hex.
  const Row rows[] = {
      {"13 ASCII characters", kAuthSharedKey, P::FORMAT_ASCII, 0,
       {"thirteen-char", "", "", ""}, -1, nullptr},
      {"12 ASCII characters", kAuthSharedKey, P::FORMAT_ASCII, 0,
       {"twelve-chars", "", "", ""}, 0, "IDS_MSGASCIIWEPKEYINVALID"},
      {"a G among 26 digits", kAuthOpenSystem, P::FORMAT_HEX, 0,
       {"0123456789ABCDEF012345678G", "", "", ""}, 0, "IDS_MSGHEXWEPKEYINVALID"},
      {"empty transmit key 3", kAuthSharedKey, P::FORMAT_HEX, 2,
       {"1A2B3C4D5E", "", "", ""}, 2, "IDS_MSGHEXWEPKEYINVALID"},
      {"empty key 3 not the transmit key", kAuthSharedKey, P::FORMAT_HEX, 0,
       {"1A2B3C4D5E", "", "", "0123456789abcdef0123456789"}, -1, nullptr},
      {"a typed key 2 that is not the transmit key", kAuthOpenSystem, P::FORMAT_HEX, 0,
       {"1A2B3C4D5E", "123", "", ""}, 1, "IDS_MSGHEXWEPKEYINVALID"},
  };
  // Every row reopens the page, so a focus, balloon or limit left by the previous row cannot
  // satisfy this row's expectations.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NO_FATAL_FAILURE(Open());
    Edit(row.auth, kEncryWep, row.transmitKey, row.format);
    for (std::size_t key = 0; key < 4; ++key) Retype(P::kKeyEdits[key], row.keys[key]);
    // The check returns true only for rows with no failing key (failing == -1).
    EXPECT_EQ(Page().ValidateSecurity(), row.failing < 0);
    // The host counter reaches 1 in passing rows too, so the security tab is asked for whether or
    // not a WEP key fails.
    EXPECT_EQ(host.securityTabShown, 1);
    EXPECT_TRUE(WepControlsEnabled());
    // Passing rows have no failing edit to inspect, so the note, focus and limit checks are
    // skipped.
    if (row.failing < 0) continue;
    const plat::Hwnd edit = Item(P::kKeyEdits[static_cast<std::size_t>(row.failing)]);
    EXPECT_EQ(Note(edit), row.note);
    EXPECT_EQ(ui->Focus(), edit);
    // The limit follows the row's format. The 12-character ASCII row expects kMaxAsciiWepKey on
    // key 1, and the hex rows expect kMaxHexWepKey.
    const int limit = row.format == P::FORMAT_HEX ? P::kMaxHexWepKey : P::kMaxAsciiWepKey;
    EXPECT_EQ(plat::Edit(edit).GetLimitText(), limit);
    // The user's text stays for correction.
    EXPECT_EQ(ui->Text(edit), row.keys[row.failing]);
  }
}

// Key 1 is empty throughout. With 802.1X on, the check passes and the tab counter stays 0. Once
// MD5 is chosen on the 802.1X page, the same empty hex key fails with the hex note.
TEST_F(ValidateSecurityTest, OpenWithWepSkipsTheKeysOnlyFor8021XWithoutMd5) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Edit(kAuthOpenSystem, kEncryWep, 0, P::FORMAT_HEX, true);
  EXPECT_TRUE(ui->Checked(Item(P::IDC_USE_8021X)));
  EXPECT_TRUE(Page().ValidateSecurity());
  EXPECT_EQ(host.securityTabShown, 0);
  dot1x->ChooseEapMethod(CPage8021XDlg::EAP_MD5);
  EXPECT_FALSE(Page().ValidateSecurity());
  EXPECT_EQ(Note(Item(P::IDC_KEY1)), "IDS_MSGHEXWEPKEYINVALID");
}

TEST_F(ValidateSecurityTest, PreSharedKeysAreCheckedWithTheMethodsNote) {
  // The flag is set before any row opens the page, so the WAPI-PSK rows run with it on.
  DAZEDUD.SupportWAPI = 1;
  // 64 characters in ASCII format: 64 'c' passes for WPA2-PSK, but 63 'c' followed by 'x' fails.
  // So a 64-character key must be all hex digits even when ASCII is chosen.
  const std::string hex64(64, 'c');
  struct Row {
    std::int32_t auth;
    int format;
    std::string key;
    const char* note;  // null: passes
  };
  // For WPA-PSK, 63 characters pass and 7 fail. For WAPI-PSK in ASCII, one character passes and
  // empty fails. In hex, "abc" (odd length) and "abcg" (non-hex) fail, while "ab09" passes.
  const Row rows[] = {
      {kAuthWpaPsk, P::FORMAT_ASCII, std::string(63, 'x'), nullptr},
      {kAuthWpaPsk, P::FORMAT_ASCII, "1234567", "IDS_MSGPSKKEYINVALID"},
      {kAuthWpa2Psk, P::FORMAT_ASCII, hex64, nullptr},
      {kAuthWpa2Psk, P::FORMAT_ASCII, std::string(63, 'c') + "x", "IDS_MSGWPA2PSKKEYINVALID"},
      {kAuthWpa2Psk, P::FORMAT_ASCII, "", "IDS_MSGWPA2PSKKEYINVALID"},
      {kAuthWapiPsk, P::FORMAT_ASCII, "k", nullptr},
      {kAuthWapiPsk, P::FORMAT_ASCII, "", "IDS_MSGWAPIPSKKEYINVALID"},
      {kAuthWapiPsk, P::FORMAT_HEX, "", "IDS_MSGWAPIPSKKEYINVALID"},
      {kAuthWapiPsk, P::FORMAT_HEX, "abc", "IDS_MSGHEXWAPIPSKKEYINVALID"},
      {kAuthWapiPsk, P::FORMAT_HEX, "abcg", "IDS_MSGHEXWAPIPSKKEYINVALID"},
      {kAuthWapiPsk, P::FORMAT_HEX, "ab09", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.auth) + " \"" + row.key + "\"");
    ASSERT_NO_FATAL_FAILURE(Open());
    Edit(row.auth, kEncryAes, 0, row.format);
    Retype(P::IDC_PSK, row.key);
    // Each method has its own note, so the note names both the method and, for WAPI hex, the
    // format.
    EXPECT_EQ(Page().ValidateSecurity(), row.note == nullptr);
    EXPECT_EQ(host.securityTabShown, 1);
    // With a pre-shared-key method, the WEP controls are disabled in every row.
    EXPECT_TRUE(WepControlsDisabled());
    if (!row.note) continue;
    EXPECT_EQ(Note(Item(P::IDC_PSK)), row.note);
    EXPECT_EQ(ui->Focus(), Item(P::IDC_PSK));
  }
  // WPA-None is checked the same way, with its own note.
  g_fakeAdapter.os = 8;
  host.networkType = 0;
  ASSERT_NO_FATAL_FAILURE(Open());
  Edit(kAuthWpaNone, kEncryTkip);
  Retype(P::IDC_PSK, "short");
  EXPECT_FALSE(Page().ValidateSecurity());
  EXPECT_EQ(Note(Item(P::IDC_PSK)), "IDS_MSGWPANONEKEYINVALID");
}

// The page is opened once and re-edited for each method. After all five, the host counter is still
// 0, so none of them asked for the security tab.
TEST_F(ValidateSecurityTest, MethodsWithoutKeysPass) {
  ASSERT_NO_FATAL_FAILURE(Open());
  for (const std::int32_t auth : {kAuthOpenSystem, kAuthWpa, kAuthWpa2, kAuthCckm, kAuthCcx}) {
    Edit(auth, kEncryNone);
    EXPECT_TRUE(Page().ValidateSecurity()) << auth;
  }
  EXPECT_EQ(host.securityTabShown, 0);
}

TEST_F(ValidateSecurityTest, NewSecurityByClassAndCipher) {
  struct Row {
    // os changes the outcome. Class 4 with TKIP gives WPA on os 5 but WPA2 on os 10, and class 5
    // gives WPA2-PSK on os 6 but WPA-PSK on os 5.
    std::int32_t os;
    int securityClass, cipher;
    bool needsSecurity;
    int auth, encry;
  };
  // Class 0 gives Open. It has no encryption when needsSecurity is false and WEP when it is true,
  // even with TKIP given.
  const Row rows[] = {
      {10, 0, P::ENCRY_NONE, false, P::AUTH_OPEN, P::ENCRY_NONE},
      {10, 1, P::ENCRY_TKIP, true, P::AUTH_WPA, P::ENCRY_TKIP},
      {10, 2, P::ENCRY_AES, true, P::AUTH_WPA_PSK, P::ENCRY_AES},
      {10, 4, P::ENCRY_AES, true, P::AUTH_WPA2, P::ENCRY_AES},
      {5, 4, P::ENCRY_TKIP, true, P::AUTH_WPA, P::ENCRY_TKIP},
      {6, 5, P::ENCRY_AES, true, P::AUTH_WPA2_PSK, P::ENCRY_AES},
      {5, 5, P::ENCRY_AES, true, P::AUTH_WPA_PSK, P::ENCRY_AES},
      {10, 6, P::ENCRY_SMS4, true, P::AUTH_WAPI_PSK, P::ENCRY_SMS4},
      {10, 7, P::ENCRY_SMS4, true, P::AUTH_WAPI_CERT, P::ENCRY_SMS4},
      {10, 8, P::ENCRY_TKIP, true, P::AUTH_CCKM, P::ENCRY_TKIP},
      // A cipher the page has no name for is AES.
      {10, 2, P::ENCRY_WEP, true, P::AUTH_WPA_PSK, P::ENCRY_AES},
      {8, 3, P::ENCRY_TKIP, true, P::AUTH_WPA_NONE, P::ENCRY_TKIP},
      {10, 9, P::ENCRY_TKIP, true, P::AUTH_OPEN, P::ENCRY_WEP},
      {10, 0, P::ENCRY_TKIP, true, P::AUTH_OPEN, P::ENCRY_WEP},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("os " + std::to_string(row.os) + " class " + std::to_string(row.securityClass));
    // Set before Open so the page opened for this row reads the row's system.
    g_fakeAdapter.os = row.os;
    ASSERT_NO_FATAL_FAILURE(Open());
    // The preparation resets what was there.
    Choose(P::IDC_ENCRY, P::ID_ENCRY_WEP);
    Choose(P::IDC_KEY3_FORMAT, P::ID_KEY3_ASCII);
    Retype(P::IDC_KEY3, "abcde");
    Page().InitNewSecurity(row.securityClass, row.cipher, row.needsSecurity);
    const P::Values& v = Page().GetValues();
    EXPECT_EQ(v.authentication, row.auth);
    EXPECT_EQ(v.encryption, row.encry);
    // Index 2 is key 3, the key changed before the preparation.
    EXPECT_EQ(v.wepFormats[2], P::FORMAT_HEX);
    EXPECT_EQ(Text(P::IDC_KEY3), "");
    EXPECT_EQ(v.pskFormat, P::FORMAT_ASCII);
    EXPECT_EQ(v.transmitKey, 0);
    EXPECT_TRUE(ui->Checked(Item(P::IDC_TX_KEY1)));
    // Only WPA, WPA2 and CCKM leave the host's 802.1X tab on.
    EXPECT_EQ(host.dot1xTab, row.auth == P::AUTH_WPA || row.auth == P::AUTH_WPA2 ||
                                 row.auth == P::AUTH_CCKM);
  }
}

TEST_F(ValidateSecurityTest, RecordReadInComesBackUnchanged) {
  DAZEDUD.SupportWAPI = 1;
  ASSERT_NO_FATAL_FAILURE(Open());
  WLANPROFILE record{};
  record.enumAuthenMode = kAuthSharedKey;
  record.enumEncryStatus = kEncryWep;
  // Key 1's type is left at zero in this record, and it is stored back as FORMAT_HEX.
  std::strcpy(record.WEPKey1, "1A2B3C4D5E");
  std::strcpy(record.WEPKey2, "abcde");
  record.WEPKey2Type = P::FORMAT_ASCII;
  std::strcpy(record.WEPKey4, "0123456789abcdef0123456789");
  // Counted from 1, so 4 checks the fourth transmit-key button (IDC_TX_KEY4).
  record.wepDefaultKey = 4;
  std::memcpy(record.chPskKey, std::string(64, 'f').data(), 64);  // no terminator
  // The length, not a terminator, bounds the key. The edit shows exactly 64 'f', and StoreRecord
  // writes back the same 64 bytes.
  record.nPskKeyLen = 64;
  record.nPskKeyType = P::FORMAT_HEX;
  Page().LoadRecord(record);
  Page().InitEditSecurity();
  EXPECT_EQ(Text(P::IDC_AUTH), "IDS_SHARED");
  EXPECT_EQ(Text(P::IDC_KEY2_FORMAT), "IDS_ASCII");
  // Key 2's ASCII type gives its edit the ASCII limit rather than the hex one.
  EXPECT_EQ(plat::Edit(Item(P::IDC_KEY2)).GetLimitText(), P::kMaxAsciiWepKey);
  EXPECT_TRUE(ui->Checked(Item(P::IDC_TX_KEY4)));
  EXPECT_EQ(Text(P::IDC_PSK), std::string(64, 'f'));
  // Asserted so StoreRecord is only checked on a page that passed.
  ASSERT_TRUE(Page().ValidateSecurity());

  // A fresh zeroed record, so each expected value must have been written by StoreRecord rather
  // than left over.
  WLANPROFILE stored{};
  Page().StoreRecord(stored);
  EXPECT_EQ(stored.enumAuthenMode, kAuthSharedKey);
  EXPECT_EQ(stored.enumEncryStatus, kEncryWep);
  EXPECT_STREQ(stored.WEPKey1, "1A2B3C4D5E");
  EXPECT_STREQ(stored.WEPKey2, "abcde");
  EXPECT_STREQ(stored.WEPKey3, "");
  EXPECT_STREQ(stored.WEPKey4, "0123456789abcdef0123456789");
  EXPECT_EQ(stored.WEPKey1Type, P::FORMAT_HEX);
  EXPECT_EQ(stored.WEPKey2Type, P::FORMAT_ASCII);
  EXPECT_EQ(stored.wepDefaultKey, 4);
  EXPECT_EQ(std::memcmp(stored.chPskKey, record.chPskKey, 64), 0);
  EXPECT_EQ(stored.nPskKeyLen, 64);
  EXPECT_EQ(stored.nPskKeyType, P::FORMAT_HEX);
  // The record read in had 802.1X off, and it is written back as 0.
  EXPECT_EQ(stored.b8021X, 0);

  // The user's changes go into the record.
  ui->Click(Item(P::IDC_TX_KEY2));
  ASSERT_TRUE(Page().ValidateSecurity());
  Page().StoreRecord(stored);
  // Clicking the second transmit-key button is stored as 2, again counted from 1.
  EXPECT_EQ(stored.wepDefaultKey, 2);
  Choose(P::IDC_AUTH, P::ID_AUTH_WPA2_PSK);
  Choose(P::IDC_ENCRY, P::ID_ENCRY_AES);
  Retype(P::IDC_PSK, "pass phrase");
  ASSERT_TRUE(Page().ValidateSecurity());
  Page().StoreRecord(stored);
  EXPECT_EQ(stored.enumAuthenMode, kAuthWpa2Psk);
  EXPECT_EQ(stored.enumEncryStatus, kEncryAes);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(stored.chPskKey),
                        static_cast<std::size_t>(stored.nPskKeyLen)),
            "pass phrase");
  // Byte 11 lies just past the 11 characters of "pass phrase". It was 'f' from the earlier
  // 64-character key and is now zero.
  EXPECT_EQ(stored.chPskKey[11], 0);
}

TEST_F(ValidateSecurityTest, EditRestoresThe8021XBoxAndAStoredMethodNoItemLists) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // With 802.1X on under Open and WEP, the box comes back checked and visible, the host shows the
  // 802.1X tab, and the WEP controls are disabled.
  Edit(kAuthOpenSystem, kEncryWep, 0, P::FORMAT_HEX, true);
  EXPECT_TRUE(ui->Checked(Item(P::IDC_USE_8021X)));
  EXPECT_TRUE(Visible(P::IDC_USE_8021X));
  EXPECT_TRUE(host.dot1xTab);
  EXPECT_TRUE(WepControlsDisabled());

  // CCX shows its own name and value and keeps the 802.1X tab.
  Edit(kAuthCcx, kEncryNone);
  EXPECT_EQ(Text(P::IDC_AUTH), "IDS_CCX");
  EXPECT_EQ(Page().GetValues().authentication, P::AUTH_CCX);
  EXPECT_TRUE(host.dot1xTab);

  // An unknown method reads as Open; its unknown encryption leaves the one before.
  Edit(kAuthWpa2, kEncryAes);
  // The WPA2/AES edit before this one sets known values. Codes 9 and 3 end with the combos on Open
  // and None.
  Edit(9, 3);
  EXPECT_EQ(Text(P::IDC_AUTH), "IDS_OPENSYSTEM");
  EXPECT_EQ(Text(P::IDC_ENCRY), "IDS_NONE");
}

// A stored WPA-None profile on a newer system's ad hoc network becomes Open; its TKIP, which
// Open does not offer, does not come back with it.
TEST_F(ValidateSecurityTest, EditKeepsOnlyAnEncryptionTheMethodOffers) {
  // Set before Open so the page is built for network type 0, with the fixture's own system.
  host.networkType = 0;
  ASSERT_NO_FATAL_FAILURE(Open());
  Edit(kAuthWpaNone, kEncryTkip);
  EXPECT_EQ(Text(P::IDC_AUTH), "IDS_OPENSYSTEM");
  EXPECT_EQ(Text(P::IDC_ENCRY), "IDS_NONE");
  // A second edit on the same page shows WPA2-PSK and AES, so the fallback to Open above did not
  // remove them.
  Edit(kAuthWpa2Psk, kEncryAes);
  EXPECT_EQ(Text(P::IDC_AUTH), "IDS_WPA2PSK");
  EXPECT_EQ(Text(P::IDC_ENCRY), "IDS_AES");
}

}  // namespace
