// Connecting through the program's binding as the agent does: the
// callbacks each kind of security brings, in order and in time, how the
// access point and its authentication server judge keys and credentials,
// and the status record of the link.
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
using qe::test::WithEap;
using qe::test::WithPsk;
using qe::test::WithWepKey;

using Codes = std::vector<std::uint32_t>;

// Networks of every kind the adapter joins, close by and strong.
constexpr const char* kWorld = R"([adapter]
name = Card
mac = 02:1A:2B:30:90:37
device_model = 5
country_region_24 = 5
country_region_5 = 16
[scan]
background_period_ms = 0

[network]
bssid = 0A:00:00:00:00:01
ssid = Lobby
channel = 1
rssi = -50

[network]
bssid = 0A:00:00:00:00:02
ssid = Storage
channel = 2
rssi = -55
security = wep
wep_key = 1A2B3C4D5E
wep_auth = open

[network]
bssid = 0A:00:00:00:00:03
ssid = Lab
channel = 3
rssi = -55
security = wep
wep_key = "Lab5G-Secret!"
wep_key_index = 3
wep_auth = shared

# The pass phrase and SSID of the IEEE 802.11i test vector.
[network]
bssid = 0A:00:00:00:00:04
ssid = IEEE
channel = 6
rssi = -48
security = wpa2-psk
passphrase = password
ht_width = 40
ht_secondary = below
ht_short_gi = yes
subnet = 192.168.40.0/24

[network]
bssid = 0A:00:00:00:00:05
ssid = Corp
channel = 36
rssi = -52
security = wpa2-enterprise

[network]
bssid = 0A:00:00:00:00:06
ssid = Roam
channel = 40
rssi = -60
security = wpa2-enterprise
auth_server = silent

[account]
identity = alice
password = "Correct-Horse-7"

[account]
identity = visitor
password = "expired-1"
password_expired = yes
[account]
identity = carol
password = "Lab-Pass-3"
domain = LAB
)";

// The PSK of "password" on "IEEE".
constexpr const char* kIeeePsk = "f42c6fc52df0ebef9ebb4b90b38a5f902e83fe1b135a70e23aed762e9710a12e";

// SetUp starts the library on kWorld once per test, so the cases of a loop share one library. Each
// attempt begins from whatever link the previous case left.
class ConnectTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(qe::test::StartLibrary(machine, kWorld)); }
  void TearDown() override { UnbindDriverApi(); }

  // Connects and lets the attempt run its course.
  Codes Connect(const WLANPROFILE& profile, std::int64_t forMs = 25000) {
    // Draining first keeps codes from earlier steps out of the result. The wait runs on the
    // machine clock, 25000 ms unless given.
    Listener::TakeCodes();
    EXPECT_EQ(QEWL_SetWLANProfile(&profile), QEWL_ERROR_SUCCESS);
    machine.AdvanceBy(forMs);
    return Listener::TakeCodes();
  }

  AppMachine machine;
};

// Open-system WEP with a wrong key still links, adding code 31 and private message 1. Shared key
// with a wrong key, or with the right key at another index, fails at {5, 4} with extraInfo 5. A
// wrong pass phrase links and then drops with 4, 30. PEAP ignores letter case in the identity. A
// security mismatch and an unknown SSID both end with extraInfo 6.
TEST_F(ConnectTest, EachSecurityBringsItsCallbacksAndEndsAsTheNetworkJudgesTheKeys) {
  struct Case {
    const char* what;
    WLANPROFILE profile;
    Codes codes;
    std::uint32_t status, extraInfo, encrypt, privateMessage;
  };
  const Case cases[] = {
      {"open", Profile("Lobby", 0, 1), {5, 6, 29}, 3, 0, 1, 0},
      {"WEP, open system, right key", WithWepKey(Profile("Storage", 0, 0), 1, "1a2b3c4d5e", false),
       {5, 6, 29}, 3, 0, 0, 0},
      // Any key associates with open system; then nothing decrypts.
      {"WEP, open system, wrong key", WithWepKey(Profile("Storage", 0, 0), 1, "1a2b3c4d5f", false),
       {5, 6, 29, 31}, 3, 0, 0, 1},
      {"WEP, shared key, right key", WithWepKey(Profile("Lab", 1, 0), 3, "Lab5G-Secret!", true),
       {5, 6, 29}, 3, 0, 0, 0},
      {"WEP, shared key, wrong key", WithWepKey(Profile("Lab", 1, 0), 3, "Lab5G-Secret?", true),
       {5, 4}, 2, 5, 1, 0},
      {"WEP, right key at another index", WithWepKey(Profile("Lab", 1, 0), 1, "Lab5G-Secret!", true),
       {5, 4}, 2, 5, 1, 0},
      {"WPA2-PSK, pass phrase", WithPsk(Profile("IEEE", 7, 6), "password"), {5, 6, 29, 32}, 3, 0, 6, 0},
      {"WPA2-PSK, 64 hexadecimal digits", WithPsk(Profile("IEEE", 7, 6), kIeeePsk, false),
       {5, 6, 29, 32}, 3, 0, 6, 0},
      {"WPA2-PSK, wrong pass phrase", WithPsk(Profile("IEEE", 7, 6), "Password"),
       {5, 6, 29, 4, 30}, 2, 5, 1, 0},
      {"WPA-PSK on a WPA2-only network", WithPsk(Profile("IEEE", 4, 4), "password"), {5, 4}, 2, 6, 1, 0},
      {"TKIP on an AES-only network", WithPsk(Profile("IEEE", 7, 4), "password"), {5, 4}, 2, 6, 1, 0},
      {"open profile for a WPA2 network", Profile("IEEE", 0, 1), {5, 4}, 2, 6, 1, 0},
      {"PEAP, right password", WithEap(Profile("Corp", 6, 6), 0, "alice", "Correct-Horse-7"),
       {5, 6, 7, 14, 29, 32}, 3, 10, 6, 0},
      {"PEAP, identity in other letter case", WithEap(Profile("Corp", 6, 6), 0, "ALICE", "Correct-Horse-7"),
       {5, 6, 7, 14, 29, 32}, 3, 10, 6, 0},
      {"PEAP, wrong password", WithEap(Profile("Corp", 6, 6), 0, "alice", "correct-horse-7"),
       {5, 6, 7, 16, 4}, 2, 4, 1, 0},
      {"PEAP, unknown identity", WithEap(Profile("Corp", 6, 6), 0, "mallory", "Correct-Horse-7"),
       {5, 6, 7, 16, 4}, 2, 4, 1, 0},
      {"TLS without a client certificate", WithEap(Profile("Corp", 6, 6), 1, "alice", ""),
       {5, 6, 7, 16, 4}, 2, 4, 1, 0},
      {"PEAP, the server does not answer", WithEap(Profile("Roam", 6, 6), 0, "alice", "Correct-Horse-7"),
       {5, 6, 7, 17, 4}, 2, 4, 1, 0},
      {"no such network", Profile("Nowhere", 0, 1), {5, 4}, 2, 6, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Connect(c.profile), c.codes);
    const WLAN_STATUS status = QueryStatus();
    EXPECT_EQ(status.status, c.status);
    EXPECT_EQ(status.extraInfo, c.extraInfo);
    EXPECT_EQ(status.encrypt, c.encrypt);
    // Starting at 0xFF catches a call that writes nothing.
    std::uint32_t message = 0xFF;
    EXPECT_EQ(QEWL_QueryPrivateMsg(&message), QEWL_ERROR_SUCCESS);
    EXPECT_EQ(message, c.privateMessage);
  }
}

// Dividing the file time by 10000 puts it in the milliseconds of each event's atMs. After 19 ms
// nothing has arrived. By 5019 ms all six codes of a PEAP success have arrived: the first exactly
// 20 ms after the call, and each later one 30 to 1000 ms after the one before, on a thread other
// than the test's. The first event's thread is not checked.
TEST_F(ConnectTest, CallbacksComeInOrderOnALibraryThreadSpacedOnTheLibraryClock) {
  const WLANPROFILE profile = WithEap(Profile("Corp", 6, 6), 0, "alice", "Correct-Horse-7");
  const auto start = static_cast<std::int64_t>(plat::GetUtcFileTime() / 10000);
  ASSERT_EQ(QEWL_SetWLANProfile(&profile), QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(19);
  EXPECT_TRUE(Listener::Events().empty());
  machine.AdvanceBy(5000);
  const auto events = Listener::Events();
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events.front().atMs - start, 20);
  for (std::size_t i = 1; i < events.size(); ++i) {
    EXPECT_NE(events[i].thread, std::this_thread::get_id());
    const std::int64_t gap = events[i].atMs - events[i - 1].atMs;
    EXPECT_GE(gap, 30) << "before code " << events[i].code;
    EXPECT_LE(gap, 1000) << "before code " << events[i].code;
  }
}

TEST_F(ConnectTest, TheStatusRecordDescribesTheLink) {
  const WLANPROFILE profile = WithPsk(Profile("IEEE", 7, 6), "password");
  ASSERT_EQ(QEWL_SetWLANProfile(&profile), QEWL_ERROR_SUCCESS);
  // Associated, the handshake still running: connected, key absent.
  machine.AdvanceBy(300);
  WLAN_STATUS s = QueryStatus();
  EXPECT_EQ(s.status, 3u);
  EXPECT_EQ(s.encrypt, 7u);
  // At 300 ms the record reads encrypt 7. At 410 ms it reads encrypt 6 and extraInfo 0, with
  // authMode 7 and encrypt 6, the numbers handed to Profile.
  machine.AdvanceBy(110);
  s = QueryStatus();
  EXPECT_EQ(s.status, 3u);
  EXPECT_EQ(s.extraInfo, 0u);
  EXPECT_EQ(qe::test::StatusSsid(s), "IEEE");
  EXPECT_EQ(std::vector<int>(s.bssid, s.bssid + 6), (std::vector<int>{0x0A, 0, 0, 0, 0, 4}));
  EXPECT_EQ(s.networkType, 1u);
  // Channel 6 is 2407 + 5 × 6 = 2437 MHz, reported in kHz.
  EXPECT_EQ(s.frequency, 2437000u);
  EXPECT_EQ(s.authMode, 7u);
  EXPECT_EQ(s.encrypt, 6u);
  // rssi0 may vary from -51 to -45 around the scenario's -48. signal0 must match the library's own
  // percent conversion, and snr0 is rssi0 plus 92.
  EXPECT_GE(s.rssi0, -51);
  EXPECT_LE(s.rssi0, -45);
  EXPECT_EQ(s.signal0, static_cast<std::uint32_t>(QEWL_RssiToPercent(s.rssi0)));
  EXPECT_EQ(s.rssi1Valid, 1u);
  EXPECT_NE(s.rssi1, -200);
  EXPECT_EQ(s.snr0, s.rssi0 + 92);
  EXPECT_EQ(s.linkQuality, s.signal0);
  // Strong, 40 MHz below channel 6, short guard interval, two streams.
  EXPECT_EQ(s.lastTxRate.MODE(), 2u);
  EXPECT_EQ(s.lastTxRate.BW(), 1u);
  EXPECT_EQ(s.lastTxRate.ShortGI(), 1u);
  EXPECT_EQ(s.lastTxRate.MCS(), 15u);
  // txRate500k counts half-megabits: 600 × 0.5 = 300, the same rate as txLinkSpeed.
  EXPECT_EQ(s.txLinkSpeed, 300.0);
  EXPECT_EQ(s.txRate500k, 600u);
  EXPECT_GE(s.rxLinkSpeed, s.txLinkSpeed);
  // A 40 MHz channel below primary 6 centres on 6 − 2 = 4.
  EXPECT_EQ(s.centralChannel, 4);
  EXPECT_EQ(s.txPower, 100u);
  EXPECT_EQ(s.ConnectMode, 0u);
  EXPECT_STREQ(s.profileName, "Test Profile");

  // The address comes from the network's DHCP server a moment later.
  EXPECT_EQ(std::vector<int>(s.ipAddress, s.ipAddress + 4), (std::vector<int>{0, 0, 0, 0}));
  machine.AdvanceBy(1500);
  s = QueryStatus();
  EXPECT_EQ(std::vector<int>(s.ipAddress, s.ipAddress + 4), (std::vector<int>{192, 168, 40, 155}));
  EXPECT_EQ(std::vector<int>(s.ipMask, s.ipMask + 4), (std::vector<int>{255, 255, 255, 0}));
  EXPECT_EQ(std::vector<int>(s.gateway, s.gateway + 4), (std::vector<int>{192, 168, 40, 1}));
  AP_ADDRESS ap{};
  EXPECT_NE(QEWL_QueryAPIPAddress(&ap), 0);
  EXPECT_EQ(std::vector<int>(ap.ipAddress, ap.ipAddress + 4), (std::vector<int>{192, 168, 40, 1}));

  // Renewing takes the address away for a moment.
  EXPECT_EQ(QEWL_RenewIPAddr(), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QueryStatus().ipAddress[0], 0);
  machine.AdvanceBy(1000);
  EXPECT_EQ(QueryStatus().ipAddress[0], 192);
}

// The WEP link and the 4, 4 profile report MODE 1, while the 7, 6 profile reports MODE 2 as in the
// status test. ASSERT_EQ stops the test if a link is not up within 3000 ms.
TEST_F(ConnectTest, WepAndTkipLinksUseLegacyRates) {
  machine.SetNetwork("bssid = 0A:00:00:00:00:07\nssid = Mixed\nchannel = 11\nrssi = -50\n"
                     "security = wpa-wpa2-psk\npassphrase = mixed-key-1\nht = yes\n");
  struct Case {
    WLANPROFILE profile;
    std::uint32_t mode;
  };
  const Case cases[] = {
      {WithWepKey(Profile("Storage", 0, 0), 1, "1a2b3c4d5e", false), 1},
      {WithPsk(Profile("Mixed", 4, 4), "mixed-key-1"), 1},
      {WithPsk(Profile("Mixed", 7, 6), "mixed-key-1"), 2},
  };
  for (const Case& c : cases) {
    Connect(c.profile, 3000);
    const WLAN_STATUS s = QueryStatus();
    ASSERT_EQ(s.status, 3u);
    EXPECT_EQ(s.lastTxRate.MODE(), c.mode) << s.encrypt;
  }
}

// After 60 s on a wrong open-system key, frames go out, none come in, ICV errors count up and no
// address arrives. The right key, set on the same link, brings in frames and a 192 address within
// 2000 ms without a new connect.
TEST_F(ConnectTest, WithoutAnAddressAWrongWepKeyOnlySendsAndFailsToDecrypt) {
  Connect(WithWepKey(Profile("Storage", 0, 0), 1, "1a2b3c4d5f", false), 60000);
  WLAN_STATUS s = QueryStatus();
  EXPECT_EQ(s.ipAddress[0], 0);
  EXPECT_GT(s.statistics.TransmittedFragmentCount, 0u);
  EXPECT_EQ(s.rxFramesOk64, 0u);
  EXPECT_GT(s.statistics.WEPICVErrorCount, 0u);

  // The right keys, applied to the running link, let frames through.
  const WLANPROFILE right = WithWepKey(Profile("Storage", 0, 0), 1, "1a2b3c4d5e", false);
  EXPECT_EQ(QEWL_SetWEPKey(&right), QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(2000);
  s = QueryStatus();
  EXPECT_EQ(s.ipAddress[0], 192);
  EXPECT_GT(s.rxFramesOk64, 0u);
}

// Code 20 marks the password request. Once the listener answers, it is followed by 3 and a
// success. The old password then fails, and the new one succeeds without code 20.
TEST_F(ConnectTest, AnExpiredPasswordIsChangedThroughTheAgentsPrompt) {
  const WLANPROFILE old = WithEap(Profile("Corp", 6, 6), 0, "visitor", "expired-1");
  // No new password given: the server lets nobody in.
  EXPECT_EQ(Connect(old), (Codes{5, 6, 7, 20, 16, 4}));

  Listener::AnswerPasswordRequestWith("Fresh-Start-2");
  EXPECT_EQ(Connect(old), (Codes{5, 6, 7, 20, 3, 14, 29, 32}));
  EXPECT_EQ(QueryStatus().extraInfo, 10u);

  // The server keeps the new password.
  EXPECT_EQ(Connect(old), (Codes{5, 6, 7, 16, 4}));
  EXPECT_EQ(Connect(WithEap(Profile("Corp", 6, 6), 0, "visitor", "Fresh-Start-2")),
            (Codes{5, 6, 7, 14, 29, 32}));
}

// The prompt hands the domain over for the next attempt with the current
// settings; an account of a domain lets in no identity of another one.
TEST_F(ConnectTest, TheServerChecksTheDomainWrittenForTheIdentity) {
  // This account's domain is LAB, so the bare identity fails. Each case writes a domain, then
  // reconnects by SSID with the settings of the last attempt. Lower-case lab succeeds, while
  // OFFICE and an empty domain fail.
  EXPECT_EQ(Connect(WithEap(Profile("Corp", 6, 6), 0, "carol", "Lab-Pass-3")),
            (Codes{5, 6, 7, 16, 4}));
  const QN_802_11_SSID corp{4, {'C', 'o', 'r', 'p'}};
  struct Case {
    const char* domain;
    Codes codes;
  };
  const Case cases[] = {
      {"lab", {5, 6, 7, 14, 29, 32}},
      {"OFFICE", {5, 6, 7, 16, 4}},
      {"", {5, 6, 7, 16, 4}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(QEWL_WriteDomainName(c.domain), QEWL_ERROR_SUCCESS);
    ASSERT_EQ(QEWL_SetSSID(corp), QEWL_ERROR_SUCCESS);
    machine.AdvanceBy(25000);
    EXPECT_EQ(Listener::TakeCodes(), c.codes) << c.domain;
  }
}

// Without a PAC and without provisioning, code 23 is followed by failure. With bProvision the
// attempt adds 21, 15 and 2 before success, and a PAC path exists for that identity. Later
// attempts skip those three codes. Loading for an identity without a PAC returns 0 and empties the
// path.
TEST_F(ConnectTest, EapFastProvisionsAPacOnceAndUsesItAfterwards) {
  WLANPROFILE fast = WithEap(Profile("Corp", 6, 6), 3, "alice", "Correct-Horse-7");
  fast.bPAC = 1;
  // Without unauthenticated provisioning and without a PAC: refused.
  EXPECT_EQ(Connect(fast), (Codes{5, 6, 7, 23, 16, 4}));

  fast.bProvision = 1;
  EXPECT_EQ(Connect(fast), (Codes{5, 6, 7, 23, 21, 15, 2, 14, 29, 32}));
  char path[256] = {};
  EXPECT_EQ(QEWL_FastPacLoad(path, sizeof path, "alice", 1), QEWL_ERROR_SUCCESS);
  EXPECT_STRNE(path, "");

  EXPECT_EQ(Connect(fast), (Codes{5, 6, 7, 23, 14, 29, 32}));
  EXPECT_EQ(QEWL_FastPacLoad(path, sizeof path, "bob", 1), 0);
  EXPECT_STREQ(path, "");
}

// Credentials written for the running connection stay with the active profile when it is that
// connection's: its identity unless it is the machine's, its password only when it is static.
TEST_F(ConnectTest, WrittenCredentialsStayWithTheActiveProfileOfTheConnection) {
  struct Case {
    const char* what;
    const char* connectedSsid;
    std::int32_t idMode, passwordMode;
    const char* identity;  // written; empty keeps the identity
    std::string storedId, storedPassword, storedDomain;
  };
  const Case cases[] = {
      {"its connection", "Corp", 0, 1, "bob", "bob", "New-Pass-1", "LAB"},
      {"a new password only", "Corp", 0, 1, "", "alice", "New-Pass-1", "LAB"},
      {"a machine identity", "Corp", 1, 1, "bob", "alice", "New-Pass-1", "LAB"},
      {"a one-time password", "Corp", 0, 0, "bob", "bob", "Old-Pass", "LAB"},
      {"another network's connection", "IEEE", 0, 1, "bob", "alice", "Old-Pass", ""},
  };
  // The Corp link takes the written identity unless idMode is 1 or the written one is empty, and
  // the password only with passwordMode 1. The domain LAB is kept in every Corp case. A link to
  // another network leaves the stored profile as it was. The restart makes ReadProfileData read
  // the store.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WLANPROFILE stored = WithEap(Profile("Corp", 6, 6), 0, "alice", "Old-Pass");
    std::strcpy(stored.strProfileName, "Corp");
    stored.nIDModeIndex = c.idMode;
    stored.nPasswordMode = c.passwordMode;
    machine.StoreProfile(stored, true);
    Connect(WithEap(Profile(c.connectedSsid, 6, 6), 0, "alice", "Old-Pass"), 100);
    EXPECT_EQ(QEWL_WriteIDnPasswd(c.identity, "New-Pass-1"), QEWL_ERROR_SUCCESS);
    EXPECT_EQ(QEWL_WriteDomainName("LAB"), QEWL_ERROR_SUCCESS);
    // Kept in the store, as a new start of the library reads it.
    machine.RestartLibrary();
    WLANPROFILE read{};
    ASSERT_EQ(QEWL_ReadProfileData(&read, "Corp"), QEWL_ERROR_SUCCESS);
    EXPECT_STREQ(read.chID, c.storedId.c_str());
    EXPECT_STREQ(read.chPassword, c.storedPassword.c_str());
    EXPECT_STREQ(read.chDomainName, c.storedDomain.c_str());
  }
}

// The 0x10 pattern ends the attempt with 4, 30 and status 2. QEWL_SetSSID for IEEE then reconnects
// with the WPA2 settings of the last profile. QEWL_SetBSSID after the Lobby connect reconnects to
// the BSSID ending in 1.
TEST_F(ConnectTest, TheSsidAndBssidCallsUseTheCurrentSettings) {
  Connect(WithPsk(Profile("IEEE", 7, 6), "password"), 3000);
  // The pattern that names no network: the adapter stops trying.
  QN_802_11_SSID stop{32, {}};
  std::memset(stop.Ssid, 0x10, 32);
  EXPECT_EQ(QEWL_SetSSID(stop), QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(10000);
  EXPECT_EQ(Listener::TakeCodes(), (Codes{4, 30}));
  EXPECT_EQ(QueryStatus().status, 2u);

  QN_802_11_SSID ieee{4, {'I', 'E', 'E', 'E'}};
  EXPECT_EQ(QEWL_SetSSID(ieee), QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(3000);
  EXPECT_EQ(Listener::TakeCodes(), (Codes{5, 6, 29, 32}));

  const std::uint8_t lobby[6] = {0x0A, 0, 0, 0, 0, 1};
  EXPECT_EQ(QEWL_SetAuthMode(0), QEWL_ERROR_SUCCESS);
  Connect(Profile("Lobby", 0, 1), 3000);
  EXPECT_EQ(QEWL_SetBSSID(lobby), QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(3000);
  EXPECT_EQ(Listener::TakeCodes(), (Codes{5, 6, 29}));
  EXPECT_EQ(QueryStatus().bssid[5], 1);
}

// The reconnect is rebuilt from the status record alone: all 32 SSID bytes with their length, and
// the network, authentication and encryption numbers converted by the three calls. ConnectMode 5
// and the profile name come back in the record.
TEST_F(ConnectTest, TheNativeReconnectTakesTheStatusRecordBack) {
  Connect(WithPsk(Profile("IEEE", 7, 6), "password"), 3000);
  const WLAN_STATUS before = QueryStatus();
  EXPECT_EQ(QEWL_WlanDisconnect(), QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(1000);
  EXPECT_EQ(Listener::TakeCodes(), (Codes{4, 30}));

  QN_802_11_SSID ssid{before.ssidLength, {}};
  std::memcpy(ssid.Ssid, before.ssid, 32);
  EXPECT_EQ(QEWL_WlanConnect(before.profileName,
                             QEWL_WlanConvertNdis2Dot11NetworkType(static_cast<std::int32_t>(before.networkType)),
                             ssid, 5, QEWL_WlanConvertNdis2Dot11AuthType(static_cast<std::int32_t>(before.authMode)),
                             QEWL_WlanConvertNdis2Dot11EncryptType(static_cast<std::int32_t>(before.encrypt))),
            QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(3000);
  EXPECT_EQ(Listener::TakeCodes(), (Codes{5, 6, 29, 32}));
  const WLAN_STATUS after = QueryStatus();
  EXPECT_EQ(after.status, 3u);
  EXPECT_EQ(after.ConnectMode, 5u);
  EXPECT_STREQ(after.profileName, "Test Profile");
}

// Pairing has no section in kWorld, so the adapter starts it on channel 11: 2407 + 5 × 11 = 2462
// MHz. The first BSSID byte ends in binary 10. With no DHCP server, a 169.254 address arrives
// within 8000 ms.
TEST_F(ConnectTest, AnAdHocNetworkNobodyRunsIsStartedByTheAdapter) {
  // The adapter may secure a network of its own with WPA2 and AES.
  EXPECT_EQ(QEWL_WlanIsAdhocSupportWPA2AES(), 1);
  WLANPROFILE adHoc = Profile("Pairing", 0, 1);
  adHoc.enumNetworkType = 0;
  adHoc.lFreq = QEWL_ChannelToFrequency(11);
  EXPECT_EQ(Connect(adHoc, 1000), (Codes{5, 6, 29}));
  WLAN_STATUS s = QueryStatus();
  EXPECT_EQ(s.status, 3u);
  EXPECT_EQ(s.networkType, 0u);
  EXPECT_EQ(s.frequency, 2462000u);
  EXPECT_EQ(s.bssid[0] & 0x03, 0x02) << "a locally administered, individual address";
  EXPECT_EQ(s.rssi0, -200);
  // No DHCP server: an automatic private address after a while.
  machine.AdvanceBy(8000);
  s = QueryStatus();
  EXPECT_EQ(std::vector<int>(s.ipAddress, s.ipAddress + 2), (std::vector<int>{169, 254}));
  AP_ADDRESS ap{};
  EXPECT_EQ(QEWL_QueryAPIPAddress(&ap), 0);
}

// traffic_kbps = 1000000 means 125000 bytes received and 31250 sent per millisecond. Differences
// are taken as uint32 so they survive a wrap. 125000 × 30000 = 3.75e9 still fits, and 2^32 /
// 125000 ≈ 34360 ms, so the next 10000 ms wrap rxBytes.
TEST_F(ConnectTest, CountersGrowWithTimeWrapAtTwoToTheThirtyTwoAndReset) {
  machine.SetNetwork("bssid = 0A:00:00:00:00:08\nssid = Fast\nchannel = 44\nrssi = -70\n"
                     "traffic_kbps = 1000000\n");
  Connect(Profile("Fast", 0, 1), 1000);
  WLAN_STATUS first = QueryStatus();
  machine.AdvanceBy(30000);
  WLAN_STATUS second = QueryStatus();
  // 1 Gbit/s received: 125,000 bytes a millisecond, a quarter of it sent.
  EXPECT_EQ(static_cast<std::uint32_t>(second.rxBytes - first.rxBytes), 125000u * 30000u);
  EXPECT_EQ(static_cast<std::uint32_t>(second.txBytes - first.txBytes), 31250u * 30000u);
  machine.AdvanceBy(10000);
  const WLAN_STATUS wrapped = QueryStatus();
  EXPECT_LT(wrapped.rxBytes, second.rxBytes) << "2^32 bytes received in about 34 s";
  EXPECT_EQ(static_cast<std::uint32_t>(wrapped.rxBytes - second.rxBytes), 125000u * 10000u);
  const STATISTICS_BLOCK& a = second.statistics;
  const STATISTICS_BLOCK& b = wrapped.statistics;
  EXPECT_GT(b.TransmittedFragmentCount, a.TransmittedFragmentCount);
  EXPECT_GT(b.ReceivedFragmentCount, a.ReceivedFragmentCount);
  EXPECT_GT(b.RetryCount, a.RetryCount);
  EXPECT_GT(b.FailedCount, a.FailedCount);
  EXPECT_GT(b.RTSSuccessCount, a.RTSSuccessCount);
  EXPECT_GE(b.RTSFailureCount, a.RTSFailureCount);
  EXPECT_GT(b.FrameDuplicateCount, a.FrameDuplicateCount);
  EXPECT_GT(b.FCSErrorCount, a.FCSErrorCount);
  // Retries stay below half of the transmitted count, and only RTSFailureCount may stay level.
  EXPECT_LT(b.RetryCount, b.TransmittedFragmentCount / 2);
  EXPECT_EQ(wrapped.rxFramesOk64, b.ReceivedFragmentCount);

  // After the reset, 1 ms gives exactly 125000 bytes. After LoseLink, 5000 ms add nothing.
  EXPECT_EQ(QEWL_ResetCounter(), QEWL_ERROR_SUCCESS);
  WLAN_STATUS reset = QueryStatus();
  EXPECT_EQ(reset.rxBytes, 0u);
  EXPECT_EQ(reset.statistics.TransmittedFragmentCount, 0u);
  machine.AdvanceBy(1);
  EXPECT_EQ(QueryStatus().rxBytes, 125000u);

  // Without a link the counters stand still.
  ASSERT_TRUE(machine.LoseLink());
  reset = QueryStatus();
  machine.AdvanceBy(5000);
  EXPECT_EQ(QueryStatus().rxBytes, reset.rxBytes);
}

// The library's own world, as it starts without a scenario: the keys and
// users it documents open its networks.
TEST(DefaultWorld, ItsDocumentedKeysAndUsersOpenItsNetworks) {
  // With no scenario the library runs its own world. Each documented profile must link within 3000
  // ms, the PEAP one with extraInfo 10. The WEP key is 26 hex digits at index 2. As a plain TEST,
  // it unbinds itself.
  AppMachine machine;
  Listener::Reset();
  ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
  QEWL_Initial("Qentra", nullptr);
  ASSERT_TRUE(qe::test::SelectFirstAdapter());
  struct Case {
    WLANPROFILE profile;
    std::uint32_t extraInfo;
  };
  const Case cases[] = {
      {WithPsk(Profile("Qentra-Office", 7, 6), "Qentra-Office-2026"), 0},
      {WithEap(Profile("Qentra-Office-5G", 6, 6), 0, "jsmith", "Summer-2026"), 10},
      {WithWepKey(Profile("Warehouse-Scanners", 1, 0), 2, "0A1B2C3D4E5F60718293A4B5C6", false), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QEWL_SetWLANProfile(&c.profile), QEWL_ERROR_SUCCESS);
    machine.AdvanceBy(3000);
    const WLAN_STATUS s = QueryStatus();
    EXPECT_EQ(s.status, 3u) << qe::test::StatusSsid(s);
    EXPECT_EQ(s.extraInfo, c.extraInfo);
  }
  UnbindDriverApi();
}

}  // namespace
