#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/settings.h"
#include "platform/headless/harness.h"

namespace {

// The answer of the Soft AP button's rule, and how often it was asked.
bool softApAllowed = true;
// Reset in SetUp so each test starts with the rule allowed and uncounted.
int softApAsked = 0;

bool SoftApRule() {
  ++softApAsked;
  return softApAllowed;
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    softApAllowed = true;
    softApAsked = 0;
  }
  // Resets the debug log after each test.
  void TearDown() override { ResetDebugLog(); }

  void Load(const std::string& ini) {
    machine.WriteFile("C:\\Program Files\\Qentra\\QeUI.ini", ini);
    LoadSettings(values, SoftApRule);
  }

  std::vector<int> Buttons() const {
    // Only the first nButtonCount entries of nButtonSequence are in use.
    return std::vector<int>(values.nButtonSequence, values.nButtonSequence + values.nButtonCount);
  }

  headless::Harness machine;
  SettingsFileValues values;
};

TEST_F(SettingsTest, WithoutAFileEverythingHasItsDefault) {
  LoadSettings(values, SoftApRule);
  EXPECT_EQ(values.SupportWAPI, 0);
  EXPECT_EQ(values.ActiveProfileIcon, 1);
  EXPECT_EQ(values.RetryConnectTimer, 60);
  EXPECT_EQ(values.WPSRotatePeriod, 60);
  EXPECT_EQ(values.nDebugMode, 0);
  // The default sequence lists all thirteen buttons, 0 to 12.
  EXPECT_EQ(Buttons(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_STREQ(values.SoftAP_UIName, "ApPanel");
  EXPECT_STREQ(values.ShortCut_FolderName, "Qentra Wireless");
  EXPECT_STREQ(values.ShortCut_IconName, "Qentra Wireless Utility");
  EXPECT_EQ(values.TxRate, 0);
  EXPECT_EQ(values.HTSetting, 0);
}

TEST_F(SettingsTest, ButtonSequences) {
  struct Case {
    const char* value;
    bool softApAllowed;
    std::vector<int> buttons;
  };
  // Empty fields are skipped, and button 12 is kept only if the rule allows it: "0,12" gives {0,
  // 12}, or just {0} when the rule refuses.
  const Case cases[] = {
      {"1,0,9", true, {1, 0, 9}},
      {"0,12", false, {0}},
      {"0,12", true, {0, 12}},
      {"3,,4,", true, {3, 4}},
      // Numbers that name no button, and repeats, are dropped.
      {"-1,13,2,2,99,5", true, {2, 5}},
      {"0,1,2,3,4,5,6,7,8,9,10,11,0,1", true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
  };
  for (const Case& c : cases) {
    softApAllowed = c.softApAllowed;
    softApAsked = 0;
    Load(std::string("[UI Button]\nButton Sequence=") + c.value + "\n");
    EXPECT_EQ(Buttons(), c.buttons) << c.value << " allowed " << c.softApAllowed;
    // The rule asks the driver library: only when the file names button 12.
    const bool names12 = std::string(c.value).find("12") != std::string::npos;
    EXPECT_EQ(softApAsked, names12 ? 1 : 0) << c.value;
  }
}

TEST_F(SettingsTest, NumbersAndFlags) {
  // A RetryConnectTimer of 0 or below falls back to 60, while a WPSRotatePeriod of 0 is kept.
  Load("[Advance]\nRetryConnectTimer=0\n[Settings]\nWPSRotatePeriod=0\nDebugMode=2\n");
  EXPECT_EQ(values.RetryConnectTimer, 60);
  EXPECT_EQ(values.WPSRotatePeriod, 0);
  EXPECT_EQ(values.nDebugMode, 2);
  Load("[Advance]\nRetryConnectTimer=-5\n");
  EXPECT_EQ(values.RetryConnectTimer, 60);
  // A leading number is read from "15s"; TxRate "yes" is off because flags need exactly "1".
  Load("[Advance]\nRetryConnectTimer=15s\nTxRate=yes\nBgProtection=1\n");
  EXPECT_EQ(values.RetryConnectTimer, 15);
  EXPECT_EQ(values.TxRate, 0);
  EXPECT_EQ(values.BgProtection, 1);

  // Select11nDialog=1 forces TxRate and HTSetting on even when the file sets them to 0.
  Load("[Advance]\nSelect11nDialog=1\nTxRate=0\nHT Setting=0\n");
  EXPECT_EQ(values.TxRate, 1);
  EXPECT_EQ(values.HTSetting, 1);

  // SupportWAPI is not a strict flag, since "yes" turns it on.
  Load("[AuthEncry]\nSupportWAPI=yes\n");
  EXPECT_EQ(values.SupportWAPI, 1);
  Load("[AuthEncry]\nSupportWAPI=0\n");
  EXPECT_EQ(values.SupportWAPI, 0);
}

TEST_F(SettingsTest, AFlagIsOnOnlyWhenItReadsExactlyOne) {
  struct Flag {
    const char* section;
    const char* key;
    // A pointer to the member each case checks, so one loop covers every flag.
    std::int32_t SettingsFileValues::*value;
  };
  const Flag flags[] = {
      {"CountryRegion", "ShowCountryRegion", &SettingsFileValues::ShowCountryRegion},
      {"AuthEncry", "ShowPassword", &SettingsFileValues::ShowPassword},
      {"Advance", "EAPFastEnhancement", &SettingsFileValues::EAPFastEnhancement},
      {"Advance", "OpenFile", &SettingsFileValues::OpenFile},
      {"Advance", "TxRate", &SettingsFileValues::TxRate},
      {"Advance", "BgProtection", &SettingsFileValues::BgProtection},
      {"Advance", "HT Setting", &SettingsFileValues::HTSetting},
      {"Advance", "SupportPhyModeinWps", &SettingsFileValues::SupportPhyModeinWps},
      {"Advance", "ActiveProfileIcon", &SettingsFileValues::ActiveProfileIcon},
      {"UI Button", "CCXForWin7", &SettingsFileValues::CCXForWin7},
      {"Statistics", "RTSSuccessCount", &SettingsFileValues::RTSSuccessCount},
      {"Statistics", "RTSFailureCount", &SettingsFileValues::RTSFailureCount},
      {"Settings", "ProhibitWEPonHT", &SettingsFileValues::ProhibitWEPonHT},
      {"Settings", "ProhibitTKIPonHT", &SettingsFileValues::ProhibitTKIPonHT},
      {"Advance", "Select11nDialog", &SettingsFileValues::Select11nDialog},
      {"Advance", "RenewIPStatus", &SettingsFileValues::RenewIPStatus},
  };
  struct Text {
    const char* text;
    std::int32_t on;
  };
  // Only "1", with optional surrounding spaces, is on. An empty value is off too, even for
  // ActiveProfileIcon, whose default with the key missing is 1.
  const Text texts[] = {{"1", 1}, {" 1 ", 1}, {"2", 0}, {"01", 0}, {"-1", 0},
                        {"1x", 0}, {"yes", 0}, {"0", 0}, {"", 0}};
  for (const Flag& flag : flags) {
    for (const Text& text : texts) {
      // Each load rewrites the whole file and sets every field again, so a value from an earlier
      // case never carries over.
      Load(std::string("[") + flag.section + "]\n" + flag.key + "=" + text.text + "\n");
      EXPECT_EQ(values.*flag.value, text.on) << flag.key << "=\"" << text.text << "\"";
    }
  }
}

TEST_F(SettingsTest, LongTextsAreCutToSixtyThreeCharacters) {
  const std::string name(100, 'n');
  Load("[Custom]\nSoftAP_UIName=" + name + "\n");
  EXPECT_EQ(std::strlen(values.SoftAP_UIName), 63u);
  char value[8];
  // With an 8-byte buffer ReadIniString returns 7 characters plus the terminator.
  ReadIniString("Custom", "SoftAP_UIName", "", value, sizeof value, "ini");
  EXPECT_STREQ(value, "nnnnnnn");
}

}  // namespace
