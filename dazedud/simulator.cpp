/*
 * Holds the one simulated machine for the library: the scenario it was built from and the state
 * the program's calls have changed since. Get builds it on first use; the constructor parses the
 * embedded default scenario, then a file named by DAZEDUD_SCENARIO if set, and resets the call
 * state with Restart. LoadScenario swaps in a new scenario the same way. FindAdapter and
 * DescribeAdapter convert between the scenario's adapters and the fixed-size records the program
 * passes in.
 */
#include "dazedud/simulator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace dz {
namespace {

// Zero-fills the field and copies at most N-1 bytes, so the text always ends inside it: with N = 8
// a 10-character text keeps its first 7 characters and a zero.
template <std::size_t N>
void CopyText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), text.size() < N ? text.size() : N - 1);
}

}  // namespace

Simulator& Simulator::Get() {
  static Simulator simulator;
  return simulator;
}

Simulator::Simulator() {
  std::string error;
  ParseScenario(DefaultScenarioText(), scenario_, error);
  // Another world for a demonstration: the file DAZEDUD_SCENARIO names.
  if (const char* path = std::getenv("DAZEDUD_SCENARIO"); path && *path) {
    // A file that cannot be read, or a scenario that fails to parse, only gets a message on
    // stderr; construction carries on.
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file || !ParseScenario(text, scenario_, error)) {
      std::fprintf(stderr, "DaZEDUD: scenario %s not loaded: %s\n", path,
                   file ? error.c_str() : "cannot read it");
    }
  }
  Restart();
}

bool Simulator::LoadScenario(std::string_view text, std::string& error) {
  // Parsing into a local leaves the current scenario untouched when the text has an error.
  Scenario loaded;
  if (!ParseScenario(text, loaded, error)) return false;
  scenario_ = std::move(loaded);
  Restart();
  return true;
}

// Clears the selection, callback, supplicant and readiness time; `window` and `initialised` keep
// their values.
void Simulator::Restart() {
  selectedAdapter = -1;
  callback = nullptr;
  callbackWindow = nullptr;
  supplicantAttached = false;
  readyAtMs = 0;
}

int Simulator::FindAdapter(const ADAPTER_RECORD& record) const {
  // strnlen stays inside the field, so a name that fills it with no terminator still compares by
  // its field bytes only.
  const std::string_view name(record.chAdapterName,
                              strnlen(record.chAdapterName, sizeof record.chAdapterName));
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < scenario_.adapters.size(); ++i) {
    // Adapters not present are skipped, and the first present one with the name wins.
    if (scenario_.adapters[i].present && scenario_.adapters[i].name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void Simulator::DescribeAdapter(const AdapterSpec& adapter, ADAPTER_RECORD& record) {
  // Zeroing the whole record first leaves every field not set below at zero.
  std::memset(&record, 0, sizeof record);
  CopyText(record.chAdapterName, adapter.name);
  CopyText(record.chHardwareId, adapter.hardwareId);
  CopyText(record.chInstanceKey, adapter.instance);
  CopyText(record.chLocation, adapter.location);
  CopyText(record.chManufacturer, adapter.manufacturer);
  record.nAdapterKind = adapter.kind;
}

}  // namespace dz
