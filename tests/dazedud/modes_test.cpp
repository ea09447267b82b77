// The operating modes, the hosted network of the access-point modes and
// the installer's one-time choice of configuration tool.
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
using qe::test::Profile;
using qe::test::QueryStatus;

// Each Start loads a scenario and selects the first adapter with the listener. TearDown unbinds
// the library.
class ModesTest : public ::testing::Test {
 protected:
  void Start(const std::string& scenario) {
    ASSERT_TRUE(qe::test::StartLibrary(machine, scenario));
  }
  void TearDown() override { UnbindDriverApi(); }

  AppMachine machine;
};

// The SSID and key are copied without a terminator, and their lengths travel in separate fields.
// The channel is fixed at 6, and maxPeers defaults to 20.
EXTAP_CONFIG Config(const std::string& ssid, const std::string& key, std::uint32_t maxPeers = 20) {
  EXTAP_CONFIG c{};
  c.ssidLength = static_cast<std::uint32_t>(ssid.size());
  std::memcpy(c.ssid, ssid.data(), ssid.size());
  c.keyLength = static_cast<std::uint32_t>(key.size());
  std::memcpy(c.key, key.data(), key.size());
  c.channel = 6;
  c.maxPeers = maxPeers;
  return c;
}

// The driver's mode (ap-client, read as 2) and the stored mode (station, read as 0) start out
// different. SetAndWriteOPMode sets both together. 3 and -1 are refused and leave mode 1 in place.
TEST_F(ModesTest, TheDriverAndStoredModesStartAsTheScenarioSaysAndAreSetTogether) {
  Start("[adapter]\nname = Card\nop_mode = ap-client\nstored_op_mode = station\n");
  EXPECT_EQ(QEWL_QueryOPMode(), 2);
  EXPECT_EQ(QEWL_ReadOpMode(), 0);
  EXPECT_EQ(QEWL_SetAndWriteOPMode(1), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_QueryOPMode(), 1);
  EXPECT_EQ(QEWL_ReadOpMode(), 1);
  EXPECT_EQ(QEWL_SetAndWriteOPMode(3), 0);
  EXPECT_EQ(QEWL_SetAndWriteOPMode(-1), 0);
  EXPECT_EQ(QEWL_QueryOPMode(), 1);
  UnbindDriverApi();

  // Without access-point support, mode 2 is refused but station mode 0 is still accepted.
  Start("[adapter]\nname = Card\nsupports_ap_mode = no\n");
  EXPECT_EQ(QEWL_SetAndWriteOPMode(2), 0);
  EXPECT_EQ(QEWL_SetAndWriteOPMode(0), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_QueryOPMode(), 0);
}

TEST_F(ModesTest, AnAccessPointAloneHasNoStationLink) {
  Start("[adapter]\nname = Card\n[network]\nbssid = 0A:00:00:00:00:01\nssid = Lobby\nchannel = 1\n");
  const WLANPROFILE lobby = Profile("Lobby", 0, 1);
  ASSERT_EQ(QEWL_SetWLANProfile(&lobby), QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(1000);
  // Taking the codes from the connection leaves the later check with only what the mode changes
  // bring.
  ASSERT_EQ(Listener::TakeCodes(), (std::vector<std::uint32_t>{5, 6, 29}));
  // Access point and client: the link stays.
  EXPECT_EQ(QEWL_SetAndWriteOPMode(2), QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(1000);
  EXPECT_EQ(QueryStatus().status, 3u);
  // Mode 1 ends the station link: the listener hears 4 and 30, and a new profile is refused with
  // 0.
  EXPECT_EQ(QEWL_SetAndWriteOPMode(1), QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(1000);
  EXPECT_EQ(Listener::TakeCodes(), (std::vector<std::uint32_t>{4, 30}));
  EXPECT_EQ(QEWL_SetWLANProfile(&lobby), 0);
}

// Every case must fail at setup: generation 10, the scenario's failure, no access-point support,
// radio off, an empty SSID, a 7-character key, 64 characters that are not all hexadecimal, and
// maxPeers 0. Afterwards the status query still succeeds with state 0, and ICS cannot start.
TEST_F(ModesTest, TheHostedNetworkStartsOnlyWhereItCan) {
  const std::string adapter = "[adapter]\nname = Card\nmac = 02:1A:2B:30:90:FF\n";
  struct Case {
    const char* what;
    std::string scenario;
    EXTAP_CONFIG config;
  };
  const Case cases[] = {
      {"generation 10", "[machine]\nos = 10\n" + adapter, Config("SoftAP-00", "12345678")},
      {"the scenario's failure", "[machine]\nos = 12\n" + adapter + "hosted_network = fails\n",
       Config("SoftAP-00", "12345678")},
      {"no access-point support", "[machine]\nos = 12\n" + adapter + "supports_ap_mode = no\n",
       Config("SoftAP-00", "12345678")},
      {"radio off", "[machine]\nos = 12\n" + adapter + "radio = off\n", Config("SoftAP-00", "12345678")},
      {"no SSID", "[machine]\nos = 12\n" + adapter, Config("", "12345678")},
      {"a short key", "[machine]\nos = 12\n" + adapter, Config("SoftAP-00", "1234567")},
      {"64 characters, not hexadecimal", "[machine]\nos = 12\n" + adapter,
       Config("SoftAP-00", std::string(63, 'a') + "g")},
      {"no room for a peer", "[machine]\nos = 12\n" + adapter, Config("SoftAP-00", "12345678", 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.scenario);
    EXPECT_EQ(QEWL_HostedNetworkSetup(c.config), 0);
    HOSTED_NETWORK_STATUS status;
    // Filling the status with 0xAB first proves that state 0 is written by the query rather than
    // left over.
    std::memset(&status, 0xAB, sizeof status);
    EXPECT_EQ(QEWL_HostedNetworkQueryStatus(&status), QEWL_ERROR_SUCCESS);
    EXPECT_EQ(status.state, 0u);
    EXPECT_EQ(QEWL_HostedNetworkStartICS(), 0);
    UnbindDriverApi();
  }
}

// 64 'a' characters are accepted as hexadecimal digits. The scenario offers three peers but
// maxPeers is 2. The BSSID's last byte 0xFF plus one wraps to 0x00 with no carry into 0x90.
TEST_F(ModesTest, ARunningHostedNetworkReportsItsAddressAndThePeersThatJoin) {
  Start("[machine]\nos = 12\n[adapter]\nname = Card\nmac = 02:1A:2B:30:90:FF\n"
        "hosted_peers = 02:00:00:00:00:01 02:00:00:00:00:02 02:00:00:00:00:03\n");
  EXPECT_EQ(QEWL_HostedNetworkSetup(Config("SoftAP-00", std::string(64, 'a'), 2)),
            QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_HostedNetworkStartICS(), QEWL_ERROR_SUCCESS);
  HOSTED_NETWORK_STATUS status{};
  EXPECT_EQ(QEWL_HostedNetworkQueryStatus(&status), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(status.state, 1u);
  // The adapter's address with the last byte one higher (within the byte).
  EXPECT_EQ(std::vector<int>(status.BSSID, status.BSSID + 6),
            (std::vector<int>{0x02, 0x1A, 0x2B, 0x30, 0x90, 0x00}));
  EXPECT_EQ(status.peerCount, 0u);

  machine.AdvanceBy(3000);
  EXPECT_EQ(QEWL_HostedNetworkQueryStatus(&status), QEWL_ERROR_SUCCESS);
  ASSERT_EQ(status.peerCount, 2u) << "as many as the configuration allows";
  // The second admitted peer is the scenario's second address, whose last byte is 2.
  EXPECT_EQ(status.peers[1].macAddress[5], 2);
  EXPECT_EQ(status.peers[1].authState, 1u);

  // Stopping the network and ICS returns state and peer count to 0; a null status pointer is
  // refused with 0.
  EXPECT_EQ(QEWL_HostedNetworkStopUsing(), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_HostedNetworkStopICS(), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_HostedNetworkQueryStatus(&status), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(status.state, 0u);
  EXPECT_EQ(status.peerCount, 0u);
  EXPECT_EQ(QEWL_HostedNetworkQueryStatus(nullptr), 0);

  // Station mode has no hosted network.
  EXPECT_EQ(QEWL_HostedNetworkSetup(Config("SoftAP-00", "12345678")), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_SetAndWriteOPMode(0), QEWL_ERROR_SUCCESS);
  QEWL_HostedNetworkQueryStatus(&status);
  EXPECT_EQ(status.state, 0u);
}

// With no recorded choice, the first call returns 1 and leaves selection at 1. A recorded 0 or 1
// is given back with result 0. The second call always leaves the preset 1 untouched, so the choice
// is reported only once.
TEST_F(ModesTest, TheInstallersChoiceOfConfigurationToolIsReportedOnce) {
  struct Case {
    const char* choice;
    std::int32_t firstResult, firstSelection;
  };
  const Case cases[] = {{"none", 1, 1}, {"0", 0, 0}, {"1", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    Start(std::string("[machine]\ninstaller_config_tool = ") + c.choice + "\n[adapter]\nname = Card\n");
    std::int32_t selection = 1;
    EXPECT_EQ(QEWL_RunOnceInitConfigTool(&selection), c.firstResult);
    EXPECT_EQ(selection, c.firstSelection);
    selection = 1;
    EXPECT_EQ(QEWL_RunOnceInitConfigTool(&selection), QEWL_ERROR_SUCCESS);
    EXPECT_EQ(selection, 1);
    UnbindDriverApi();
  }
}

}  // namespace
