// The library's setting stores through the program's binding: the advanced
// record, the one CCX control word, registry values, advanced settings
// applied to the adapter (and heard in its scans), the WPS state and the
// soft-AP configuration, each surviving a restart of the library.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "driver/api.h"
#include "driver/binding.h"
#include "tests/dazedud/store_support.h"
#include "tests/dazedud/survey_support.h"
#include "tests/support/app_machine.h"

namespace {

using qe::test::AppMachine;
using qe::test::Profile;
using Ssids = std::vector<std::string>;

// Test scenarios append keys after this text, and those keys land in the same [adapter] section. A
// repeated key takes the later value: the first test adds country_region_24 = 5 and reads back
// region 5.
constexpr const char* kCard =
    "[adapter]\nname = Card\ndevice_model = 5\ncountry_region_24 = 1\ncountry_region_5 = 1\n";

class SettingStoresTest : public ::testing::Test {
 protected:
  // The scenario is loaded before the library is bound, and QEWL_Initial runs before any other
  // call. ASSERT_TRUE in a void helper only leaves this helper, so after a failed bind the test
  // body still runs.
  void Start(const std::string& scenario) {
    machine.LoadScenario(scenario);
    ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
    QEWL_Initial("Qentra", nullptr);
  }
  void TearDown() override { UnbindDriverApi(); }

  // The word is seeded with a fill pattern, so a call that succeeds without writing gives a value
  // that won't match the caller's expectation.
  static std::uint32_t CcxWord() {
    CCX2_CONTROL word{0xABABABABu};
    EXPECT_EQ(QEWL_ReadCCX2Cont(&word), QEWL_ERROR_SUCCESS);
    return word.word;
  }
  // Text values are written with type 1, so every text the tests read back is expected to carry
  // that type.
  std::string RegText(const std::string& name) {
    std::uint32_t type = 0;
    std::string data;
    EXPECT_TRUE(machine.RegValue(name, type, data)) << name;
    EXPECT_EQ(type, 1u) << name;
    return data;
  }
  // Starts a site survey and advances the simulated clock by 2500 ms to let it run. The heard
  // SSIDs are returned sorted, so cases compare without depending on scan order.
  Ssids Survey() {
    EXPECT_EQ(QEWL_SiteSurveyScan(nullptr), QEWL_ERROR_SUCCESS);
    machine.AdvanceBy(2500);
    Ssids ssids;
    for (const auto& entry : qe::test::QueryScanList().entries) ssids.push_back(entry.Ssid());
    std::sort(ssids.begin(), ssids.end());
    return ssids;
  }

  AppMachine machine;
};

// Every field set here is distinct and non-zero, so a round trip that drops or swaps one of them
// fails the byte comparison. Only the CCX word varies between calls.
ADVANCE_CONFIG_DATA Config(std::uint32_t ccx) {
  ADVANCE_CONFIG_DATA config{};
  config.BGProtection = 2;
  config.CCX2Control.word = ccx;
  config.CountryRegion = 5;
  config.CountryRegionABand = 7;
  config.TransmitSetting.word = 0x000B8D25u;
  config.TransRate = 4;
  config.WirelessMode = 9;
  return config;
}

// Compares the whole records byte for byte, padding included.
bool Same(const ADVANCE_CONFIG_DATA& a, const ADVANCE_CONFIG_DATA& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Both phy mode fields get the same mode, alongside the 2.4 GHz and 5 GHz region indexes.
ADVANCE_OID Oid(std::int32_t mode, std::int32_t region24, std::int32_t region5) {
  ADVANCE_OID oid{};
  oid.phyMode.PhyMode = mode;
  oid.QNphyMode = mode;
  oid.CountryRegIndex11BG = region24;
  oid.CountryRegIndex11A = region5;
  return oid;
}

// Before any record is stored, ReadConfigData fails and leaves the 0xAB-filled buffer untouched,
// while ReadAdvanceCfgData reports the adapter as it runs. After a write and a restart, both calls
// return the written record.
TEST_F(SettingStoresTest, BeforeARecordIsStoredTheAdapterAsItRunsIsReported) {
  Start(std::string(kCard) + "wireless_mode = 9\ncountry_region_24 = 5\nsupports_11a = no\n");
  ADVANCE_CONFIG_DATA config;
  std::memset(&config, 0xAB, sizeof config);
  const ADVANCE_CONFIG_DATA untouched = config;
  // Throughout these tests, 0 is the result of a refused call and QEWL_ERROR_SUCCESS the result of
  // one that worked.
  EXPECT_EQ(QEWL_ReadConfigData(&config), 0);
  EXPECT_TRUE(Same(config, untouched));

  EXPECT_EQ(QEWL_ReadAdvanceCfgData(&config), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(config.WirelessMode, 9);
  EXPECT_EQ(config.CountryRegion, 5);
  EXPECT_EQ(config.CountryRegionABand, 0) << "no 5 GHz band to choose";
  EXPECT_EQ(config.CCX2Control.word, 70u << 8);
  EXPECT_EQ(config.TransmitSetting.PhyMode(), 9u);
  EXPECT_EQ(config.TransmitSetting.MCS(), 33u);
  EXPECT_EQ(config.TXBurst, 0);

  const ADVANCE_CONFIG_DATA stored = Config(0x12345678u);
  EXPECT_EQ(QEWL_WriteAdvanceCfgData(stored), QEWL_ERROR_SUCCESS);
  // Restarting shows that the record comes from the store and not from state held in the running
  // library.
  machine.RestartLibrary();
  EXPECT_EQ(QEWL_ReadConfigData(&config), QEWL_ERROR_SUCCESS);
  EXPECT_TRUE(Same(config, stored));
  EXPECT_EQ(QEWL_ReadAdvanceCfgData(&config), QEWL_ERROR_SUCCESS);
  EXPECT_TRUE(Same(config, stored));
}

TEST_F(SettingStoresTest, TheCcxWordWrittenAnyOfThreeWaysReadsBackTheSameEverywhere) {
  Start(kCard);
  struct Case {
    const char* way;
    std::uint32_t word;
    std::function<std::int32_t(std::uint32_t)> write;
  };
  // The last case writes the name in lower case and still lands in CCX2Control, so registry names
  // match in any letter case.
  const Case cases[] = {
      {"registry value", 0xE4004601u,
       [](std::uint32_t w) { return QEWL_WriteRegValue("CCX2Control", 4, &w, 4); }},
      {"advanced record", 0x03FF5A27u,
       [](std::uint32_t w) { return QEWL_WriteAdvanceCfgData(Config(w)); }},
      {"applied to the connection", 0x10004621u,
       [](std::uint32_t w) { return QEWL_SetCCXInfo(1, CCX2_CONTROL{w}); }},
      {"registry value, any letter case", 0x00002A01u,
       [](std::uint32_t w) { return QEWL_WriteRegValue("ccx2control", 4, &w, 4); }},
  };
  // Before any write, the word is the adapter's default, the same value the first test reads.
  EXPECT_EQ(CcxWord(), 70u << 8);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    EXPECT_EQ(c.write(c.word), QEWL_ERROR_SUCCESS);
    ADVANCE_CONFIG_DATA config{};
    EXPECT_EQ(QEWL_ReadAdvanceCfgData(&config), QEWL_ERROR_SUCCESS);
    EXPECT_EQ(config.CCX2Control.word, c.word);
    std::uint32_t type = 0;
    std::string data;
    // Whichever way it was written, the word also sits in the registry as a 4-byte value of type 4
    // holding its bytes in memory order.
    ASSERT_TRUE(machine.RegValue("CCX2Control", type, data));
    EXPECT_EQ(type, 4u);
    ASSERT_EQ(data.size(), 4u);
    EXPECT_EQ(std::memcmp(data.data(), &c.word, 4), 0);
    // Restarting before each read shows that the stored word survives, and the next case writes on
    // top of it.
    machine.RestartLibrary();
    EXPECT_EQ(CcxWord(), c.word);
  }

  // Anything but a 4-byte number leaves the word alone.
  const std::uint32_t kept = CcxWord();
  const std::uint32_t other = 1;
  // A type-1 value and a 4-byte type given only 2 bytes are both refused with 0.
  EXPECT_EQ(QEWL_WriteRegValue("CCX2Control", 1, "1", 1), 0);
  EXPECT_EQ(QEWL_WriteRegValue("CCX2Control", 4, &other, 2), 0);
  EXPECT_EQ(CcxWord(), kept);
}

TEST_F(SettingStoresTest, RegistryValuesSetTheActiveProfileOrAreKeptAsWritten) {
  Start(kCard);
  machine.StoreProfile(Profile("Home", 1), true);
  struct Case {
    const char* what;
    std::string value;
    std::int32_t result;
    const char* active;
  };
  // The cases run in order and build on each other. The empty name clears the active profile.
  // "HOME" then activates the stored "Home", which the registry reports in its stored spelling.
  // The unknown "Work" is refused and leaves "Home" active.
  const Case cases[] = {
      {"an empty name: no active profile", "", QEWL_ERROR_SUCCESS, ""},
      {"a stored name, in any letter case", "HOME", QEWL_ERROR_SUCCESS, "Home"},
      {"a name not stored", "Work", 0, "Home"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(QEWL_WriteRegValue("CurProfile", 1, c.value.c_str(),
                                 static_cast<std::uint32_t>(c.value.size())),
              c.result);
    EXPECT_EQ(qe::test::ActiveName(), c.active);
    EXPECT_EQ(RegText("CurProfile"), c.active);
  }

  // Names other than CurProfile are kept as written. A zero-length value with no data is accepted,
  // while a null pointer with length 4 and an empty name are refused. Kept values survive a
  // restart and are found under any letter case.
  EXPECT_EQ(QEWL_WriteRegValue("NetworkType", 1, "1", 1), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_WriteRegValue("Empty", 1, nullptr, 0), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_WriteRegValue("Broken", 1, nullptr, 4), 0);
  EXPECT_EQ(QEWL_WriteRegValue("", 1, "1", 1), 0);
  machine.RestartLibrary();
  EXPECT_EQ(RegText("networktype"), "1");
  EXPECT_EQ(RegText("Empty"), "");
  std::uint32_t type = 0;
  std::string data;
  EXPECT_FALSE(machine.RegValue("Broken", type, data));
  EXPECT_EQ(qe::test::ActiveName(), "Home");
}

TEST_F(SettingStoresTest, AppliedSettingsChangeWhatTheAdapterRunsAndWhatItsScansHear) {
  const std::string networks =
      "[scan]\nbackground_period_ms = 0\n"
      "[network]\nbssid = 0A:00:00:00:00:06\nssid = Six\nchannel = 6\n"
      "[network]\nbssid = 0A:00:00:00:00:0D\nssid = Thirteen\nchannel = 13\n"
      "[network]\nbssid = 0A:00:00:00:00:24\nssid = ThirtySix\nchannel = 36\n";
  struct Case {
    const char* what;
    std::string adapter;
    ADVANCE_OID oid;
    std::int32_t mode;
    Ssids heard;
  };
  // Each case starts a fresh library that sees networks on channels 6, 13 and 36, applies one
  // advanced setting, then checks the mode the adapter reports and the networks its scan hears. A
  // setting the adapter can't take is ignored in part: without 802.11n, mode 9 reports 3, and a
  // region the model lacks leaves every band heard.
  const Case cases[] = {
      {"B only hides 5 GHz networks", "", Oid(1, 1, 1), 1, {"Six", "Thirteen"}},
      {"A only hides 2.4 GHz networks", "", Oid(2, 1, 1), 2, {"ThirtySix"}},
      {"region 0 ends the 2.4 GHz band at channel 11", "", Oid(5, 0, 1), 5,
       {"Six", "ThirtySix"}},
      {"a region the model does not have is ignored", "", Oid(5, 99, -1), 5,
       {"Six", "Thirteen", "ThirtySix"}},
      {"the 2.4 GHz region may not be chosen", "country_region_24_selectable = no\n",
       Oid(5, 0, 1), 5, {"Six", "Thirteen", "ThirtySix"}},
      {"an 802.11n mode needs 802.11n", "supports_11n = no\n", Oid(9, 1, 1), 3,
       {"Six", "Thirteen", "ThirtySix"}},
      {"a 5 GHz mode needs 802.11a", "supports_11a = no\nwireless_mode = 0\n", Oid(2, 1, 1), 0,
       {"Six", "Thirteen"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(kCard + c.adapter + networks);
    EXPECT_EQ(QEWL_SetAdvanceSetting(c.oid), QEWL_ERROR_SUCCESS);
    std::int32_t mode = -1;
    EXPECT_EQ(QEWL_QueryWirelessMode(&mode), c.mode);
    EXPECT_EQ(Survey(), c.heard);
    // Unbinding here ends this case's library so the next Start binds one for its own scenario.
    UnbindDriverApi();
  }

  // With an ordinary adapter, protection and TX burst show up in the station configuration. Both
  // regions, 1 and 1, come back packed one per byte as 0x0101.
  Start(kCard + networks);
  ADVANCE_OID oid = Oid(5, 1, 1);
  oid.nBGProtection = 2;
  oid.bTXBurst = 1;
  EXPECT_EQ(QEWL_SetAdvanceSetting(oid), QEWL_ERROR_SUCCESS);
  QN_802_11_STA_CONFIG station{};
  ASSERT_EQ(QEWL_QuerySTAConfig(&station), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(station.EnableTxBurst, 1u);
  EXPECT_EQ(station.UseBGProtection, 2u);
  std::uint32_t packed = 0;
  QEWL_QueryCountryRegion(&packed, nullptr, nullptr);
  EXPECT_EQ(packed, 0x0101u);
}

TEST_F(SettingStoresTest, TheWpsStateIsStoredWithItsTableClampedToEightCredentials) {
  Start(kCard);
  // Filling with 0xAB shows the read writes every field checked. An empty store reads as count 0
  // and role 0.
  WPS_CONFIG config;
  WPS_CREDENTIAL_TABLE table;
  std::memset(&config, 0xAB, sizeof config);
  std::memset(&table, 0xAB, sizeof table);
  EXPECT_EQ(QEWL_ReadWPSProfile(&config, &table), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(table.count, 0u);
  EXPECT_EQ(config.role, 0);
  std::int32_t flag = -1;
  // The read fails with 0 yet still sets the flag to 0.
  EXPECT_EQ(QEWL_ReadWPSFlag(&flag), 0);
  EXPECT_EQ(flag, 0);

  std::memcpy(config.PIN, "12345670", 8);
  config.method = 0;
  config.role = 1;
  // The count claims 9 entries but only 8 are filled, and the store clamps it to 8. Credential 3
  // claims a 40-byte SSID, past the 32-byte field, and reads back as 32.
  table.count = 9;
  for (std::uint32_t i = 0; i < 8; ++i) {
    WPS_CREDENTIAL& c = table.credentials[i];
    c.ssidLength = i == 3 ? 40 : 5;
    std::memset(c.ssid, 'a' + static_cast<int>(i), sizeof c.ssid);
    c.authType = 0x20;
    c.encrType = 0x08;
    c.keyLength = 64;
    std::memset(c.key, 'k', sizeof c.key);
  }
  EXPECT_EQ(QEWL_WriteWPSProfile(config, &table), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_WriteWPSFlag(7), QEWL_ERROR_SUCCESS);
  // A null table is refused, so the stored table from the write above stays in place.
  EXPECT_EQ(QEWL_WriteWPSProfile(config, nullptr), 0);

  machine.RestartLibrary();
  WPS_CONFIG readConfig{};
  WPS_CREDENTIAL_TABLE read{};
  EXPECT_EQ(QEWL_ReadWPSProfile(&readConfig, &read), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(std::memcmp(&readConfig, &config, sizeof config), 0);
  EXPECT_EQ(read.count, 8u);
  EXPECT_EQ(read.credentials[0].ssidLength, 5u);
  EXPECT_EQ(read.credentials[0].ssid[4], 'a');
  EXPECT_EQ(read.credentials[0].ssid[5], 0) << "bytes past the SSID are cleared";
  EXPECT_EQ(read.credentials[3].ssidLength, 32u);
  EXPECT_EQ(read.credentials[7].keyLength, 64u);
  // With a flag stored, the read returns 1 even with nowhere to write the flag. After 0 is written
  // and the library restarts, it returns 0 as it did before anything was stored.
  EXPECT_EQ(QEWL_ReadWPSFlag(nullptr), 1);
  EXPECT_EQ(QEWL_WriteWPSFlag(0), QEWL_ERROR_SUCCESS);
  machine.RestartLibrary();
  EXPECT_EQ(QEWL_ReadWPSFlag(&flag), 0);
}

TEST_F(SettingStoresTest, TheSoftApRecordIsStoredWithTheLibrarysAddressAndReservedFields) {
  Start(kCard);
  EXTAP_CONFIG config;
  std::memset(&config, 0xAB, sizeof config);
  // With nothing stored, the read fails but still fills defaults: an empty SSID and key, 20 peers
  // and the address 192.168.137.1.
  EXPECT_EQ(QEWL_ReadExtAPConfig(&config), 0) << "nothing stored yet";
  EXPECT_EQ(config.ssidLength, 0u);
  EXPECT_EQ(config.keyLength, 0u);
  EXPECT_EQ(config.maxPeers, 20u);
  const std::uint8_t address[4] = {192, 168, 137, 1};
  EXPECT_EQ(std::memcmp(config.ipAddress, address, 4), 0);

  // Refilling with 0xAB puts junk in the fields the caller leaves unset. The read-back shows the
  // library replaces the address and reserved fields with its own.
  std::memset(&config, 0xAB, sizeof config);
  config.ssidLength = 9;
  std::memcpy(config.ssid, "SoftAP-1B", 9);
  config.channel = 6;
  config.keyLength = 8;
  std::memcpy(config.key, "password", 8);
  config.maxPeers = 33;
  EXPECT_EQ(QEWL_WriteExtAPConfig(config), QEWL_ERROR_SUCCESS);

  machine.RestartLibrary();
  EXTAP_CONFIG read;
  // The 0xCD fill means the zero bytes after the SSID and key, and the zeroed reserved fields,
  // must come from the read itself.
  std::memset(&read, 0xCD, sizeof read);
  EXPECT_EQ(QEWL_ReadExtAPConfig(&read), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(read.ssid), read.ssidLength), "SoftAP-1B");
  EXPECT_EQ(read.ssid[9], 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(read.key), read.keyLength), "password");
  EXPECT_EQ(read.key[8], 0);
  EXPECT_EQ(read.channel, 6u);
  EXPECT_EQ(read.maxPeers, 20u) << "33 peers are more than a soft AP takes";
  EXPECT_EQ(read.reserved112, 0u);
  EXPECT_EQ(std::memcmp(read.ipAddress, address, 4), 0);
  EXPECT_EQ(std::count(read.reserved120, read.reserved120 + 24, 0), 24);
}

}  // namespace
