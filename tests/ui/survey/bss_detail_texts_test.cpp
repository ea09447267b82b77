// The decodings of the network detail view, case by case: what each field
// of a scan entry and of its parsed elements shows as.
#include "ui/survey/bss_detail_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using ui::HtRow;

// Copies at most the size of Ssid bytes of the name and sets SsidLength on its own, so a case can
// claim more or fewer bytes than were copied; the rest of the buffer stays zero.
BSS_ENTRY EntryNamed(const std::string& bytes, std::uint32_t length) {
  BSS_ENTRY entry{};
  std::memcpy(entry.Ssid, bytes.data(), std::min(bytes.size(), sizeof entry.Ssid));
  entry.SsidLength = length;
  // What lies after the name must never show.
  entry.Privacy = 0x41414141;
  return entry;
}

// Up to 21 characters show whole; longer names keep 20 and add "..", so the 22-byte name loses its
// last two characters.
TEST(DetailTextsTest, TheNameIsTakenByItsLengthAndLongNamesAreCut) {
  struct Case {
    std::string bytes;
    std::uint32_t length;
    std::string shown;
  };
  const std::string name21 = "Twenty-one-characters";
  const std::string name32(32, 'N');
  // The 0xFFFFFFFF case expects "Lab", then 17 zero bytes from the cleared buffer, then "..". The
  // length is capped at the 32-byte field, and zeros inside it count as characters.
  const Case cases[] = {
      {name21, 21, name21},
      {name21 + "X", 22, "Twenty-one-character.."},
      {"Open-Lobby", 4, "Open"},
      {"Open-Lobby", 0, ""},
      {name32, 32, std::string(20, 'N') + ".."},
      // A length past the name's 32 bytes reads no further.
      {name32, 40, std::string(20, 'N') + ".."},
      {"Lab", 0xFFFFFFFF, "Lab" + std::string(17, '\0') + ".."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::DetailSsidText(EntryNamed(c.bytes, c.length)), c.shown)
        << c.bytes << "/" << c.length;
  }
}

// Each byte prints as two upper-case hex digits and keeps a leading zero, as in "09".
TEST(DetailTextsTest, TheBssidIsSixHexPairsJoinedByDashes) {
  const std::uint8_t bssid[6] = {0x0A, 0x00, 0xBC, 0x7F, 0x09, 0xFF};
  EXPECT_EQ(ui::DetailBssidText(bssid), "0A-00-BC-7F-09-FF");
}

// authSuites is a bit set whose names join with "+" from the lowest bit up, so 18 (2 + 16) gives
// "WPA-PSK+WPA2-PSK". No bit gives "Open", and an unnamed bit such as 256 gives nothing. cckm 1
// appends "+CCKM", while cckm 2 adds nothing.
TEST(DetailTextsTest, AuthenticationNamesTheSuitesHeld) {
  struct Case {
    std::uint32_t suites;
    std::uint32_t cckm;
    const char* shown;
  };
  const Case cases[] = {
      {0, 0, "Open"},
      {1, 0, "WPA"},
      {2, 0, "WPA-PSK"},
      {4, 0, "WPA-NONE"},
      {8, 0, "WPA2"},
      {9, 0, "WPA+WPA2"},
      {16, 0, "WPA2-PSK"},
      {18, 0, "WPA-PSK+WPA2-PSK"},
      {32, 0, "WPA2-NONE"},
      {64, 0, "WAPI-PSK"},
      {128, 0, "WAPI-CERT"},
      {9, 1, "WPA+WPA2+CCKM"},
      {0, 1, "Open+CCKM"},
      {8, 2, "WPA2"},
      // Combinations the common ones do not name.
      {3, 0, "WPA+WPA-PSK"},
      {24, 0, "WPA2+WPA2-PSK"},
      {256, 0, ""},
  };
  for (const Case& c : cases) {
    PARSED_IE parsed{};
    parsed.authSuites = c.suites;
    parsed.cckm = c.cckm;
    EXPECT_EQ(ui::AuthenticationText(parsed), c.shown) << c.suites << " cckm " << c.cckm;
  }
}

// Cipher bits 1, 2, 4 and 8 name WEP, TKIP, AES and SMS in that order. Only when none is set does
// privacy decide between "WEP" and "NONE", and the unnamed bit 16 shows nothing.
TEST(DetailTextsTest, EncryptionNamesTheCiphersOrFallsBackOnPrivacy) {
  struct Case {
    std::uint32_t ciphers;
    std::uint32_t privacy;
    const char* shown;
  };
  const Case cases[] = {
      {6, 0, "TKIP+AES"},  {15, 0, "WEP+TKIP+AES+SMS"}, {8, 1, "SMS"}, {1, 0, "WEP"},
      {0, 1, "WEP"},       {0, 0, "NONE"},              {16, 1, ""},
  };
  for (const Case& c : cases) {
    PARSED_IE parsed{};
    parsed.cipherSuites = c.ciphers;
    EXPECT_EQ(ui::EncryptionText(parsed, c.privacy), c.shown) << c.ciphers << "/" << c.privacy;
  }
}

// Dividing kHz by 1000 truncates, so 2437999 shows 2437; -1 prints as the unsigned 4294967295.
TEST(DetailTextsTest, TheChannelShowsTheWholeMegahertzOfTheFrequency) {
  EXPECT_EQ(ui::ChannelText(6, 2437999), "6 <--> 2437 MHz");
  EXPECT_EQ(ui::ChannelText(165, 5825000), "165 <--> 5825 MHz");
  EXPECT_EQ(ui::ChannelText(-1, 999), "4294967295 <--> 0 MHz");
}

// The bands start at 0, 35 and 70; a percentage over 100 gets no colour.
TEST(DetailTextsTest, TheSignalColourFollowsThreeBands) {
  struct Case {
    int percent;
    std::optional<plat::ColorRef> colour;
  };
  const Case cases[] = {{0, 0x0000FF},   {34, 0x0000FF},  {35, 0x32E6FA}, {69, 0x32E6FA},
                        {70, 0x00FF00},  {100, 0x00FF00}, {101, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ui::SignalColour(c.percent), c.colour) << c.percent;
}

// Bytes count in 500 kbit/s units, so 0x8B masks to 11 units, which is 5.5. Values sort upward and
// duplicates are kept. A zero byte ends the list, so {0x02, 0x00, 0x04} shows "1", and a lone 0x80
// masks to zero and shows nothing.
TEST(DetailTextsTest, RatesAreSortedHalfMegabitsWithoutTheBasicBit) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* shown;
  };
  const Case cases[] = {
      {{0x82, 0x84, 0x8B, 0x96, 0x0C, 0x12, 0x18, 0x24}, "1, 2, 5.5, 6, 9, 11, 12, 18"},
      {{0x6C, 0x0C, 0x0C, 0x8B}, "5.5, 6, 6, 54"},
      {{0x02, 0x00, 0x04}, "1"},
      {{}, ""},
      {{0x80}, ""},
      {std::vector<std::uint8_t>(16, 0x16), "11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, "
                                            "11, 11, 11"},
  };
  for (const Case& c : cases) {
    std::uint8_t rates[16] = {};
    std::copy(c.bytes.begin(), c.bytes.end(), rates);
    EXPECT_EQ(ui::RatesList(rates), c.shown);
  }
}

// 40 MHz counts only when both width fields are 1, and only that width's short-GI flag matters.
// Bit n of supportedMcs (in byte n / 8) is MCS n, and the largest rate of any set index wins:
// {0x01, 0, 0, 0, 0x01} at 40 MHz picks MCS 0's 13.5 over MCS 32's 6.0.
TEST(DetailTextsTest, TheHighestHtRateTakesTheWidthBothSidesAllowAndThatWidthsGuardInterval) {
  struct Case {
    std::uint8_t capWidth;  // HT capabilities: supported channel width set
    std::uint8_t opWidth;   // HT operation: STA channel width
    std::uint32_t sgi20, sgi40;
    std::vector<std::uint8_t> mcs;
    std::optional<double> rate;
  };
  const Case cases[] = {
      {0, 0, 0, 0, {0xFF}, 65.0},
      {0, 0, 1, 0, {0xFF}, 72.2},
      {0, 0, 0, 1, {0xFF}, 65.0},
      {1, 1, 0, 0, {0xFF, 0xFF}, 270.0},
      {1, 1, 0, 1, {0xFF, 0xFF}, 300.0},
      {1, 1, 1, 0, {0xFF, 0xFF}, 270.0},
      // One side at 20 MHz keeps the rate at 20 MHz.
      {1, 0, 0, 1, {0xFF}, 65.0},
      {0, 1, 1, 1, {0xFF}, 72.2},
      // MCS 32 has no 20 MHz rate; MCS 33 and above none at all.
      {0, 0, 0, 0, {0, 0, 0, 0, 0x01}, std::nullopt},
      {1, 1, 0, 0, {0x01, 0, 0, 0, 0x01}, 13.5},
      {1, 1, 0, 0, {0, 0, 0, 0, 0x03, 0xFF}, 6.0},
      {0, 0, 0, 0, {}, std::nullopt},
      {0, 0, 0, 0, {0x00, 0x00, 0x80}, 195.0},
  };
  for (const Case& c : cases) {
    PARSED_IE parsed{};
    parsed.supportedChannelWidthSet = c.capWidth;
    parsed.staChannelWidth = c.opWidth;
    parsed.shortGi20MHz = c.sgi20;
    parsed.shortGi40MHz = c.sgi40;
    // The field shown as "High Throughput" plays no part.
    parsed.highThroughput = 1;
    // Bytes past the case's list stay zero from parsed{}.
    std::copy(c.mcs.begin(), c.mcs.end(), parsed.supportedMcs);
    const std::optional<double> rate = ui::MaxHtRate(parsed);
    SCOPED_TRACE(testing::Message() << int(c.capWidth) << int(c.opWidth) << c.sgi20 << c.sgi40);
    // Presence must match before values are compared; the 0.05 tolerance covers rates such as 72.2
    // that are rounded.
    ASSERT_EQ(rate.has_value(), c.rate.has_value());
    if (rate) {
      EXPECT_NEAR(*rate, *c.rate, 0.05);
    }
  }
}

// A zeroed record still yields all 64 rows. Rows are numbered from 1, so row n is rows[n - 1].
TEST(DetailTextsTest, TheHtListHasItsHeadersAndNotApplicableValuesWithoutHt) {
  const std::vector<HtRow> rows = ui::HtRows(PARSED_IE{});
  ASSERT_EQ(rows.size(), 64u);
  const std::vector<int> headers = {1, 3, 5, 8, 26, 29, 34, 37, 40, 43};
  for (int number = 1; number <= 64; ++number) {
    const HtRow& row = rows[static_cast<std::size_t>(number - 1)];
    const bool header = std::find(headers.begin(), headers.end(), number) != headers.end();
    EXPECT_EQ(row.header, header) << number;
    EXPECT_EQ(row.value, header ? "" : "n/a") << number;
  }
  EXPECT_EQ(rows[0].label, "Secondary Channel Offset element");
  EXPECT_EQ(rows[36].label, "A-MPDU Parameters");
  EXPECT_EQ(rows[63].label, "Basic MCS Set 3");
}

// Nonzero flags show "TRUE", so mobilityDomain 7 does; numbers print unmasked in decimal, so
// 0x80000001 shows as 2147483649. Rows 19 and 23 share a label but read maxAmsduLength and
// maxAmsduLengthFlag, and rows 38 and 39 repeat the values of rows 27 and 28.
TEST(DetailTextsTest, TheHtListPrintsEachFieldFromItsOwnBytes) {
  PARSED_IE parsed{};
  parsed.htPresent = 1;
  parsed.secondaryChannelOffset = 3;
  parsed.mobilityDomain = 7;
  parsed.supportedChannelWidthSet = 1;
  parsed.smPowerSave = 255;
  parsed.shortGi40MHz = 1;
  parsed.rxStbc = 2;
  parsed.maxAmsduLength = 1;
  parsed.maxAmsduLengthFlag = 0;
  parsed.maxRxAmpduFactor = 3;
  parsed.minMpduStartSpacing = 5;
  parsed.txMaxSpatialStreams = 1;
  parsed.primaryChannel = 157;
  parsed.staChannelWidth = 1;
  parsed.operatingMode = 2;
  parsed.basicMcsSet = 1;
  parsed.basicMcsSet0 = 0x80000001u;
  parsed.basicMcsSet3 = 9;
  const std::vector<HtRow> rows = ui::HtRows(parsed);
  ASSERT_EQ(rows.size(), 64u);
  struct Case {
    int number;
    const char* label;
    const char* value;
  };
  const Case cases[] = {
      {2, "Secondary Channel Offset", "3"},
      {4, "HT Information Exchange Support", "FALSE"},
      {6, "Mobility Domain", "TRUE"},
      {11, "Supported Channel Width Set", "1"},
      {12, "SM Power Save", "255"},
      {14, "Short GI for 20 MHz", "FALSE"},
      {15, "Short GI for 40 MHz", "TRUE"},
      {17, "Rx STBC", "2"},
      {19, "Maximum A-MSDU Length", "1"},
      {23, "Maximum A-MSDU Length", "FALSE"},
      {27, "Maximum Rx A-MPDU Factor", "3"},
      {28, "Minimum MPDU Start Spacing", "5"},
      {32, "Tx Maximum Number Spatial Streams Supported", "1"},
      {38, "Maximum Rx A-MPDU Factor", "3"},
      {39, "Minimum MPDU Start Spacing", "5"},
      {44, "Primary Channel", "157"},
      {46, "STA Channel Width", "1"},
      {50, "Operating Mode", "2"},
      {60, "Basic MCS Set", "TRUE"},
      {61, "Basic MCS Set 0", "2147483649"},
      {62, "Basic MCS Set 1", "0"},
      {64, "Basic MCS Set 3", "9"},
  };
  for (const Case& c : cases) {
    const HtRow& row = rows[static_cast<std::size_t>(c.number - 1)];
    // Each checked row must be a value row, not a header.
    EXPECT_EQ(row, (HtRow{false, c.label, c.value})) << c.number;
  }
}

}  // namespace
