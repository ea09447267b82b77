// The figures of the link status view that follow from the status record
// alone: the status lines, addresses, the rate of a transmit setting, the
// HT labels, throughput and its history, the bars' colours and the
// transmit power.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "driver/records/status.h"
#include "platform/types.h"

namespace link_status {

// The first line of the status: the SSID (its first `ssidLength` bytes,
// never more than 32) and the BSSID. With the access point's address known
// the SSID is cut to 3 characters and the line ends with a blank; without
// it, to 10. A cut SSID is followed by "..".
std::string StatusLine(const WLAN_STATUS& status, bool apAddressKnown);
// The second line: "[a.b.c.d] - (name)", or "[a.b.c.d]" without a name.
std::string ApAddressLine(const AP_ADDRESS& address);
// "a.b.c.d" of four bytes in dotted order.
std::string DottedAddress(const std::uint8_t (&address)[4]);
// The access point's address is known when it is not 0.0.0.0.
bool HasAddress(const AP_ADDRESS& address);

// "%.1f Mbps".
std::string RateText(double mbps);
// The data rate (Mbit/s) of a transmit setting: CCK and OFDM by their MCS
// index, HT from the 802.11n table; 0 for an index without a rate.
double TransmitSettingRate(LAST_TX_RATE setting);

// The HT labels of a transmit setting: bandwidth, guard interval, STBC,
// MCS.
struct HtLabels {
  std::string bandwidth;
  std::string guardInterval;
  std::string stbc;
  std::string mcs;
};
HtLabels HtLabelsOf(LAST_TX_RATE setting);

// A signal-to-noise value as shown: "n/a" for 0 and 44 (no value).
bool HasSnr(std::int32_t snr);

// Mbit/s of the bytes counted in one 2-second period; 0 when the counter
// went back (it wrapped or was reset).
double ThroughputMbps(std::uint32_t count, std::uint32_t baseline);
// "%.3f Mbps" from 1 Mbit/s up, else "%.3f Kbps".
std::string ThroughputText(double mbps);

// The last 29 throughput figures, oldest first.
class ThroughputHistory {
 public:
  static constexpr std::size_t kLength = 29;
  // Drops the oldest figure, adds `mbps` as the newest.
  void Add(double mbps);
  double Maximum() const;

 private:
  std::array<double, kLength> m_values{};
};

// The colour of a bar at `percent`: red below 35, yellow to 69, green
// from 70.
plat::ColorRef BarColour(int percent);
// The middle of every bar's gradient.
inline constexpr plat::ColorRef kBarMiddle = 0xF0CAA6;

// The transmit power: "100%", "Lowest" at 6 or less, else "n%".
std::string TxPowerText(std::uint32_t percent);

}  // namespace link_status
