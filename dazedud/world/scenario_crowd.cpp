// The [crowd] section: many networks of one kind from a few lines, for a
// crowded floor. Network n (from 1) of `count` gets:
//   bssid     first_bssid counted up by n - 1 in its last three bytes
//   ssid      ssid_prefix followed by n in three digits (four from 1000)
//   channel   the n-th of `channels`, from the start again after the last
//   security  the n-th of `securities`, likewise
//   rssi      low + (37 n mod (high - low + 1)) for `rssi = low high`, so
//             that strong and weak networks alternate along the list
// Every other key is a [network] key given to each network as it is.
#include <cstdio>
#include <string>
#include <vector>

#include "dazedud/world/scenario_keys.h"

namespace dz::scenario {
namespace {

struct Crowd {
  long long count = 0;
  MacAddress firstBssid{};
  bool bssidGiven = false;
  std::string ssidPrefix = "Crowd-";
  std::vector<std::string> channels{"1", "6", "11"};
  std::vector<std::string> securities{"open"};
  long long rssiLow = -90, rssiHigh = -40;
  std::vector<ScenarioEntry> common;
};

bool ReadRange(const std::string& v, long long& low, long long& high) {
  const std::vector<std::string> words = Words(v);
  return words.size() == 2 && ReadInteger(words[0], low, -120, 0) &&
         ReadInteger(words[1], high, low, 0);
}

bool ReadList(const std::string& v, std::vector<std::string>& out) {
  out = Words(v);
  return !out.empty();
}

bool ReadCrowd(const ScenarioSection& section, Crowd& crowd, std::string& error) {
  const KeyTable keys = {
      {"count", [&](const std::string& v) { return ReadInteger(v, crowd.count, 1, 4000); }},
      {"first_bssid",
       [&](const std::string& v) {
         return crowd.bssidGiven = ParseMacAddress(v, crowd.firstBssid);
       }},
      {"ssid_prefix", [&](const std::string& v) { return ReadText(v, crowd.ssidPrefix, 29); }},
      {"channels", [&](const std::string& v) { return ReadList(v, crowd.channels); }},
      {"securities", [&](const std::string& v) { return ReadList(v, crowd.securities); }},
      {"rssi", [&](const std::string& v) { return ReadRange(v, crowd.rssiLow, crowd.rssiHigh); }},
  };
  ScenarioSection own{section.name, section.line, {}};
  for (const ScenarioEntry& entry : section.entries) {
    (keys.count(entry.key) ? own.entries : crowd.common).push_back(entry);
  }
  if (!ApplyEntries(own, keys, error)) return false;
  if (crowd.count == 0 || !crowd.bssidGiven) {
    error = LineError(section.line, "[crowd] needs count and first_bssid");
    return false;
  }
  return true;
}

std::string BssidText(const MacAddress& first, long long offset) {
  const unsigned long tail =
      ((first[3] << 16 | first[4] << 8 | first[5]) + static_cast<unsigned long>(offset)) & 0xFFFFFF;
  char text[18];
  std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02lX:%02lX:%02lX", first[0], first[1],
                first[2], tail >> 16, tail >> 8 & 0xFF, tail & 0xFF);
  return text;
}

}  // namespace

bool ReadCrowdSection(const ScenarioSection& section, std::vector<NetworkDescription>& networks,
                      std::string& error) {
  Crowd crowd;
  if (!ReadCrowd(section, crowd, error)) return false;
  const long long span = crowd.rssiHigh - crowd.rssiLow + 1;
  for (long long n = 1; n <= crowd.count; ++n) {
    char number[24];
    std::snprintf(number, sizeof number, "%03lld", n);
    const auto pick = [n](const std::vector<std::string>& list) {
      return list[static_cast<std::size_t>(n - 1) % list.size()];
    };
    ScenarioSection network{"network", section.line, crowd.common};
    network.entries.push_back({"bssid", BssidText(crowd.firstBssid, n - 1), section.line});
    network.entries.push_back({"ssid", crowd.ssidPrefix + number, section.line});
    network.entries.push_back({"channel", pick(crowd.channels), section.line});
    network.entries.push_back({"security", pick(crowd.securities), section.line});
    network.entries.push_back(
        {"rssi", std::to_string(crowd.rssiLow + 37 * n % span), section.line});
    networks.emplace_back();
    if (!ReadNetworkSection(network, networks.back(), error)) return false;
  }
  return true;
}

}  // namespace dz::scenario
