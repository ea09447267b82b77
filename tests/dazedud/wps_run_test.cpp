// WPS runs of the adapter: the push button, PIN runs as enrollee and as
// registrar, the status codes over time and the credentials they bring.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "driver/api.h"
#include "driver/binding.h"
#include "tests/dazedud/link_support.h"
#include "tests/support/app_machine.h"

namespace {

using qe::test::AppMachine;
using qe::test::Listener;
using qe::test::QueryStatus;

constexpr const char* kAdapter = "[adapter]\nname = Card\n";

// Each call gives one network section offering a push-button run, so concatenating two puts two
// such access points in one scenario.
std::string PushButtonAp(const std::string& bssid, const std::string& ssid) {
  return "[network]\nbssid = " + bssid + "\nssid = " + ssid +
         "\nchannel = 6\nsecurity = wpa2-psk\npassphrase = \"sesame-open-2026\"\n"
         "wps_selected_registrar = yes\nwps_password_id = push-button\n";
}

// The PIN access point's section ends with its WPS lines, so a test can append more of them, such
// as wps_locked.
constexpr const char* kPinAp =
    "[network]\nbssid = 0A:00:00:00:00:07\nssid = Printer-Room\nchannel = 11\n"
    "security = wpa-wpa2-psk\npassphrase = \"printer-room-key\"\nwps_pin = 49226874\n"
    "wps_selected_registrar = yes\nwps_password_id = pin\n";

// Exactly eight characters are copied, without the terminator; method 0x10000000 selects a PIN
// run, and the role is 1 or 2, with 2 used as registrar below.
WPS_CONFIG PinConfig(const char* pin, std::uint8_t role) {
  WPS_CONFIG config{};
  config.method = 0x10000000;
  std::memcpy(config.PIN, pin, 8);
  config.role = role;
  return config;
}

class WpsRunTest : public ::testing::Test {
 protected:
  // A failed ASSERT inside this helper ends only Start, not the test that called it.
  void Start(const std::string& scenario) {
    ASSERT_TRUE(qe::test::StartLibrary(machine, scenario));
  }
  void TearDown() override { UnbindDriverApi(); }

  // The status codes seen when polling every 200 ms for `ms`.
  std::vector<std::uint32_t> Poll(std::int64_t ms) {
    std::vector<std::uint32_t> codes;
    for (std::int64_t t = 0; t < ms; t += 200) {
      WPS_STATUS status{0};
      EXPECT_EQ(QEWL_QueryWPSStatus(&status), QEWL_ERROR_SUCCESS);
      if (codes.empty() || codes.back() != status.Code()) codes.push_back(status.Code());
      machine.AdvanceBy(200);
    }
    return codes;
  }

  AppMachine machine;
};

TEST_F(WpsRunTest, TheButtonStartsAPushButtonRunThatBringsTheNetworksKey) {
  Start(std::string(kAdapter) + PushButtonAp("0A:00:00:00:00:01", "Home-Net"));
  std::int32_t pressed = 0;
  // The hardware-button flag is 1 only on the first query after a press, then 0 again.
  EXPECT_EQ(QEWL_QueryWPSHwPbc(&pressed), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(pressed, 0);
  ASSERT_TRUE(machine.PressWpsButton());
  QEWL_QueryWPSHwPbc(&pressed);
  EXPECT_EQ(pressed, 1);
  QEWL_QueryWPSHwPbc(&pressed);
  EXPECT_EQ(pressed, 0) << "a press is reported once";

  EXPECT_EQ(Poll(8000), (std::vector<std::uint32_t>{2, 3, 4, 5, 6, 17, 18, 19, 21, 22, 23, 24,
                                                    25, 26, 27, 15}));
  WPS_STATUS status{0};
  QEWL_QueryWPSStatus(&status);
  // A push-button run reports PinRun 0, where a PIN run reports 1.
  EXPECT_EQ(status.PinRun(), 0u);
  std::uint8_t channel = 0;
  EXPECT_EQ(QEWL_QueryWPSAPChannel(&channel), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(channel, 6);

  WPS_CONFIG config{};
  WPS_CREDENTIAL_TABLE stored{};
  // The credential table saved by the run holds one entry with the network's SSID and passphrase
  // as its key.
  QEWL_ReadWPSProfile(&config, &stored);
  ASSERT_EQ(stored.count, 1u);
  const WPS_CREDENTIAL& credential = stored.credentials[0];
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(credential.ssid), credential.ssidLength),
            "Home-Net");
  EXPECT_EQ(credential.authType, 0x0020u);
  EXPECT_EQ(credential.encrType, 0x0008u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(credential.key), credential.keyLength),
            "sesame-open-2026");

  // The credential connects.
  ASSERT_EQ(QEWL_ConnectWPSProfile(credential), QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(10000);
  EXPECT_EQ(QueryStatus().status, 3u);
}

TEST_F(WpsRunTest, APushButtonRunNeedsExactlyOneAccessPointWithinTheWalkTime) {
  struct Case {
    std::string networks;
    std::uint32_t whileLooking;
  };
  // No access point leaves the run at 0x102 after 10 s, and two leave it at 0x101. In both cases
  // 120 s later it reads 0x204. Each case has its own machine and unbinds the library at the end
  // of the loop, so the next case binds afresh.
  const Case cases[] = {
      {"", 0x102},
      {PushButtonAp("0A:00:00:00:00:01", "One") + PushButtonAp("0A:00:00:00:00:02", "Two"), 0x101},
  };
  for (const Case& each : cases) {
    AppMachine other;
    ASSERT_TRUE(qe::test::StartLibrary(other, kAdapter + each.networks));
    ASSERT_TRUE(other.PressWpsButton());
    other.AdvanceBy(10000);
    WPS_STATUS status{0};
    QEWL_QueryWPSStatus(&status);
    EXPECT_EQ(status.Code(), each.whileLooking);
    other.AdvanceBy(120000);
    QEWL_QueryWPSStatus(&status);
    EXPECT_EQ(status.Code(), 0x204u);
    UnbindDriverApi();
  }
}

TEST_F(WpsRunTest, APinRunNeedsTheRegistrarsPin) {
  Start(std::string(kAdapter) + kPinAp);
  ASSERT_EQ(QEWL_SetWPSMode(PinConfig("12345670", 1)), QEWL_ERROR_SUCCESS);
  // With the wrong PIN the last code after 6 s is 0x106; the run still counts as a PIN run.
  const auto wrong = Poll(6000);
  EXPECT_EQ(wrong.back(), 0x106u);
  WPS_STATUS status{0};
  QEWL_QueryWPSStatus(&status);
  EXPECT_EQ(status.PinRun(), 1u);

  ASSERT_EQ(QEWL_SetWPSMode(PinConfig("49226874", 1)), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(Poll(8000).back(), 15u);
  // As registrar, with the access point's own PIN.
  ASSERT_EQ(QEWL_SetWPSMode(PinConfig("49226874", 2)), QEWL_ERROR_SUCCESS);
  // As registrar the codes follow the enrollee run up to 17 and then take another path to 15.
  EXPECT_EQ(Poll(8000), (std::vector<std::uint32_t>{2, 3, 4, 5, 6, 17, 34, 35, 38, 39, 40, 41,
                                                    42, 43, 15}));
  WPS_CREDENTIAL_TABLE received{};
  // The received credential's types differ from the push-button network's, which follows from this
  // access point's wpa-wpa2-psk security.
  ASSERT_EQ(QEWL_QueryWPSProfile(&received), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(received.credentials[0].authType, 0x0022u);
  EXPECT_EQ(received.credentials[0].encrType, 0x000Cu);
}

TEST_F(WpsRunTest, ALockedAccessPointRefusesAPinAndDisconnectEndsARun) {
  Start(std::string(kAdapter) + kPinAp + "wps_locked = yes\n");
  ASSERT_EQ(QEWL_SetWPSMode(PinConfig("49226874", 1)), QEWL_ERROR_SUCCESS);
  // With wps_locked the access point ends the correct PIN with 0x103.
  EXPECT_EQ(Poll(4000).back(), 0x103u);

  WPS_CONFIG pbc{};
  // Method 0x20000000 starts a push-button run; WPSDisconnect ends it right away and leaves status
  // code 1, and an all-zero config is refused with 0.
  pbc.method = 0x20000000;
  pbc.role = 1;
  ASSERT_EQ(QEWL_SetWPSMode(pbc), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_WPSDisconnect(), QEWL_ERROR_SUCCESS);
  WPS_STATUS status{0};
  QEWL_QueryWPSStatus(&status);
  EXPECT_EQ(status.Code(), 1u);
  EXPECT_EQ(QEWL_SetWPSMode(WPS_CONFIG{}), 0) << "a run needs a method";
}

}  // namespace
