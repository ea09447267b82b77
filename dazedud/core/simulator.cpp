/*
 * Holds the single simulation object. Its constructor parses the default scenario, or the file
 * named by DAZEDUD_SCENARIO, and then Restart rebuilds all mutable state from `scenario_`. The
 * current adapter is the selected one, or else the first present one, and its state is found by
 * index in the parallel `adapterStates` list. The radio setters compare the radio state before and
 * after a change so that an on-to-off transition drops the link. FindAdapter and DescribeAdapter
 * translate between scenario adapters and the fixed-size text fields of ADAPTER_RECORD.
 */
#include "dazedud/core/simulator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "dazedud/core/call_log.h"
#include "dazedud/core/host.h"
#include "dazedud/link/events.h"
#include "dazedud/link/link.h"
#include "dazedud/world/radio.h"

namespace dz {
namespace {

// Always leaves a NUL at the end and truncates longer text. Example: with N = 8, "ABCDEFGHIJ" is
// stored as "ABCDEFG" followed by NUL.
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
  // The result and error of parsing the default text are not checked.
  ParseScenario(DefaultScenarioText(), scenario_, error);
  // Another world for a demonstration: the file DAZEDUD_SCENARIO names. One
  // that does not load leaves a world without adapters, never the default
  // one, so that the mistake shows.
  if (const char* path = std::getenv("DAZEDUD_SCENARIO"); path && *path) {
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Scenario loaded;
    std::string problem;
    // A path that cannot be opened is reported as "cannot read it" without attempting a parse.
    if (!file) {
      problem = "cannot read it";
    } else if (!ParseScenario(text, loaded, error)) {
      problem = error;
    }
    // A partially filled result from a failed parse is discarded, leaving an empty scenario.
    if (!problem.empty()) loaded = {};
    scenario_ = std::move(loaded);
    if (!problem.empty()) {
      problem = std::string("scenario ") + path + " not loaded: " + problem;
      std::fprintf(stderr, "DaZEDUD: %s\n", problem.c_str());
      std::fflush(stderr);
      CallLog::Get().Remark(problem);
    }
  }
  // Runs for the default scenario and for a loaded one alike.
  Restart();
}

Simulator::~Simulator() {
  // The library's own threads are gone by the time it is unloaded with the
  // process; a host's threads are waited for, so none runs on in code that
  // is about to go.
  if (!Host::Get().UsesOwnHost()) {
    // Stopping happens only when a host table was given; under the built-in host, destruction does
    // not join anything.
    StopScans(*this);
    StopEvents(*this);
  }
}

bool Simulator::LoadScenario(std::string_view text, std::string& error) {
  Scenario loaded;
  if (!ParseScenario(text, loaded, error)) return false;
  scenario_ = std::move(loaded);
  Restart();
  return true;
}

// `window` and `initialised` are not touched, so a program that initialised the library stays
// initialised across a restart.
void Simulator::Restart() {
  selectedAdapter = -1;
  callback = nullptr;
  callbackWindow = nullptr;
  supplicantAttached = false;
  readyAtMs = 0;
  adapterStates.clear();
  for (const AdapterDescription& adapter : scenario_.adapters) {
    // One state per scenario adapter, at the same index. bgProtection and txBurst start from their
    // defaults because the scenario does not supply them.
    adapterStates.push_back({adapter.wirelessMode, adapter.countryRegion24, adapter.countryRegion5,
                             adapter.softwareRadioOn, adapter.hardwareRadioOn, adapter.present,
                             adapter.opMode, adapter.storedOpMode});
  }
  networks = scenario_.networks;
  accounts = scenario_.accounts;
  bssList.clear();
  lastScanMs = -1;
  // Restarting counts as the radio coming on at the current host time.
  radioOnSinceMs = Host::Get().NowMs();
  stores.Open(StateFolderFor(scenario_.machine.stateFolder), scenario_.machine.sso,
              scenario_.profiles);
  certificates = LoadSystemCertificates(scenario_.machine);
  ResetLink(*this);
  events.outbox.clear();
  hosted = {};
  wps = {};
  wpsPreferences = {};
  asleep = false;
  zeroConfig = {scenario_.machine.zeroConfig, false};
  configToolReported = false;
  eapDialogEndsMs = -1;
}

void Simulator::HandOverToSystem() {
  zeroConfig.systemManages = true;
  // If the supplicant is already detached, the adapter counts as let go at once; otherwise it
  // waits for SupplicantLetGo.
  zeroConfig.letGo = !supplicantAttached;
}

void Simulator::SupplicantLetGo() {
  if (zeroConfig.systemManages && CurrentAdapter()) zeroConfig.letGo = true;
}

void Simulator::AdapterSelected() {
  // Only a selection made after letting go under system management returns the adapter to the
  // supplicant. A selection before that leaves `systemManages` set.
  if (zeroConfig.systemManages && zeroConfig.letGo) zeroConfig = {};
}

const AdapterDescription* Simulator::CurrentAdapter() const {
  const auto& adapters = scenario_.adapters;
  // Once a valid index is selected, an absent selected adapter yields null; there is no fallback
  // to another present adapter.
  if (selectedAdapter >= 0 && static_cast<std::size_t>(selectedAdapter) < adapters.size()) {
    const auto index = static_cast<std::size_t>(selectedAdapter);
    return adapterStates[index].present ? &adapters[index] : nullptr;
  }
  for (std::size_t i = 0; i < adapters.size(); ++i) {
    if (adapterStates[i].present) return &adapters[i];
  }
  return nullptr;
}

const AdapterState* Simulator::CurrentState() const {
  const AdapterDescription* adapter = CurrentAdapter();
  if (!adapter) return nullptr;
  // The index is recovered by pointer difference, which depends on `adapterStates` matching
  // `scenario_.adapters` index for index.
  return &adapterStates[static_cast<std::size_t>(adapter - scenario_.adapters.data())];
}

AdapterState* Simulator::CurrentState() {
  // The non-const overload reuses the const lookup and removes constness from its result.
  return const_cast<AdapterState*>(std::as_const(*this).CurrentState());
}

RadioCapabilities Simulator::Capabilities() const {
  const AdapterDescription* adapter = CurrentAdapter();
  const AdapterState* state = CurrentState();
  // `state` is non-null whenever `adapter` is, so it is dereferenced only after this check.
  if (!adapter) return {};
  return {adapter->deviceModel, adapter->supports11a, state->countryRegion24,
          state->countryRegion5};
}

bool Simulator::DriverReady(std::int64_t nowMs) const {
  return CurrentAdapter() != nullptr && !asleep && nowMs >= readyAtMs;
}

bool Simulator::RadioOn() const {
  const AdapterState* state = CurrentState();
  return state && state->softwareRadioOn && state->hardwareRadioOn;
}

void Simulator::SetHardwareRadio(bool on, std::int64_t nowMs) {
  AdapterState* state = CurrentState();
  if (!state) return;
  // The radio state is sampled before the switch changes so that RadioChanged can detect a
  // transition.
  const bool wasOn = RadioOn();
  state->hardwareRadioOn = on;
  RadioChanged(wasOn, nowMs);
}

void Simulator::SetSoftwareRadio(bool on, std::int64_t nowMs) {
  AdapterState* state = CurrentState();
  if (!state) return;
  const bool wasOn = RadioOn();
  state->softwareRadioOn = on;
  RadioChanged(wasOn, nowMs);
}

void Simulator::RadioChanged(bool wasOn, std::int64_t nowMs) {
  // Only the on-to-off transition clears the list and stops the hosted network; turning off an
  // already-off radio does nothing.
  if (wasOn && !RadioOn()) {
    bssList.clear();
    DropLink(*this, nowMs, 1, true);
    hosted.running = false;
    hosted.sharing = false;
  }
  // Only the off-to-on transition records the time; switching one switch while the other is off
  // changes nothing.
  if (!wasOn && RadioOn()) radioOnSinceMs = nowMs;
}

int Simulator::FindAdapter(const ADAPTER_RECORD& record) const {
  // strnlen bounds the length to the field size, because the name may fill the field with no NUL.
  const std::string_view name(record.chAdapterName,
                              strnlen(record.chAdapterName, sizeof record.chAdapterName));
  // An empty name never matches, even if a scenario adapter has an empty name.
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < scenario_.adapters.size(); ++i) {
    // With duplicate names, the lowest-index present adapter wins; absent adapters are skipped.
    if (adapterStates[i].present && scenario_.adapters[i].name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void Simulator::DescribeAdapter(const AdapterDescription& adapter, ADAPTER_RECORD& record) {
  // Zeroing first leaves every field that is not set below, and any padding, at zero.
  std::memset(&record, 0, sizeof record);
  CopyText(record.chAdapterName, adapter.name);
  CopyText(record.chHardwareId, adapter.hardwareId);
  CopyText(record.chInstanceKey, adapter.instance);
  CopyText(record.chLocation, adapter.location);
  CopyText(record.chManufacturer, adapter.manufacturer);
  record.nAdapterKind = adapter.kind;
}

}  // namespace dz
