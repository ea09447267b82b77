/*
 * Describes each wireless mode code by its bands, rate families and optional 40 MHz library check,
 * in a table indexed by code that a compile-time check keeps aligned. Mode questions go through
 * FindWirelessMode, which range-checks the code first. Each mode picks its transmit-rate list, and
 * a kept rate index falls back to automatic when it is past the new list's end. The HT operating
 * mode is one value split across LEGACYMODE and HTMODE of the transmit setting word. MCS values
 * convert to and from their menu text.
 */
#include "driver/radio_modes.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "driver/api.h"

namespace {

using L = LanguageTable;

// Indexed by mode code.
constexpr WirelessMode kWirelessModes[] = {
    {kPhy11BG, kBand24GHz, kRatesB | kRatesG, nullptr},
    {kPhy11B, kBand24GHz, kRatesB, nullptr},
    {kPhy11A, kBand5GHz, kRatesA, nullptr},
    {kPhy11ABG, kBand24GHz | kBand5GHz, kRatesA | kRatesB | kRatesG, nullptr},
    {kPhy11G, kBand24GHz, kRatesG, nullptr},
    {kPhy11ABGN, kBand24GHz | kBand5GHz, kRatesA | kRatesB | kRatesG | kRatesN, nullptr},
    {kPhy11N, 0, kRatesN, nullptr},
    {kPhy11GN, kBand24GHz, kRatesG | kRatesN, &QEWL_CheckIfAllowBW40InBGBand},
    {kPhy11AN, kBand5GHz, kRatesA | kRatesN, &QEWL_CheckIfAllowBW40InABand},
    {kPhy11BGN, kBand24GHz, kRatesB | kRatesG | kRatesN, &QEWL_CheckIfAllowBW40InBGBand},
};

// Fails the build if an entry is moved or a code renumbered, because FindWirelessMode indexes the
// table directly by code.
consteval bool IndexedByCode() {
  for (std::size_t i = 0; i < std::size(kWirelessModes); ++i) {
    if (kWirelessModes[i].code != static_cast<std::int32_t>(i)) return false;
  }
  return true;
}
static_assert(IndexedByCode());

constexpr LanguageKey kRatesCck[] = {
    &L::IDS_AUTO, &L::IDS_1MBPS, &L::IDS_2MBPS, &L::IDS_55MBPS, &L::IDS_11MBPS,
};

constexpr LanguageKey kRatesOfdm[] = {
    &L::IDS_AUTO,   &L::IDS_6MBPS,  &L::IDS_9MBPS,  &L::IDS_12MBPS, &L::IDS_18MBPS,
    &L::IDS_24MBPS, &L::IDS_36MBPS, &L::IDS_48MBPS, &L::IDS_54MBPS,
};

constexpr LanguageKey kRatesAutomaticOnly[] = {&L::IDS_AUTO};

constexpr LanguageKey kRatesAll[] = {
    &L::IDS_AUTO,   &L::IDS_1MBPS,  &L::IDS_2MBPS,  &L::IDS_55MBPS, &L::IDS_11MBPS,
    &L::IDS_6MBPS,  &L::IDS_9MBPS,  &L::IDS_12MBPS, &L::IDS_18MBPS, &L::IDS_24MBPS,
    &L::IDS_36MBPS, &L::IDS_48MBPS, &L::IDS_54MBPS,
};

constexpr std::uint32_t kMcsChoices[] = {kMcsAuto, 0, 1,  2,  3,  4,  5,  6,  7,
                                         8,        9, 10, 11, 12, 13, 14, 15, 32};

}  // namespace

const WirelessMode* FindWirelessMode(std::int32_t code) {
  // Negative codes are caught before the size_t cast so they cannot wrap into range.
  if (code < 0 || static_cast<std::size_t>(code) >= std::size(kWirelessModes)) return nullptr;
  return &kWirelessModes[code];
}

bool Is11nMode(std::int32_t code) {
  const WirelessMode* mode = FindWirelessMode(code);
  // Any mode with the HT rate family counts, so codes 5 to 9 are true and an unknown code is
  // false.
  return mode && (mode->rates & kRatesN) != 0;
}

bool HasHtPanel(std::int32_t code) {
  // Unlike Is11nMode, this leaves out kPhy11GN (7).
  return code == kPhy11ABGN || code == kPhy11N || code == kPhy11AN || code == kPhy11BGN;
}

bool Bw40Allowed(std::int32_t code) {
  const WirelessMode* mode = FindWirelessMode(code);
  // The library check runs only when the mode has one; an unknown code or a mode without a check
  // counts as allowed.
  return !mode || !mode->bw40Check || mode->bw40Check() != 0;
}

std::span<const LanguageKey> TxRateList(std::int32_t mode) {
  // kPhy11N has no legacy rates, so only automatic is offered; the combined modes fall to the full
  // list of CCK then OFDM rates.
  switch (mode) {
    case kPhy11B:
      return kRatesCck;
    case kPhy11A:
    case kPhy11G:
      return kRatesOfdm;
    case kPhy11N:
      return kRatesAutomaticOnly;
    default:
      return kRatesAll;
  }
}

std::int32_t HighestTxRateIndex(std::int32_t mode) {
  // List size minus one: lists of 5, 9, 1 or 13 entries give 4, 8, 0 or 12.
  return static_cast<std::int32_t>(TxRateList(mode).size()) - 1;
}

std::int32_t TxRateForMode(std::int32_t index, std::int32_t mode) {
  // The index is kept as a position, not matched by rate: index 5 is 6 Mbps in the full list but
  // 24 Mbps in the OFDM list, and index 6 becomes 0 on a switch to 11b, whose list ends at 4.
  return index >= 0 && index <= HighestTxRateIndex(mode) ? index : 0;
}

std::uint32_t HtOperatingMode(TRANSMIT_SETTING setting) {
  const std::uint32_t legacy = setting.LEGACYMODE();
  // LEGACYMODE 0 and 1 both mean not legacy, so HTMODE decides; a word with LEGACYMODE 3 reads as
  // 3 whatever HTMODE holds.
  return legacy == kHtLegacy11b || legacy == kHtLegacy11g ? legacy : setting.HTMODE();
}

void SetHtOperatingMode(TRANSMIT_SETTING& setting, std::uint32_t mode) {
  const bool legacy = mode == kHtLegacy11b || mode == kHtLegacy11g;
  // Both fields are written every time: mode 3 gives LEGACYMODE 3 and HTMODE 0, mode 1 gives
  // LEGACYMODE 0 and HTMODE 1, so HtOperatingMode reads 0 to 3 back unchanged.
  setting.SetLEGACYMODE(legacy ? mode : 0);
  setting.SetHTMODE(mode == kHtGreenfield ? 1 : 0);
}

std::span<const std::uint32_t> McsChoices() { return kMcsChoices; }

std::string McsText(std::uint32_t mcs, const LanguageTable& table) {
  return mcs == kMcsAuto ? LanguageText(&L::IDS_AUTO, table) : std::to_string(mcs);
}

std::uint32_t McsFromText(std::string_view text, const LanguageTable& table) {
  // The automatic text is compared first because it is not a number; it matches only if McsText
  // used the same table.
  if (text == LanguageText(&L::IDS_AUTO, table)) return kMcsAuto;
  std::uint32_t mcs = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mcs);
  // The whole text must parse as decimal: "7" gives 7, while "7a", "" or " 7" give automatic.
  const bool whole = error == std::errc{} && end == text.data() + text.size();
  const bool listed =
      std::find(std::begin(kMcsChoices), std::end(kMcsChoices), mcs) != std::end(kMcsChoices);
  return whole && listed ? mcs : kMcsAuto;
}
