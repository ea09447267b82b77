// What happens to a link when the world around it changes: the network
// drops it, goes or fades, the radio goes off, the adapter is pulled, the
// machine sleeps, the supplicant lets go; and the events the agent hears
// of WEP errors and CCX messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "driver/api.h"
#include "driver/binding.h"
#include "tests/dazedud/link_support.h"
#include "tests/dazedud/survey_support.h"
#include "tests/support/app_machine.h"

namespace {

using qe::test::AppMachine;
using qe::test::Listener;
using qe::test::Profile;
using qe::test::QueryStatus;
using qe::test::WithEap;
using qe::test::WithPsk;
using qe::test::WithWepKey;

using Codes = std::vector<std::uint32_t>;

constexpr const char* kWorld = R"([machine]
init_delay_ms = 3000
[adapter]
name = Card
[scan]
background_period_ms = 0
[network]
bssid = 0A:00:00:00:00:01
ssid = Home
channel = 6
rssi = -50
security = wpa2-psk
passphrase = "home-sweet-home"
[network]
bssid = 0A:00:00:00:00:02
ssid = Storage
channel = 1
rssi = -55
security = wep
wep_key = 1A2B3C4D5E
[network]
bssid = 0A:00:00:00:00:03
ssid = Corp
channel = 11
rssi = -55
security = wpa2-enterprise
[account]
identity = alice
password = "Correct-Horse-7"
)";

// The BSSID of the Home network, used to remove it or change its signal.
const std::string kHome = "0A:00:00:00:00:01";

class LinkEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared before anything runs, so codes from an earlier test cannot appear here.
    Listener::Reset();
    machine.LoadScenario(kWorld);
    ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
    QEWL_Initial("Qentra", nullptr);
    // Matches init_delay_ms, so the driver is ready before the adapter is selected.
    machine.AdvanceBy(3000);
    ASSERT_TRUE(qe::test::SelectFirstAdapter());
  }
  void TearDown() override { UnbindDriverApi(); }

  void ConnectHome() {
    const WLANPROFILE home = WithPsk(Profile("Home", 7, 6), "home-sweet-home");
    ASSERT_EQ(QEWL_SetWLANProfile(&home), QEWL_ERROR_SUCCESS);
    machine.AdvanceBy(3000);
    // Exact codes are asserted, so callers must take any pending codes before calling this.
    ASSERT_EQ(Listener::TakeCodes(), (Codes{5, 6, 29, 32}));
    ASSERT_EQ(QueryStatus().status, 3u);
  }
  // Lets the library's thread deliver what is due, and takes it.
  Codes Heard(std::int64_t afterMs = 0) {
    // Queued deliveries run before the clock moves. With afterMs 0, only what is already due is
    // returned.
    machine.RunUntilIdle();
    machine.AdvanceBy(afterMs);
    return Listener::TakeCodes();
  }

  AppMachine machine;
};

TEST_F(LinkEventsTest, TheNetworkDroppingTheLinkIsToldAndNotUndone) {
  ConnectHome();
  EXPECT_TRUE(machine.LoseLink());
  EXPECT_EQ(Heard(), (Codes{4, 30}));
  WLAN_STATUS s = QueryStatus();
  EXPECT_EQ(s.status, 2u);
  // extraInfo 1 and a zeroed BSSID distinguish a dropped link from the radio cases below.
  EXPECT_EQ(s.extraInfo, 1u);
  EXPECT_EQ(s.bssid[5], 0);
  // The library does not associate again by itself.
  EXPECT_EQ(Heard(120000), Codes{});
  EXPECT_EQ(QueryStatus().status, 2u);
  // Returns false because no link is left to lose.
  EXPECT_FALSE(machine.LoseLink());
}

TEST_F(LinkEventsTest, ANetworkThatGoesOrFadesTakesTheLinkWithIt) {
  ConnectHome();
  ASSERT_TRUE(machine.RemoveNetwork(kHome));
  EXPECT_EQ(Heard(699), Codes{});
  // Removal takes effect after exactly 700 ms: nothing at 699, the two codes at 700.
  EXPECT_EQ(Heard(1), (Codes{4, 30}));
  EXPECT_EQ(QueryStatus().status, 2u);

  // Puts Home back with its original key so ConnectHome can succeed again.
  machine.SetNetwork("bssid = 0A:00:00:00:00:01\nssid = Home\nchannel = 6\nrssi = -50\n"
                     "security = wpa2-psk\npassphrase = home-sweet-home\n");
  ConnectHome();
  // Somewhat weaker: the link holds.
  ASSERT_TRUE(machine.SetNetworkRssi(kHome, -85));
  EXPECT_EQ(Heard(120000), Codes{});
  ASSERT_TRUE(machine.SetNetworkRssi(kHome, -100));
  // At -100 the drop is heard at once, while -85 held for 120 s.
  EXPECT_EQ(Heard(), (Codes{4, 30}));

  // The access point comes back with another key: its stations are dropped.
  ASSERT_TRUE(machine.SetNetworkRssi(kHome, -50));
  ConnectHome();
  machine.SetNetwork("bssid = 0A:00:00:00:00:01\nssid = Home\nchannel = 6\nrssi = -50\n"
                     "security = wpa2-psk\npassphrase = another-key-now\n");
  // A changed passphrase drops the station within 100 ms.
  EXPECT_EQ(Heard(100), (Codes{4, 30}));
}

TEST_F(LinkEventsTest, RadioSwitchesDropTheLinkAndTheListAndRefuseConnections) {
  struct Case {
    const char* what;
    std::uint32_t extraInfo;
  };
  // extraInfo 3 marks the software switch and 2 the hardware one. Each pass restores the radio and
  // the list, which the next pass's ConnectHome depends on.
  const Case cases[] = {{"software radio", 3}, {"hardware switch", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool software = c.extraInfo == 3;
    ConnectHome();
    ASSERT_EQ(QEWL_SiteSurveyScan(nullptr), QEWL_ERROR_SUCCESS);
    machine.AdvanceBy(2500);
    ASSERT_EQ(qe::test::QueryScanList().count, 3u);

    if (software) {
      EXPECT_EQ(QEWL_SetAndWriteRadioState(0), QEWL_ERROR_SUCCESS);
    } else {
      machine.SetHardwareRadio(false);
    }
    EXPECT_EQ(Heard(), (Codes{4, 30}));
    // Returns 0 when the software switch is off and 1 when the hardware switch is off. The hw/sw
    // pair shows which switch is off.
    EXPECT_EQ(QEWL_ReadRadioStatus(), software ? 0 : 1);
    std::int32_t hw = -1, sw = -1;
    EXPECT_EQ(QEWL_QueryHWAndSWRadioState(&hw, &sw), QEWL_ERROR_SUCCESS);
    EXPECT_EQ(hw, software ? 1 : 0);
    EXPECT_EQ(sw, software ? 0 : 1);
    const WLAN_STATUS s = QueryStatus();
    EXPECT_EQ(s.status, 2u);
    EXPECT_EQ(s.extraInfo, c.extraInfo);
    EXPECT_EQ(qe::test::QueryScanList().count, 0u);
    const WLANPROFILE home = WithPsk(Profile("Home", 7, 6), "home-sweet-home");
    // Refused with 0, and no code follows within 3 s.
    EXPECT_EQ(QEWL_SetWLANProfile(&home), 0);
    EXPECT_EQ(Heard(3000), Codes{});

    if (software) {
      EXPECT_EQ(QEWL_SetAndWriteRadioState(1), QEWL_ERROR_SUCCESS);
    } else {
      machine.SetHardwareRadio(true);
    }
    // extraInfo returns to 1 without reconnecting, and a new scan fills the list again.
    EXPECT_EQ(QueryStatus().extraInfo, 1u);
    EXPECT_EQ(QEWL_SiteSurveyScan(nullptr), QEWL_ERROR_SUCCESS);
    machine.AdvanceBy(2500);
    EXPECT_EQ(qe::test::QueryScanList().count, 3u);
  }
}

TEST_F(LinkEventsTest, AnAdapterPulledOutGoesSilentlyAndComesBackNotReady) {
  ConnectHome();
  // Reads a 4-byte prefix, then one record. The record is copied out so it can be passed to
  // QEWL_IsDeviceExist later.
  std::vector<std::uint8_t> buffer(4 + sizeof(ADAPTER_RECORD));
  ASSERT_EQ(QEWL_GetAvailableAdapters(buffer.data(), 1), 1);
  ADAPTER_RECORD adapter;
  std::memcpy(&adapter, buffer.data() + 4, sizeof adapter);

  EXPECT_TRUE(machine.SetAdapterPresent(0, false));
  EXPECT_EQ(Heard(10000), Codes{}) << "no callbacks after removal";
  EXPECT_EQ(QEWL_IsDeviceExist(&adapter), 0);
  EXPECT_EQ(QEWL_GetAvailableAdapters(buffer.data(), 1), 0);
  std::int32_t ready = -1;
  QEWL_QueryInitState(&ready);
  EXPECT_EQ(ready, 0);
  WLAN_STATUS s{};
  EXPECT_EQ(QEWL_QueryWLANStatus(&s, WLAN_STATUS_SELECTOR{}), 0);
  EXPECT_EQ(s.status, 0u);
  EXPECT_FALSE(machine.SetAdapterPresent(1, false)) << "the scenario has one adapter";

  EXPECT_TRUE(machine.SetAdapterPresent(0, true));
  EXPECT_EQ(QEWL_IsDeviceExist(&adapter), 1);
  // Readiness comes exactly 3000 ms after reinsertion, matching init_delay_ms: not ready at 2999,
  // ready at 3000.
  machine.AdvanceBy(2999);
  QEWL_QueryInitState(&ready);
  EXPECT_EQ(ready, 0);
  machine.AdvanceBy(1);
  QEWL_QueryInitState(&ready);
  EXPECT_EQ(ready, 1);
  s = QueryStatus();
  EXPECT_EQ(s.status, 2u);
  EXPECT_EQ(s.bssid[5], 0);
}

TEST_F(LinkEventsTest, SleepTakesTheLinkAndTheSupplicantAndWakingLeavesTheDriverNotReady) {
  ConnectHome();
  EXPECT_TRUE(machine.Suspend());
  // A second Suspend is refused while already asleep; Resume below behaves the same.
  EXPECT_FALSE(machine.Suspend());
  EXPECT_EQ(Heard(5000), Codes{});
  EXPECT_EQ(QEWL_IsWpaCapable(), 0);
  std::int32_t ready = -1;
  QEWL_QueryInitState(&ready);
  EXPECT_EQ(ready, 0);

  EXPECT_TRUE(machine.Resume(2000));
  EXPECT_FALSE(machine.Resume(2000));
  QEWL_QueryInitState(&ready);
  EXPECT_EQ(ready, 0);
  // The 2000 ms given to Resume must pass before the driver is ready.
  machine.AdvanceBy(2000);
  QEWL_QueryInitState(&ready);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(QueryStatus().status, 2u);
  // The agent takes the supplicant back and connects again.
  ASSERT_TRUE(qe::test::SelectFirstAdapter());
  EXPECT_EQ(QEWL_IsWpaCapable(), 1);
  ConnectHome();
}

TEST_F(LinkEventsTest, AReleasedSupplicantTellsNothingAndCannotFinishAuthentications) {
  EXPECT_EQ(QEWL_Release(), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_IsWpaCapable(), 0);
  struct Case {
    const char* what;
    WLANPROFILE profile;
    std::int64_t failsAfterMs;
    std::uint32_t extraInfo;
  };
  // WEP needs no handshake, so its status stays 3 and failsAfterMs is 0. The other rows fail that
  // long after the 1000 ms association step, with extraInfo 8 for PSK and 4 for 802.1X.
  const Case cases[] = {
      {"WEP comes up", WithWepKey(Profile("Storage", 0, 0), 1, "1a2b3c4d5e", false), 0, 0},
      {"the handshake times out", WithPsk(Profile("Home", 7, 6), "home-sweet-home"), 4270, 8},
      {"802.1X times out", WithEap(Profile("Corp", 6, 6), 0, "alice", "Correct-Horse-7"), 20270, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(QEWL_SetWLANProfile(&c.profile), QEWL_ERROR_SUCCESS);
    machine.AdvanceBy(1000);
    EXPECT_NE(QueryStatus().bssid[5], 0) << "associated";
    machine.AdvanceBy(c.failsAfterMs);
    const WLAN_STATUS s = QueryStatus();
    EXPECT_EQ(s.status, c.failsAfterMs ? 2u : 3u);
    EXPECT_EQ(s.extraInfo, c.extraInfo);
  }
  // No code was delivered at any point in the loop.
  EXPECT_EQ(Listener::TakeCodes(), Codes{});

  // Let go in the middle of a handshake: it stalls as well.
  ASSERT_TRUE(qe::test::SelectFirstAdapter());
  const WLANPROFILE corp = WithEap(Profile("Corp", 6, 6), 0, "alice", "Correct-Horse-7");
  EXPECT_EQ(QEWL_SetWLANProfile(&corp), QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(400);
  EXPECT_EQ(QEWL_Release(), QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(30000);
  // Codes 5, 6 and 7, heard within the 400 ms before Release, are all that arrive, and the
  // authentication then stalls with extraInfo 4.
  EXPECT_EQ(Listener::TakeCodes(), (Codes{5, 6, 7}));
  EXPECT_EQ(QueryStatus().extraInfo, 4u);
}

TEST_F(LinkEventsTest, StopAuthEndsAnAuthenticationButNotALink) {
  const WLANPROFILE corp = WithEap(Profile("Corp", 6, 6), 0, "alice", "Correct-Horse-7");
  EXPECT_EQ(QEWL_SetWLANProfile(&corp), QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(400);
  EXPECT_EQ(QEWL_StopAuth(), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(Heard(5000), (Codes{5, 6, 7}));
  // Stopping 802.1X mid-way also clears the BSSID, whereas stopping on a completed PSK link
  // changes nothing.
  EXPECT_EQ(QueryStatus().bssid[5], 0);

  ConnectHome();
  EXPECT_EQ(QEWL_StopAuth(), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(Heard(5000), Codes{});
  EXPECT_EQ(QueryStatus().status, 3u);
}

TEST_F(LinkEventsTest, WepErrorsAndCcxMessagesReachTheAgent) {
  // ICV errors are accepted only on a WEP link.
  EXPECT_FALSE(machine.InjectIcvErrors()) << "no WEP link";
  const WLANPROFILE storage = WithWepKey(Profile("Storage", 0, 0), 1, "1a2b3c4d5e", false);
  ASSERT_EQ(QEWL_SetWLANProfile(&storage), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(Heard(3000), (Codes{5, 6, 29}));
  std::uint32_t message = 0xFF;
  QEWL_QueryPrivateMsg(&message);
  EXPECT_EQ(message, 0u);
  EXPECT_TRUE(machine.InjectIcvErrors());
  EXPECT_EQ(Heard(), (Codes{31}));
  QEWL_QueryPrivateMsg(&message);
  // The private message goes from 0 to 1 once code 31 is heard.
  EXPECT_EQ(message, 1u);
  // A new association starts clean.
  ASSERT_EQ(QEWL_SetWLANProfile(&storage), QEWL_ERROR_SUCCESS);
  QEWL_QueryPrivateMsg(&message);
  EXPECT_EQ(message, 0u);

  Listener::Reset();
  // 2000 characters arrive cut to 1023 plus the terminator.
  const std::string longText(2000, 'x');
  EXPECT_TRUE(machine.SendAironetMessage("Roam to AP-12"));
  EXPECT_TRUE(machine.SendAironetMessage(longText));
  EXPECT_TRUE(machine.SendDiagProfile(7));
  machine.RunUntilIdle();
  const auto events = Listener::Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].code, 26u);
  EXPECT_STREQ(reinterpret_cast<const char*>(events[0].data.data()), "Roam to AP-12");
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(events[1].data.data())), 1023u);
  EXPECT_EQ(events[2].code, 25u);
  // Profile 7 arrives as four little-endian bytes.
  EXPECT_EQ(events[2].data, (std::vector<std::uint8_t>{7, 0, 0, 0}));

  QEWL_Release();
  // After Release, the machine reports that neither message is delivered.
  EXPECT_FALSE(machine.SendAironetMessage("nobody listens"));
  EXPECT_FALSE(machine.SendDiagProfile(1));
}

}  // namespace
