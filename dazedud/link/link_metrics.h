// The figures of a link that follow from the network, the signal and the
// time it has run: transmit rates, traffic counters and IPv4 addresses.
#pragma once

#include <array>
#include <cstdint>

#include "dazedud/link/link_state.h"
#include "dazedud/world/network_description.h"
#include "dazedud/world/scenario.h"

namespace dz {

struct LinkRate {
  double mbps = 0.0;
  LAST_TX_RATE lastTx{0};
  std::int32_t centralChannel = 0;
};

// The rate the adapter uses with a network at a signal strength. 802.11n
// rates need an 802.11n adapter in an 802.11n wireless mode, a network with
// HT elements and a link with neither WEP nor TKIP (`htAllowed`); one or
// two spatial streams as the network offers and the signal carries, 40 MHz
// when the network runs a secondary channel. Otherwise the best of the
// network's legacy rates the signal carries.
LinkRate TransmitRate(const NetworkDescription& network, std::int32_t rssi, bool htAllowed,
                      bool cckAllowed);

// The counters of `elapsedMs` of traffic on a link with a network: bytes at
// the network's traffic rate (a quarter of it sent), frames of typical
// sizes, retries and errors more frequent the weaker the network's signal.
// With a wrong WEP key nothing decrypts: every received frame is an ICV
// error and only a trickle of address requests goes out.
LinkCounters TrafficCounters(const NetworkDescription& network, std::int64_t elapsedMs,
                             bool wrongKey,
                             bool encrypted);

// The address the network's DHCP server gives the adapter, the subnet mask
// and the gateway (the access point).
std::array<std::uint8_t, 4> LeasedAddress(const NetworkDescription& network, const MacAddress& mac);
std::array<std::uint8_t, 4> SubnetMask(std::uint8_t prefix);
std::array<std::uint8_t, 4> GatewayAddress(const NetworkDescription& network);
// An automatic private address (169.254.0.0/16), for networks without a
// DHCP server (ad hoc).
std::array<std::uint8_t, 4> AutoconfigAddress(const MacAddress& mac);

}  // namespace dz
