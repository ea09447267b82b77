// The store of connection profiles: the records in the order they were
// stored, and the name of the active one. Its rules:
//   - a profile is known by its strProfileName, 1 to 32 characters; names
//     are compared without regard to the case of ASCII letters, and no two
//     stored profiles have the same name;
//   - a write replaces the profile stored under the old name in its place
//     (a rename keeps the order, and the active name follows it); when the
//     old name is not stored it replaces the profile of the record's own
//     name, and when that is not stored either it appends the record; a
//     record whose name belongs to another stored profile is refused;
//   - profile numbers 1 to 999 are usable; the next free number is one more
//     than the highest stored, or the lowest free one once 999 is taken;
//   - the store holds at most 999 profiles, one per usable number.
//
// Payload of the store file (kind kProfiles), little-endian:
//   u32 length of the active name (0 to 32), then its bytes;
//   u32 number of profiles (0 to 999), then that many 5,460-byte records.
// Payload of an exported profile file (kind kProfileExport):
//   u32 number of profiles, then that many 5,460-byte records; the library
//   writes one, and imports a file only when it holds exactly one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "driver/records/profile.h"

namespace dz {

inline constexpr std::size_t kMaxProfileNameLength = 32;
inline constexpr std::int32_t kMaxProfileId = 999;
inline constexpr std::size_t kMaxProfiles = 999;

struct ProfileStore {
  std::vector<WLANPROFILE> profiles;
  std::string activeName;  // empty: no active profile
};

// A text of at most `limit` bytes from a caller's buffer: up to its
// terminator, or all `limit` bytes when there is none.
std::string_view BoundedText(const char* text, std::size_t limit);

// The record's name (empty when its field holds no terminator).
std::string_view ProfileName(const WLANPROFILE& profile);

// The position of the profile with this name, if any.
std::optional<std::size_t> FindProfile(const ProfileStore& store, std::string_view name);

enum class WriteOutcome {
  kStored,
  kBadName,    // empty, longer than 32 characters or not terminated
  kNameTaken,  // another stored profile has the record's name
  kFull,       // a new profile and already kMaxProfiles stored
};

// Stores `record` under its name (see the rules above).
WriteOutcome WriteProfile(ProfileStore& store, std::string_view oldName, const WLANPROFILE& record);

// Removes the named profile; an active one stops being active. False when
// there is none.
bool DeleteProfile(ProfileStore& store, std::string_view name);

bool IsProfileIdTaken(const ProfileStore& store, std::int32_t id);
// The number for a new profile; 1,000 (which no profile may have) when all
// of 1 to 999 are taken.
std::int32_t NextProfileId(const ProfileStore& store);

std::vector<std::uint8_t> EncodeProfileStore(const ProfileStore& store);
// False when the payload is not one the encoder writes: lengths that do not
// add up, a bad or repeated name, an active name that names no profile.
bool DecodeProfileStore(std::span<const std::uint8_t> payload, ProfileStore& store,
                        std::string& problem);

// The payload of an exported file holding `profile`.
std::vector<std::uint8_t> EncodeProfileExport(const WLANPROFILE& profile);

// Imports an exported file's payload into the store, keeping the record
// but giving it the next free number when its own is taken or unusable.
// Returns QEWL_ERROR_SUCCESS, or QEWL_ERROR_PROFILE_NONE (no profile, also
// a damaged payload or a record without a usable name),
// QEWL_ERROR_PROFILE_MORE_THAN_ONE, QEWL_ERROR_PROFILE_EXISTS, or 0 when the
// store is full.
std::int32_t ImportProfile(ProfileStore& store, std::span<const std::uint8_t> payload);

}  // namespace dz
