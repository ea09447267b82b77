/*
 * Drives the scan-list reader, the entry walker and the BSSID merge against a fake driver library
 * whose answers live in the file-level FakeLibrary. SetUp resets the fake, gives DAZEDUD a fresh
 * repository buffer and installs stub library calls that read the fake, so each test edits fake
 * and then calls the code. Merge runs MergeBssidList over a copy of a built table and returns what
 * a caller would see, while Repository snapshots what the merge kept in bssCache. The harness
 * clock, moved with AdvanceBy, decides which carried networks have aged out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "driver/bss_repository.h"
#include "driver/scan_list_reader.h"
#include "driver/scan_table.h"
#include "driver/shared_state.h"
#include "platform/headless/harness.h"
#include "tests/support/process_globals.h"
#include "tests/support/scan_table_builder.h"

namespace {

using qe::test::BssidEnds;
using qe::test::ScanTableBuilder;
using qe::test::TestNetwork;

// What the fake driver library answers.
struct FakeLibrary {
  std::vector<std::uint8_t> scan;
  std::uint32_t neededSize = 0;  // > the size offered: answer -10 first
  // Each size the code under test offered, in call order, so the retry protocol can be checked.
  std::vector<std::uint32_t> sizesOffered;
  std::int32_t result = 1;
  // Channels the stubbed region query reports; carried networks on other channels are dropped.
  std::vector<std::uint8_t> allowedChannels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  // Returned by the history check; nonzero makes the merge mirror the scan instead of carrying old
  // networks.
  std::int32_t keepsHistory = 0;
};
FakeLibrary fake;

// Stands in for the site-survey query. It records the offered size; if neededSize exceeds it, it
// writes neededSize back and returns QEWL_ERROR_BUFFER_TOO_SMALL. Otherwise it copies the scan and
// returns result.
std::int32_t FakeQuery(void* table, std::uint32_t* size) {
  fake.sizesOffered.push_back(*size);
  if (fake.neededSize > *size) {
    *size = fake.neededSize;
    return QEWL_ERROR_BUFFER_TOO_SMALL;
  }
  // Copying min(offered, scan size) bytes never reads past a short scan; the rest of the caller's
  // table stays as it was.
  std::memcpy(table, fake.scan.data(), std::min<std::size_t>(*size, fake.scan.size()));
  return fake.result;
}

class ScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake = FakeLibrary{};
    // A new zero-filled repository and cleared seen marks for each test, so no networks carry over
    // between tests.
    DAZEDUD.bssCache = std::make_unique<std::uint8_t[]>(kScanTableBytes);
    std::fill(std::begin(DAZEDUD.bssSeen), std::end(DAZEDUD.bssSeen), 0);
    DAZEDUD.QEWL_SiteSurveyQuery = FakeQuery;
    DAZEDUD.QEWL_QueryWirelessMode = [](std::int32_t* mode) { return *mode = 9; };
    DAZEDUD.QEWL_ConvertPhyModeToAdHocMode = [](std::int32_t mode, std::int32_t*) { return mode; };
    DAZEDUD.QEWL_GetAvailableChannels = [](std::int32_t, std::int32_t, std::int32_t,
                                           std::uint8_t* channels, std::int32_t* count, std::int32_t) {
      *count = static_cast<std::int32_t>(fake.allowedChannels.size());
      std::copy(fake.allowedChannels.begin(), fake.allowedChannels.end(), channels);
      return std::int32_t{1};
    };
    DAZEDUD.QEWL_CheckBssidRepositTime = [] { return fake.keepsHistory; };
    // Maps 2412000..2472000 kHz to channels 1..13 in 5000 kHz steps, e.g. 2467000 gives (2467000 -
    // 2407000) / 5000 = 12; anything else, such as 5180000, gives -1.
    DAZEDUD.QEWL_FrequencyToChannel = [](std::uint32_t kHz) {
      return kHz >= 2412000 && kHz <= 2472000 ? static_cast<std::int32_t>((kHz - 2407000) / 5000) : -1;
    };
  }

  void TearDown() override { qe::test::FreshProcessGlobals(); }

  // Merges a fresh scan of these networks; returns what the caller sees.
  std::vector<std::uint8_t> Merge(ScanTableBuilder scan) {
    std::vector<std::uint8_t> table = scan.Table();
    // The span claims kScanTableBytes bytes, so Table() must yield at least that many; the merge
    // rewrites the table in place.
    MergeBssidList(std::span<std::uint8_t, kScanTableBytes>(table.data(), kScanTableBytes));
    return table;
  }

  std::vector<std::uint8_t> Repository() const {
    return {DAZEDUD.bssCache.get(), DAZEDUD.bssCache.get() + kScanTableBytes};
  }

  headless::Harness machine;
};

TEST_F(ScanTest, TheWalkerHandsOutOnlyWellFormedEntries) {
  struct Case {
    const char* what;
    ScanTableBuilder table;
    std::vector<int> expected;
  };
  const std::vector<std::uint8_t> elements(10, 0xDD);
  // A bad Length or element size skips only that entry; a zero Length, a Length reaching past the
  // table, or running out of entries before the count ends the walk.
  const Case cases[] = {
      {"in order", ScanTableBuilder().Add({1}).Add({2, "x", 2412000, elements}).Add({3}), {1, 2, 3}},
      {"a short Length is skipped",
       ScanTableBuilder().Add({1, "x", 2412000, elements, 100}).Add({2}), {2}},
      {"elements longer than the entry",
       ScanTableBuilder().Add({1, "x", 2412000, elements, TestNetwork::kComputed, 11}).Add({2}), {2}},
      {"a zero Length ends the walk",
       ScanTableBuilder().Add({1}).Add({2, "x", 2412000, {}, 0}).Add({3}), {1}},
      {"a Length past the table ends the walk",
       ScanTableBuilder().Add({1}).Add({2, "x", 2412000, {}, 70000}).Add({3}), {1}},
      {"a count beyond the entries", ScanTableBuilder().Add({1}).ClaimCount(4000000000u), {1}},
      {"no entries", ScanTableBuilder(), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(BssidEnds(c.table.Table()), c.expected) << c.what;
}

TEST_F(ScanTest, ZeroLengthEntriesEndTheWalkEvenWhenTheirBytesWouldSayOtherwise) {
  std::vector<std::uint8_t> table = ScanTableBuilder().Add({1}).Table();
  const std::uint32_t many = 100;
  std::memcpy(table.data(), &many, 4);  // the zeroed rest reads as Length 0
  EXPECT_EQ(BssidEnds(table), std::vector<int>{1});
}

TEST_F(ScanTest, SsidsAreCutToThirtyTwoBytes) {
  // Though built with 200 in the last field, the entry's SSID reads back as exactly 32 bytes.
  const auto table =
      ScanTableBuilder().Add({1, std::string(32, 's'), 2412000, {}, TestNetwork::kComputed, TestNetwork::kComputed, 200}).Table();
  const auto entries = ScanEntries(table);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].Ssid(), std::string(32, 's'));
}

TEST_F(ScanTest, TheReaderFollowsTheSizeProtocolAndLogsEachNetwork) {
  DAZEDUD.nDebugMode = 1;
  fake.scan = ScanTableBuilder().Add({0xA1}).Add({0xB2}).Table();
  // The first offer of 15364 is refused with 20000 asked for; the retry with 20000 succeeds, so
  // the reader returns the fake's result, 1.
  fake.neededSize = 20000;
  std::vector<std::uint8_t> table(kScanTableBytes);
  std::span<std::uint8_t, kScanTableBytes> view(table.data(), kScanTableBytes);
  EXPECT_EQ(QueryScanList(view), 1);
  EXPECT_EQ(fake.sizesOffered, (std::vector<std::uint32_t>{15364, 20000}));
  EXPECT_EQ(machine.DebugLines(),
            (std::vector<std::string>{
                "[QeUI] Give query table default size 15364 for QEWL_SiteSurveyQuery\n",
                "[QeUI] QEWL_SiteSurveyQuery() return query table size = 20000\n",
                "[QeUI] BSSID count = 2\n",
                "[QeUI] BSSID 0 = 00:11:22:33:44:A1\n",
                "[QeUI] BSSID 1 = 00:11:22:33:44:B2\n",
            }));

  // A library that asks for more than the table holds gets the table.
  fake.sizesOffered.clear();
  fake.neededSize = 1000000;
  fake.result = 0;
  machine.ClearDebugLines();
  // The ask of 1000000 is capped at the 65536-byte table; that offer is refused too, and the
  // reader passes -10 on after the second try.
  EXPECT_EQ(QueryScanList(view), QEWL_ERROR_BUFFER_TOO_SMALL);
  EXPECT_EQ(fake.sizesOffered, (std::vector<std::uint32_t>{15364, 65536}));
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] QEWL_SiteSurveyQuery() fail, return value = -10\n"));
  DAZEDUD.nDebugMode = 0;
}

TEST_F(ScanTest, NetworksMissedByAScanStayFifteenSeconds) {
  Merge(ScanTableBuilder().Add({1}).Add({2}));
  // 14900 ms after they were seen, 1 and 2 still follow the fresh 3; at 15000 ms they are gone.
  machine.AdvanceBy(14900);
  EXPECT_EQ(BssidEnds(Merge(ScanTableBuilder().Add({3}))), (std::vector<int>{3, 1, 2}));
  // 1 and 2 keep the time they were last seen.
  machine.AdvanceBy(100);
  EXPECT_EQ(BssidEnds(Merge(ScanTableBuilder().Add({3}))), std::vector<int>{3});
}

TEST_F(ScanTest, TwoMergesInTheSameTickKeepTheCarriedNetworks) {
  Merge(ScanTableBuilder().Add({1}));
  // No time passes, so the repository now holds 2 then 1, and both carry into the next merge
  // behind the fresh 3.
  Merge(ScanTableBuilder().Add({2}));
  EXPECT_EQ(BssidEnds(Merge(ScanTableBuilder().Add({3}))), (std::vector<int>{3, 2, 1}));
}

TEST_F(ScanTest, NetworksOnChannelsTheRegionDoesNotAllowAreDropped) {
  Merge(ScanTableBuilder().Add({1, "a", 2412000}).Add({2, "b", 2467000}).Add({3, "c", 5180000}));
  fake.allowedChannels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  // Carried networks are checked against the allowed channels: 2467000 kHz is channel 12 and
  // 5180000 kHz gives -1, so only 1 (channel 1) stays beside the fresh 4.
  EXPECT_EQ(BssidEnds(Merge(ScanTableBuilder().Add({4}))), (std::vector<int>{4, 1}));
}

TEST_F(ScanTest, AnEmptyScanLeavesTheCallersListEmptyButTheRepositoryKeepsItsNetworks) {
  Merge(ScanTableBuilder().Add({1}));
  machine.AdvanceBy(1000);
  EXPECT_TRUE(BssidEnds(Merge(ScanTableBuilder())).empty());
  EXPECT_EQ(BssidEnds(Repository()), std::vector<int>{1});
}

TEST_F(ScanTest, ALibraryWithItsOwnHistoryIsMirrored) {
  Merge(ScanTableBuilder().Add({1}));
  // With the library keeping its own history, the merge carries nothing and the repository becomes
  // a copy of the fresh scan.
  fake.keepsHistory = 1;
  const auto table = Merge(ScanTableBuilder().Add({2}));
  EXPECT_EQ(BssidEnds(table), std::vector<int>{2});
  EXPECT_EQ(BssidEnds(Repository()), std::vector<int>{2});
}

TEST_F(ScanTest, TheMergedListNeverOutgrowsItsTable) {
  // Fresh networks fill most of the table; the carried ones get what is left.
  const std::vector<std::uint8_t> elements(400, 0xDD);
  ScanTableBuilder first;
  for (int i = 0; i < 100; ++i) first.Add({static_cast<std::uint8_t>(i), "n", 2412000, elements});
  Merge(first);
  ScanTableBuilder second;
  for (int i = 100; i < 220; ++i) second.Add({static_cast<std::uint8_t>(i), "n", 2412000, elements});
  const auto merged = Merge(second);
  const auto ends = BssidEnds(merged);
  // The table begins with a 4-byte count and each entry here takes 516 bytes, so 65532 / 516 = 127
  // entries fit, led by the fresh ones.
  ASSERT_EQ(ends.size(), (kScanTableBytes - 4) / 516);
  std::uint32_t count = 0;
  std::memcpy(&count, merged.data(), 4);
  // The count at the table's head must equal what the walker finds.
  EXPECT_EQ(count, ends.size());
  EXPECT_EQ(ends.front(), 100);
}

}  // namespace
