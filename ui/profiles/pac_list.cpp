/*
 * Keeps a profile's EAP-FAST PAC list as fixed-size PAC_ENTRY records in a vector. The list is
 * filled either from a record's rows or from the files of a folder. Adding goes through a
 * duplicate check that ignores letter case, then the 50-entry cap. Select leaves at most one entry
 * flagged, and SelectedPath reads that flag back.
 */
#include "ui/profiles/pac_list.h"

#include <algorithm>
#include <cctype>
#include <cstring>


namespace {

// The field is zero-filled first, so it always ends in a terminator. Longer text is cut: with N 4,
// "abcdef" is stored as "abc".
template <std::size_t N>
void Put(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// strnlen is bounded by N, so a field without a terminator yields all N characters rather than
// reading past the field.
template <std::size_t N>
std::string TextOf(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

bool SameCaseBlind(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The name is what follows the last backslash or slash: "C:\pac\a.pac" gives "a.pac". A path with
// neither is used whole as the name.
PAC_ENTRY EntryOf(const std::string& path) {
  PAC_ENTRY entry{};
  const std::size_t slash = path.find_last_of("\\/");
  Put(entry.chFileName, slash == std::string::npos ? path : path.substr(slash + 1));
  Put(entry.chFilePath, path);
  return entry;
}

}  // namespace

// Rows beyond the 50th are dropped.
void CPacList::Assign(std::span<const PAC_ENTRY> entries) {
  m_entries.assign(entries.begin(),
                   entries.begin() + std::min<std::size_t>(entries.size(), kMaxEntries));
}

void CPacList::AssignFiles(const std::string& folder, const std::vector<std::string>& names) {
  m_entries.clear();
  for (const std::string& name : names) {
    // Names already listed are skipped. The loop stops at the first refusal for fullness.
    if (Add(folder + "\\" + name) == AddResult::kFull) break;
  }
}

CPacList::AddResult CPacList::Add(const std::string& path) {
  // The duplicate check comes first, so adding a listed path to a full list reports kPresent, not
  // kFull.
  if (Contains(path)) return AddResult::kPresent;
  if (Count() >= kMaxEntries) return AddResult::kFull;
  m_entries.push_back(EntryOf(path));
  return AddResult::kAdded;
}

std::string CPacList::Remove(int index) {
  if (index < 0 || index >= Count()) return {};
  const auto at = m_entries.begin() + index;
  std::string path = TextOf(at->chFilePath);
  m_entries.erase(at);
  return path;
}

void CPacList::Select(int index) {
  // Every entry's flag is rewritten, so an index outside the list, such as -1, clears them all.
  for (int i = 0; i < Count(); ++i) m_entries[static_cast<std::size_t>(i)].bSelected = i == index;
}

std::string CPacList::SelectedPath() const {
  for (const PAC_ENTRY& entry : m_entries) {
    if (entry.bSelected) return TextOf(entry.chFilePath);
  }
  return {};
}

bool CPacList::Contains(const std::string& path) const {
  return std::any_of(m_entries.begin(), m_entries.end(), [&](const PAC_ENTRY& entry) {
    return SameCaseBlind(TextOf(entry.chFilePath), path);
  });
}
