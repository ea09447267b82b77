// What the link and status pages ask the library beside the status record:
// the driver's last transmit setting, a WAPI attempt's progress, the CCX
// state of the link on older systems, and the library's EAP configuration
// dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "driver/api.h"
#include "driver/binding.h"
#include "tests/dazedud/link_support.h"
#include "tests/platform/test_dialog.h"
#include "tests/support/app_machine.h"

namespace {

using qe::test::AppMachine;
using qe::test::Profile;
using qe::test::QueryStatus;
using qe::test::TestDialog;
using qe::test::WithEap;
using qe::test::WithPsk;
using qe::test::WithWepKey;

// The two driver request numbers for the last transmit setting. The test uses the one matching the
// system generation the library reports, and expects the other to be refused.
constexpr std::uint32_t kOidNewer = 0xFF0C0021;
constexpr std::uint32_t kOidOlder = 0x0D71011C;

// The networks of the tests; the machine's section comes first.
constexpr const char* kWorld = R"(
[adapter]
name = Card
device_model = 6
country_region_24 = 5
country_region_5 = 16
[scan]
background_period_ms = 0

[network]
bssid = 0A:00:00:00:00:01
ssid = Fast
channel = 6
rssi = -45
security = wpa2-psk
passphrase = fast-key-1
ht_width = 40
ht_secondary = below
ht_short_gi = yes

[network]
bssid = 0A:00:00:00:00:02
ssid = Old
channel = 1
rssi = -50
security = wep
wep_key = 1A2B3C4D5E

[network]
bssid = 0A:00:00:00:00:03
ssid = Wapi
channel = 11
rssi = -50
security = wapi-psk
passphrase = wapi-key-1
handshake_ms = 2000

[network]
bssid = 0A:00:00:00:00:04
ssid = Aironet
channel = 36
rssi = -50
security = cckm

[account]
identity = alice
password = "Correct-Horse-7"
)";

// A test dialog window is created before each test, so the messages the library sends to the
// agent's window can be counted. TearDown unbinds the library so the next test binds it afresh.
class LinkQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(agent.Create(nullptr)); }
  void TearDown() override { UnbindDriverApi(); }

  // The machine section goes in front of kWorld, so it comes first as the scenario requires.
  // StartLibrary initialises with no window, so this second QEWL_Initial hands the library the
  // dialog's window.
  void Start(const std::string& machineSection) {
    ASSERT_TRUE(qe::test::StartLibrary(machine, machineSection + kWorld));
    QEWL_Initial("Qentra", agent.GetHwnd());
  }
  // Advancing the machine's clock (5 s by default) gives the association and its handshake time to
  // finish before the test reads the status.
  void Connect(const WLANPROFILE& profile, std::int64_t forMs = 5000) {
    ASSERT_EQ(QEWL_SetWLANProfile(&profile), QEWL_ERROR_SUCCESS);
    machine.AdvanceBy(forMs);
  }
  // The last transmit setting through the driver request; -1 when refused.
  std::int64_t LastTxSetting(std::uint32_t oid) {
    // value starts as all ones, so a call that succeeds without writing yields 4294967295 rather
    // than 0 or -1. written must come back as 4, the size of the 32-bit setting.
    std::uint32_t value = 0xFFFFFFFF, written = 0;
    if (QEWL_OIDQueryInfo(oid, &value, sizeof value, &written) != QEWL_ERROR_SUCCESS) return -1;
    EXPECT_EQ(written, 4u);
    return value;
  }
  // Counts the 1036 messages the machine recorded for the agent's window; each EAP dialog that
  // ends adds one.
  std::size_t EapDialogsEnded() { return machine.Received(agent.GetHwnd(), 1036).size(); }

  AppMachine machine;
  TestDialog agent;
};

// The Fast network is configured with a 40 MHz HT link, so mode 2 and bandwidth 1 are expected on
// both systems. The WEP network Old gives mode 1 and bandwidth 0.
TEST_F(LinkQueriesTest, TheDriverRequestGivesTheLinksLastTransmitSettingUnderItsSystemsNumber) {
  struct Case {
    const char* what;
    const char* machineSection;
    WLANPROFILE profile;
    std::uint32_t mode, bandwidth;
  };
  const Case cases[] = {
      {"newer system, HT link at 40 MHz", "[machine]\nos = 10\n",
       WithPsk(Profile("Fast", 7, 6), "fast-key-1"), 2, 1},
      {"older system, HT link at 40 MHz", "[machine]\nos = 9\n",
       WithPsk(Profile("Fast", 7, 6), "fast-key-1"), 2, 1},
      {"newer system, WEP link at legacy rates", "[machine]\nos = 10\n",
       WithWepKey(Profile("Old", 0, 0), 1, "1a2b3c4d5e", false), 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.machineSection);
    // The request number follows QEWL_GetWinOS: 10 or above takes kOidNewer, anything lower takes
    // kOidOlder.
    const bool newer = QEWL_GetWinOS() >= 10;
    const std::uint32_t own = newer ? kOidNewer : kOidOlder;
    const std::uint32_t other = newer ? kOidOlder : kOidNewer;
    // Before any link, the system's own request already succeeds, with 0.
    EXPECT_EQ(LastTxSetting(own), 0) << "no link yet";
    Connect(c.profile);
    const std::int64_t setting = LastTxSetting(own);
    const WLAN_STATUS status = QueryStatus();
    ASSERT_EQ(status.status, 3u);
    // The request's value and the status record's lastTxRate word must agree, since both describe
    // the same link.
    EXPECT_EQ(setting, status.lastTxRate.word);
    LAST_TX_RATE rate{static_cast<std::uint16_t>(setting)};
    EXPECT_EQ(rate.MODE(), c.mode);
    EXPECT_EQ(rate.BW(), c.bandwidth);
    // The other generation's request number is refused, so LastTxSetting returns -1.
    EXPECT_EQ(LastTxSetting(other), -1);
    std::uint16_t small = 0;
    // A 2-byte buffer cannot hold the 4-byte setting, so the call returns 0 even with no written
    // pointer.
    EXPECT_EQ(QEWL_OIDQueryInfo(own, &small, sizeof small, nullptr), 0);
    // Unbinding ends each case, so the next Start can bind with that case's machine section.
    UnbindDriverApi();
  }
}

// In kWorld the Wapi network's handshake takes 2000 ms. Five 400 ms steps stay inside the attempt,
// each reporting a larger progress below 100.
TEST_F(LinkQueriesTest, AWapiAttemptReportsItsProgressUntilItsKeysAreInPlace) {
  Start("[machine]\nos = 10\n");
  EXPECT_EQ(QEWL_IsWAPIConnecting(), 0);
  const WLANPROFILE wapi = WithPsk(Profile("Wapi", 10, 9), "wapi-key-1");
  ASSERT_EQ(QEWL_SetWLANProfile(&wapi), QEWL_ERROR_SUCCESS);
  // -1 lets the first progress, even 0, pass the strictly-greater check.
  std::int32_t last = -1;
  for (int step = 0; step < 5; ++step) {
    machine.AdvanceBy(400);
    EXPECT_EQ(QEWL_IsWAPIConnecting(), 1) << step;
    const std::int32_t progress = QEWL_GetWAPIProgress();
    EXPECT_GT(progress, last);
    EXPECT_LT(progress, 100);
    last = progress;
  }
  // The sixth step reaches 2400 ms, past the handshake. Once the keys are in place, the link
  // reports encryption 9, the attempt flag clears and progress drops back to 0.
  machine.AdvanceBy(400);
  EXPECT_EQ(QueryStatus().encrypt, 9u) << "secured";
  EXPECT_EQ(QEWL_IsWAPIConnecting(), 0);
  EXPECT_EQ(QEWL_GetWAPIProgress(), 0);

  // A WPA2 attempt is no WAPI attempt.
  const WLANPROFILE wpa2 = WithPsk(Profile("Fast", 7, 6), "fast-key-1");
  ASSERT_EQ(QEWL_SetWLANProfile(&wpa2), QEWL_ERROR_SUCCESS);
  // Only 100 ms into the WPA2 attempt, which is still under way, the WAPI flag already reads 0.
  machine.AdvanceBy(100);
  EXPECT_EQ(QEWL_IsWAPIConnecting(), 0);
}

// Runs on system 9, where the CCX word is answered. Enable and the roam threshold come from the
// stored setting; CCKMEnable and MFP come from the current link.
TEST_F(LinkQueriesTest, OlderSystemsReadCckmAndMfpOfTheLinkInTheCcxWord) {
  struct Case {
    const char* what;
    WLANPROFILE profile;
    std::uint32_t cckm, mfp;
  };
  const Case cases[] = {
      {"CCKM", WithEap(Profile("Aironet", 13, 6), 0, "alice", "Correct-Horse-7"), 1, 0},
      {"WPA2-PSK with MFP", WithPsk(Profile("Fast", 7, 11), "fast-key-1"), 0, 1},
      {"WPA2-PSK", WithPsk(Profile("Fast", 7, 6), "fast-key-1"), 0, 0},
  };
  Start("[machine]\nos = 9\n");
  CCX2_CONTROL stored{0};
  stored.SetEnable(1);
  stored.SetdBmToRoam(70);
  // Stored once before any link. Each case then checks that connecting keeps Enable at 1 and
  // dBmToRoam at 70.
  ASSERT_EQ(QEWL_SetCCXInfo(1, stored), QEWL_ERROR_SUCCESS);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Connect(c.profile);
    ASSERT_EQ(QueryStatus().status, 3u);
    CCX2_CONTROL word{0};
    ASSERT_EQ(QEWL_QueryCCXInfo(&word), QEWL_ERROR_SUCCESS);
    EXPECT_EQ(word.CCKMEnable(), c.cckm);
    EXPECT_EQ(word.MFP(), c.mfp);
    EXPECT_EQ(word.Enable(), 1u);
    EXPECT_EQ(word.dBmToRoam(), 70u);
  }
  // After disassociating and waiting 1 s, both link bits must read 0.
  QEWL_Disassociate();
  machine.AdvanceBy(1000);
  CCX2_CONTROL word{0};
  ASSERT_EQ(QEWL_QueryCCXInfo(&word), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(word.CCKMEnable() + word.MFP(), 0u) << "no link";
  UnbindDriverApi();

  Start("[machine]\nos = 10\n");
  // Under system 10 the same query returns 0.
  EXPECT_EQ(QEWL_QueryCCXInfo(&word), 0) << "newer systems do not answer";
}

// The dialog lasts 3000 ms. Accepting it fills a 4-byte EAP-FAST blob at once, while cancelling
// leaves the length at 0. In both cases the window is told exactly once, when the dialog ends.
TEST_F(LinkQueriesTest, TheEapDialogFillsTheRecordAsTheUserDecidesAndTellsTheWindowWhenItEnds) {
  struct Case {
    const char* machineSection;
    std::uint32_t filled;
  };
  const Case cases[] = {
      {"[machine]\neap_dialog_ms = 3000\n", 4},
      {"[machine]\neap_dialog_ms = 3000\neap_dialog = cancel\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.machineSection);
    Start(c.machineSection);
    const std::size_t before = EapDialogsEnded();
    WLANPROFILE record = WithEap(Profile("Corp", 6, 6), 3, "alice", "");
    // The call returns 1 right away and the record is filled before the dialog's end reaches the
    // window.
    ASSERT_EQ(QEWL_StartEapHostPeerInvokeConfigUI("Test Profile", &record, 0), 1);
    EXPECT_EQ(record.dwLenEapFastConfigBlob, c.filled);
    if (c.filled) {
      EXPECT_EQ(record.pEapFastConfigBlob[0], 43) << "EAP-FAST";
    }
    // A second call while the first dialog is still open returns 0.
    EXPECT_EQ(QEWL_StartEapHostPeerInvokeConfigUI("Test Profile", &record, 0), 0)
        << "one at a time";
    // At 2999 ms there is no message yet; at 3000 ms there is exactly one. The further 10 s show
    // that it is not repeated.
    machine.AdvanceBy(2999);
    EXPECT_EQ(EapDialogsEnded(), before);
    machine.AdvanceBy(1);
    EXPECT_EQ(EapDialogsEnded(), before + 1);
    machine.AdvanceBy(10000);
    EXPECT_EQ(EapDialogsEnded(), before + 1);
    UnbindDriverApi();
  }
}

// With no record, the stored profile is found by name regardless of letter case, and an unknown
// name returns 0. The restart shows that the dialog's blob was written into the stored profile.
TEST_F(LinkQueriesTest, WithoutARecordTheEapDialogConfiguresTheStoredProfile) {
  Start("[machine]\neap_dialog_ms = 500\n");
  machine.StoreProfile(WithEap(Profile("Corp", 6, 6), 3, "alice", ""));
  EXPECT_EQ(QEWL_StartEapHostPeerInvokeConfigUI("No Such Profile", nullptr, 0), 0);
  ASSERT_EQ(QEWL_StartEapHostPeerInvokeConfigUI("test profile", nullptr, 0), 1);
  machine.AdvanceBy(500);
  EXPECT_EQ(EapDialogsEnded(), 1u);
  machine.RestartLibrary();
  WLANPROFILE stored{};
  ASSERT_EQ(QEWL_ReadProfileData(&stored, "Test Profile"), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(stored.dwLenEapFastConfigBlob, 4u);
  EXPECT_EQ(stored.pEapFastConfigBlob[0], 43);
}

}  // namespace
