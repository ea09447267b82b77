#include "ui/survey/ht_rate_table.h"

#include <array>

namespace ui {
namespace {

// Data bits per OFDM symbol of one spatial stream, MCS 0 to 7, at 20 and
// 40 MHz. MCS 8n to 8n+7 use the same modulations on n + 1 streams.
constexpr std::array<int, 8> kBitsPerSymbol20 = {26, 52, 78, 104, 156, 208, 234, 260};
constexpr std::array<int, 8> kBitsPerSymbol40 = {54, 108, 162, 216, 324, 432, 486, 540};
// MCS 32: one stream, BPSK 1/2 duplicated over both 20 MHz halves.
constexpr int kBitsPerSymbolMcs32 = 24;

// The symbol lasts 3.2 us plus the guard interval.
constexpr double SymbolMicroseconds(bool shortGuard) { return shortGuard ? 3.6 : 4.0; }

}  // namespace

std::optional<double> HtRate(HtRateKey key) {
  int bits = 0;
  if (key.mcs == 32) {
    if (!key.width40) return std::nullopt;
    bits = kBitsPerSymbolMcs32;
  } else if (key.mcs >= 0 && key.mcs < 32) {
    const auto& table = key.width40 ? kBitsPerSymbol40 : kBitsPerSymbol20;
    const int streams = key.mcs / 8 + 1;
    bits = streams * table[static_cast<std::size_t>(key.mcs % 8)];
  } else {
    return std::nullopt;
  }
  return bits / SymbolMicroseconds(key.shortGuard);
}

}  // namespace ui
