// Wireless modes and what hangs on them: bands, rate families, the 40 MHz
// check of each 802.11n mode, the transmit-rate list of each mode, the HT
// operating mode kept in the transmit setting word, and the MCS choices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "driver/language_key.h"
#include "driver/records/advance.h"

// Wireless mode codes (WirelessMode, PhyMode, QNphyMode). The Advanced page
// produces 0, 2, 3, 5, 8 and 9; the driver may report any of the ten.
inline constexpr std::int32_t kPhy11BG = 0;
inline constexpr std::int32_t kPhy11B = 1;
inline constexpr std::int32_t kPhy11A = 2;
inline constexpr std::int32_t kPhy11ABG = 3;
inline constexpr std::int32_t kPhy11G = 4;
inline constexpr std::int32_t kPhy11ABGN = 5;
inline constexpr std::int32_t kPhy11N = 6;
inline constexpr std::int32_t kPhy11GN = 7;
inline constexpr std::int32_t kPhy11AN = 8;
inline constexpr std::int32_t kPhy11BGN = 9;

// Bands, as bits.
inline constexpr unsigned kBand24GHz = 1;
inline constexpr unsigned kBand5GHz = 2;

// Rate families, as bits.
inline constexpr unsigned kRatesB = 1;  // CCK
inline constexpr unsigned kRatesG = 2;  // OFDM at 2.4 GHz
inline constexpr unsigned kRatesA = 4;  // OFDM at 5 GHz
inline constexpr unsigned kRatesN = 8;  // HT

struct WirelessMode {
  std::int32_t code;
  unsigned bands;
  unsigned rates;
  // The library's check whether 40 MHz may be offered in the mode's band;
  // null for the modes that have none.
  std::int32_t (*bw40Check)();
};

// The mode of a code; null for a code outside 0 to 9.
const WirelessMode* FindWirelessMode(std::int32_t code);

// The 802.11n modes, 5 to 9.
bool Is11nMode(std::int32_t code);

// The modes for which the Advanced page refreshes its HT panel: 5, 6, 8, 9.
bool HasHtPanel(std::int32_t code);

// False when the mode has a 40 MHz check and the library answers 0 to it;
// true for every other mode.
bool Bw40Allowed(std::int32_t code);

// The transmit rates the Advanced page offers for a mode; position 0 is
// automatic. Modes 1, 2, 4 and 6 have lists of their own, every other code
// the full list.
std::span<const LanguageKey> TxRateList(std::int32_t mode);

// The highest valid transmit-rate index of a mode: 4, 8, 0 or 12.
std::int32_t HighestTxRateIndex(std::int32_t mode);

// A transmit-rate index kept across a change to `mode`: 0 (automatic) when
// it is not a position of the new mode's list.
std::int32_t TxRateForMode(std::int32_t index, std::int32_t mode);

// The HT operating mode, one value for the pages, kept in the transmit
// setting word as HTMODE and LEGACYMODE.
inline constexpr std::uint32_t kHtMixed = 0;
inline constexpr std::uint32_t kHtGreenfield = 1;
inline constexpr std::uint32_t kHtLegacy11b = 2;
inline constexpr std::uint32_t kHtLegacy11g = 3;

// LEGACYMODE when it is 2 or 3, HTMODE otherwise.
std::uint32_t HtOperatingMode(TRANSMIT_SETTING setting);

// 2 or 3 go to LEGACYMODE with HTMODE 0; 0 or 1 go to HTMODE with
// LEGACYMODE 0. Any other value is written as mixed mode.
void SetHtOperatingMode(TRANSMIT_SETTING& setting, std::uint32_t mode);

// The MCS that means automatic.
inline constexpr std::uint32_t kMcsAuto = 33;

// The MCS list in order: automatic, 0 to 15, 32.
std::span<const std::uint32_t> McsChoices();

// The text of an MCS: the text of IDS_AUTO for 33, the decimal number for
// any other value.
std::string McsText(std::uint32_t mcs, const LanguageTable& table = g_Language);

// The MCS of a text of the list; a text that is not in the list stands for
// its first entry, automatic.
std::uint32_t McsFromText(std::string_view text, const LanguageTable& table = g_Language);
