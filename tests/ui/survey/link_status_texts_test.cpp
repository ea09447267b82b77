/*
 * Checks the link status view's text helpers one by one: the status line and the access point
 * line, rates decoded from a packed transmit setting, throughput from two byte counts, the rolling
 * maximum of the throughput history, and threshold tests for colour, transmit power and SNR.
 * Linked and Setting build the inputs, so each case states only the fields it varies.
 */
#include "ui/survey/link_status_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace link_status;

// ssidLength is set apart from the copied bytes, so a case can claim more or fewer bytes than it
// copies; the fixed BSSID ends every expected line.
WLAN_STATUS Linked(const char* ssidBytes, std::uint32_t ssidLength) {
  WLAN_STATUS status{};
  std::memcpy(status.ssid, ssidBytes, std::min<std::size_t>(std::strlen(ssidBytes), 32));
  status.ssidLength = ssidLength;
  const std::uint8_t bssid[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
  std::memcpy(status.bssid, bssid, sizeof bssid);
  return status;
}

// Without a known access point 10 characters fit, and longer names show 10 plus "..". With one,
// only 3 fit and the line gains a trailing space, so "Office" becomes "Off..".
TEST(LinkStatusTextsTest, TheStatusLineShowsTheSsidByItsLengthCutToFitTheLine) {
  struct Row {
    const char* bytes;
    std::uint32_t length;
    bool apKnown;
    const char* line;
  };
  const Row rows[] = {
      {"Office", 6, false, "Office <--> 00-1A-2B-3C-4D-5E"},
      {"Office", 6, true, "Off.. <--> 00-1A-2B-3C-4D-5E "},
      {"Lab", 3, true, "Lab <--> 00-1A-2B-3C-4D-5E "},
      {"0123456789", 10, false, "0123456789 <--> 00-1A-2B-3C-4D-5E"},
      {"0123456789A", 11, false, "0123456789.. <--> 00-1A-2B-3C-4D-5E"},
      // Only the first `ssidLength` bytes are the SSID.
      {"HomeLeftOver", 4, false, "Home <--> 00-1A-2B-3C-4D-5E"},
      // A length past the 32-byte field never reads beyond it.
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 4000, false, "ABCDEFGHIJ.. <--> 00-1A-2B-3C-4D-5E"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 0xFFFFFFFF, true, "ABC.. <--> 00-1A-2B-3C-4D-5E "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(StatusLine(Linked(row.bytes, row.length), row.apKnown), row.line);
  }
}

// The name part appears only when the name's first byte is not zero.
TEST(LinkStatusTextsTest, TheAccessPointLineNamesItWhenItHasAName) {
  AP_ADDRESS address{{192, 168, 42, 1}, "AP-Lobby"};
  EXPECT_TRUE(HasAddress(address));
  EXPECT_EQ(ApAddressLine(address), "[192.168.42.1] - (AP-Lobby)");
  address.name[0] = '\0';
  EXPECT_EQ(ApAddressLine(address), "[192.168.42.1]");
  EXPECT_FALSE(HasAddress(AP_ADDRESS{}));
}

// Starts from a zero word, so fields that are not set stay 0.
LAST_TX_RATE Setting(std::uint32_t mode, std::uint32_t mcs, bool width40 = false,
                     bool shortGuard = false, std::uint32_t stbc = 0) {
  LAST_TX_RATE setting{0};
  setting.SetMODE(mode);
  setting.SetMCS(mcs);
  setting.SetBW(width40 ? 1 : 0);
  setting.SetShortGI(shortGuard ? 1 : 0);
  setting.SetSTBC(stbc);
  return setting;
}

// Mode 0 shows MCS 0 and 8 as 1.0 and MCS 3 and 11 as 11.0, but MCS 4 and 12 as 0.0. Mode 1 runs
// from 6 to 54 for MCS 0 to 7. Modes 2 and 3 take the HT rate using the width and guard bits. A
// setting without a rate shows "0.0 Mbps".
TEST(LinkStatusTextsTest, ATransmitSettingsRateFollowsItsModulation) {
  struct Row {
    LAST_TX_RATE setting;
    const char* rate;
  };
  const Row rows[] = {
      {Setting(0, 0), "1.0 Mbps"},   {Setting(0, 2), "5.5 Mbps"},
      {Setting(0, 3), "11.0 Mbps"},  {Setting(0, 8), "1.0 Mbps"},
      {Setting(0, 11), "11.0 Mbps"}, {Setting(0, 4), "0.0 Mbps"},
      {Setting(0, 12), "0.0 Mbps"},  {Setting(1, 0), "6.0 Mbps"},
      {Setting(1, 7), "54.0 Mbps"},  {Setting(1, 8), "0.0 Mbps"},
      {Setting(2, 7), "65.0 Mbps"},  {Setting(2, 7, false, true), "72.2 Mbps"},
      {Setting(3, 15, true, true), "300.0 Mbps"},
      {Setting(2, 32, false), "0.0 Mbps"},  // no MCS 32 at 20 MHz
      {Setting(2, 32, true), "6.0 Mbps"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.setting.word);
    EXPECT_EQ(RateText(TransmitSettingRate(row.setting)), row.rate);
  }
}

TEST(LinkStatusTextsTest, HtLabelsReadTheTransmitSettingsBits) {
  const HtLabels wide = HtLabelsOf(Setting(2, 15, true, true, 1));
  EXPECT_EQ(wide.bandwidth, "40");
  EXPECT_EQ(wide.guardInterval, "short");
  EXPECT_EQ(wide.stbc, "used");
  EXPECT_EQ(wide.mcs, "15");
  const HtLabels narrow = HtLabelsOf(Setting(3, 0));
  EXPECT_EQ(narrow.bandwidth, "20");
  EXPECT_EQ(narrow.guardInterval, "long");
  EXPECT_EQ(narrow.stbc, "none");
  EXPECT_EQ(narrow.mcs, "0");
}

// Throughput is the byte difference times 8 over a 2-second period: 2,500,000 bytes is 10 Mbit/s,
// 100,000 is 400 Kbps, and 250,000 reaches exactly "1.000 Mbps". A count below the baseline gives
// zero instead of a wrapped difference.
TEST(LinkStatusTextsTest, ThroughputIsTheBitsOfOnePeriodAndNothingWhenTheCounterWentBack) {
  struct Row {
    std::uint32_t count;
    std::uint32_t baseline;
    const char* shown;
  };
  const Row rows[] = {
      {3500000, 1000000, "10.000 Mbps"},
      {1100000, 1000000, "400.000 Kbps"},
      {1250000, 1000000, "1.000 Mbps"},
      {1000000, 1000000, "0.000 Kbps"},
      // Wrapped or reset: the new count is below the baseline.
      {100, 0xFFFFFF00u, "0.000 Kbps"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shown);
    EXPECT_EQ(ThroughputText(ThroughputMbps(row.count, row.baseline)), row.shown);
  }
}

// After the 5 and kLength - 1 ones the window is full, so one more figure pushes the 5 out.
TEST(LinkStatusTextsTest, TheHistoryKeepsTheLast29FiguresForItsMaximum) {
  ThroughputHistory history;
  EXPECT_EQ(history.Maximum(), 0);
  history.Add(5);
  for (std::size_t i = 1; i < ThroughputHistory::kLength; ++i) history.Add(1);
  EXPECT_EQ(history.Maximum(), 5);
  history.Add(2);  // the 5 falls off
  EXPECT_EQ(history.Maximum(), 2);
}

// Bar colours share the signal colour's edges at 35 and 70. A transmit power of 6 or less reads
// "Lowest", and an SNR of 44 or 0 counts as none.
TEST(LinkStatusTextsTest, BarColoursAndTransmitPowerByThreshold) {
  EXPECT_EQ(BarColour(0), 0x0000FFu);
  EXPECT_EQ(BarColour(34), 0x0000FFu);
  EXPECT_EQ(BarColour(35), 0x32E6FAu);
  EXPECT_EQ(BarColour(69), 0x32E6FAu);
  EXPECT_EQ(BarColour(70), 0x00FF00u);
  EXPECT_EQ(TxPowerText(100), "100%");
  EXPECT_EQ(TxPowerText(6), "Lowest");
  EXPECT_EQ(TxPowerText(0), "Lowest");
  EXPECT_EQ(TxPowerText(7), "7%");
  EXPECT_FALSE(HasSnr(44));
  EXPECT_FALSE(HasSnr(0));
  EXPECT_TRUE(HasSnr(43));
}

}  // namespace
