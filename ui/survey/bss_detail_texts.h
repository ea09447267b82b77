// What the network detail view shows of one BSS entry and its parsed
// information elements, as texts: the General tab's values, the rates and
// the highest 802.11n rate, the signal bar's colour and the rows of the
// 802.11n list. Plain functions, so that each decoding is checked alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "driver/records/information_elements.h"
#include "driver/records/scan_list.h"
#include "platform/types.h"

namespace ui {

// The network name by its length (never more than the 32 SSID bytes); a
// name longer than 21 characters shows its first 20 and "..".
std::string DetailSsidText(const BSS_ENTRY& entry);

// "%02X-%02X-%02X-%02X-%02X-%02X".
std::string DetailBssidText(const std::uint8_t (&bssid)[6]);

// "Open" for no suites, else the names of the suites held joined by "+"
// ("WPA+WPA2"); bits without a name add nothing. "+CCKM" follows when the
// network offers CCKM.
std::string AuthenticationText(const PARSED_IE& parsed);

// The ciphers joined by "+" ("TKIP+AES"); without any, "WEP" when the
// network asks for privacy, else "NONE".
std::string EncryptionText(const PARSED_IE& parsed, std::uint32_t privacy);

// "<channel> <--> <MHz> MHz" of the centre frequency in kHz.
std::string ChannelText(std::int32_t channel, std::uint32_t frequencyKhz);

// The signal bar's colour for a percentage: red below 35, yellow to 69,
// green to 100; none above 100 (the bar keeps its colour).
std::optional<plat::ColorRef> SignalColour(int percent);

// The supported rates in Mbit/s, ascending: "1, 2, 5.5, 11"; empty when the
// entry has none. The basic-rate bit is ignored; a 0 byte ends the list.
std::string RatesList(const std::uint8_t (&rates)[16]);

// The highest 802.11n rate in Mbit/s of the supported MCS set, at the
// channel width both the HT capabilities (supported width) and the HT
// operation (channel width) allow, with the short guard interval of that
// width; none when no supported MCS has a rate.
std::optional<double> MaxHtRate(const PARSED_IE& parsed);

// One row of the 802.11n list: a bold header with an empty value, or an
// item with its value.
struct HtRow {
  bool header = false;
  std::string label;
  std::string value;
  friend bool operator==(const HtRow&, const HtRow&) = default;
};

// The 64 rows of the 802.11n list; every item's value is "n/a" when the
// network has no HT capabilities.
std::vector<HtRow> HtRows(const PARSED_IE& parsed);

// "TRUE" for non-zero, "FALSE" for zero.
const char* TrueFalse(std::uint32_t value);

}  // namespace ui
