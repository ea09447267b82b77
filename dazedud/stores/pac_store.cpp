/*
 * Keeps one list of PAC entries per profile name in a vector, in the order the lists were added,
 * and reads and writes that store as a byte payload. Lookups compare names without regard to ASCII
 * case, and an empty list is never kept. Decoding checks every length, name and entry into a
 * separate store and replaces the caller's store only when the whole payload passes.
 */
#include "dazedud/stores/pac_store.h"

#include <algorithm>
#include <cstring>

#include "dazedud/stores/names.h"
#include "dazedud/stores/store_file.h"

namespace dz {
namespace {

// True when a zero byte lies somewhere in the field, so the text ends inside it.
template <std::size_t N>
bool Terminated(const char (&field)[N]) {
  return std::memchr(field, '\0', N) != nullptr;
}

}  // namespace

const PacList* FindPacList(const PacListStore& store, std::string_view profile) {
  for (const PacList& list : store.lists) {
    if (SameName(list.profile, profile)) return &list;
  }
  return nullptr;
}

void SetPacList(PacListStore& store, std::string_view profile, std::vector<PAC_ENTRY> entries) {
  auto& lists = store.lists;
  // An existing list keeps the spelling of its name and only its entries change.
  const auto found = std::find_if(lists.begin(), lists.end(), [&](const PacList& list) {
    return SameName(list.profile, profile);
  });
  // Setting an empty list removes the profile's list, so stored lists always have entries, which
  // DecodePacListStore also requires.
  if (entries.empty()) {
    if (found != lists.end()) lists.erase(found);
  } else if (found != lists.end()) {
    found->entries = std::move(entries);
  } else {
    lists.push_back({std::string(profile), std::move(entries)});
  }
}

bool PacEntryIsWhole(const PAC_ENTRY& entry) {
  // The selection flag must be exactly 0 or 1, and both file texts must end inside their fields.
  return (entry.bSelected == 0 || entry.bSelected == 1) && Terminated(entry.chFileName) &&
         Terminated(entry.chFilePath);
}

std::vector<std::uint8_t> EncodePacListStore(const PacListStore& store) {
  ByteWriter payload;
  payload.U32(static_cast<std::uint32_t>(store.lists.size()));
  for (const PacList& list : store.lists) {
    payload.U32(static_cast<std::uint32_t>(list.profile.size()));
    payload.Bytes(
        {reinterpret_cast<const std::uint8_t*>(list.profile.data()), list.profile.size()});
    payload.U32(static_cast<std::uint32_t>(list.entries.size()));
    for (const PAC_ENTRY& entry : list.entries) payload.Put(entry);
  }
  return payload.bytes();
}

bool DecodePacListStore(std::span<const std::uint8_t> payload, PacListStore& store,
                        std::string& problem) {
  ByteReader reader(payload);
  PacListStore read;
  std::uint32_t count = 0;
  // Each list takes more than one byte, so a count above the bytes left cannot be right and is
  // rejected before the loop.
  if (!reader.U32(count) || count > reader.left()) {
    problem = "its lengths do not add up";
    return false;
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t nameLength = 0;
    std::uint32_t entries = 0;
    std::span<const std::uint8_t> name;
    // Names and entry counts of zero are refused, as are values above the limits; the conditions
    // short-circuit, so nothing is read past the first one that fails.
    if (!reader.U32(nameLength) || nameLength == 0 || nameLength > kMaxPacProfileNameLength ||
        !reader.Bytes(nameLength, name) || !reader.U32(entries) || entries == 0 ||
        entries > kMaxPacEntries) {
      problem = "its lengths do not add up";
      return false;
    }
    PacList list{std::string(name.begin(), name.end()), {}};
    // A name with a zero byte, or one already read under any letter case, is refused, since
    // FindPacList would only ever return the first of two such lists.
    if (list.profile.find('\0') != std::string::npos || FindPacList(read, list.profile)) {
      problem = "a PAC list has no usable name";
      return false;
    }
    for (std::uint32_t e = 0; e < entries; ++e) {
      PAC_ENTRY entry{};
      std::span<const std::uint8_t> bytes;
      if (!reader.Bytes(sizeof entry, bytes)) {
        problem = "its lengths do not add up";
        return false;
      }
      // Copied into a zeroed local rather than read in place, since the payload bytes need not be
      // aligned for PAC_ENTRY.
      std::memcpy(&entry, bytes.data(), sizeof entry);
      if (!PacEntryIsWhole(entry)) {
        problem = "a PAC entry is not whole";
        return false;
      }
      list.entries.push_back(entry);
    }
    read.lists.push_back(std::move(list));
  }
  // Trailing bytes after the last list make the payload invalid.
  if (reader.left() != 0) {
    problem = "its lengths do not add up";
    return false;
  }
  store = std::move(read);
  return true;
}

}  // namespace dz
