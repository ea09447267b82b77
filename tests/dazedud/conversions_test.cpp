// The library's conversions as the program calls them: channel and
// frequency, and signal strength to quality.
#include <gtest/gtest.h>

#include "driver/api.h"
#include "driver/binding.h"
#include "tests/support/app_machine.h"

namespace {

using qe::test::AppMachine;

// Every test binds the driver API in SetUp and unbinds it in TearDown; ASSERT_TRUE ends the test
// before its body when binding fails, so no QEWL_ call runs unbound.
class ConversionsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath)); }
  void TearDown() override { UnbindDriverApi(); }
  // Lives as long as the fixture, so a test can load scenarios into it between library calls, as
  // the offset test does.
  AppMachine machine;
};

TEST_F(ConversionsTest, ChannelsAndTheirCentreFrequenciesConvertBothWays) {
  struct Case {
    std::int32_t channel;
    std::uint32_t kHz;
  };
  // Each pair is checked both ways. Channel 13 is 2472000 kHz, but 14 is 2484000 rather than the
  // next 5 MHz step, 2477000, which the next test expects to map to no channel.
  const Case cases[] = {
      {1, 2412000},   {6, 2437000},   {11, 2462000},  {13, 2472000},  {14, 2484000},
      {34, 5170000},  {36, 5180000},  {38, 5190000},  {46, 5230000},  {64, 5320000},
      {100, 5500000}, {140, 5700000}, {144, 5720000}, {149, 5745000}, {165, 5825000},
      {173, 5865000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    // The frequency comes back signed, so the unsigned kHz is cast before comparing.
    EXPECT_EQ(QEWL_ChannelToFrequency(c.channel), static_cast<std::int32_t>(c.kHz));
    EXPECT_EQ(QEWL_FrequencyToChannel(c.kHz), c.channel);
  }
}

TEST_F(ConversionsTest, WhatIsNoChannelConvertsToNothing) {
  // Frequencies between channels, in MHz instead of kHz, off the 5 MHz
  // raster, or where channel 14 would be if it followed the others.
  for (std::uint32_t kHz : {0u, 2412u, 2411000u, 2412500u, 2477000u, 2407000u, 5000000u, 5185000u,
                            5250000u, 5730000u, 5875000u, 4920000u, 0xFFFFFFFFu}) {
    // -1 is the answer for a frequency with no channel, up to the top of the unsigned range.
    EXPECT_EQ(QEWL_FrequencyToChannel(kHz), -1) << kHz;
  }
  for (std::int32_t channel : {-1, 0, 15, 33, 35, 37, 50, 68, 96, 145, 147, 177, 255}) {
    // 0 is the answer for a channel with no frequency; odd numbers such as 35 and 37 sit between
    // the valid 34, 36 and 38.
    EXPECT_EQ(QEWL_ChannelToFrequency(channel), 0) << channel;
  }
}

TEST_F(ConversionsTest, SignalQualityRisesWithTheSignalFromNothingToFull) {
  struct Case {
    std::int32_t rssi, percent;
  };
  // Quality is 0 at -95 and below and 100 at -35 and above; the midpoint of that span, -65, gives
  // 50.
  const Case cases[] = {{-200, 0}, {-96, 0}, {-95, 0}, {-65, 50}, {-35, 100}, {-34, 100}, {0, 100}};
  for (const Case& c : cases) EXPECT_EQ(QEWL_RssiToPercent(c.rssi), c.percent) << c.rssi;
  // The sweep from -130 to 20 checks only that quality never falls as the RSSI rises and never
  // passes 100.
  std::int32_t previous = QEWL_RssiToPercent(-130);
  for (std::int32_t rssi = -129; rssi <= 20; ++rssi) {
    const std::int32_t percent = QEWL_RssiToPercent(rssi);
    EXPECT_GE(percent, previous) << rssi;
    EXPECT_LE(percent, 100);
    previous = percent;
  }
  // Every step of 3 dB in the middle of the range shows.
  EXPECT_LT(QEWL_RssiToPercent(-80), QEWL_RssiToPercent(-77));
}

TEST_F(ConversionsTest, AnAdaptersOffsetTakesItsPercentagesOutOfRange) {
  struct Case {
    std::int32_t offset, rssi, percent;
  };
  // The offset is added after the 0 to 100 range applies: -65 gives 50 and 50 - 90 = -40, -95
  // gives 0 and so -90; with +60, -35 gives 160 and -65 gives 110. Each case loads its own
  // scenario before its call.
  const Case cases[] = {{-90, -65, -40}, {-90, -95, -90}, {60, -35, 160}, {60, -65, 110}};
  for (const Case& c : cases) {
    machine.LoadScenario("[adapter]\nname = Card\nsignal_percent_offset = " +
                         std::to_string(c.offset) + "\n");
    EXPECT_EQ(QEWL_RssiToPercent(c.rssi), c.percent) << c.offset << " " << c.rssi;
  }
}

}  // namespace
