// Entry points of the profile store (profile_store.h gives its rules):
// listing, reading, writing and deleting profiles, the active profile,
// names and numbers, and import and export files. Names are 128-byte texts;
// paths are read up to 260 bytes and resolved as files.h says.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dazedud/core/exports.h"
#include "dazedud/core/simulator.h"
#include "dazedud/stores/files.h"

using dz::Simulator;

namespace {

constexpr std::size_t kNameSize = 128;
constexpr std::size_t kPathSize = 260;

std::string_view Name(const char* text) { return dz::BoundedText(text, kNameSize); }

// A caller's path as the system names it; empty when it has no terminator
// within 260 bytes or leads nowhere.
std::string FilePath(const char* text) {
  const std::string_view path = dz::BoundedText(text, kPathSize);
  return path.size() < kPathSize ? dz::ResolvePath(std::string(path)) : std::string();
}

void CopyName(char* out, std::string_view name) {
  std::memset(out, 0, kNameSize);
  std::memcpy(out, name.data(), name.size() < kNameSize ? name.size() : kNameSize - 1);
}

std::int32_t Saved(Simulator& sim) {
  return sim.stores.Save(dz::StoreKind::kProfiles) ? QEWL_ERROR_SUCCESS : 0;
}

}  // namespace

// With no array, *pCount receives the number of profiles; otherwise up to
// *pCount records are filled in the store's order and *pCount becomes the
// number filled, so that a store that grew in between never overruns the
// caller's array.
std::int32_t QEWL_ReadProfileList(WLANPROFILE* pProfiles, std::int32_t* pCount) {
  DZ_NOTE(QEWL_ReadProfileList, (pProfiles, pCount));
  if (!pCount) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const std::vector<WLANPROFILE>& profiles = sim.stores.profiles.profiles;
  if (!pProfiles) {
    *pCount = static_cast<std::int32_t>(profiles.size());
    return QEWL_ERROR_SUCCESS;
  }
  const std::size_t room = *pCount > 0 ? static_cast<std::size_t>(*pCount) : 0;
  const std::size_t filled = room < profiles.size() ? room : profiles.size();
  std::copy_n(profiles.begin(), filled, pProfiles);
  *pCount = static_cast<std::int32_t>(filled);
  return QEWL_ERROR_SUCCESS;
}

std::int32_t QEWL_ReadProfileData(WLANPROFILE* pProfile, const char* pProfileName) {
  DZ_NOTE(QEWL_ReadProfileData, (pProfile, pProfileName));
  if (!pProfile || !pProfileName) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const auto found = dz::FindProfile(sim.stores.profiles, Name(pProfileName));
  if (!found) return 0;
  *pProfile = sim.stores.profiles.profiles[*found];
  return QEWL_ERROR_SUCCESS;
}

// 0 for a record without a usable name or a full store;
// QEWL_ERROR_PROFILE_EXISTS when the record's name is another profile's.
std::int32_t QEWL_WriteProfile(const char* pOldProfileName, const WLANPROFILE* pProfile) {
  DZ_NOTE(QEWL_WriteProfile, (pOldProfileName, pProfile));
  if (!pProfile) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  switch (dz::WriteProfile(sim.stores.profiles, Name(pOldProfileName), *pProfile)) {
    case dz::WriteOutcome::kStored: return Saved(sim);
    case dz::WriteOutcome::kNameTaken: return QEWL_ERROR_PROFILE_EXISTS;
    case dz::WriteOutcome::kBadName:
    case dz::WriteOutcome::kFull: break;
  }
  return 0;
}

// The flag tells that the current connection, made to this profile's SSID
// from the site survey, is not the profile's; the store has no part in it.
std::int32_t QEWL_DeleteProfile(const char* pProfileName, std::int32_t bCurrentSsid) {
  DZ_NOTE(QEWL_DeleteProfile, (pProfileName, bCurrentSsid));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const std::string name(Name(pProfileName));
  if (!dz::DeleteProfile(sim.stores.profiles, name) || !Saved(sim)) return 0;
  // Its PAC list goes with it.
  if (dz::FindPacList(sim.stores.pacLists, name)) {
    dz::SetPacList(sim.stores.pacLists, name, {});
    sim.stores.Save(dz::StoreKind::kPacLists);
  }
  return QEWL_ERROR_SUCCESS;
}

// Empty when no profile is active.
std::int32_t QEWL_ReadActiveProfileName(char* pProfileName) {
  DZ_NOTE(QEWL_ReadActiveProfileName, (pProfileName));
  if (!pProfileName) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  CopyName(pProfileName, sim.stores.profiles.activeName);
  return QEWL_ERROR_SUCCESS;
}

// Makes the named profile the active one, under its name as stored.
std::int32_t QEWL_CopyProfileToCurrentSetting(const char* pProfileName) {
  DZ_NOTE(QEWL_CopyProfileToCurrentSetting, (pProfileName));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  dz::ProfileStore& store = sim.stores.profiles;
  const auto found = dz::FindProfile(store, Name(pProfileName));
  if (!found) return 0;
  store.activeName = dz::ProfileName(store.profiles[*found]);
  return Saved(sim);
}

// Forgets the current connection settings: no profile is active any more.
std::int32_t QEWL_ResetToDefaultConnecctionSetting() {
  DZ_NOTE(QEWL_ResetToDefaultConnecctionSetting, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  if (sim.stores.profiles.activeName.empty()) return QEWL_ERROR_SUCCESS;
  sim.stores.profiles.activeName.clear();
  return Saved(sim);
}

std::int32_t QEWL_GetNextProfileID(char* pProfileId) {
  DZ_NOTE(QEWL_GetNextProfileID, (pProfileId));
  if (!pProfileId) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const std::int32_t next = dz::NextProfileId(sim.stores.profiles);
  std::snprintf(pProfileId, kNameSize, "%d", static_cast<int>(next));
  return QEWL_ERROR_SUCCESS;
}

// 0: taken; 3: not a usable number (1 to 999); 1: free.
std::int32_t QEWL_IsDuplicateProfileID(std::int32_t nProfileId) {
  DZ_NOTE(QEWL_IsDuplicateProfileID, (nProfileId));
  if (nProfileId < 1 || nProfileId > dz::kMaxProfileId) return 3;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  return dz::IsProfileIdTaken(sim.stores.profiles, nProfileId) ? 0 : 1;
}

// QEWL_ERROR_PROFILE_EXISTS when a stored profile has the name (letter case
// aside), 1 otherwise.
std::int32_t QEWL_CheckDuplicatedProfileName(const char* pProfileName) {
  DZ_NOTE(QEWL_CheckDuplicatedProfileName, (pProfileName));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  return dz::FindProfile(sim.stores.profiles, Name(pProfileName)) ? QEWL_ERROR_PROFILE_EXISTS
                                                                  : QEWL_ERROR_SUCCESS;
}

// The file holds exactly one profile (profile_store.h gives the format).
// QEWL_ERROR_PROFILE_NONE also for a file that cannot be read or is not an
// exported profile.
std::int32_t QEWL_ImportProfile(const char* pFilePath) {
  DZ_NOTE(QEWL_ImportProfile, (pFilePath));
  const std::string path = FilePath(pFilePath);
  std::vector<std::uint8_t> file;
  std::string problem;
  std::span<const std::uint8_t> payload;
  if (path.empty() ||
      dz::ReadWholeFile(path, dz::kMaxStoreFileSize, file, problem) != dz::ReadOutcome::kRead ||
      !dz::UnwrapStore(file, dz::StoreKind::kProfileExport, payload, problem)) {
    return QEWL_ERROR_PROFILE_NONE;
  }
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const std::int32_t result = dz::ImportProfile(sim.stores.profiles, payload);
  return result == QEWL_ERROR_SUCCESS ? Saved(sim) : result;
}

// Writes the named profile as the whole file.
std::int32_t QEWL_ExportProfile(const char* pProfileName, const char* pFilePath) {
  DZ_NOTE(QEWL_ExportProfile, (pProfileName, pFilePath));
  const std::string path = FilePath(pFilePath);
  if (path.empty()) return 0;
  std::vector<std::uint8_t> file;
  {
    Simulator& sim = Simulator::Get();
    auto lock = sim.Acquire();
    const dz::ProfileStore& store = sim.stores.profiles;
    const auto found = dz::FindProfile(store, Name(pProfileName));
    if (!found) return 0;
    file = dz::WrapStore(dz::StoreKind::kProfileExport,
                         dz::EncodeProfileExport(store.profiles[*found]));
  }
  std::string problem;
  return dz::WriteFileAtomically(path, file, problem) ? QEWL_ERROR_SUCCESS : 0;
}
