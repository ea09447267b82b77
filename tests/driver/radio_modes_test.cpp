/*
 * Tests the table of wireless modes 0 to 9: each mode's bands and rate sets, which modes are
 * 802.11n, which show the HT panel, and which of the two 40 MHz band checks can refuse 40 MHz. It
 * also covers the transmit-rate list and highest index for each mode, and how a kept rate is
 * checked against a new mode. Further tests read and write the HT operating mode held in two bit
 * fields of a TRANSMIT_SETTING word and convert MCS values to and from text. Bw40Allowed calls
 * through the DAZEDUD check slots, which SetUp points at lambdas that read two file globals.
 */
#include "driver/radio_modes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "driver/shared_state.h"
#include "tests/support/process_globals.h"

namespace {

// These are the answers of the stubbed 40 MHz checks; the mode test sets them before each
// Bw40Allowed call.
std::int32_t allowBG = 1;
std::int32_t allowA = 1;

class RadioModes : public ::testing::Test {
 protected:
  void SetUp() override {
    allowBG = 1;
    allowA = 1;
    // Captureless lambdas convert to plain function pointers, so they fit the slots and read the
    // globals at call time.
    DAZEDUD.QEWL_CheckIfAllowBW40InBGBand = [] { return allowBG; };
    DAZEDUD.QEWL_CheckIfAllowBW40InABand = [] { return allowA; };
  }
  void TearDown() override { qe::test::FreshProcessGlobals(); }
};

TEST_F(RadioModes, EveryModeHasItsBandsRatesAndFortyMegahertzCheck) {
  struct Case {
    std::int32_t code;
    unsigned bands;
    unsigned rates;
    bool is11n;
    bool htPanel;
    bool blockedByBG;  // 40 MHz refused when the 2.4 GHz check says no
    bool blockedByA;   // and when the 5 GHz check says no
  };
  // Mode 6 lists no band, only N rates, and mode 7 is 11n but has no HT panel. Only modes 7 and 9
  // are refused 40 MHz by the 2.4 GHz check, and only mode 8 by the 5 GHz one. Mode 5 spans both
  // bands, yet neither check alone refuses it.
  const unsigned both = kBand24GHz | kBand5GHz;
  const Case cases[] = {
      {0, kBand24GHz, kRatesB | kRatesG, false, false, false, false},
      {1, kBand24GHz, kRatesB, false, false, false, false},
      {2, kBand5GHz, kRatesA, false, false, false, false},
      {3, both, kRatesA | kRatesB | kRatesG, false, false, false, false},
      {4, kBand24GHz, kRatesG, false, false, false, false},
      {5, both, kRatesA | kRatesB | kRatesG | kRatesN, true, true, false, false},
      {6, 0, kRatesN, true, true, false, false},
      {7, kBand24GHz, kRatesG | kRatesN, true, false, true, false},
      {8, kBand5GHz, kRatesA | kRatesN, true, true, false, true},
      {9, kBand24GHz, kRatesB | kRatesG | kRatesN, true, true, true, false},
  };
  for (const Case& c : cases) {
    const WirelessMode* mode = FindWirelessMode(c.code);
    ASSERT_NE(mode, nullptr) << c.code;
    EXPECT_EQ(mode->bands, c.bands) << c.code;
    EXPECT_EQ(mode->rates, c.rates) << c.code;
    EXPECT_EQ(Is11nMode(c.code), c.is11n) << c.code;
    EXPECT_EQ(HasHtPanel(c.code), c.htPanel) << c.code;

    // Each pair sets both answers with the comma operator; with both checks allowing, every mode
    // allows 40 MHz.
    allowBG = 1, allowA = 1;
    EXPECT_TRUE(Bw40Allowed(c.code)) << c.code;
    allowBG = 0, allowA = 1;
    EXPECT_EQ(Bw40Allowed(c.code), !c.blockedByBG) << c.code;
    allowBG = 1, allowA = 0;
    EXPECT_EQ(Bw40Allowed(c.code), !c.blockedByA) << c.code;
  }
  // Codes outside 0 to 9 find no mode and never count as 11n.
  for (std::int32_t code : {-1, 10, 255}) {
    EXPECT_EQ(FindWirelessMode(code), nullptr) << code;
    EXPECT_FALSE(Is11nMode(code)) << code;
  }
}

TEST_F(RadioModes, TransmitRateListsAndTheirHighestIndex) {
  using L = LanguageTable;
  const std::vector<LanguageKey> cck = {&L::IDS_AUTO, &L::IDS_1MBPS, &L::IDS_2MBPS, &L::IDS_55MBPS,
                                        &L::IDS_11MBPS};
  const std::vector<LanguageKey> ofdm = {&L::IDS_AUTO,   &L::IDS_6MBPS,  &L::IDS_9MBPS,
                                         &L::IDS_12MBPS, &L::IDS_18MBPS, &L::IDS_24MBPS,
                                         &L::IDS_36MBPS, &L::IDS_48MBPS, &L::IDS_54MBPS};
  std::vector<LanguageKey> all = cck;
  // The full list is the CCK list followed by the OFDM rates without their own IDS_AUTO, so it
  // holds 13 keys with a single automatic entry first.
  all.insert(all.end(), ofdm.begin() + 1, ofdm.end());
  struct Case {
    std::int32_t mode;
    // A reference is enough because the lists outlive the cases array.
    const std::vector<LanguageKey>& list;
    std::int32_t highest;
  };
  const std::vector<LanguageKey> automatic = {&L::IDS_AUTO};
  // The highest index is the list size minus one: 4 for CCK, 8 for OFDM, 12 for the full list and
  // 0 for mode 6's lone automatic entry. The unknown mode 42 gets the full list.
  const Case cases[] = {
      {0, all, 12},      {1, cck, 4},  {2, ofdm, 8}, {3, all, 12}, {4, ofdm, 8},  {5, all, 12},
      {6, automatic, 0}, {7, all, 12}, {8, all, 12}, {9, all, 12}, {42, all, 12},
  };
  for (const Case& c : cases) {
    const auto list = TxRateList(c.mode);
    EXPECT_EQ(std::vector<LanguageKey>(list.begin(), list.end()), c.list) << c.mode;
    EXPECT_EQ(HighestTxRateIndex(c.mode), c.highest) << c.mode;
  }
}

TEST_F(RadioModes, ATransmitRateBeyondTheNewModesListFallsBackToAutomatic) {
  struct Case {
    std::int32_t index;
    std::int32_t mode;
    std::int32_t kept;
  };
  // TxRateForMode keeps the index as a number when it is at most the new mode's highest index, and
  // gives 0 otherwise. The index is not translated between lists, so 8 stays 8 in mode 2. In mode
  // 4, 9 is over 8 and becomes 0; in mode 1, 5 is over 4; in mode 6 anything but 0 is over 0; and
  // -1 always gives 0.
  const Case cases[] = {
      {12, 2, 0},  // 54 Mbps of the full list has no place among the A rates
      {8, 2, 8},  {9, 4, 0}, {4, 1, 4}, {5, 1, 0}, {12, 9, 12}, {1, 6, 0}, {0, 6, 0}, {-1, 9, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TxRateForMode(c.index, c.mode), c.kept) << c.index << " in mode " << c.mode;
  }
}

TEST_F(RadioModes, HtOperatingModeReadsLegacyBeforeHtMode) {
  struct Case {
    std::uint32_t legacy;
    std::uint32_t ht;
    std::uint32_t read;
  };
  // A legacy value of 2 or 3 wins over HTMODE, reading as 11b or 11g; with legacy 0 or 1 the HT
  // bit decides, 1 for greenfield and 0 for mixed.
  const Case cases[] = {
      {0, 0, kHtMixed},     {0, 1, kHtGreenfield}, {1, 1, kHtGreenfield}, {1, 0, kHtMixed},
      {2, 0, kHtLegacy11b}, {2, 1, kHtLegacy11b},  {3, 1, kHtLegacy11g},  {3, 0, kHtLegacy11g},
  };
  for (const Case& c : cases) {
    // With every other bit set, the test shows that reading ignores the rest of the word.
    TRANSMIT_SETTING setting{0xFFFFFFFFu};
    setting.SetLEGACYMODE(c.legacy);
    setting.SetHTMODE(c.ht);
    EXPECT_EQ(HtOperatingMode(setting), c.read) << c.legacy << "/" << c.ht;
  }
}

TEST_F(RadioModes, HtOperatingModeWritesOneFieldAndClearsTheOther) {
  struct Case {
    std::uint32_t mode;
    std::uint32_t legacy;
    std::uint32_t ht;
  };
  const Case cases[] = {
      {kHtMixed, 0, 0}, {kHtGreenfield, 0, 1}, {kHtLegacy11b, 2, 0}, {kHtLegacy11g, 3, 0},
      {7, 0, 0},  // not a mode: written as mixed
  };
  for (const Case& c : cases) {
    // Start from the opposite: legacy 11g with greenfield, every other bit set.
    TRANSMIT_SETTING setting{0xFFFFFFFFu};
    // The unknown mode 7 is written as mixed, so both fields end at 0.
    SetHtOperatingMode(setting, c.mode);
    EXPECT_EQ(setting.LEGACYMODE(), c.legacy) << c.mode;
    EXPECT_EQ(setting.HTMODE(), c.ht) << c.mode;
    // 0x00190000 covers bits 16, 19 and 20, where the word built in the advanced-record dump test
    // places HTMODE and the two LEGACYMODE bits. OR-ing them back must give all ones, which shows
    // no other bit was cleared.
    EXPECT_EQ(setting.word | 0x00190000u, 0xFFFFFFFFu) << c.mode;
    // Reading back is checked for the real modes only, which leaves out 7.
    if (c.mode <= kHtLegacy11g) {
      EXPECT_EQ(HtOperatingMode(setting), c.mode);
    }
  }
}

TEST_F(RadioModes, McsThirtyThreeIsAutomaticEveryOtherValueItsNumber) {
  LanguageTable table;
  // A translated automatic text shows that McsText and McsFromText use the table's IDS_AUTO and
  // not a fixed word.
  table.IDS_AUTO = "Automatique";
  const auto choices = McsChoices();
  // There are 18 choices, with kMcsAuto first and 32 last, and the loop below checks that each
  // one's text parses back to itself.
  ASSERT_EQ(choices.size(), 18u);
  EXPECT_EQ(choices.front(), kMcsAuto);
  EXPECT_EQ(choices.back(), 32u);
  for (std::uint32_t mcs : choices) EXPECT_EQ(McsFromText(McsText(mcs, table), table), mcs);

  EXPECT_EQ(McsText(33, table), "Automatique");
  EXPECT_EQ(McsText(7, table), "7");
  // Any value other than 33 prints as its number, even 127, which is not one of the choices.
  EXPECT_EQ(McsText(127, table), "127");
  struct Case {
    const char* text;
    std::uint32_t mcs;
  };
  // Parsing accepts 0 to 15, 32 and "33". The text 16, empty text, extra characters before or
  // after, and negatives all fall back to 33.
  const Case cases[] = {
      {"Automatique", 33}, {"0", 0}, {"15", 15}, {"32", 32}, {"33", 33},
      {"16", 33},          {"", 33}, {"7x", 33}, {" 7", 33}, {"-1", 33},
  };
  for (const Case& c : cases) EXPECT_EQ(McsFromText(c.text, table), c.mcs) << c.text;
}

}  // namespace
