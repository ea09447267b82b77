// Entry points of the profiles' EAP-FAST PAC lists (stores/pac_store.h).
// The profile editor reads a list twice, for its count and then into that
// many entries, and writes it whole when it stores an EAP-FAST profile.
#include <algorithm>
#include <string_view>
#include <vector>

#include "dazedud/core/exports.h"
#include "dazedud/core/simulator.h"
#include "dazedud/stores/pac_store.h"
#include "dazedud/stores/profile_store.h"

using dz::Simulator;

namespace {

// The profile's name, or empty when it is missing or too long.
std::string_view ProfileName(const char* pProfileName) {
  if (!pProfileName) return {};
  const std::string_view name = dz::BoundedText(pProfileName, dz::kMaxPacProfileNameLength + 1);
  return name.size() > dz::kMaxPacProfileNameLength ? std::string_view() : name;
}

}  // namespace

// Without entries: the count of the profile's list. With them: *pCount is
// the room they have; as many entries as fit are copied and *pCount says
// how many. A profile without a list has none.
std::int32_t QEWL_ReadPACList(PAC_ENTRY* pEntries, std::int32_t* pCount,
                              const char* pProfileName) {
  DZ_NOTE(QEWL_ReadPACList, (pEntries, pCount, pProfileName));
  const std::string_view name = ProfileName(pProfileName);
  if (!pCount || name.empty() || (pEntries && *pCount < 0)) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::PacList* list = dz::FindPacList(sim.stores.pacLists, name);
  const std::size_t stored = list ? list->entries.size() : 0;
  if (!pEntries) {
    *pCount = static_cast<std::int32_t>(stored);
    return QEWL_ERROR_SUCCESS;
  }
  const std::size_t copied = std::min(stored, static_cast<std::size_t>(*pCount));
  if (copied) std::copy_n(list->entries.begin(), copied, pEntries);
  *pCount = static_cast<std::int32_t>(copied);
  return QEWL_ERROR_SUCCESS;
}

// Replaces the profile's list with nCount entries (at most 50; none
// removes it); entries whose texts do not end inside their fields are
// refused.
std::int32_t QEWL_WritePACList(const PAC_ENTRY* pEntries, std::int32_t nCount,
                               const char* pProfileName) {
  DZ_NOTE(QEWL_WritePACList, (pEntries, nCount, pProfileName));
  const std::string_view name = ProfileName(pProfileName);
  if (name.empty() || nCount < 0 || static_cast<std::size_t>(nCount) > dz::kMaxPacEntries ||
      (nCount > 0 && !pEntries)) {
    return 0;
  }
  std::vector<PAC_ENTRY> entries(pEntries, pEntries + nCount);
  if (!std::all_of(entries.begin(), entries.end(), dz::PacEntryIsWhole)) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  dz::SetPacList(sim.stores.pacLists, name, std::move(entries));
  return sim.stores.Save(dz::StoreKind::kPacLists) ? QEWL_ERROR_SUCCESS : 0;
}
