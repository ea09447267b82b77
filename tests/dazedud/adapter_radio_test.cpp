// The adapter as the program queries it through its binding: link status
// while no link is up, radio switches, identity, wireless mode, country
// regions and the channels they allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "driver/api.h"
#include "driver/binding.h"
#include "tests/support/app_machine.h"

namespace {

using qe::test::AppMachine;

class AdapterRadioTest : public ::testing::Test {
 protected:
  // The scenario goes in before the bind, and QEWL_Initial runs only after the bind succeeded.
  // ASSERT_TRUE inside a void helper returns from Start alone, so after a failed bind QEWL_Initial
  // is skipped but the calling test keeps running and fails on its own checks.
  void Start(const std::string& scenario) {
    machine.LoadScenario(scenario);
    ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
    QEWL_Initial("Qentra", nullptr);
  }
  void TearDown() override { UnbindDriverApi(); }

  // Fills the record with 0xAB before the query, so any field the library does not write reads
  // back as kUntouched. The selector's flags choose which groups are written, and the return code
  // goes to result only when a pointer is given.
  static WLAN_STATUS Status(WLAN_STATUS_SELECTOR selector, std::int32_t* result = nullptr) {
    WLAN_STATUS status;
    std::memset(&status, 0xAB, sizeof status);
    const std::int32_t answer = QEWL_QueryWLANStatus(&status, selector);
    if (result) *result = answer;
    return status;
  }
  // The buffer is always 64 bytes while count starts at capacity, so a caller can offer less room
  // than there is. The returned count is clamped to 0..64 before the vector is built: a count of 3
  // gives the first three bytes, and a negative count gives an empty vector.
  static std::vector<int> Channels(std::int32_t type, std::int32_t mode, std::int32_t adHocMode,
                                   std::int32_t capacity = 64, std::int32_t* result = nullptr) {
    std::uint8_t channels[64] = {};
    std::int32_t count = capacity;
    const std::int32_t answer =
        QEWL_GetAvailableChannels(type, mode, adHocMode, channels, &count, 0);
    if (result) *result = answer;
    return std::vector<int>(channels, channels + std::clamp(count, 0, 64));
  }

  AppMachine machine;
};

// Four 0xAB bytes read as one 32-bit field: the value a field keeps when Status did not write it.
constexpr std::uint32_t kUntouched = 0xABABABABu;

// Last is included when a step lands on it, so Range(36, 48, 4) gives 36, 40, 44, 48. If first is
// above last, the list is empty.
std::vector<int> Range(int first, int last, int step = 1) {
  std::vector<int> channels;
  for (int channel = first; channel <= last; channel += step) channels.push_back(channel);
  return channels;
}

// Takes the first list by value, so Join(Join(a, b), c) builds a, b, c in order and leaves the
// originals untouched.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Only the second flag is set, which is the group the selector test shows carries status. The
// hardware switch outranks the software radio: either one off alone gives extraInfo 2 or 3, and
// both off give 2. With no adapter the call returns 0, yet status and extraInfo read 0 rather than
// the fill.
TEST_F(AdapterRadioTest, WithoutALinkTheStatusSaysWhyTheLinkIsDown) {
  struct Case {
    const char* adapter;
    std::uint32_t status, extraInfo;
    std::int32_t result;
  };
  const Case cases[] = {
      {"", 2, 1, QEWL_ERROR_SUCCESS},
      {"radio = off\n", 2, 3, QEWL_ERROR_SUCCESS},
      {"hw_radio_switch = off\n", 2, 2, QEWL_ERROR_SUCCESS},
      {"radio = off\nhw_radio_switch = off\n", 2, 2, QEWL_ERROR_SUCCESS},
      {"present = no\n", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adapter);
    Start(std::string("[adapter]\nname = Card\n") + c.adapter);
    std::int32_t result = -1;
    const WLAN_STATUS status = Status({{0, 1, 0, 0, 0}}, &result);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(status.status, c.status);
    EXPECT_EQ(status.extraInfo, c.extraInfo);
    EXPECT_EQ(status.ssidLength, 0u);
    EXPECT_EQ(std::count(status.bssid, status.bssid + 6, 0), 6);
    UnbindDriverApi();
  }
}

// Until the machine clock passes init_delay_ms, the query returns 0 and every byte of the record
// is zero, overwriting the fill even for the groups asked for. After 3000 ms the same call
// succeeds with status 2 and the scenario's tx_power of 75.
TEST_F(AdapterRadioTest, WhileTheDriverIsNotReadyTheRecordHoldsNoLinkInformation) {
  Start("[machine]\ninit_delay_ms = 3000\n[adapter]\nname = Card\ntx_power = 75\n");
  std::int32_t result = -1;
  const WLAN_STATUS early = Status({{1, 1, 1, 1, 1}}, &result);
  EXPECT_EQ(result, 0);
  const WLAN_STATUS zero{};
  EXPECT_EQ(std::memcmp(&early, &zero, sizeof zero), 0);
  machine.AdvanceBy(3000);
  const WLAN_STATUS ready = Status({{1, 1, 1, 1, 1}}, &result);
  EXPECT_EQ(result, QEWL_ERROR_SUCCESS);
  EXPECT_EQ(ready.status, 2u);
  EXPECT_EQ(ready.txPower, 75u);
}

// Each flag selects one group, and all-zero flags select every group; {1, 1, 0, 0, 1} fills the
// address, link and counter groups only. Each group is recognised by the values the library gives
// this unlinked adapter. A group left out keeps the 0xAB fill, which none of those signatures
// matches.
TEST_F(AdapterRadioTest, TheSelectorChoosesTheGroupsThatAreFilled) {
  Start("[adapter]\nname = Card\ntx_power = 75\nsupports_11n = yes\n");
  struct Case {
    WLAN_STATUS_SELECTOR selector;
    bool ip, link, signal, rates, counters;
  };
  const Case cases[] = {
      {{{1, 0, 0, 0, 0}}, true, false, false, false, false},
      {{{0, 1, 0, 0, 0}}, false, true, false, false, false},
      {{{0, 0, 1, 0, 0}}, false, false, true, false, false},
      {{{0, 0, 0, 1, 0}}, false, false, false, true, false},
      {{{0, 0, 0, 0, 1}}, false, false, false, false, true},
      {{{1, 1, 0, 0, 1}}, true, true, false, false, true},
      {{{0, 0, 0, 0, 0}}, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    const WLAN_STATUS s = Status(c.selector);
    SCOPED_TRACE(::testing::Message() << c.selector.flags[0] << c.selector.flags[1]
                                      << c.selector.flags[2] << c.selector.flags[3]
                                      << c.selector.flags[4]);
    std::uint32_t ip = 0;
    std::memcpy(&ip, s.ipAddress, 4);
    EXPECT_EQ(ip == 0, c.ip);
    EXPECT_EQ(s.status == 2, c.link);
    EXPECT_EQ(s.rssi0 == -200 && s.rssi1Valid == 1 && s.rssi2Valid == 0, c.signal);
    EXPECT_EQ(s.txPower == 75 && s.txRate500k == 0, c.rates);
    EXPECT_EQ(s.statistics.Length == 200 && s.txBytes == 0 && s.rxBytes == 0, c.counters);
    // Without the link group, status must hold the fill exactly, not merely differ from 2.
    if (!c.link) {
      EXPECT_EQ(s.status, kUntouched);
    }
  }
}

// Each reading takes the radio state four ways: the hardware and software pair,
// QEWL_ReadRadioStatus, the link group's extraInfo and the STA config's HwRadioStatus. Turning the
// hardware radio off changes hw, extraInfo (1 to 2) and HwRadioStatus, but not sw or the radio
// status.
TEST_F(AdapterRadioTest, TheHardwareSwitchShowsInEveryRadioQuery) {
  Start("[adapter]\nname = Card\n");
  struct Reading {
    std::int32_t hw, sw, radioStatus;
    std::uint32_t extraInfo, staHwRadio;
  };
  const auto read = [] {
    Reading r{-1, -1, -1, 0, 0};
    EXPECT_EQ(QEWL_QueryHWAndSWRadioState(&r.hw, &r.sw), QEWL_ERROR_SUCCESS);
    r.radioStatus = QEWL_ReadRadioStatus();
    r.extraInfo = Status({{0, 1, 0, 0, 0}}).extraInfo;
    QN_802_11_STA_CONFIG sta{};
    EXPECT_EQ(QEWL_QuerySTAConfig(&sta), QEWL_ERROR_SUCCESS);
    r.staHwRadio = sta.HwRadioStatus;
    return r;
  };
  Reading on = read();
  EXPECT_EQ(on.hw, 1);
  EXPECT_EQ(on.sw, 1);
  EXPECT_EQ(on.radioStatus, 1);
  EXPECT_EQ(on.extraInfo, 1u);
  EXPECT_EQ(on.staHwRadio, 1u);

  machine.SetHardwareRadio(false);
  Reading off = read();
  EXPECT_EQ(off.hw, 0);
  EXPECT_EQ(off.sw, 1);
  EXPECT_EQ(off.radioStatus, 1);  // the software radio is still on
  EXPECT_EQ(off.extraInfo, 2u);
  EXPECT_EQ(off.staHwRadio, 0u);

  machine.SetHardwareRadio(true);
  EXPECT_EQ(read().extraInfo, 1u);
}

TEST_F(AdapterRadioTest, NoAccessPointAddressWhileDisconnected) {
  Start("[adapter]\nname = Card\n");
  AP_ADDRESS address;
  // The 0x5A fill shows that the call clears the whole record, even though it returns 0 for a
  // disconnected adapter.
  std::memset(&address, 0x5A, sizeof address);
  EXPECT_EQ(QEWL_QueryAPIPAddress(&address), 0);
  const AP_ADDRESS zero{};
  EXPECT_EQ(std::memcmp(&address, &zero, sizeof zero), 0);
}

TEST_F(AdapterRadioTest, TheAdapterTellsItsIdentityAndCapabilities) {
  Start("[adapter]\nname = Card\nmac = 02:11:22:33:44:55\ncurrent_mac = 06:11:22:33:44:66\n"
        "device_model = 7\ndriver_desc = \"Qentra Wireless Adapter\"\n"
        "driver_name = drivers\\qe7.sys\neeprom_version = 1.2\nfirmware_version = 4.3\n"
        "supports_11a = no\nsupports_11n = yes\nsupports_ap_mode = no\npower_save = yes\n"
        "adhoc_wpa2_aes = no\n");
  std::int32_t model = -1;
  EXPECT_EQ(QEWL_GetCurrentDeviceModel(&model), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(model, 7);
  // The scenario's mac and current_mac differ in their first and last bytes, so a mix-up between
  // the two calls shows.
  std::uint8_t mac[6] = {};
  EXPECT_EQ(QEWL_QueryMacAddrs(mac), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(std::vector<int>(mac, mac + 6), (std::vector<int>{0x02, 0x11, 0x22, 0x33, 0x44, 0x55}));
  EXPECT_EQ(QEWL_QueryCurrAddress(mac), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(std::vector<int>(mac, mac + 6), (std::vector<int>{0x06, 0x11, 0x22, 0x33, 0x44, 0x66}));

  char text[260];
  EXPECT_EQ(QEWL_ReadDriverDesc(text, sizeof text), QEWL_ERROR_SUCCESS);
  EXPECT_STREQ(text, "Qentra Wireless Adapter");
  // Cut to the size given, and nothing written past it.
  std::memset(text, 'x', sizeof text);
  // Size 7 holds the six letters of Qentra plus a terminator, so bytes 7 to 14 must still read x.
  EXPECT_EQ(QEWL_ReadDriverDesc(text, 7), QEWL_ERROR_SUCCESS);
  EXPECT_STREQ(text, "Qentra");
  EXPECT_EQ(std::string(text + 7, 8), "xxxxxxxx");
  EXPECT_EQ(QEWL_ReadDriverName(text), QEWL_ERROR_SUCCESS);
  EXPECT_STREQ(text, "drivers\\qe7.sys");

  // The About page shows EEPROM bytes 0.1 and firmware bytes 1.0.
  std::uint32_t version = 0;
  // eeprom_version 1.2 reads back as 0x0201 and firmware_version 4.3 as 0x0403. The EEPROM call is
  // judged on the low byte of its return, the firmware call on its whole return.
  EXPECT_NE(QEWL_QueryEEPROMVersion(&version) & 0xFF, 0);
  EXPECT_EQ(version & 0xFFFF, 0x0201u);
  EXPECT_NE(QEWL_QueryFWVersion(&version), 0);
  EXPECT_EQ(version & 0xFFFF, 0x0403u);

  EXPECT_EQ(QEWL_Is80211ASupport(), 0);
  EXPECT_EQ(QEWL_Is80211NSupport(), 1);
  EXPECT_EQ(QEWL_IsSupportAPMode(), 0);
  EXPECT_EQ(QEWL_WlanIsAdhocSupportWPA2AES(), 0);
  EXPECT_EQ(QEWL_ReadPSMode(), 1);
}

// With present = no, every identity call returns 0; the EEPROM call is judged on the low byte of
// its return as above.
TEST_F(AdapterRadioTest, WithoutAnAdapterTheIdentityCallsFail) {
  Start("[adapter]\nname = Card\npresent = no\n");
  std::int32_t model = -1;
  std::uint8_t mac[6] = {};
  char text[64] = {};
  std::uint32_t version = 0;
  EXPECT_EQ(QEWL_GetCurrentDeviceModel(&model), 0);
  EXPECT_EQ(QEWL_QueryMacAddrs(mac), 0);
  EXPECT_EQ(QEWL_ReadDriverDesc(text, sizeof text), 0);
  EXPECT_EQ(QEWL_WlanIsAdhocSupportWPA2AES(), 0);
  EXPECT_EQ(QEWL_QueryEEPROMVersion(&version) & 0xFF, 0);
  EXPECT_EQ(QEWL_QueryFWVersion(&version), 0);
}

// The default mode comes from the two support keys alone: both give 5, 11n only gives 9, 11a only
// gives 3, and neither gives 0. The mode is returned and also stored through a non-null pointer,
// and a null pointer gets the same return.
TEST_F(AdapterRadioTest, TheDefaultWirelessModeFollowsTheBandsAndTheStandardsSupported) {
  struct Case {
    const char* support;
    std::int32_t mode;
  };
  const Case cases[] = {
      {"supports_11a = yes\nsupports_11n = yes\n", 5},
      {"supports_11a = no\nsupports_11n = yes\n", 9},
      {"supports_11a = yes\nsupports_11n = no\n", 3},
      {"supports_11a = no\nsupports_11n = no\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.support);
    Start(std::string("[adapter]\nname = Card\n") + c.support);
    std::int32_t stored = -1;
    EXPECT_EQ(QEWL_QueryWirelessMode(&stored), c.mode);
    EXPECT_EQ(stored, c.mode);
    EXPECT_EQ(QEWL_QueryWirelessMode(nullptr), c.mode);
    UnbindDriverApi();
  }
}

// For each mode from 0 to 9, the ad hoc mode is returned and stored alike, lies within 0..4, and
// equals the mode for modes 0 to 4. The type 0 channel list must then be a subset of the type 1
// list of the same mode.
TEST_F(AdapterRadioTest, AnAdHocModeIsALegacyModeWithinTheBandsOfItsMode) {
  Start("[adapter]\nname = Card\ndevice_model = 5\ncountry_region_24 = 5\ncountry_region_5 = 16\n");
  for (std::int32_t mode = 0; mode <= 9; ++mode) {
    SCOPED_TRACE(mode);
    std::int32_t stored = -1;
    const std::int32_t adHoc = QEWL_ConvertPhyModeToAdHocMode(mode, &stored);
    EXPECT_EQ(stored, adHoc);
    EXPECT_TRUE(adHoc >= 0 && adHoc <= 4);
    if (mode <= 4) {
      EXPECT_EQ(adHoc, mode);
    }
    // N only names no band of its own; its ad hoc mode is A, B and G.
    if (mode == 6) continue;
    const std::vector<int> modeChannels = Channels(1, mode, 0);
    for (int channel : Channels(0, mode, adHoc)) {
      EXPECT_NE(std::find(modeChannels.begin(), modeChannels.end(), channel), modeChannels.end())
          << channel;
    }
  }
}

// packed holds the 2.4 GHz region in its low byte and the 5 GHz region in the next one, so regions
// 1 and 12 give 0x0C01. A selectable flag is 0 only when its key says no. The 2.4 GHz maximum is 7
// throughout, while the 5 GHz maximum follows device_model: 16, 10, 8, and 0 without 11a.
TEST_F(AdapterRadioTest, CountryRegionsAreReportedPackedWithTheirLimits) {
  struct Case {
    const char* adapter;
    std::uint32_t packed;
    std::int32_t selectable5, selectable24, max24, max5;
  };
  const Case cases[] = {
      {"device_model = 5\ncountry_region_24 = 1\ncountry_region_5 = 12\n", 0x0C01, 1, 1, 7, 16},
      {"device_model = 2\ncountry_region_24 = 3\ncountry_region_5 = 10\n"
       "country_region_24_selectable = no\n",
       0x0A03, 1, 0, 7, 10},
      {"device_model = 1\ncountry_region_24 = 7\ncountry_region_5 = 8\n"
       "country_region_5_selectable = no\n",
       0x0807, 0, 1, 7, 8},
      {"device_model = 6\nsupports_11a = no\ncountry_region_24 = 5\ncountry_region_5 = 0\n", 0x0005,
       0, 1, 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adapter);
    Start(std::string("[adapter]\nname = Card\n") + c.adapter);
    std::uint32_t packed = 0;
    std::int32_t selectable5 = -1, selectable24 = -1;
    EXPECT_EQ(QEWL_QueryCountryRegion(&packed, &selectable5, &selectable24), QEWL_ERROR_SUCCESS);
    EXPECT_EQ(packed, c.packed);
    EXPECT_EQ(selectable5, c.selectable5);
    EXPECT_EQ(selectable24, c.selectable24);
    std::int32_t max24 = -1, max5 = -1;
    EXPECT_EQ(QEWL_GetMaxCountryRegion(&max24, &max5), QEWL_ERROR_SUCCESS);
    EXPECT_EQ(max24, c.max24);
    EXPECT_EQ(max5, c.max5);
    // Verification must leave a valid packed value unchanged. The re-read passes null for both
    // selectable pointers, which the call accepts.
    EXPECT_EQ(QEWL_VerifyCountryRegion(), QEWL_ERROR_SUCCESS);
    QEWL_QueryCountryRegion(&packed, nullptr, nullptr);
    EXPECT_EQ(packed, c.packed) << "a valid region was changed";
    UnbindDriverApi();
  }
}

// Type 1 lists the mode's channels in both bands, 2.4 GHz first, and the first case totals 13 + 4
// + 4 + 11 = 32. Type 0 with the same regions keeps 1 to 13 and only 36 to 48. Mode 5 on an
// adapter without 11a gives 2.4 GHz alone.
TEST_F(AdapterRadioTest, AvailableChannelsFollowTheModeTheRegionsAndTheNetworkType) {
  struct Case {
    const char* adapter;
    std::int32_t type, mode, adHocMode;
    std::vector<int> channels;
  };
  const std::vector<int> low = Range(36, 48, 4), mid = Range(52, 64, 4), ext = Range(100, 140, 4);
  const Case cases[] = {
      {"country_region_24 = 1\ncountry_region_5 = 1\n", 1, 5, 3,
       Join(Join(Join(Range(1, 13), low), mid), ext)},
      // Ad hoc networks use the ad hoc mode and stay off the radar channels.
      {"country_region_24 = 1\ncountry_region_5 = 1\n", 0, 5, 3, Join(Range(1, 13), low)},
      {"country_region_24 = 1\ncountry_region_5 = 1\n", 1, 2, 2, Join(Join(low, mid), ext)},
      {"country_region_24 = 5\n", 1, 0, 0, Range(1, 14)},
      {"country_region_24 = 5\n", 1, 4, 4, Range(1, 13)},
      {"country_region_24 = 2\n", 1, 9, 0, {10, 11}},
      {"country_region_24 = 7\n", 1, 9, 0, Range(5, 13)},
      {"country_region_5 = 15\n", 1, 8, 2, {149, 153, 157, 161, 165, 169, 173}},
      {"device_model = 3\ncountry_region_5 = 9\n", 1, 2, 2, {34, 38, 42, 46}},
      {"device_model = 0\ncountry_region_24 = 2\n", 1, 0, 0, Range(1, 13)},
      {"supports_11a = no\nwireless_mode = 9\ncountry_region_24 = 0\n", 1, 5, 3, Range(1, 11)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.adapter << "type " << c.type << " mode " << c.mode);
    Start(std::string("[adapter]\nname = Card\n") + c.adapter);
    std::int32_t result = 0;
    EXPECT_EQ(Channels(c.type, c.mode, c.adHocMode, 64, &result), c.channels);
    EXPECT_EQ(result, QEWL_ERROR_SUCCESS);
    UnbindDriverApi();
  }
}

// A capacity of 3 returns the first three channels with QEWL_ERROR_BUFFER_TOO_SMALL. Mode 10, past
// the 0 to 9 the ad hoc test walks, returns 0 and no channels. A null buffer is also too small,
// and its count is set to 0.
TEST_F(AdapterRadioTest, AvailableChannelsStopAtTheCallersCapacity) {
  Start("[adapter]\nname = Card\ncountry_region_24 = 1\n");
  std::int32_t result = 0;
  EXPECT_EQ(Channels(1, 0, 0, 3, &result), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(result, QEWL_ERROR_BUFFER_TOO_SMALL);
  EXPECT_EQ(Channels(1, 0, 0, 0, &result), std::vector<int>{});
  EXPECT_EQ(Channels(1, 10, 0, 64, &result), std::vector<int>{});
  EXPECT_EQ(result, 0);
  std::int32_t count = 64;
  EXPECT_EQ(QEWL_GetAvailableChannels(1, 0, 0, nullptr, &count, 0), QEWL_ERROR_BUFFER_TOO_SMALL);
  EXPECT_EQ(count, 0);
}

}  // namespace
