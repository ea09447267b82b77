// The single sign-on settings: the status the scenario starts with, the
// calls that change it, and the store that keeps it over a restart.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "driver/api.h"
#include "driver/binding.h"
#include "tests/dazedud/store_support.h"
#include "tests/support/app_machine.h"

namespace {

using qe::test::AppMachine;
using qe::test::Profile;

class SingleSignOnTest : public ::testing::Test {
 protected:
  // Every scenario has one adapter named Card and puts the given keys under [machine]. The library
  // is bound here but never initialised.
  void Start(const std::string& machineSection) {
    machine.LoadScenario("[adapter]\nname = Card\n[machine]\n" + machineSection);
    ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
  }
  void TearDown() override { UnbindDriverApi(); }

  // The status as callers read it: settings exist, enabled, credential
  // mode text, persistent text. The library fills the whole 1,040-byte
  // record and nothing past it.
  static std::string Status() {
    unsigned char buffer[sizeof(SSO_STATUS) + 16];
    std::memset(buffer, 0x5A, sizeof buffer);
    auto* status = reinterpret_cast<SSO_STATUS*>(buffer);
    if (QEWL_ReadSSOStatus(status) != QEWL_ERROR_SUCCESS) return "failed";
    for (std::size_t i = sizeof(SSO_STATUS); i < sizeof buffer; ++i) {
      if (buffer[i] != 0x5A) return "wrote past the record";
    }
    // For example "11 2 0": the two flags as digits, then the credential mode and persistent
    // texts.
    return std::to_string(status->bSettingsExist) + std::to_string(status->bEnable) + " " +
           status->chSavePasswordMode + " " + status->chPersistentConnection;
  }
  static std::string CurrentProfile() {
    char name[128];
    std::memset(name, 'x', sizeof name);
    // A failed read gives "-" rather than the 'x'-filled buffer, which has no terminating zero.
    return QEWL_ReadSSOCurrProfileName(name) == QEWL_ERROR_SUCCESS ? std::string(name) : "-";
  }

  AppMachine machine;
};

TEST_F(SingleSignOnTest, TheScenarioGivesTheStatusWhileNothingIsStored) {
  struct Case {
    const char* keys;
    const char* status;
    const char* profile;
  };
  // Each case gets its own state folder, sso1 to sso4, so no store left by an earlier case can
  // supply the status. Credential mode prompt reads as 2 and profile as 1. Without any sso key,
  // the settings are reported as not existing.
  const Case cases[] = {
      {"", "00 0 0", "-"},
      {"sso = off\n", "10 0 0", "-"},
      {"sso = on\nsso_credentials = prompt\nsso_profile = Campus\n", "11 2 0", "Campus"},
      {"sso = on\nsso_credentials = profile\nsso_persistent = yes\n", "11 1 1", "-"},
  };
  int folder = 0;
  for (const Case& c : cases) {
    Start(std::string(c.keys) + "state_folder = sso" + std::to_string(++folder) + "\n");
    EXPECT_EQ(Status(), c.status) << c.keys;
    EXPECT_EQ(CurrentProfile(), c.profile) << c.keys;
    UnbindDriverApi();
  }
  // The scenario accepts only words for these keys, so "maybe" and the number 2 are refused.
  EXPECT_NE(machine.ScenarioError("[machine]\nsso = maybe\n"), "");
  EXPECT_NE(machine.ScenarioError("[machine]\nsso_credentials = 2\n"), "");
}

TEST_F(SingleSignOnTest, ChangesAreStoredAndOutliveARestart) {
  Start("sso = off\n");
  SSO_SETTING setting{};
  setting.bEnable = 1;
  std::strcpy(setting.chProfileName, "Campus");
  ASSERT_EQ(QEWL_WriteSSOSetting(setting), QEWL_ERROR_SUCCESS);
  ASSERT_EQ(QEWL_WriteSSOSavePassword(2), QEWL_ERROR_SUCCESS);
  ASSERT_EQ(QEWL_WriteSSOEnablePersConn(1), QEWL_ERROR_SUCCESS);
  // Mode 3 is refused, and the status read next still shows mode 2.
  EXPECT_EQ(QEWL_WriteSSOSavePassword(3), 0);
  EXPECT_EQ(Status(), "11 2 1");
  // The profile page names the profile again after an edit.
  ASSERT_EQ(QEWL_WriteSSOProfile("Campus-2"), QEWL_ERROR_SUCCESS);

  machine.RestartLibrary();
  EXPECT_EQ(Status(), "11 2 1");
  EXPECT_EQ(CurrentProfile(), "Campus-2");
  // The settings are kept in sso.store in the machine's state folder.
  EXPECT_TRUE(std::filesystem::exists(machine.StateFolder() / "sso.store"));

  // After a reset and a restart, the settings read as existing but disabled ("10 0 0"), not as the
  // "00" of a machine with no sso key.
  ASSERT_EQ(QEWL_ResetSSOFeature(), QEWL_ERROR_SUCCESS);
  machine.RestartLibrary();
  EXPECT_EQ(Status(), "10 0 0");
  EXPECT_EQ(CurrentProfile(), "-");
}

// Only older systems hook the supplicant for the logon, and only while the
// settings exist.
TEST_F(SingleSignOnTest, TheSupplicantIsReleasedOnlyWhereTheLogonHooksIt) {
  struct Case {
    const char* keys;
    std::int32_t result;
  };
  // With os 9, the release succeeds whether sso is on or off and fails when sso is absent. With os
  // 10 it fails even when sso is on.
  const Case cases[] = {
      {"os = 9\nsso = on\n", QEWL_ERROR_SUCCESS},
      {"os = 9\nsso = off\n", QEWL_ERROR_SUCCESS},
      {"os = 9\n", 0},
      {"os = 10\nsso = on\n", 0},
  };
  int folder = 0;
  for (const Case& c : cases) {
    Start(std::string(c.keys) + "state_folder = release" + std::to_string(++folder) + "\n");
    EXPECT_EQ(QEWL_WriteSSOReleaseSUP(), c.result) << c.keys;
    UnbindDriverApi();
  }
}

// Profiles are found by name in any letter case. Protocol 3 reads as EAP-FAST and 5 as LEAP, and a
// name with no stored profile fails with 0.
TEST_F(SingleSignOnTest, ProfileInformationComesFromTheStoredProfile) {
  Start("");
  WLANPROFILE fast = Profile("Campus", 1, "Campus-Net");
  fast.enumAuthenProtocol = 3;
  WLANPROFILE leap = Profile("Plant", 2, "Plant-Floor");
  leap.enumAuthenProtocol = 5;
  machine.StoreProfile(fast);
  machine.StoreProfile(leap);
  SSO_PROFILE_INFO info{};
  ASSERT_EQ(QEWL_ReadSSOInfo(&info, "campus"), QEWL_ERROR_SUCCESS);
  EXPECT_STREQ(info.chSsid, "Campus-Net");
  EXPECT_STREQ(info.chMethod, "EAP-FAST");
  ASSERT_EQ(QEWL_ReadSSOInfo(&info, "Plant"), QEWL_ERROR_SUCCESS);
  EXPECT_STREQ(info.chSsid, "Plant-Floor");
  EXPECT_STREQ(info.chMethod, "LEAP");
  EXPECT_EQ(QEWL_ReadSSOInfo(&info, "Nowhere"), 0);
}

}  // namespace
