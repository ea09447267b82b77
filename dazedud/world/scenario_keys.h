// What the readers of the scenario's sections share: value readers and the
// table of keys that applies a section's entries.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dazedud/world/network_description.h"
#include "dazedud/world/scenario.h"
#include "dazedud/world/scenario_text.h"

namespace dz::scenario {

bool ReadBool(const std::string& text, bool& out);
bool ReadInteger(const std::string& text, long long& out, long long low, long long high);

template <typename T>
bool ReadNumber(const std::string& text, T& out, long long low, long long high) {
  long long value = 0;
  if (!ReadInteger(text, value, low, high)) return false;
  out = static_cast<T>(value);
  return true;
}

// A text of at most limit - 1 bytes.
bool ReadText(const std::string& text, std::string& out, std::size_t limit);

// Hexadecimal bytes; blanks, ':' and '-' between them are ignored.
bool ReadHex(const std::string& text, std::vector<std::uint8_t>& out);

// The words of a list, separated by blanks or commas.
std::vector<std::string> Words(const std::string& text);

using Setter = std::function<bool(const std::string& value)>;
using KeyTable = std::map<std::string, Setter>;

// Applies a section's entries through its table of keys; an unknown key or
// a value its setter refuses is an error naming the line.
bool ApplyEntries(const ScenarioSection& section, const KeyTable& keys, std::string& error);

std::string LineError(int line, const std::string& problem);

// Reads one [network] section into `network` and checks it as a whole.
bool ReadNetworkSection(const ScenarioSection& section, NetworkDescription& network,
                        std::string& error);

// Reads one [crowd] section: the networks it makes, added to `networks`.
bool ReadCrowdSection(const ScenarioSection& section, std::vector<NetworkDescription>& networks,
                      std::string& error);

// Reads one [profile] section.
bool ReadProfileSection(const ScenarioSection& section, StartingProfile& profile,
                        std::string& error);

// Reads one [account] section.
bool ReadAccountSection(const ScenarioSection& section, AccountDescription& account,
                        std::string& error);

}  // namespace dz::scenario
