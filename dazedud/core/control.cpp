// The control interface (control.h).
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "dazedud/control.h"
#include "dazedud/core/call_log.h"
#include "dazedud/core/exports.h"
#include "dazedud/core/host.h"
#include "dazedud/core/simulator.h"
#include "dazedud/link/events.h"
#include "dazedud/link/link.h"
#include "dazedud/world/radio.h"

namespace {

// Truncates the message to size - 1 bytes and always terminates it when size > 0; a null out or a
// zero size leaves it unwritten.
std::int32_t Report(bool loaded, const std::string& error, char* out, std::uint32_t size) {
  if (out && size > 0) {
    const std::size_t copied = error.size() < size ? error.size() : size - 1;
    std::memcpy(out, error.data(), copied);
    out[copied] = '\0';
  }
  return loaded ? QEDZ_OK : QEDZ_FAILED;
}

}  // namespace

extern "C" QE_EXPORT std::int32_t QEDZ_SetHost(const QEDZ_HOST* host) {
  dz::Host::Replace(host);
  return QEDZ_OK;
}

extern "C" QE_EXPORT std::int32_t QEDZ_LoadScenario(const char* text, char* error,
                                                    std::uint32_t errorSize) {
  // Scans and event delivery are stopped before the simulator's lock is taken. They stay stopped
  // even when the load then fails.
  std::string problem;
  if (!text) return Report(false, "no scenario text", error, errorSize);
  dz::Simulator& sim = dz::Simulator::Get();
  dz::StopScans(sim);
  dz::StopEvents(sim);
  auto lock = sim.Acquire();
  const bool loaded = sim.LoadScenario(text, problem);
  return Report(loaded, problem, error, errorSize);
}

extern "C" QE_EXPORT std::int32_t QEDZ_LoadScenarioFile(const char* path, char* error,
                                                        std::uint32_t errorSize) {
  std::ifstream file(path ? path : "", std::ios::binary);
  // A null path opens "", which fails, so the message names "(null)".
  if (!file) return Report(false, std::string("cannot read ") + (path ? path : "(null)"), error, errorSize);
  // Read whole in binary. Passing it through c_str means an embedded NUL ends the text there.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return QEDZ_LoadScenario(text.c_str(), error, errorSize);
}

extern "C" QE_EXPORT void QEDZ_AdvanceClock(std::uint32_t milliseconds) {
  dz::Host::Get().AdvanceClock(milliseconds);
}

extern "C" QE_EXPORT std::int32_t QEDZ_SetNetwork(const char* section, char* error,
                                                 std::uint32_t errorSize) {
  if (!section) return Report(false, "no network text", error, errorSize);
  dz::NetworkDescription network;
  std::string problem;
  // The section is parsed before the lock is taken, so malformed text fails without touching the
  // simulator.
  if (!dz::ParseNetworkText(section, network, problem)) {
    return Report(false, problem, error, errorSize);
  }
  dz::Simulator& sim = dz::Simulator::Get();
  auto lock = sim.Acquire();
  // The BSSID is copied out because network is moved from below, but NetworkChanged still needs
  // the address.
  const dz::MacAddress bssid = network.bssid;
  auto& networks = sim.networks;
  auto it = std::find_if(networks.begin(), networks.end(),
                         [&](const dz::NetworkDescription& n) { return n.bssid == bssid; });
  // A network with the same BSSID is replaced in its place, keeping the list's order; a new one is
  // appended at the end.
  if (it == networks.end()) {
    networks.push_back(std::move(network));
  } else {
    *it = std::move(network);
  }
  dz::NetworkChanged(sim, bssid, dz::Host::Get().NowMs());
  return Report(true, "", error, errorSize);
}

extern "C" QE_EXPORT std::int32_t QEDZ_RemoveNetwork(const char* bssid) {
  dz::MacAddress address{};
  if (!bssid || !dz::ParseMacAddress(bssid, address)) return QEDZ_FAILED;
  dz::Simulator& sim = dz::Simulator::Get();
  auto lock = sim.Acquire();
  auto& networks = sim.networks;
  // Every entry with that BSSID is removed, duplicates included. If removed equals end, nothing
  // matched and the list is left unchanged.
  const auto removed = std::remove_if(networks.begin(), networks.end(),
                                      [&](const dz::NetworkDescription& n) { return n.bssid == address; });
  if (removed == networks.end()) return QEDZ_FAILED;
  networks.erase(removed, networks.end());
  dz::NetworkChanged(sim, address, dz::Host::Get().NowMs());
  return QEDZ_OK;
}

extern "C" QE_EXPORT std::int32_t QEDZ_SetNetworkRssi(const char* bssid, std::int32_t rssi) {
  dz::MacAddress address{};
  // The range is inclusive: -120 and 0 are accepted, while -121 and 1 fail. A malformed BSSID
  // fails before the lock is taken.
  if (!bssid || !dz::ParseMacAddress(bssid, address) || rssi < -120 || rssi > 0) {
    return QEDZ_FAILED;
  }
  dz::Simulator& sim = dz::Simulator::Get();
  auto lock = sim.Acquire();
  for (dz::NetworkDescription& network : sim.networks) {
    // Only the first network with that BSSID is changed, because the loop returns on the first
    // match.
    if (network.bssid == address) {
      network.rssi = rssi;
      dz::NetworkChanged(sim, address, dz::Host::Get().NowMs());
      return QEDZ_OK;
    }
  }
  return QEDZ_FAILED;
}

extern "C" QE_EXPORT std::int32_t QEDZ_SetHardwareRadio(std::int32_t on) {
  dz::Simulator& sim = dz::Simulator::Get();
  auto lock = sim.Acquire();
  // Fails when there is no current adapter; otherwise any non-zero value counts as on.
  if (!sim.CurrentAdapter()) return QEDZ_FAILED;
  sim.SetHardwareRadio(on != 0, dz::Host::Get().NowMs());
  // NudgeScan is called after the switch changes, whether it went on or off.
  dz::NudgeScan(sim);
  return QEDZ_OK;
}

extern "C" QE_EXPORT std::uint32_t QEDZ_ReadCallLog(char* buffer, std::uint32_t size) {
  const std::string text = dz::CallLog::Get().Text();
  if (buffer && size > 0) {
    const std::size_t copied = text.size() < size ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
  }
  // The returned size counts the whole log plus its terminator, even when less was copied.
  return static_cast<std::uint32_t>(text.size() + 1);
}

extern "C" QE_EXPORT void QEDZ_ClearCallLog() { dz::CallLog::Get().Clear(); }
