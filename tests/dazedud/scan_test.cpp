// Site surveys through the program's binding: when a scan ends, who hears
// of it, the size protocol of the list, what the list holds and how the
// radio environment shows in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "driver/api.h"
#include "driver/binding.h"
#include "tests/dazedud/survey_support.h"
#include "tests/platform/test_dialog.h"
#include "tests/support/app_machine.h"

namespace {

using qe::test::AppMachine;
using qe::test::ListedEntry;
using qe::test::QueryScanList;
using qe::test::ScanTable;
using qe::test::TestDialog;

// The counters are atomic because the completions run on a library thread, not on the test's
// thread. gFirstThread records which thread ran FirstDone.
std::atomic<int> gFirstCalls{0};
std::atomic<int> gSecondCalls{0};
std::thread::id gFirstThread;
void FirstDone() {
  gFirstThread = std::this_thread::get_id();
  ++gFirstCalls;
}
void SecondDone() { ++gSecondCalls; }

constexpr const char* kAdapter =
    "[adapter]\nname = Card\ndevice_model = 5\ncountry_region_24 = 5\ncountry_region_5 = 16\n";

// Scans only when asked, unless a test's scenario says otherwise.
constexpr const char* kAskedScansOnly = "[scan]\nbackground_period_ms = 0\n";

// more is appended after the channel line as extra key lines, so each of those lines must end with
// a newline.
std::string Network(const std::string& bssid, const std::string& ssid, int channel,
                    const std::string& more = "") {
  return "[network]\nbssid = " + bssid + "\nssid = " + ssid +
         "\nchannel = " + std::to_string(channel) + "\n" + more;
}

// The SSIDs are sorted so that comparisons do not depend on list order. This is why "ch149" comes
// before "ch36" in the expected lists below.
std::vector<std::string> Ssids(const ScanTable& table) {
  std::vector<std::string> ssids;
  for (const ListedEntry& entry : table.entries) ssids.push_back(entry.Ssid());
  std::sort(ssids.begin(), ssids.end());
  return ssids;
}

class ScanTest : public ::testing::Test {
 protected:
  // The counters are globals, so each test resets them. The agent window must exist before Start
  // hands its handle to QEWL_Initial.
  void SetUp() override {
    gFirstCalls = 0;
    gSecondCalls = 0;
    ASSERT_TRUE(agent.Create(nullptr));
  }
  void TearDown() override { UnbindDriverApi(); }

  // Binds the library with a scenario and initialises it for the agent window.
  void Start(const std::string& scenario) {
    machine.LoadScenario(scenario);
    ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
    // Because QEWL_Initial is given the agent window, the library's scan-state messages go to that
    // window.
    QEWL_Initial("Qentra", agent.GetHwnd());
  }
  // Scans and lets the scan end.
  ScanTable Survey() {
    // The scan is started without a completion function. Survey relies on the scan ending within
    // 2500 ms of machine time before it reads the list.
    EXPECT_EQ(QEWL_SiteSurveyScan(nullptr), QEWL_ERROR_SUCCESS);
    machine.AdvanceBy(2500);
    return QueryScanList();
  }
  // Counts the messages numbered 1025 that the agent window has received so far. The count
  // accumulates over the test.
  std::size_t ScanStateMessages() { return machine.Received(agent.GetHwnd(), 1025).size(); }

  AppMachine machine;
  TestDialog agent;
};

TEST_F(ScanTest, AScanEndsAfterItsTimeAndCallsEveryCompletionOnceOnALibraryThread) {
  Start(std::string(kAdapter) + "[scan]\ntime_ms = 2500\nbackground_period_ms = 0\n" +
        Network("0A:00:00:00:00:01", "Near", 6));
  // Trace: the scan starts at 0 with a time of 2500 ms. At 1000+1499 = 2499 ms nothing has
  // completed; the last millisecond, at 2500, ends it.
  EXPECT_EQ(QEWL_SiteSurveyScan(FirstDone), QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(1000);
  // Asked again while it runs: the same scan, each function told once.
  EXPECT_EQ(QEWL_SiteSurveyScan(SecondDone), QEWL_ERROR_SUCCESS);
  // FirstDone is registered twice but must be called only once, and SecondDone joins the scan
  // already running.
  EXPECT_EQ(QEWL_SiteSurveyScan(FirstDone), QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(1499);
  EXPECT_EQ(gFirstCalls, 0);
  EXPECT_EQ(QueryScanList().count, 0u);

  machine.AdvanceBy(1);
  EXPECT_EQ(gFirstCalls, 1);
  EXPECT_EQ(gSecondCalls, 1);
  EXPECT_NE(gFirstThread, std::this_thread::get_id());
  EXPECT_EQ(QueryScanList().count, 1u);
  // A scan that completes leaves the site survey's completion flag alone.
  EXPECT_EQ(ScanStateMessages(), 0u);

  // Ten more seconds pass without a second call, so a completion is called once per request and
  // not again.
  machine.AdvanceBy(10000);
  EXPECT_EQ(gFirstCalls, 1);
}

TEST_F(ScanTest, AScanWithoutACompletionFunctionStillFillsTheList) {
  Start(std::string(kAdapter) + kAskedScansOnly + Network("0A:00:00:00:00:01", "Near", 6));
  EXPECT_EQ(Survey().count, 1u);
}

TEST_F(ScanTest, AScanThatCannotRunTellsTheAgentWindowAndNeverCompletes) {
  struct Case {
    const char* why;
    std::string scenario;
  };
  const Case cases[] = {
      {"software radio off", "[adapter]\nname = Card\nradio = off\n"},
      {"hardware switch off", "[adapter]\nname = Card\nhw_radio_switch = off\n"},
      {"driver not ready", "[machine]\ninit_delay_ms = 5000\n[adapter]\nname = Card\n"},
      {"no adapter present", "[adapter]\nname = Card\npresent = no\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Messages accumulate on the one agent window across cases, so each case measures its own
    // starting count and expects exactly one more.
    const std::size_t before = ScanStateMessages();
    Start(c.scenario + kAskedScansOnly + Network("0A:00:00:00:00:01", "Near", 6));
    // A scan that cannot start returns 0 at once, and its completion is never called, even after
    // 3000 ms.
    EXPECT_EQ(QEWL_SiteSurveyScan(FirstDone), 0);
    machine.AdvanceBy(3000);
    EXPECT_EQ(gFirstCalls, 0);
    EXPECT_EQ(ScanStateMessages(), before + 1);
    // Each case unbinds here so the next Start binds the library again with its own scenario.
    UnbindDriverApi();
  }
}

TEST_F(ScanTest, TheHardwareSwitchEndsARunningScanWithoutResults) {
  Start(std::string(kAdapter) + kAskedScansOnly + Network("0A:00:00:00:00:01", "Near", 6));
  // A first survey fills the list, so the empty list at the end shows that the interrupted scan
  // cleared it.
  ASSERT_EQ(Survey().count, 1u);
  EXPECT_EQ(QEWL_SiteSurveyScan(FirstDone), QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(1000);
  machine.SetHardwareRadio(false);
  // RunUntilIdle lets the library deliver its message about the switch before the count is
  // checked.
  machine.RunUntilIdle();
  EXPECT_EQ(ScanStateMessages(), 1u);
  machine.AdvanceBy(5000);
  EXPECT_EQ(gFirstCalls, 0);
  EXPECT_EQ(QueryScanList().count, 0u);

  machine.SetHardwareRadio(true);
  // Once the switch is back on, a new scan works as usual.
  EXPECT_EQ(Survey().count, 1u);
}

TEST_F(ScanTest, TheListIsHandedOutOnlyToATableLargeEnough) {
  Start(std::string(kAdapter) + kAskedScansOnly + Network("0A:00:00:00:00:01", "One", 1) +
        Network("0A:00:00:00:00:02", "Two", 36));
  Survey();
  std::uint32_t size = 0;
  // A null table with a size pointer reports the needed size and returns too-small.
  EXPECT_EQ(QEWL_SiteSurveyQuery(nullptr, &size), QEWL_ERROR_BUFFER_TOO_SMALL);
  const std::uint32_t needed = size;
  // The needed size is more than a 4-byte count plus 116 bytes for each of the two networks.
  ASSERT_GT(needed, 4 + 2 * 116u);

  std::vector<std::uint8_t> table(65536, 0xEE);
  struct Case {
    std::uint32_t offered;
    std::int32_t result;
  };
  // The cases offer nothing, an offer one byte short (or 15364 if that is smaller), exactly the
  // needed size, and a large table. Every call sets size back to the needed size.
  const Case cases[] = {{0, QEWL_ERROR_BUFFER_TOO_SMALL},
                        {15364 < needed ? 15364 : needed - 1, QEWL_ERROR_BUFFER_TOO_SMALL},
                        {needed, QEWL_ERROR_SUCCESS},
                        {65536, QEWL_ERROR_SUCCESS}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offered);
    std::fill(table.begin(), table.end(), 0xEE);
    size = c.offered;
    EXPECT_EQ(QEWL_SiteSurveyQuery(table.data(), &size), c.result);
    EXPECT_EQ(size, needed);
    if (c.result == QEWL_ERROR_SUCCESS) {
      // A successful query writes exactly needed bytes; the guard byte right after them stays
      // 0xEE.
      EXPECT_EQ(table[needed], 0xEE) << "written past the list";
      EXPECT_EQ(qe::test::ReadTable(table, size).entries.size(), 2u);
    } else {
      EXPECT_EQ(table[0], 0xEE) << "a refused query touched the table";
    }
  }
  // Without a size pointer the query returns 0.
  EXPECT_EQ(QEWL_SiteSurveyQuery(table.data(), nullptr), 0);
}

TEST_F(ScanTest, ACrowdedFloorFillsTheLargestTableWithTheStrongestNetworks) {
  Start(qe::test::ReadSourceFile("dazedud/scenarios/crowded-floor.scenario"));
  EXPECT_EQ(QEWL_SiteSurveyScan(nullptr), QEWL_ERROR_SUCCESS);
  machine.AdvanceBy(2500);

  // Smaller tables are asked to come back with the largest size, never more.
  std::vector<std::uint8_t> table(70000, 0xEE);
  // The full list of this floor would need more than 65536 bytes. Any smaller offer, even 65535,
  // is told 65536, the largest size, and the table is not touched.
  for (std::uint32_t offered : {0u, 15364u, 65535u}) {
    std::uint32_t size = offered;
    EXPECT_EQ(QEWL_SiteSurveyQuery(table.data(), &size), QEWL_ERROR_BUFFER_TOO_SMALL) << offered;
    EXPECT_EQ(size, 65536u) << offered;
  }
  EXPECT_EQ(table[0], 0xEE);

  for (std::uint32_t offered : {65536u, 70000u}) {
    SCOPED_TRACE(offered);
    std::fill(table.begin(), table.end(), 0xEE);
    std::uint32_t size = offered;
    ASSERT_EQ(QEWL_SiteSurveyQuery(table.data(), &size), QEWL_ERROR_SUCCESS);
    // An offer of 70000 still gets at most 65536 bytes, and the guard byte after the written size
    // stays 0xEE.
    EXPECT_LE(size, 65536u);
    EXPECT_EQ(table[size], 0xEE) << "written past the list";
    const ScanTable listed = qe::test::ReadTable(table, size);
    ASSERT_TRUE(listed.wellFormed);
    // About 230 of this mix fit; the next one would not have.
    EXPECT_GT(listed.count, 200u);
    EXPECT_LT(listed.count, 260u);
    // 116 bytes for an entry's fixed part plus an allowance of 100 for its elements no longer fits
    // in the space left.
    EXPECT_GT(size + 116 + 100, 65536u);
    ASSERT_FALSE(listed.entries.empty());
    EXPECT_EQ(listed.entries.front().Ssid(), "Qentra-Office");
    // Entries come strongest first, so RSSI never rises down the list.
    for (std::size_t i = 1; i < listed.entries.size(); ++i) {
      EXPECT_GE(listed.entries[i - 1].fixed.Rssi, listed.entries[i].fixed.Rssi) << i;
    }
  }

}

TEST_F(ScanTest, ANetworkLeftOutOfAFullTableIsNoStrongerThanAnyListed) {
  // Steady signals: network n of the crowd measures -90 + (37 n mod 50).
  Start(std::string(kAdapter) + kAskedScansOnly +
        "[crowd]\ncount = 400\nfirst_bssid = 0C:00:00:00:00:01\nchannels = 1 6 11 36\n"
        "securities = wpa2-psk open\nrssi = -90 -41\nrssi_wander = 0\nht_width = 20\n");
  const ScanTable table = Survey();
  ASSERT_TRUE(table.wellFormed);
  ASSERT_GT(table.count, 100u);
  ASSERT_LT(table.count, 400u);
  std::set<std::string> listed;
  for (const ListedEntry& entry : table.entries) listed.insert(entry.Ssid());
  const std::int32_t weakestListed = table.entries.back().fixed.Rssi;
  for (int n = 1; n <= 400; ++n) {
    const int rssi = -90 + 37 * n % 50;
    char ssid[16];
    std::snprintf(ssid, sizeof ssid, "Crowd-%03d", n);
    // Networks whose signal equals the weakest listed one are skipped, because the cut may fall
    // inside such a group. Every stronger network must be listed, and every weaker one left out.
    if (rssi != weakestListed) {
      EXPECT_EQ(listed.count(ssid) == 1, rssi > weakestListed) << ssid;
    }
  }
}

TEST_F(ScanTest, ThirtyNetworksOfEverySecurityKindAreListedWithConsistentFields) {
  Start(qe::test::ReadSourceFile("dazedud/scenarios/every-security.scenario"));
  const ScanTable table = Survey();
  ASSERT_TRUE(table.wellFormed);
  ASSERT_EQ(table.count, 30u);

  std::set<std::string> bssids;
  for (const ListedEntry& e : table.entries) {
    SCOPED_TRACE(e.Bssid() + " " + e.Ssid());
    bssids.insert(e.Bssid());
    // Entry lengths are a multiple of 4. The DS parameter element (ID 3) holds the channel derived
    // from DSConfig, and network type 2 appears exactly on channels above 14.
    EXPECT_EQ(e.fixed.Length % 4, 0u);
    EXPECT_TRUE(e.elementsWhole);
    const std::int32_t channel = QEWL_FrequencyToChannel(e.fixed.DSConfig);
    ASSERT_GT(channel, 0);
    const auto ds = e.Bodies(3);
    ASSERT_EQ(ds.size(), 1u);
    EXPECT_EQ(ds[0], std::vector<std::uint8_t>{static_cast<std::uint8_t>(channel)});
    EXPECT_EQ(e.fixed.NetworkTypeInUse == 2, channel > 14);
    EXPECT_NE(e.fixed.NetworkTypeInUse, 0u);
    // The fixed fields agree with the fixed part.
    EXPECT_EQ(e.fixedFields[8] | e.fixedFields[9] << 8, static_cast<int>(e.fixed.BeaconPeriod));
    EXPECT_EQ((e.Capability() & 0x0010) != 0, e.fixed.Privacy != 0);
    EXPECT_EQ(e.Capability() & 0x0003, e.fixed.InfrastructureMode == 1 ? 0x0001 : 0x0002);
    // Security elements only where privacy is required.
    const bool suites = !e.Bodies(48).empty() || !e.Bodies(68).empty() ||
                        !e.Vendor(0x00, 0x50, 0xF2, 1).empty();
    if (suites) {
      EXPECT_NE(e.fixed.Privacy, 0u);
    }
    // The SSID element carries what the fixed part names.
    const auto ssid = e.Bodies(0);
    ASSERT_EQ(ssid.size(), 1u);
    EXPECT_EQ(std::string(ssid[0].begin(), ssid[0].end()), e.Ssid());
    // Supported rates: the element's first rates open the fixed part's list.
    const auto rates = e.Bodies(1);
    ASSERT_EQ(rates.size(), 1u);
    // The rates element's bytes must equal the first entries of the fixed part's SupportedRates
    // array.
    EXPECT_TRUE(std::equal(rates[0].begin(), rates[0].end(), e.fixed.SupportedRates));
    EXPECT_GE(e.fixed.Rssi, -100);
    EXPECT_LE(e.fixed.Rssi, -30);
  }
  EXPECT_EQ(bssids.size(), 30u);

  const ListedEntry* hidden = table.Find("0A:00:00:00:04:02");
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->fixed.SsidLength, 0u);
  const ListedEntry* longest = table.Find("0A:00:00:00:04:03");
  ASSERT_NE(longest, nullptr);
  EXPECT_EQ(longest->fixed.SsidLength, 32u);
  EXPECT_EQ(longest->Ssid(), "Quarterly-Results-Review-Room-12");
  const ListedEntry* cafe = table.Find("0A:00:00:00:04:04");
  ASSERT_NE(cafe, nullptr);
  EXPECT_EQ(cafe->Ssid(), "Caf\xC3\xA9 \xE2\x98\x95 Corner");
  const ListedEntry* adHoc = table.Find("0E:00:00:00:02:03");
  ASSERT_NE(adHoc, nullptr);
  EXPECT_EQ(adHoc->fixed.InfrastructureMode, 0u);
  EXPECT_EQ(adHoc->Bodies(6).size(), 1u);  // IBSS parameter set, no TIM
  EXPECT_TRUE(adHoc->Bodies(5).empty());
  const ListedEntry* legacy = table.Find("0A:00:00:00:01:03");
  ASSERT_NE(legacy, nullptr);
  EXPECT_EQ(legacy->fixed.NetworkTypeInUse, 1u);  // 802.11b only
  // Channel 14 shows as 2484000 in DSConfig, the same unit that gives 2437000 for channel 6
  // elsewhere in this file.
  EXPECT_EQ(legacy->fixed.DSConfig, 2484000u);
}

TEST_F(ScanTest, TheSignalWandersSlowlyAroundItsBaseAndFollowsANewBase) {
  Start(std::string(kAdapter) + kAskedScansOnly +
        Network("0A:00:00:00:00:01", "Wander", 6, "rssi = -60\nrssi_wander = 4\n") +
        Network("0A:00:00:00:00:02", "Steady", 11, "rssi = -70\nrssi_wander = 0\n"));
  std::set<std::int32_t> seen;
  std::int32_t previous = 0;
  // There are 24 scans, each 2500 ms apart. The wandering network stays within its wander of 4
  // around -60, so between -64 and -56, and moves at most 4 dB per scan. The steady network, with
  // a wander of 0, never moves.
  for (int scan = 0; scan < 24; ++scan) {
    const ScanTable table = Survey();
    ASSERT_EQ(table.count, 2u);
    const std::int32_t rssi = table.Find("0A:00:00:00:00:01")->fixed.Rssi;
    EXPECT_GE(rssi, -64);
    EXPECT_LE(rssi, -56);
    // 2.5 s apart the wander moves a few dB at most.
    if (scan > 0) {
      EXPECT_LE(std::abs(rssi - previous), 4);
    }
    previous = rssi;
    seen.insert(rssi);
    EXPECT_EQ(table.Find("0A:00:00:00:00:02")->fixed.Rssi, -70);
  }
  // At least three distinct values must be seen, so a constant signal fails the test.
  EXPECT_GE(seen.size(), 3u) << "the signal does not wander";

  // After a new base of -85, the next scan already reads within ±4 of it. An unknown BSSID returns
  // false.
  ASSERT_TRUE(machine.SetNetworkRssi("0A:00:00:00:00:01", -85));
  const std::int32_t moved = Survey().Find("0A:00:00:00:00:01")->fixed.Rssi;
  EXPECT_GE(moved, -89);
  EXPECT_LE(moved, -81);
  EXPECT_FALSE(machine.SetNetworkRssi("0A:00:00:00:00:09", -50));
}

TEST_F(ScanTest, OnlyChannelsOfTheWirelessModeAndCountryRegionsAreHeard) {
  // Channel 14 is given only 802.11b rates and ht-ch6 is the only HT network. In every case ht-ch6
  // is heard, so no case expects an empty list.
  const std::string networks =
      Network("0A:00:00:00:00:01", "ch1", 1) + Network("0A:00:00:00:00:0B", "ch11", 11) +
      Network("0A:00:00:00:00:0D", "ch13", 13) +
      Network("0A:00:00:00:00:0E", "ch14", 14, "rates = 1b 2b 5.5b 11b\n") +
      Network("0A:00:00:00:00:24", "ch36", 36) + Network("0A:00:00:00:00:34", "ch52", 52) +
      Network("0A:00:00:00:00:64", "ch100", 100) + Network("0A:00:00:00:00:95", "ch149", 149) +
      Network("0A:00:00:00:00:A9", "ch169", 169) + Network("0A:00:00:00:00:AA", "ht-ch6", 6, "ht = yes\n");
  struct Case {
    const char* adapter;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"wireless_mode = 5\ncountry_region_24 = 0\ncountry_region_5 = 0\n",
       {"ch1", "ch11", "ch149", "ch36", "ch52", "ht-ch6"}},
      {"wireless_mode = 0\ncountry_region_24 = 5\n", {"ch1", "ch11", "ch13", "ch14", "ht-ch6"}},
      // Channel 14 is for 802.11b rates only.
      {"wireless_mode = 9\ncountry_region_24 = 5\n", {"ch1", "ch11", "ch13", "ch14", "ht-ch6"}},
      {"wireless_mode = 4\ncountry_region_24 = 5\n", {"ch1", "ch11", "ch13", "ht-ch6"}},
      {"wireless_mode = 4\ncountry_region_24 = 6\n", {"ht-ch6"}},
      {"wireless_mode = 2\ncountry_region_5 = 7\n", {"ch100", "ch149", "ch36", "ch52"}},
      {"device_model = 1\nwireless_mode = 2\ncountry_region_5 = 7\n",
       {"ch100", "ch149", "ch169", "ch36", "ch52"}},
      {"supports_11a = no\nwireless_mode = 9\ncountry_region_24 = 1\n",
       {"ch1", "ch11", "ch13", "ht-ch6"}},
      // 802.11n only: no legacy network is heard.
      {"wireless_mode = 6\ncountry_region_24 = 1\n", {"ht-ch6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adapter);
    // Only the adapter name comes from here; each case supplies its own mode and regions instead
    // of kAdapter's.
    Start(std::string("[adapter]\nname = Card\n") + c.adapter + kAskedScansOnly + networks);
    EXPECT_EQ(Ssids(Survey()), c.heard);
    UnbindDriverApi();
  }
}

TEST_F(ScanTest, AHiddenNetworkIsListedWithAnEmptySsid) {
  Start(std::string(kAdapter) + kAskedScansOnly +
        Network("0A:00:00:00:00:01", "Secret", 6, "hidden = yes\nsecurity = wpa2-psk\n"));
  const ScanTable table = Survey();
  ASSERT_EQ(table.count, 1u);
  const ListedEntry& entry = table.entries[0];
  EXPECT_EQ(entry.fixed.SsidLength, 0u);
  // A hidden network's fixed SSID is all 32 bytes zero. It still carries an SSID element, with an
  // empty body.
  EXPECT_EQ(std::count(entry.fixed.Ssid, entry.fixed.Ssid + 32, 0), 32);
  ASSERT_EQ(entry.Bodies(0).size(), 1u);
  EXPECT_TRUE(entry.Bodies(0)[0].empty());
  EXPECT_EQ(entry.fixed.Privacy, 1u);
  // Privacy comes from its wpa2-psk security, and 2437000 is channel 6.
  EXPECT_EQ(entry.fixed.DSConfig, 2437000u);
}

TEST_F(ScanTest, NetworksAddedChangedAndRemovedShowFromTheNextScanOn) {
  Start(std::string(kAdapter) + kAskedScansOnly + Network("0A:00:00:00:00:01", "Stays", 6));
  ASSERT_EQ(Ssids(Survey()), std::vector<std::string>{"Stays"});

  // The text has no [network] header and is still accepted. The list does not change until the
  // next survey.
  machine.SetNetwork("bssid = 0A:00:00:00:00:02\nssid = Arrives\nchannel = 44\n");
  EXPECT_EQ(Ssids(QueryScanList()), std::vector<std::string>{"Stays"});
  EXPECT_EQ(Ssids(Survey()), (std::vector<std::string>{"Arrives", "Stays"}));

  // A network given with a known BSSID replaces the old one. Its move to channel 48 shows as
  // 5240000.
  machine.SetNetwork("[network]\nbssid = 0A:00:00:00:00:02\nssid = Renamed\nchannel = 48\n");
  const ScanTable renamed = Survey();
  EXPECT_EQ(Ssids(renamed), (std::vector<std::string>{"Renamed", "Stays"}));
  EXPECT_EQ(renamed.Find("0A:00:00:00:00:02")->fixed.DSConfig, 5240000u);

  ASSERT_TRUE(machine.RemoveNetwork("0A:00:00:00:00:02"));
  // A removal also waits for the next survey. Removing an unknown BSSID or text that is not a
  // BSSID returns false.
  EXPECT_EQ(Ssids(QueryScanList()), (std::vector<std::string>{"Renamed", "Stays"}));
  EXPECT_EQ(Ssids(Survey()), std::vector<std::string>{"Stays"});
  EXPECT_FALSE(machine.RemoveNetwork("0A:00:00:00:00:02"));
  EXPECT_FALSE(machine.RemoveNetwork("not a bssid"));

  // NetworkError returns the parse message, and a network with an error is not added.
  EXPECT_EQ(machine.NetworkError("bssid = 0A:00:00:00:00:03\nchannel = 15\n"),
            "line 2: bad value '15' for channel");
  EXPECT_EQ(machine.NetworkError("ssid = Nameless\nchannel = 6\n"),
            "line 1: a [network] needs a bssid");
  EXPECT_EQ(Ssids(Survey()), std::vector<std::string>{"Stays"});
}

TEST_F(ScanTest, TheLibrarysOwnHistoryKeepsAMissedNetworkForItsTime) {
  struct Case {
    const char* scan;
    std::int32_t keepsHistory;
    std::vector<std::string> afterRemoval;
  };
  const Case cases[] = {
      {"keeps_history = no\n", 0, {"Stays"}},
      {"keeps_history = yes\nhistory_ms = 15000\n", 1, {"Goes", "Stays"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scan);
    Start(std::string(kAdapter) + "[scan]\nbackground_period_ms = 0\n" + c.scan +
          Network("0A:00:00:00:00:01", "Stays", 6) + Network("0A:00:00:00:00:02", "Goes", 1));
    // CheckBssidRepositTime reports 1 only when the library keeps its own history.
    EXPECT_EQ(QEWL_CheckBssidRepositTime(), c.keepsHistory);
    ASSERT_EQ(Survey().count, 2u);
    ASSERT_TRUE(machine.RemoveNetwork("0A:00:00:00:00:02"));
    // With history kept, Goes stays listed on the survey right after its removal. The third survey
    // ends 15000 ms after the first, the last one that heard it, and by then it is gone.
    EXPECT_EQ(Ssids(Survey()), c.afterRemoval);
    machine.AdvanceBy(10000);
    EXPECT_EQ(Ssids(Survey()), std::vector<std::string>{"Stays"});
    UnbindDriverApi();
  }
}

TEST_F(ScanTest, FlushingEmptiesTheListUntilTheNextScan) {
  Start(std::string(kAdapter) + kAskedScansOnly + Network("0A:00:00:00:00:01", "Near", 6));
  ASSERT_EQ(Survey().count, 1u);
  // Flushing clears the listed networks at once, and the next survey fills the list again.
  EXPECT_EQ(QEWL_FlushBSSIDList(5, 9), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QueryScanList().count, 0u);
  EXPECT_EQ(Survey().count, 1u);
}

TEST_F(ScanTest, TheAdapterScansByItselfOnceReadyAndThenPeriodically) {
  Start(std::string(kAdapter) + "[machine]\ninit_delay_ms = 1000\n" +
        "[scan]\ntime_ms = 2500\nbackground_period_ms = 60000\n" +
        Network("0A:00:00:00:00:01", "Near", 6));
  // The first background scan ends at the init delay plus the scan time, 1000+2500 = 3500 ms, so
  // at 3499 the list is still empty.
  machine.AdvanceBy(3499);
  EXPECT_EQ(QueryScanList().count, 0u);
  machine.AdvanceBy(1);
  EXPECT_EQ(QueryScanList().count, 1u);

  machine.SetNetwork(Network("0A:00:00:00:00:02", "Later", 11));
  // The network added later appears at 3500+60000 = 63500 ms and not a millisecond sooner.
  machine.AdvanceBy(59999);
  EXPECT_EQ(QueryScanList().count, 1u);
  machine.AdvanceBy(1);
  EXPECT_EQ(QueryScanList().count, 2u);
}

TEST_F(ScanTest, TheDefaultWorldListsWhatItsRegionsAllow) {
  // No scenario is loaded, so the default world is used. Only channels 1 to 13 and 36 to 140 may
  // appear in its list.
  ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
  QEWL_Initial("Qentra", agent.GetHwnd());
  const ScanTable table = Survey();
  EXPECT_TRUE(table.wellFormed);
  EXPECT_GE(table.count, 10u);
  for (const ListedEntry& entry : table.entries) {
    const std::int32_t channel = QEWL_FrequencyToChannel(entry.fixed.DSConfig);
    EXPECT_TRUE((channel >= 1 && channel <= 13) || (channel >= 36 && channel <= 140)) << channel;
  }
  EXPECT_EQ(table.Find("22:14:14:14:14:14"), nullptr);  // channel 14
  EXPECT_EQ(table.Find("26:95:49:10:02:77"), nullptr);  // channel 149
}

}  // namespace
