// The EAP-FAST PAC lists, one per profile name: the entries the profile
// editor writes with QEWL_WritePACList and reads back with
// QEWL_ReadPACList. Payload (little-endian, inside the header of
// store_file.h): u32 count of lists, then per list u32 length of the
// profile's name, the name, u32 count of entries (at most 50) and that many
// 516-byte PAC_ENTRY records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "driver/records/certificates.h"

namespace dz {

inline constexpr std::size_t kMaxPacEntries = 50;
inline constexpr std::size_t kMaxPacProfileNameLength = sizeof(WLANPROFILE::strProfileName) - 1;

struct PacList {
  std::string profile;
  std::vector<PAC_ENTRY> entries;
};

struct PacListStore {
  std::vector<PacList> lists;
};

// The list of a profile (names compare ignoring case), or null.
const PacList* FindPacList(const PacListStore& store, std::string_view profile);

// Sets a profile's list; an empty one removes it.
void SetPacList(PacListStore& store, std::string_view profile, std::vector<PAC_ENTRY> entries);

// An entry's texts end inside their fields and the selection is 0 or 1.
bool PacEntryIsWhole(const PAC_ENTRY& entry);

std::vector<std::uint8_t> EncodePacListStore(const PacListStore& store);
bool DecodePacListStore(std::span<const std::uint8_t> payload, PacListStore& store,
                        std::string& problem);

}  // namespace dz
