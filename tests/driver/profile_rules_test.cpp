/*
 * Tests the profile rules: name length, when the duplicate name and id checks must run, the id
 * range, how the driver's id answer is classed, and which pre-shared key forms are accepted. It
 * also covers the fixed SSID and key buffers of a WLANPROFILE. The fill functions write a length
 * plus bytes, zero the rest of the buffer, and refuse oversize input without touching the record.
 * The readers take the stored length but clamp it to the buffer, so a bad length never reads past
 * it.
 */
#include "driver/profile_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "driver/records/status.h"

namespace {

TEST(ProfileRules, NamesAreOneToThirtyTwoCharacters) {
  struct Case {
    std::string name;
    ProfileNameCheck check;
  };
  const Case cases[] = {
      {"", ProfileNameCheck::kEmpty},
      {"a", ProfileNameCheck::kOk},
      {std::string(32, 'n'), ProfileNameCheck::kOk},
      {std::string(33, 'n'), ProfileNameCheck::kTooLong},
      {std::string(127, 'n'), ProfileNameCheck::kTooLong},
  };
  // The size is streamed instead of the name, so a failing case is named by its length.
  for (const Case& c : cases) EXPECT_EQ(CheckProfileName(c.name), c.check) << c.name.size();
}

TEST(ProfileRules, TheDuplicateChecksRunOnlyForChangedNamesAndNumbers) {
  // The entered name comes first and the stored one second; names equal up to ASCII case need no
  // check, and an empty stored name counts as a new profile.
  EXPECT_FALSE(NeedsDuplicateNameCheck("Office", "Office"));
  EXPECT_FALSE(NeedsDuplicateNameCheck("OFFICE", "office"));
  EXPECT_TRUE(NeedsDuplicateNameCheck("Office2", "Office"));
  EXPECT_TRUE(NeedsDuplicateNameCheck("Office", ""));          // a new profile
  EXPECT_TRUE(NeedsDuplicateNameCheck("Caf\xC9", "caf\xE9"));  // only ASCII letters fold

  // With the first argument true the check runs even for an unchanged id; otherwise it runs only
  // when the two ids differ.
  EXPECT_TRUE(NeedsDuplicateIdCheck(true, 4, 4));
  EXPECT_FALSE(NeedsDuplicateIdCheck(false, 4, 4));
  EXPECT_TRUE(NeedsDuplicateIdCheck(false, 5, 4));

  struct Case {
    std::int32_t id;
    bool valid;
  };
  // Ids run from 1 to 999; 0, 1000 and negatives are refused.
  for (const Case& c :
       {Case{0, false}, Case{1, true}, Case{999, true}, Case{1000, false}, Case{-1, false}}) {
    EXPECT_EQ(IsValidProfileId(c.id), c.valid) << c.id;
  }
  // Only 0 means taken and only 3 means unusable; every other answer tried, including -1 and 4, is
  // classed free.
  EXPECT_EQ(ClassifyProfileIdAnswer(0), ProfileIdAnswer::kTaken);
  EXPECT_EQ(ClassifyProfileIdAnswer(3), ProfileIdAnswer::kUnusable);
  for (std::int32_t answer : {1, 2, -1, 4}) {
    EXPECT_EQ(ClassifyProfileIdAnswer(answer), ProfileIdAnswer::kFree) << answer;
  }
}

TEST(ProfileRules, PreSharedKeysArePassPhrasesOrSixtyFourHexDigits) {
  struct Case {
    std::string key;
    PskCheck check;
  };
  // Lower and upper case are mixed so that both are shown to count as hex.
  const std::string hex64 = std::string(32, 'a') + std::string(32, 'F');
  // Fewer than 8 characters is too short, and 8 to 63 of any kind pass. Exactly 64 must all be
  // hex, and 65 or more is too long, so a 64-character key with one 'g' or a space is kNotHex, not
  // kTooLong.
  const Case cases[] = {
      {"", PskCheck::kTooShort},
      {std::string(7, 'p'), PskCheck::kTooShort},
      {std::string(8, 'p'), PskCheck::kOk},
      {std::string(63, '%'), PskCheck::kOk},
      {hex64, PskCheck::kOk},
      {std::string(63, '0') + "g", PskCheck::kNotHex},
      {std::string(63, 'p') + " ", PskCheck::kNotHex},
      {std::string(65, '0'), PskCheck::kTooLong},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckPreSharedKey(c.key), c.check) << c.key;
}

TEST(ProfileRules, SsidAndKeyFillTheirBuffersAndReadBackByLength) {
  WLANPROFILE profile;
  // With 0xEE in every byte, the checks can see which bytes the fills wrote.
  std::memset(&profile, 0xEE, sizeof profile);

  const std::string ssid(32, 'S');
  ASSERT_TRUE(FillSsid(profile.SSID, ssid));
  EXPECT_EQ(profile.SSID.SsidLength, 32u);
  EXPECT_EQ(SsidBytes(profile.SSID), ssid);
  EXPECT_EQ(profile.BSSID[0], 0xEE);  // nothing after the buffer is touched

  ASSERT_TRUE(FillSsid(profile.SSID, "home"));
  EXPECT_EQ(SsidBytes(profile.SSID), "home");
  EXPECT_EQ(profile.SSID.Ssid[4], 0);  // the rest of the earlier SSID is cleared
  // An SSID over 32 bytes is refused and the stored one stays.
  EXPECT_FALSE(FillSsid(profile.SSID, std::string(33, 'x')));
  EXPECT_EQ(SsidBytes(profile.SSID), "home");
  // An empty SSID is accepted and reads back empty.
  ASSERT_TRUE(FillSsid(profile.SSID, ""));
  EXPECT_EQ(SsidBytes(profile.SSID), "");

  const std::string key(64, 'b');
  ASSERT_TRUE(FillPreSharedKey(profile, key));
  EXPECT_EQ(profile.nPskKeyLen, 64);
  EXPECT_EQ(PreSharedKeyText(profile), key);
  // This field was set only by memset and still holds 0xEE in each byte, so filling the key writes
  // only the key and its length.
  EXPECT_EQ(profile.nIDModeIndex, static_cast<std::int32_t>(0xEEEEEEEE));
  ASSERT_TRUE(FillPreSharedKey(profile, "passphrase"));
  EXPECT_EQ(PreSharedKeyText(profile), "passphrase");
  // Byte 10, just past "passphrase", is zero, so the rest of the earlier 64-character key was
  // cleared.
  EXPECT_EQ(profile.chPskKey[10], 0);
  // A 65-byte key is refused and the earlier key is kept.
  EXPECT_FALSE(FillPreSharedKey(profile, std::string(65, 'c')));
  EXPECT_EQ(PreSharedKeyText(profile), "passphrase");
}

TEST(ProfileRules, ReadersNeverGoPastTheBufferWhateverTheLengthClaims) {
  WLANPROFILE profile{};
  std::memset(profile.SSID.Ssid, 'S', sizeof profile.SSID.Ssid);
  std::memset(profile.chPskKey, 'K', sizeof profile.chPskKey);
  struct Case {
    std::uint32_t ssidLength;
    std::int32_t keyLength;
    std::size_t ssidRead;
    std::size_t keyRead;
  };
  // Lengths over the buffer clamp to 32 and 64, and a negative key length reads nothing. The SSID
  // length is unsigned, so 0xFFFFFFFF is simply large and clamps to 32.
  const Case cases[] = {
      {0, 0, 0, 0},
      {5, 5, 5, 5},
      {32, 64, 32, 64},
      {33, 65, 32, 64},
      {0xFFFFFFFFu, -1, 32, 0},
      {200, 0x7FFFFFFF, 32, 64},
  };
  for (const Case& c : cases) {
    profile.SSID.SsidLength = c.ssidLength;
    profile.nPskKeyLen = c.keyLength;
    EXPECT_EQ(SsidBytes(profile.SSID).size(), c.ssidRead) << c.ssidLength;
    EXPECT_EQ(PreSharedKeyText(profile).size(), c.keyRead) << c.keyLength;
  }

  WLAN_STATUS status{};
  status.ssidLength = 1000;
  // The form that takes a buffer and a separate length clamps the same way: a length of 1000 reads
  // 32 bytes.
  EXPECT_EQ(SsidBytes(status.ssid, status.ssidLength).size(), 32u);
}

}  // namespace
