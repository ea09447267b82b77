#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/settings.h"
#include "driver/shared_state.h"
#include "platform/headless/harness.h"

namespace {

// What the driver library answers while the settings are read.
std::int32_t osGeneration = 10;
std::int32_t administrator = 1;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DAZEDUD.QEWL_GetWinOS = [] { return osGeneration; };
    DAZEDUD.QEWL_DetectUserAdmin = [] { return administrator; };
    osGeneration = 10;
    administrator = 1;
  }
  void TearDown() override {
    DAZEDUD.QEWL_GetWinOS = nullptr;
    DAZEDUD.QEWL_DetectUserAdmin = nullptr;
  }

  void Load(const std::string& ini) {
    machine.WriteFile("C:\\Program Files\\Qentra\\QeUI.ini", ini);
    LoadSettings();
  }

  std::vector<int> Buttons() const {
    return std::vector<int>(DAZEDUD.nButtonSequence, DAZEDUD.nButtonSequence + DAZEDUD.nButtonCount);
  }

  headless::Harness machine;
};

TEST_F(SettingsTest, WithoutAFileEverythingHasItsDefault) {
  LoadSettings();
  EXPECT_EQ(DAZEDUD.SupportWAPI, 0);
  EXPECT_EQ(DAZEDUD.ActiveProfileIcon, 1);
  EXPECT_EQ(DAZEDUD.RetryConnectTimer, 60);
  EXPECT_EQ(DAZEDUD.WPSRotatePeriod, 60);
  EXPECT_EQ(DAZEDUD.nDebugMode, 0);
  EXPECT_EQ(Buttons(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_STREQ(DAZEDUD.SoftAP_UIName, "ApPanel");
  EXPECT_STREQ(DAZEDUD.ShortCut_FolderName, "Qentra Wireless");
  EXPECT_STREQ(DAZEDUD.ShortCut_IconName, "Qentra Wireless Utility");
  EXPECT_EQ(DAZEDUD.TxRate, 0);
  EXPECT_EQ(DAZEDUD.HTSetting, 0);
}

TEST_F(SettingsTest, ButtonSequences) {
  struct Case {
    const char* value;
    std::int32_t os;
    std::int32_t admin;
    std::vector<int> buttons;
  };
  const Case cases[] = {
      {"1,0,9", 10, 1, {1, 0, 9}},
      {"0,12", 10, 1, {0}},
      {"0,12", 12, 0, {0}},
      {"0,12", 12, 1, {0, 12}},
      {"3,,4,", 10, 1, {3, 4}},
      // Numbers that name no button, and repeats, are dropped.
      {"-1,13,2,2,99,5", 10, 1, {2, 5}},
      {"0,1,2,3,4,5,6,7,8,9,10,11,0,1", 10, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
  };
  for (const Case& c : cases) {
    osGeneration = c.os;
    administrator = c.admin;
    Load(std::string("[UI Button]\nButton Sequence=") + c.value + "\n");
    EXPECT_EQ(Buttons(), c.buttons) << c.value << " on " << c.os << "/" << c.admin;
  }
}

TEST_F(SettingsTest, NumbersAndFlags) {
  Load("[Advance]\nRetryConnectTimer=0\n[Settings]\nWPSRotatePeriod=0\nDebugMode=2\n");
  EXPECT_EQ(DAZEDUD.RetryConnectTimer, 60);
  EXPECT_EQ(DAZEDUD.WPSRotatePeriod, 0);
  EXPECT_EQ(DAZEDUD.nDebugMode, 2);
  Load("[Advance]\nRetryConnectTimer=-5\n");
  EXPECT_EQ(DAZEDUD.RetryConnectTimer, 60);
  Load("[Advance]\nRetryConnectTimer=15s\nTxRate=yes\nBgProtection=1\n");
  EXPECT_EQ(DAZEDUD.RetryConnectTimer, 15);
  EXPECT_EQ(DAZEDUD.TxRate, 0);
  EXPECT_EQ(DAZEDUD.BgProtection, 1);

  Load("[Advance]\nSelect11nDialog=1\nTxRate=0\nHT Setting=0\n");
  EXPECT_EQ(DAZEDUD.TxRate, 1);
  EXPECT_EQ(DAZEDUD.HTSetting, 1);

  Load("[AuthEncry]\nSupportWAPI=yes\n");
  EXPECT_EQ(DAZEDUD.SupportWAPI, 1);
  Load("[AuthEncry]\nSupportWAPI=0\n");
  EXPECT_EQ(DAZEDUD.SupportWAPI, 0);
}

TEST_F(SettingsTest, LongTextsAreCutToSixtyThreeCharacters) {
  const std::string name(100, 'n');
  Load("[Custom]\nSoftAP_UIName=" + name + "\n");
  EXPECT_EQ(std::strlen(DAZEDUD.SoftAP_UIName), 63u);
  char value[8];
  ReadIniString("Custom", "SoftAP_UIName", "", value, sizeof value, "ini");
  EXPECT_STREQ(value, "nnnnnnn");
}

}  // namespace
