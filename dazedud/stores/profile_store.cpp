/*
 * Keeps the saved profiles in a vector along with the name of the active one, and encodes the
 * store, or a single profile for export, as a byte payload. Names compare without regard to ASCII
 * case and come from the record's fixed name field. WriteProfile adds, overwrites or renames a
 * profile and keeps the active name pointing at it; DeleteProfile clears the active name when it
 * removes that profile. Profile ids run from 1 to kMaxProfileId, and NextProfileId and
 * ImportProfile hand out free ones. Decoding validates into a separate store before replacing the
 * caller's.
 */
#include "dazedud/stores/profile_store.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "dazedud/stores/names.h"
#include "dazedud/stores/store_file.h"
#include "driver/api_types.h"

namespace dz {
namespace {

// Lower-cases the same letters FoldCase does, so two names that SameName calls equal fold to the
// same string.
std::string FoldedName(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(), FoldCase);
  return folded;
}

bool IsUsableName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxProfileNameLength;
}

bool IsUsableId(std::int32_t id) { return id >= 1 && id <= kMaxProfileId; }

// Reads `count` records; false when the bytes left are not exactly those.
bool ReadRecords(ByteReader& reader, std::uint32_t count, std::vector<WLANPROFILE>& records) {
  // Division avoids multiplying count by the record size, which could wrap: with three records'
  // bytes left, a count of 3 passes, while one extra byte leaves a remainder and fails.
  if (reader.left() / sizeof(WLANPROFILE) != count || reader.left() % sizeof(WLANPROFILE) != 0) {
    return false;
  }
  records.resize(count);
  for (WLANPROFILE& record : records) reader.Get(record);
  return true;
}

}  // namespace

// The length runs to the first zero byte within `limit`, or is the whole limit when there is none;
// a null pointer gives an empty view.
std::string_view BoundedText(const char* text, std::size_t limit) {
  if (!text) return {};
  const void* end = std::memchr(text, '\0', limit);
  return {text, end ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : limit};
}

std::string_view ProfileName(const WLANPROFILE& profile) {
  const std::string_view name = BoundedText(profile.strProfileName, sizeof profile.strProfileName);
  // A name that fills the field with no zero byte counts as no name, and IsUsableName then refuses
  // it.
  return name.size() < sizeof profile.strProfileName ? name : std::string_view();
}

std::optional<std::size_t> FindProfile(const ProfileStore& store, std::string_view name) {
  for (std::size_t i = 0; i < store.profiles.size(); ++i) {
    if (SameName(ProfileName(store.profiles[i]), name)) return i;
  }
  return std::nullopt;
}

WriteOutcome WriteProfile(ProfileStore& store, std::string_view oldName,
                          const WLANPROFILE& record) {
  const std::string_view name = ProfileName(record);
  if (!IsUsableName(name)) return WriteOutcome::kBadName;
  const std::optional<std::size_t> sameName = FindProfile(store, name);
  std::optional<std::size_t> replaced;
  // A given old name that is found picks the slot to overwrite, which renames that profile;
  // otherwise the slot holding the new name is overwritten.
  if (!oldName.empty()) replaced = FindProfile(store, oldName);
  if (!replaced) replaced = sameName;
  if (!replaced) {
    if (store.profiles.size() >= kMaxProfiles) return WriteOutcome::kFull;
    store.profiles.push_back(record);
    return WriteOutcome::kStored;
  }
  // With profiles "Home" and "Work", writing "Work" with old name "Home" is refused, since another
  // slot already holds "Work".
  if (sameName && sameName != replaced) return WriteOutcome::kNameTaken;
  WLANPROFILE& stored = store.profiles[*replaced];
  // Checked before the record is overwritten, because the comparison needs the old name; the
  // active name follows a rename.
  if (SameName(ProfileName(stored), store.activeName)) store.activeName = name;
  stored = record;
  return WriteOutcome::kStored;
}

bool DeleteProfile(ProfileStore& store, std::string_view name) {
  const std::optional<std::size_t> found = FindProfile(store, name);
  if (!found) return false;
  // Removing the active profile leaves no active name.
  if (SameName(ProfileName(store.profiles[*found]), store.activeName)) {
    store.activeName.clear();
  }
  store.profiles.erase(store.profiles.begin() + static_cast<std::ptrdiff_t>(*found));
  return true;
}

bool IsProfileIdTaken(const ProfileStore& store, std::int32_t id) {
  return std::any_of(store.profiles.begin(), store.profiles.end(),
                     [id](const WLANPROFILE& profile) { return profile.nProfileID == id; });
}

std::int32_t NextProfileId(const ProfileStore& store) {
  std::int32_t highest = 0;
  for (const WLANPROFILE& profile : store.profiles) {
    // Ids outside 1 to kMaxProfileId are ignored when finding the highest.
    if (IsUsableId(profile.nProfileID)) highest = std::max(highest, profile.nProfileID);
  }
  // Ids {3, 7} give 8; once the highest in use is kMaxProfileId, the smallest free id is used
  // instead, and when all are taken the result is kMaxProfileId + 1, which IsUsableId refuses.
  if (highest < kMaxProfileId) return highest + 1;
  for (std::int32_t id = 1; id <= kMaxProfileId; ++id) {
    if (!IsProfileIdTaken(store, id)) return id;
  }
  return kMaxProfileId + 1;
}

std::vector<std::uint8_t> EncodeProfileStore(const ProfileStore& store) {
  ByteWriter payload;
  // Layout: u32 length and bytes of the active name, u32 count, then the records.
  payload.U32(static_cast<std::uint32_t>(store.activeName.size()));
  const std::string& active = store.activeName;
  payload.Bytes({reinterpret_cast<const std::uint8_t*>(active.data()), active.size()});
  payload.U32(static_cast<std::uint32_t>(store.profiles.size()));
  for (const WLANPROFILE& profile : store.profiles) payload.Put(profile);
  return payload.bytes();
}

bool DecodeProfileStore(std::span<const std::uint8_t> payload, ProfileStore& store,
                        std::string& problem) {
  ByteReader reader(payload);
  std::uint32_t nameLength = 0;
  std::span<const std::uint8_t> name;
  std::uint32_t count = 0;
  ProfileStore read;
  // The conditions short-circuit, so each length is checked before anything past it is read.
  if (!reader.U32(nameLength) || nameLength > kMaxProfileNameLength ||
      !reader.Bytes(nameLength, name) || !reader.U32(count) ||
      count > kMaxProfiles || !ReadRecords(reader, count, read.profiles)) {
    problem = "its lengths do not add up";
    return false;
  }
  read.activeName.assign(name.begin(), name.end());
  std::set<std::string> names;
  for (const WLANPROFILE& profile : read.profiles) {
    const std::string_view profileName = ProfileName(profile);
    // The folded names go into a set, so two profiles whose names differ only in case are found as
    // repeated.
    if (!IsUsableName(profileName) || !names.insert(FoldedName(profileName)).second) {
      problem = "a profile has a bad or repeated name";
      return false;
    }
  }
  // A non-empty active name must match one of the decoded profiles.
  if (!read.activeName.empty() && !FindProfile(read, read.activeName)) {
    problem = "the active name names no profile";
    return false;
  }
  store = std::move(read);
  return true;
}

std::vector<std::uint8_t> EncodeProfileExport(const WLANPROFILE& profile) {
  ByteWriter payload;
  // The same count-then-records shape ImportProfile reads, with a count of 1.
  payload.U32(1);
  payload.Put(profile);
  return payload.bytes();
}

std::int32_t ImportProfile(ProfileStore& store, std::span<const std::uint8_t> payload) {
  ByteReader reader(payload);
  std::uint32_t count = 0;
  std::vector<WLANPROFILE> records;
  // A count of zero, or bytes that are not exactly the records counted, reads as no profile; a
  // well-formed payload with several records passes here and is refused just below.
  if (!reader.U32(count) || count == 0 || !ReadRecords(reader, count, records)) {
    return QEWL_ERROR_PROFILE_NONE;
  }
  if (count > 1) return QEWL_ERROR_PROFILE_MORE_THAN_ONE;
  WLANPROFILE& record = records.front();
  if (!IsUsableName(ProfileName(record))) return QEWL_ERROR_PROFILE_NONE;
  if (FindProfile(store, ProfileName(record))) return QEWL_ERROR_PROFILE_EXISTS;
  // A full store gives 0 rather than a named error.
  if (store.profiles.size() >= kMaxProfiles) return 0;
  // An id out of range or already in use is replaced by NextProfileId's choice.
  if (!IsUsableId(record.nProfileID) || IsProfileIdTaken(store, record.nProfileID)) {
    record.nProfileID = NextProfileId(store);
  }
  store.profiles.push_back(record);
  return QEWL_ERROR_SUCCESS;
}

}  // namespace dz
