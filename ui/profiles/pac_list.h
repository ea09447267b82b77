// The EAP-FAST PAC list of a profile: at most 50 entries, each a file's name and full path with
// a flag for the one the profile uses. A path is listed once, whatever its letter case.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "driver/records/certificates.h"

class CPacList {
 public:
  static constexpr int kMaxEntries = 50;

  enum class AddResult { kAdded, kPresent, kFull };

  // Replaces the entries with `entries` (no more than the list holds).
  void Assign(std::span<const PAC_ENTRY> entries);
  // Replaces the entries with the files `names` of `folder` (no more than the list holds).
  void AssignFiles(const std::string& folder, const std::vector<std::string>& names);
  void Clear() { m_entries.clear(); }

  // Adds the file `path` unless it is listed already or the list is full.
  AddResult Add(const std::string& path);
  // Takes entry `index` off the list and returns its path ("" for no such entry).
  std::string Remove(int index);
  // Makes entry `index` the one the profile uses (-1: none).
  void Select(int index);

  int Count() const { return static_cast<int>(m_entries.size()); }
  const std::vector<PAC_ENTRY>& Entries() const { return m_entries; }
  // The path of the entry the profile uses ("" for none).
  std::string SelectedPath() const;

 private:
  bool Contains(const std::string& path) const;

  std::vector<PAC_ENTRY> m_entries;
};
