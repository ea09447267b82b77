// Fuzzes the scenario reader on arbitrary text, as a whole scenario file and
// as the keys of one network given to the control interface. Besides the
// sanitizers' checks: a refused text names its problem and leaves the
// caller's scenario alone, and every network the reader takes keeps within
// the limits its keys promise and builds elements that walk to their end
// exactly (no body longer than its length byte can say).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dazedud/world/channels.h"
#include "dazedud/world/ie_builder.h"
#include "dazedud/world/scenario.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool ElementsWalkToTheirEnd(std::span<const std::uint8_t> elements) {
  std::size_t at = 0;
  while (elements.size() - at >= 2) at += 2 + std::size_t{elements[at + 1]};
  return at == elements.size();
}

void CheckNetwork(const dz::NetworkDescription& n) {
  Check(n.ssid.size() <= 32 && dz::IsChannel(n.channel) && n.bssid != dz::MacAddress{});
  Check(!n.rates.empty() && n.rates.size() <= 16);
  Check(n.wps.deviceName.size() <= 32 && n.wps.manufacturer.size() <= 64 && n.wps.modelName.size() <= 32 &&
        n.wps.modelNumber.size() <= 32 && n.wps.serialNumber.size() <= 32 && n.ccx.aironetName.size() <= 15);
  for (const auto& vendor : n.vendorElements) Check(vendor.size() >= 3 && vendor.size() <= 255);
  Check(n.elements.size() <= 8192);
  if (!n.rawElements) Check(ElementsWalkToTheirEnd(dz::BuildElements(n)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  dz::Scenario scenario;
  scenario.networks.resize(1);
  std::string error;
  if (dz::ParseScenario(text, scenario, error)) {
    for (const dz::NetworkDescription& network : scenario.networks) CheckNetwork(network);
  } else {
    Check(!error.empty() && scenario.networks.size() == 1 && scenario.adapters.empty());
  }

  dz::NetworkDescription network;
  network.ssid = "unchanged";
  error.clear();
  if (dz::ParseNetworkText(text, network, error)) {
    CheckNetwork(network);
  } else {
    Check(!error.empty() && network.ssid == "unchanged");
  }
  return 0;
}
