/*
 * Turns scenario text into a Scenario. ReadScenarioText splits the text into named sections of
 * key/value entries that carry line numbers. Each section then goes through a table that maps its
 * keys to setters, which parse and range-check a value into a MachineSpec or AdapterSpec field.
 * The first problem stops parsing with a message naming its line, and the caller's Scenario is
 * replaced only on full success.
 */
#include "dazedud/scenario.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <map>

#include "dazedud/scenario_text.h"

namespace dz {
namespace {

// Only these exact lowercase words are accepted. On a refusal out stays unchanged.
bool ReadBool(const std::string& text, bool& out) {
  if (text == "yes" || text == "true" || text == "on" || text == "1") {
    out = true;
  } else if (text == "no" || text == "false" || text == "off" || text == "0") {
    out = false;
  } else {
    return false;
  }
  return true;
}

template <typename T>
bool ReadNumber(const std::string& text, T& out, long long low, long long high) {
  // Tested first because strtoll on "" returns 0 with end at the terminator, so the check below
  // would pass it.
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  // Base 0 reads "0x1F" as hex, "017" as octal and "17" as decimal.
  const long long value = std::strtoll(text.c_str(), &end, 0);
  if (errno != 0 || *end != '\0' || value < low || value > high) return false;
  out = static_cast<T>(value);
  return true;
}

using Setter = std::function<bool(const std::string& value)>;

// Applies a section's entries through its table of keys.
bool ApplyEntries(const ScenarioSection& section, const std::map<std::string, Setter>& keys,
                  std::string& error) {
  // Entries are applied in order, so a repeated key keeps its last value. The first bad entry
  // stops the loop.
  for (const ScenarioEntry& entry : section.entries) {
    auto it = keys.find(entry.key);
    if (it == keys.end()) {
      error = "line " + std::to_string(entry.line) + ": unknown key '" + entry.key + "' in [" +
              section.name + "]";
      return false;
    }
    if (!it->second(entry.value)) {
      error = "line " + std::to_string(entry.line) + ": bad value '" + entry.value + "' for " +
              entry.key;
      return false;
    }
  }
  return true;
}

// The setters hold a reference to m, so the map must be used while m is alive, as ParseScenario
// does at once.
std::map<std::string, Setter> MachineKeys(MachineSpec& m) {
  return {
      {"os", [&m](const std::string& v) { return ReadNumber(v, m.os, 0, 99); }},
      {"wow64", [&m](const std::string& v) { return ReadBool(v, m.wow64); }},
      {"admin", [&m](const std::string& v) { return ReadBool(v, m.admin); }},
      {"more_than_one_user", [&m](const std::string& v) { return ReadBool(v, m.moreThanOneUser); }},
      {"zero_config", [&m](const std::string& v) { return ReadBool(v, m.zeroConfig); }},
      {"init_delay_ms",
       [&m](const std::string& v) { return ReadNumber(v, m.initDelayMs, 0, 600000); }},
  };
}

// The limit is exclusive: a name takes at most 63 characters.
bool Text(const std::string& v, std::string& out, std::size_t limit) {
  if (v.size() >= limit) return false;
  out = v;
  return true;
}

std::map<std::string, Setter> AdapterKeys(AdapterSpec& a) {
  return {
      {"name", [&a](const std::string& v) { return Text(v, a.name, 64); }},
      {"hardware_id", [&a](const std::string& v) { return Text(v, a.hardwareId, 64); }},
      {"instance", [&a](const std::string& v) { return Text(v, a.instance, 264); }},
      {"location", [&a](const std::string& v) { return Text(v, a.location, 256); }},
      {"manufacturer", [&a](const std::string& v) { return Text(v, a.manufacturer, 256); }},
      {"kind", [&a](const std::string& v) { return ReadNumber(v, a.kind, 0, 255); }},
      {"present", [&a](const std::string& v) { return ReadBool(v, a.present); }},
  };
}

}  // namespace

bool ParseScenario(std::string_view text, Scenario& scenario, std::string& error) {
  std::vector<ScenarioSection> sections;
  if (!ReadScenarioText(text, sections, error)) return false;
  // Built in a local so that a failure leaves the caller's scenario as it was. Text without
  // sections yields a default Scenario.
  Scenario read;
  for (const ScenarioSection& section : sections) {
    bool applied = false;
    if (section.name == "machine") {
      applied = ApplyEntries(section, MachineKeys(read.machine), error);
    } else if (section.name == "adapter") {
      // Each [adapter] section adds one adapter. A repeated [machine] section updates the same
      // machine.
      read.adapters.emplace_back();
      applied = ApplyEntries(section, AdapterKeys(read.adapters.back()), error);
      if (applied && read.adapters.back().name.empty()) {
        error = "line " + std::to_string(section.line) + ": an [adapter] needs a name";
        applied = false;
      }
    } else {
      // applied stays false, so the return below stops parsing.
      error = "line " + std::to_string(section.line) + ": unknown section [" + section.name + "]";
    }
    if (!applied) return false;
  }
  scenario = std::move(read);
  return true;
}

// The default world, written in the same section and key syntax that ParseScenario reads.
std::string_view DefaultScenarioText() {
  return R"(# The substitute driver library's default world.
[machine]
os = 10
admin = yes

[adapter]
name = Qentra 802.11n Wireless LAN Card
hardware_id = PCI\VEN_1A2B&DEV_3090
instance = 0007
location = PCI bus 3, device 0, function 0
manufacturer = Qentra Technology, Inc.
kind = 1
)";
}

}  // namespace dz
