/*
 * Tests of how the stored advanced-settings record becomes the applied ADVANCE_OID and of the
 * helpers around it: building the transmit-setting word from page choices, packing fast roaming
 * into the CCX2 word and reading its threshold back, and packing country-region codes. Setting
 * fills a TRANSMIT_SETTING through its setters, so cases name fields, not bit positions. Each test
 * calls the conversion functions directly, with no library or machine involved.
 */
#include "driver/advance_apply.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "driver/radio_modes.h"

namespace {

TRANSMIT_SETTING Setting(std::uint32_t phyMode, std::uint32_t mcs, std::uint32_t bw,
                         std::uint32_t shortGI, std::uint32_t stbc, std::uint32_t transNo,
                         std::uint32_t htMode, std::uint32_t extCha, std::uint32_t legacy) {
  // The word starts at zero, so any field not given a value here reads as 0.
  TRANSMIT_SETTING t{0};
  t.SetPhyMode(phyMode);
  t.SetMCS(mcs);
  t.SetBW(bw);
  t.SetShortGI(shortGI);
  t.SetSTBC(stbc);
  t.SetTRANSNO(transNo);
  t.SetHTMODE(htMode);
  t.SetEXTCHA(extCha);
  t.SetLEGACYMODE(legacy);
  return t;
}

TEST(AdvanceApply, TheAppliedRecordCarriesEveryStoredValue) {
  ADVANCE_CONFIG_DATA config{};
  config.BGProtection = 2;
  config.CCX2Control = CCX2_CONTROL{0xFFFFFFFFu};
  config.CountryRegion = 5;
  config.CountryRegionABand = 10;
  config.ShowAuthStatus = 1;
  // The word's own PhyMode differs from WirelessMode: each goes to its member.
  config.TransmitSetting = Setting(8, 33, 1, 1, 1, 2, 1, 2, 0);
  config.TransRate = 7;
  config.TXBurst = 1;
  config.WirelessMode = 9;
  config.EnableTcpWindowSize = 1;

  ADVANCE_OID expected;
  // Zeroing the whole record first keeps its padding equal for the memcmp. The comparison also
  // requires every field not set here to be 0, so CCX2Control, ShowAuthStatus and
  // EnableTcpWindowSize leave no trace in the applied record.
  std::memset(&expected, 0, sizeof expected);
  expected.phyMode = HT_PHY_MODE{8, 2, 1, 2, 33, 1, 1, 1, 0};
  expected.nBGProtection = 2;
  expected.bTXBurst = 1;
  expected.CountryRegIndex11BG = 5;
  expected.CountryRegIndex11A = 10;
  expected.QNphyMode = 9;
  expected.nTXRate = 7;

  const ADVANCE_OID oid = AdvanceOidFromConfig(config);
  EXPECT_EQ(std::memcmp(&oid, &expected, sizeof oid), 0);
}

TEST(AdvanceApply, LegacyModesGiveTheHtModeAndOnlyElevenBDropsFortyMegahertz) {
  struct Case {
    std::uint32_t legacy;
    std::uint32_t htMode;
    std::uint32_t bw;
    std::uint8_t appliedHtMode;
    std::uint8_t appliedBw;
  };
  // With legacy 2 the applied HT mode is 2 and BW is 0 whatever the word held. With legacy 3 it is
  // 3 and BW is kept, and with legacy 0 or 1 the word's own HTMODE and BW pass through unchanged.
  const Case cases[] = {
      {2, 0, 1, 2, 0}, {2, 1, 1, 2, 0}, {2, 0, 0, 2, 0}, {3, 1, 1, 3, 1},
      {3, 0, 0, 3, 0}, {0, 1, 1, 1, 1}, {1, 0, 1, 0, 1}, {1, 1, 0, 1, 0},
  };
  for (const Case& c : cases) {
    ADVANCE_CONFIG_DATA config{};
    config.TransmitSetting = Setting(9, 33, c.bw, 0, 0, 2, c.htMode, 0, c.legacy);
    const ADVANCE_OID oid = AdvanceOidFromConfig(config);
    EXPECT_EQ(oid.phyMode.HTMODE, c.appliedHtMode) << c.legacy << "/" << c.htMode << "/" << c.bw;
    EXPECT_EQ(oid.phyMode.BW, c.appliedBw) << c.legacy << "/" << c.htMode << "/" << c.bw;
  }
}

TEST(AdvanceApply, TheTransmitSettingWordOfThePagesValues) {
  struct Case {
    HtChoices ht;
    std::uint32_t word;
  };
  const Case cases[] = {
      // 11g legacy: LEGACYMODE 3 (0x180000), EXTCHA 1, TRANSNO 2, GI, BW, MCS 33, mode 9.
      {{9, kMcsAuto, 1, 1, 0, 1, kHtLegacy11g}, 0x001A9A19u},
      // Greenfield: HTMODE 1 (0x10000) with LEGACYMODE 0.
      {{8, 15, 0, 0, 1, 0, kHtGreenfield}, 0x0001A0F8u},
      // Mixed mode, everything else 0 but TRANSNO.
      {{5, 0, 0, 0, 0, 0, kHtMixed}, 0x00008005u},
  };
  for (const Case& c : cases) {
    // Each word is compared whole, so a stray or missing bit in any field fails the case.
    EXPECT_EQ(BuildTransmitSetting(c.ht).word, c.word) << std::hex << c.word;
  }

  // What the pages write, the stored record applies unchanged.
  ADVANCE_CONFIG_DATA config{};
  // Building the word and applying it returns each choice in its own field, so no field is lost in
  // the round trip.
  config.TransmitSetting = BuildTransmitSetting({9, 32, 1, 1, 1, 2, kHtLegacy11g});
  const HT_PHY_MODE phy = AdvanceOidFromConfig(config).phyMode;
  EXPECT_EQ(phy.PhyMode, 9);
  EXPECT_EQ(phy.MCS, 32);
  EXPECT_EQ(phy.BW, 1);
  EXPECT_EQ(phy.ShortGI, 1);
  EXPECT_EQ(phy.STBC, 1);
  EXPECT_EQ(phy.EXTCHA, 2);
  EXPECT_EQ(phy.TRANSNO, 2);
  EXPECT_EQ(phy.HTMODE, kHtLegacy11g);
}

TEST(AdvanceApply, FastRoamingChangesOnlyItsOwnBits) {
  struct Case {
    std::uint32_t read;
    bool on;
    std::int32_t dBm;
    std::uint32_t written;
  };
  // Turning it on sets bit 0x20 and writes the dBm magnitude into bits 8 to 15, as in 0 with -65
  // giving 0x4120. Turning it off clears 0x20 and writes 70 whatever dBm is given, as in
  // 0xE4000021 giving 0xE4004601. Every other bit is kept.
  const Case cases[] = {
      {0xE0000000u, true, -65, 0xE0004120u},   // bits 29-31 kept
      {0xE4000021u, false, -55, 0xE4004601u},  // off: magnitude 70
      {0xFFFFFFFFu, true, -40, 0xFFFF28FFu},  {0xFFFFFFFFu, false, -90, 0xFFFF46DFu},
      {0x00000000u, true, -90, 0x00005A20u},
  };
  for (const Case& c : cases) {
    CCX2_CONTROL word{c.read};
    SetFastRoaming(word, c.on, c.dBm);
    EXPECT_EQ(word.word, c.written) << std::hex << c.read;
  }
}

TEST(AdvanceApply, AStoredThresholdOutsideFortyToNinetyShowsAsMinusSeventy) {
  struct Case {
    std::uint32_t magnitude;
    std::int32_t shown;
  };
  // Only magnitudes from 40 to 90, both included, come back as their negative; 39, 91 and the
  // other values outside that range read as -70.
  const Case cases[] = {{0, -70},  {39, -70}, {40, -40}, {65, -65},
                        {90, -90}, {91, -70}, {255, -70}};
  for (const Case& c : cases) {
    CCX2_CONTROL word{0xE0000020u};
    word.SetdBmToRoam(c.magnitude);
    EXPECT_EQ(FastRoamThreshold(word), c.shown) << c.magnitude;
  }
}

TEST(AdvanceApply, CountryRegionWordsPackAndReadBackMasked) {
  struct Case {
    std::uint32_t word;  // as the library reports it
    std::uint32_t band24;
    std::uint32_t band5;
    std::uint32_t repacked;  // the word a writer builds from the codes read
  };
  // Each code is its byte masked to 7 bits, so 0x8385 reads as 5 and 3 and repacks as 0x0305;
  // bytes above the second are ignored, so 0xFFFF1007 reads as 7 and 16.
  const Case cases[] = {
      {0x0A05u, 5, 10, 0x0A05u},
      {0x8385u, 5, 3, 0x0305u},  // bit 7 of each byte is not part of a code
      {0x0000u, 0, 0, 0x0000u},
      {0xFFFF1007u, 7, 16, 0x1007u},
  };
  for (const Case& c : cases) {
    const COUNTRY_REGION read{c.word};
    EXPECT_EQ(read.CountryRegion(), c.band24) << std::hex << c.word;
    EXPECT_EQ(read.CountryRegionABand(), c.band5) << std::hex << c.word;
    ADVANCE_CONFIG_DATA config{};
    config.CountryRegion = static_cast<std::int32_t>(c.band24);
    config.CountryRegionABand = static_cast<std::int32_t>(c.band5);
    EXPECT_EQ(PackCountryRegion(config), c.repacked) << std::hex << c.word;
  }

  // A writer packs the stored codes as they are, bit 7 included: only the
  // readers leave it out.
  struct Stored {
    std::int32_t band24;
    std::int32_t band5;
    std::uint32_t packed;
  };
  // The writer packs unmasked: 0x85 and 0x83 stay 0x8385, and 200 is 0xC8 in the low byte.
  for (const Stored& c : {Stored{0x85, 0x83, 0x8385u}, Stored{200, 1, 0x01C8u}}) {
    ADVANCE_CONFIG_DATA config{};
    config.CountryRegion = c.band24;
    config.CountryRegionABand = c.band5;
    EXPECT_EQ(PackCountryRegion(config), c.packed) << c.band24 << "/" << c.band5;
  }
}

}  // namespace
