/*
 * Turns a network description, a signal strength and a run time into a link's figures, with no
 * state of its own. TransmitRate picks either an 802.11n rate from fixed per-MCS tables or the
 * fastest offered legacy rate the signal carries. TrafficCounters scales every counter linearly
 * with the elapsed time, raising error shares as the signal weakens. The address helpers derive
 * the lease, mask, gateway and link-local address from the network's subnet and the adapter's MAC.
 */
#include "dazedud/link/link_metrics.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "dazedud/world/channels.h"

namespace dz {
namespace {

// The weakest signal (dBm) at which each MCS of one stream still works.
constexpr std::int32_t kMcsThreshold[8] = {-86, -84, -80, -76, -72, -69, -66, -64};
// MCS 0-7 of one stream in Mbit/s, 20 and 40 MHz, long guard interval.
constexpr double kMcsRate20[8] = {6.5, 13, 19.5, 26, 39, 52, 58.5, 65};
constexpr double kMcsRate40[8] = {13.5, 27, 40.5, 54, 81, 108, 121.5, 135};
// Two streams need this much signal.
constexpr std::int32_t kTwoStreamThreshold = -70;

struct LegacyRate {
  std::uint8_t units;      // 500 kbit/s
  std::int32_t threshold;  // weakest signal it works at
  std::uint32_t index;     // index in its modulation's rate set
  bool cck;
};
// Ordered fastest first with falling thresholds; index is the rate's position in its own set (CCK
// 1, 2, 5.5, 11; OFDM 6 to 54), and -200 lets 1 Mbit/s work at any signal.
constexpr LegacyRate kLegacyRates[] = {
    {108, -68, 7, false}, {96, -70, 6, false}, {72, -74, 5, false}, {48, -77, 4, false},
    {36, -80, 3, false},  {24, -82, 2, false}, {22, -84, 3, true},  {18, -85, 1, false},
    {12, -86, 0, false},  {11, -87, 2, true},  {4, -89, 1, true},   {2, -200, 0, true},
};

// Keeps the highest MCS whose threshold the signal meets; -75 dBm meets -86 through -76, giving
// MCS 3, and anything below -86 still gets MCS 0.
std::int32_t StreamMcs(std::int32_t rssi) {
  std::int32_t mcs = 0;
  for (std::int32_t i = 0; i < 8; ++i) {
    if (rssi >= kMcsThreshold[i]) mcs = i;
  }
  return mcs;
}

LinkRate HtRate(const NetworkDescription& n, std::int32_t rssi) {
  const HtDescription& ht = n.ht;
  // A second stream needs a nonzero second receive MCS byte and at least -70 dBm; it doubles the
  // rate and moves the index to MCS 8-15.
  const bool twoStreams = ht.rxMcs[1] != 0 && rssi >= kTwoStreamThreshold;
  const std::int32_t mcs = StreamMcs(rssi);
  const bool wide = ht.width40 && ht.secondaryOffset != 0;
  double mbps = (wide ? kMcsRate40 : kMcsRate20)[mcs] * (twoStreams ? 2 : 1);
  // A short guard interval adds a ninth: 65 becomes 72.2 after rounding to one decimal.
  if (ht.shortGi) mbps = mbps * 10 / 9;
  LinkRate rate;
  rate.mbps = std::round(mbps * 10) / 10;
  rate.lastTx.SetMCS(static_cast<std::uint32_t>(mcs + (twoStreams ? 8 : 0)));
  rate.lastTx.SetBW(wide ? 1 : 0);
  rate.lastTx.SetShortGI(ht.shortGi ? 1 : 0);
  // STBC is reported only for one stream.
  rate.lastTx.SetSTBC(ht.stbc && !twoStreams ? 1 : 0);
  rate.lastTx.SetMODE(ht.greenfield ? 3 : 2);
  // Offset 1 puts the 40 MHz centre two channels above the primary, any other nonzero offset two
  // below: channel 6 with offset 1 gives 8.
  rate.centralChannel = !wide ? n.channel : n.channel + (ht.secondaryOffset == 1 ? 2 : -2);
  return rate;
}

LinkRate LegacyRateFor(const NetworkDescription& n, std::int32_t rssi, bool cckAllowed) {
  const auto offered = [&](const LegacyRate& r) {
    if (r.cck && !cckAllowed) return false;
    // The top bit of each network rate is masked off before matching the table's units.
    return std::any_of(n.rates.begin(), n.rates.end(),
                       [&](std::uint8_t rate) { return (rate & 0x7F) == r.units; });
  };
  const LegacyRate* chosen = nullptr;
  for (const LegacyRate& r : kLegacyRates) {
    if (!offered(r)) continue;
    // The first offered rate the signal carries wins; if none does, the loop ends on the slowest
    // offered one. Example: with all OFDM rates offered at -79 dBm, 54 to 24 fail and 18 Mbit/s
    // (-80) is taken.
    chosen = &r;  // the slowest offered one, unless a faster one carries
    if (rssi >= r.threshold) break;
  }
  LinkRate rate;
  rate.centralChannel = n.channel;
  // A network offering none of the table's rates gets 0 Mbit/s and a zero lastTx.
  if (!chosen) return rate;
  rate.mbps = chosen->units / 2.0;
  rate.lastTx.SetMCS(chosen->index);
  rate.lastTx.SetMODE(chosen->cck ? 0 : 1);
  return rate;
}

}  // namespace

LinkRate TransmitRate(const NetworkDescription& network, std::int32_t rssi, bool htAllowed,
                      bool cckAllowed) {
  // HT is used only when both allowed and enabled on the network; otherwise legacy rates apply
  // even to an HT network.
  if (htAllowed && network.ht.enabled) return HtRate(network, rssi);
  return LegacyRateFor(network, rssi, cckAllowed);
}

LinkCounters TrafficCounters(const NetworkDescription& network, std::int64_t elapsedMs,
                             bool wrongKey,
                             bool encrypted) {
  LinkCounters c;
  // Zero or negative elapsed time gives all-zero counters.
  if (elapsedMs <= 0) return c;
  const auto ms = static_cast<std::uint64_t>(elapsedMs);
  // How poor the signal is, in thousandths: 0 at -50 dBm, 1000 at -90 dBm.
  const auto poor = static_cast<std::uint64_t>(std::clamp((-50 - network.rssi) * 25, 0, 1000));
  if (wrongKey) {
    // With a wrong key no received bytes or frames are counted; ICV errors grow at 6 per second.
    c.txBytes = ms * 2 / 8;  // address requests, 2 kbit/s
    c.txFrames = c.txBytes / 350;
    c.icvErrors = ms * 6 / 1000;
  } else {
    // kbit/s times ms over 8 is bytes: 1000 kbit/s for 1000 ms gives 125000 received, 31250 sent,
    // 104 frames out and 113 in.
    c.rxBytes = ms * network.trafficKbps / 8;
    c.txBytes = c.rxBytes / 4;
    c.txFrames = c.txBytes / 300;
    c.rxFrames = c.rxBytes / 1100;
    if (encrypted) c.decrypted = c.rxFrames;
  }
  c.multicastTx = c.txFrames / 50;
  c.multicastRx = c.rxFrames / 20;
  // Shares rise linearly with poor: retries 3% to 30%, failures 0.02% to 0.5%, RTS failures 0.5%
  // to 10%, FCS errors 1% to 15%; integer division truncates, so 104 frames at poor 0 give 3
  // retries.
  c.retried = c.txFrames * (30 + 270 * poor / 1000) / 1000;
  c.multipleRetried = c.retried / 5;
  c.ackFailed = c.retried;
  c.failed = c.txFrames * (2 + 48 * poor / 1000) / 10000;
  c.rtsOk = c.txFrames / 40;
  c.rtsFailed = c.rtsOk * (5 + 95 * poor / 1000) / 1000;
  c.duplicates = c.rxFrames / 700;
  c.fcsErrors = c.rxFrames * (10 + 140 * poor / 1000) / 1000;
  return c;
}

std::array<std::uint8_t, 4> SubnetMask(std::uint8_t prefix) {
  // Prefix 0 is handled apart because shifting a 32-bit value by 32 is undefined; 24 gives
  // 255.255.255.0.
  const std::uint32_t mask = prefix == 0 ? 0 : ~std::uint32_t{0} << (32 - prefix);
  return {static_cast<std::uint8_t>(mask >> 24), static_cast<std::uint8_t>(mask >> 16),
          static_cast<std::uint8_t>(mask >> 8), static_cast<std::uint8_t>(mask)};
}

std::array<std::uint8_t, 4> LeasedAddress(const NetworkDescription& network,
                                          const MacAddress& mac) {
  std::array<std::uint8_t, 4> address = network.subnet;
  // The host byte is the subnet's last byte plus 100 plus the MAC's last byte mod 100, wrapping at
  // 256: subnet .0 and MAC byte 42 give .142.
  address[3] = static_cast<std::uint8_t>(address[3] + 100 + mac[5] % 100);
  return address;
}

std::array<std::uint8_t, 4> GatewayAddress(const NetworkDescription& network) {
  std::array<std::uint8_t, 4> address = network.subnet;
  address[3] = static_cast<std::uint8_t>(address[3] + 1);
  return address;
}

std::array<std::uint8_t, 4> AutoconfigAddress(const MacAddress& mac) {
  // The third byte stays within 1-254 whatever the MAC; MAC byte 0 gives 1.
  return {169, 254, static_cast<std::uint8_t>(1 + mac[4] % 254), mac[5]};
}

// Every counter field is combined; a new field must be added here and in operator-=.
LinkCounters& LinkCounters::operator+=(const LinkCounters& o) {
  txBytes += o.txBytes;
  rxBytes += o.rxBytes;
  txFrames += o.txFrames;
  rxFrames += o.rxFrames;
  multicastTx += o.multicastTx;
  multicastRx += o.multicastRx;
  failed += o.failed;
  retried += o.retried;
  multipleRetried += o.multipleRetried;
  ackFailed += o.ackFailed;
  rtsOk += o.rtsOk;
  rtsFailed += o.rtsFailed;
  duplicates += o.duplicates;
  fcsErrors += o.fcsErrors;
  icvErrors += o.icvErrors;
  decrypted += o.decrypted;
  return *this;
}

LinkCounters& LinkCounters::operator-=(const LinkCounters& o) {
  txBytes -= o.txBytes;
  rxBytes -= o.rxBytes;
  txFrames -= o.txFrames;
  rxFrames -= o.rxFrames;
  multicastTx -= o.multicastTx;
  multicastRx -= o.multicastRx;
  failed -= o.failed;
  retried -= o.retried;
  multipleRetried -= o.multipleRetried;
  ackFailed -= o.ackFailed;
  rtsOk -= o.rtsOk;
  rtsFailed -= o.rtsFailed;
  duplicates -= o.duplicates;
  fcsErrors -= o.fcsErrors;
  icvErrors -= o.icvErrors;
  decrypted -= o.decrypted;
  return *this;
}

}  // namespace dz
