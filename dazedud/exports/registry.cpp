// QEWL_WriteRegValue: the adapter's registry values. Two of them belong to
// other stores:
//   "CCX2Control"  (4, a 32-bit number)  the CCX control word
//   "CurProfile"   (1, a text)           the active profile's name; an empty
//                                        text: no profile is active
// Every other value is kept as written in the registry store. Writing
//   "NetworkType"                        is how the program hands the adapter
//                                        to the operating system's own
//                                        wireless service (simulator.h)
#include <string>

#include "dazedud/core/exports.h"
#include "dazedud/core/simulator.h"
#include "dazedud/stores/names.h"
#include "driver/records/byte_reader.h"

using dz::Simulator;

namespace {

constexpr std::string_view kNetworkTypeValueName = "NetworkType";

std::int32_t Saved(Simulator& sim, dz::StoreKind kind) {
  return sim.stores.Save(kind) ? QEWL_ERROR_SUCCESS : 0;
}

// A text value: its bytes up to the first NUL.
std::string_view TextOf(const std::uint8_t* data, std::uint32_t length) {
  return dz::BoundedText(reinterpret_cast<const char*>(data), length);
}

}  // namespace

std::int32_t QEWL_WriteRegValue(const char* pName, std::uint32_t nType, const void* pData,
                                std::uint32_t nLength) {
  DZ_NOTE(QEWL_WriteRegValue, (pName, nType, pData, nLength));
  const std::string_view name = dz::BoundedText(pName, dz::kMaxRegistryNameLength + 1);
  if (name.empty() || name.size() > dz::kMaxRegistryNameLength || (!pData && nLength > 0) ||
      nLength > dz::kMaxRegistryDataLength) {
    return 0;
  }
  const auto* data = static_cast<const std::uint8_t*>(pData);
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  dz::Stores& stores = sim.stores;
  if (dz::SameName(name, dz::kCcxValueName)) {
    std::uint32_t word = 0;
    if (nType != dz::kRegistryNumber || nLength != 4 || !ByteReader({data, nLength}).U32(word)) {
      return 0;
    }
    stores.advanced.config.CCX2Control.word = word;
    return Saved(sim, dz::StoreKind::kAdvanced);
  }
  if (dz::SameName(name, dz::kActiveProfileValueName)) {
    if (nType != dz::kRegistryText) return 0;
    const std::string_view profile = TextOf(data, nLength);
    const auto found = dz::FindProfile(stores.profiles, profile);
    if (!profile.empty() && !found) return 0;
    stores.profiles.activeName =
        found ? std::string(dz::ProfileName(stores.profiles.profiles[*found])) : std::string();
    return Saved(sim, dz::StoreKind::kProfiles);
  }
  const auto [entry, added] = stores.registry.try_emplace(std::string(name));
  if (added && stores.registry.size() > dz::kMaxRegistryValues) {
    stores.registry.erase(entry);
    return 0;
  }
  entry->second.type = nType;
  entry->second.data.assign(data, nLength > 0 ? data + nLength : data);
  const std::int32_t result = Saved(sim, dz::StoreKind::kRegistry);
  if (result == QEWL_ERROR_SUCCESS && dz::SameName(name, kNetworkTypeValueName)) {
    sim.HandOverToSystem();
  }
  return result;
}
