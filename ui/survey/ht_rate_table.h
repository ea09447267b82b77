// The IEEE 802.11n MCS rate table: the data rate in Mbps of MCS 0 to 31 and
// MCS 32 for a channel width (20 or 40 MHz) and a guard interval (800 ns
// long, 400 ns short). MCS 32 exists only at 40 MHz.
//
// The network detail view uses it for a network's highest supported rate,
// the link status page for the rate of the last transmitted frame.
#pragma once

#include <optional>

namespace ui {

struct HtRateKey {
  bool width40 = false;
  bool shortGuard = false;
  int mcs = 0;
};

// The rate of an MCS; nullopt for an MCS the table has no entry for
// (MCS 32 at 20 MHz, MCS above 32, negative numbers).
std::optional<double> HtRate(HtRateKey key);

}  // namespace ui
