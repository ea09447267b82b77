// What the simulation starts from: the machine the program runs on and the
// adapters plugged into it. Read from a scenario file (syntax in
// scenario_text.h); the library embeds a default one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

struct MachineSpec {
  // OS generation code (QEWL_GetWinOS).
  std::int32_t os = 10;
  bool wow64 = false;
  bool admin = true;
  bool moreThanOneUser = false;
  // The operating system's own wireless service manages the adapter.
  bool zeroConfig = false;
  // The driver reports "not initialised" for this long after start,
  // insertion and resume.
  std::uint32_t initDelayMs = 0;
};

struct AdapterSpec {
  std::string name;
  std::string hardwareId;
  std::string instance;
  std::string location;
  std::string manufacturer;
  std::uint32_t kind = 1;
  bool present = true;
};

struct Scenario {
  MachineSpec machine;
  std::vector<AdapterSpec> adapters;
};

// Reads a scenario. Unknown sections and keys and malformed values are
// errors, reported with their line ("line 3: unknown key 'oss'").
bool ParseScenario(std::string_view text, Scenario& scenario, std::string& error);

// The scenario the library starts with.
std::string_view DefaultScenarioText();

}  // namespace dz
