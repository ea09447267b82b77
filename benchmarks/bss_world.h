// A radio environment for the benchmarks: `count` networks of the kinds a
// survey typically finds (home routers with WPS and 40 MHz 802.11n,
// enterprise networks, WPA/WPA2 mixed routers with WPS, open hotspots, WEP,
// WAPI, CCKM and ad hoc cells) on every channel of both bands, around an
// adapter whose regions allow them all.
#pragma once

#include <cstdio>
#include <iterator>
#include <string>

namespace qe::bench {

inline constexpr const char* kAdapter =
    "[adapter]\nname = Card\ndevice_model = 6\nwireless_mode = 5\ncountry_region_24 = 5\n"
    "country_region_5 = 16\n[scan]\ntime_ms = 2500\nbackground_period_ms = 60000\n";

// The channels of the adapter's regions: 1-14 and the 5 GHz ones.
inline constexpr int kChannels[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,
                                    11,  12,  13,  36,  40,  44,  48,  52,  56,  60,
                                    64,  100, 104, 108, 112, 116, 120, 124, 128, 132,
                                    136, 140, 149, 153, 157, 161, 165};

// The keys of network `n`: one of eight kinds, a channel of its own.
inline std::string Network(int n) {
  char head[160];
  const int channel = kChannels[static_cast<std::size_t>(n) % std::size(kChannels)];
  std::snprintf(head, sizeof head,
                "[network]\nbssid = 0A:00:00:%02X:%02X:%02X\nchannel = %d\nrssi = %d\n",
                n >> 16 & 0xFF, n >> 8 & 0xFF, n & 0xFF, channel, -40 - n % 50);
  std::string keys = head;
  const bool high = channel > 14;
  switch (n % 8) {
    case 0:
      keys += "ssid = HomeNetwork-" + std::to_string(n) +
              "\nsecurity = wpa2-psk\nwps_config_methods = 0x0688\n"
              "wps_device_name = Home Router\nwps_manufacturer = Example Networks\n"
              "wps_model_name = EN-2400\nht_mcs = 0-15\nht_short_gi = yes\n";
      // 40 MHz where the channel above pairs with this one.
      if (channel <= 9 || (high && channel / 4 % 2 == 1)) keys += "ht_secondary = above\n";
      break;
    case 1:
      keys += "ssid = corp-wireless\nsecurity = wpa2-enterprise\nht = yes\n"
              "mobility_domain = 4660\n";
      break;
    case 2:
      keys += "ssid = NETGEAR" + std::to_string(n) +
              "\nsecurity = wpa-wpa2-psk\nwps_state = configured\n"
              "wps_selected_registrar = yes\nwps_password_id = push-button\nht = yes\n";
      break;
    case 3:
      keys += "ssid = \"Airport Free WiFi\"\nsecurity = open\nht = yes\nht_mcs = 0-7\n";
      break;
    case 4:
      keys += "ssid = printer-" + std::to_string(n) + "\nsecurity = wep\n";
      break;
    case 5:
      keys += "ssid = wapi-office\nsecurity = wapi-cert\n";
      break;
    case 6:
      keys += "ssid = voice\nsecurity = cckm\nht = yes\n";
      break;
    default:
      keys += high ? "ssid = lab-5g\nsecurity = wpa2-psk\n"
                   : "ssid = laptop-adhoc\ntype = adhoc\nsecurity = wpa-none\n";
      break;
  }
  return keys;
}

// The adapter and `count` networks.
inline std::string World(int count) {
  std::string scenario = kAdapter;
  for (int n = 0; n < count; ++n) scenario += Network(n);
  return scenario;
}

}  // namespace qe::bench
