/*
 * Turns the driver's status and address records and its transmit settings into the link status
 * view's texts, rates, colours and throughput figures. Formatting goes through Printed, which
 * copies a 128-byte snprintf buffer into a std::string, so longer output is cut. ThroughputMbps
 * turns two counter readings into a rate, which ThroughputHistory keeps in a fixed window.
 */
#include "ui/survey/link_status_texts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ui/survey/ht_rate_table.h"

namespace link_status {
namespace {

template <typename... Args>
std::string Printed(const char* format, Args... args) {
  char text[128];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// CCK: MCS 0-3 and 8-11 are 1, 2, 5.5 and 11 Mbit/s (long and short
// preamble).
constexpr double kCckRates[] = {1, 2, 5.5, 11};
constexpr double kOfdmRates[] = {6, 9, 12, 18, 24, 36, 48, 54};

}  // namespace

std::string StatusLine(const WLAN_STATUS& status, bool apAddressKnown) {
  const std::size_t length = std::min<std::size_t>(status.ssidLength, sizeof status.ssid);
  std::string ssid(reinterpret_cast<const char*>(status.ssid), length);
  const std::size_t shown = apAddressKnown ? 3 : 10;
  // Example: with the address unknown, the 11-byte SSID "HomeNetwork" keeps "HomeNetwor" and gains
  // ".."; an SSID of exactly 10 bytes is left whole.
  if (ssid.size() > shown) ssid = ssid.substr(0, shown) + "..";
  // The SSID is joined, not printed: its bytes may hold a NUL.
  const std::uint8_t* b = status.bssid;
  return ssid + Printed(" <--> %02X-%02X-%02X-%02X-%02X-%02X%s", b[0], b[1], b[2], b[3], b[4],
                        b[5], apAddressKnown ? " " : "");
}

std::string ApAddressLine(const AP_ADDRESS& address) {
  const std::string dotted = DottedAddress(address.ipAddress);
  // strnlen stops at the array's end when the name fills it without a NUL.
  const std::string name(address.name, strnlen(address.name, sizeof address.name));
  if (name.empty()) return "[" + dotted + "]";
  return "[" + dotted + "] - (" + name + ")";
}

std::string DottedAddress(const std::uint8_t (&address)[4]) {
  return Printed("%d.%d.%d.%d", address[0], address[1], address[2], address[3]);
}

bool HasAddress(const AP_ADDRESS& address) {
  return std::any_of(std::begin(address.ipAddress), std::end(address.ipAddress),
                     [](std::uint8_t part) { return part != 0; });
}

std::string RateText(double mbps) { return Printed("%.1f Mbps", mbps); }

double TransmitSettingRate(LAST_TX_RATE setting) {
  const std::uint32_t mcs = setting.MCS();
  switch (setting.MODE()) {
    case 0:
      if (mcs < 4) return kCckRates[mcs];
      // Example: MCS 10 gives kCckRates[2], 5.5 Mbit/s, the same rate as MCS 2.
      if (mcs >= 8 && mcs < 12) return kCckRates[mcs - 8];
      return 0;
    case 1:
      return mcs < 8 ? kOfdmRates[mcs] : 0;
    default:
      return ui::HtRate({setting.BW() != 0, setting.ShortGI() != 0, static_cast<int>(mcs)})
          .value_or(0);
  }
}

HtLabels HtLabelsOf(LAST_TX_RATE setting) {
  return {setting.BW() ? "40" : "20", setting.ShortGI() ? "short" : "long",
          setting.STBC() ? "used" : "none", Printed("%d", static_cast<int>(setting.MCS()))};
}

bool HasSnr(std::int32_t snr) { return snr != 0 && snr != 44; }

double ThroughputMbps(std::uint32_t count, std::uint32_t baseline) {
  if (baseline > count) return 0;
  // Bytes times 8 bits, over 2 seconds, over 1,000,000 is bytes / 250,000; for example, a rise of
  // 500,000 bytes gives 2.0 Mbit/s.
  return static_cast<double>(count - baseline) / 250 / 1000;
}

std::string ThroughputText(double mbps) {
  if (mbps >= 1) return Printed("%.3f Mbps", mbps);
  return Printed("%.3f Kbps", mbps * 1000);
}

void ThroughputHistory::Add(double mbps) {
  // Moves every figure one place toward the front; the freed last slot then takes the newest.
  std::shift_left(m_values.begin(), m_values.end(), 1);
  m_values.back() = mbps;
}

double ThroughputHistory::Maximum() const {
  // The array is never empty, so the dereference holds; before any Add, every figure is 0.
  return *std::max_element(m_values.begin(), m_values.end());
}

plat::ColorRef BarColour(int percent) {
  if (percent < 35) return 0x0000FF;
  if (percent < 70) return 0x32E6FA;
  return 0x00FF00;
}

std::string TxPowerText(std::uint32_t percent) {
  if (percent == 100) return "100%";
  // Example: 50 gives "50%"; 100 is tested before the Lowest check.
  if (percent <= 6) return "Lowest";
  return Printed("%d%%", static_cast<int>(percent));
}

}  // namespace link_status
