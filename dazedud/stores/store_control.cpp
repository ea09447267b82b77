// The control calls of the stores (control.h).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dazedud/control.h"
#include "dazedud/core/exports.h"
#include "dazedud/core/simulator.h"
#include "dazedud/stores/files.h"
#include "dazedud/stores/names.h"
#include "dazedud/world/radio.h"

namespace {

// A registry value as the stores hold it now; false when there is none.
bool RegistryValueOf(const dz::Stores& stores, std::string_view name, dz::RegistryValue& value) {
  // The CCX word and the active profile's name live in other stores, so they are answered from
  // there before the map is searched, and a map entry of either name is never seen. The word is
  // copied in host byte order.
  if (dz::SameName(name, dz::kCcxValueName)) {
    const std::uint32_t word = stores.advanced.config.CCX2Control.word;
    value.type = dz::kRegistryNumber;
    value.data.resize(4);
    std::memcpy(value.data.data(), &word, 4);
    return true;
  }
  if (dz::SameName(name, dz::kActiveProfileValueName)) {
    value.type = dz::kRegistryText;
    // The text is the name's bytes with no terminator: "Home" gives 4 bytes.
    value.data.assign(stores.profiles.activeName.begin(), stores.profiles.activeName.end());
    return true;
  }
  const auto found = stores.registry.find(std::string(name));
  if (found == stores.registry.end()) return false;
  value = found->second;
  return true;
}

}  // namespace

extern "C" QE_EXPORT std::int32_t QEDZ_Restart() {
  dz::Simulator& sim = dz::Simulator::Get();
  dz::StopScans(sim);
  auto lock = sim.Acquire();
  sim.Restart();
  return QEDZ_OK;
}

extern "C" QE_EXPORT std::uint32_t QEDZ_GetStateFolder(char* buffer, std::uint32_t size) {
  dz::Simulator& sim = dz::Simulator::Get();
  auto lock = sim.Acquire();
  const std::string& folder = sim.stores.folder();
  if (buffer && size > 0) {
    const std::size_t copied = std::min<std::size_t>(folder.size(), size - 1);
    std::memcpy(buffer, folder.data(), copied);
    buffer[copied] = '\0';
  }
  // The result is the size needed with the terminator, whatever the buffer held, so a caller can
  // call once with size 0 and again with that size.
  return static_cast<std::uint32_t>(folder.size() + 1);
}

extern "C" QE_EXPORT std::int32_t QEDZ_SetFileRoot(const char* hostFolder) {
  // A null folder is passed on as an empty text.
  return dz::SetFileRoot(hostFolder ? hostFolder : "") ? QEDZ_OK : QEDZ_FAILED;
}

extern "C" QE_EXPORT std::int32_t QEDZ_ReadRegValue(const char* name, std::uint32_t* type,
                                                    void* data, std::uint32_t* size) {
  if (!name) return QEDZ_FAILED;
  dz::RegistryValue value;
  {
    dz::Simulator& sim = dz::Simulator::Get();
    // The lock is held only for the lookup; the copy to the caller's buffers works on the local
    // value after it is released.
    auto lock = sim.Acquire();
    if (!RegistryValueOf(sim.stores, name, value)) return QEDZ_FAILED;
  }
  if (type) *type = value.type;
  if (size) {
    // *size goes in as the buffer's capacity and comes back as the whole data length; a value
    // larger than the capacity passed means the data was cut to fit.
    const std::size_t copied = std::min<std::size_t>(*size, value.data.size());
    if (data && copied > 0) std::memcpy(data, value.data.data(), copied);
    *size = static_cast<std::uint32_t>(value.data.size());
  }
  return QEDZ_OK;
}
