// Profiles and store reading for the tests of the library's stores.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "driver/api.h"

namespace qe::test {

// A profile with every part of the record in use: an SSID, a 64-character
// key without a terminator, a full EAP blob and certificate blobs, so that a
// copy that loses a byte anywhere shows.
inline WLANPROFILE Profile(const std::string& name, std::int32_t id,
                           const std::string& ssid = "Office") {
  WLANPROFILE p{};
  std::snprintf(p.strProfileName, sizeof p.strProfileName, "%s", name.c_str());
  p.nProfileID = id;
  p.SSID.SsidLength = static_cast<std::uint32_t>(ssid.size());
  std::memcpy(p.SSID.Ssid, ssid.data(), ssid.size());
  p.enumNetworkType = 1;
  p.enumAuthenMode = 7;
  p.enumEncryStatus = 6;
  p.nPskKeyLen = 64;
  std::memset(p.chPskKey, 'a' + id % 26, sizeof p.chPskKey);
  for (std::size_t i = 0; i < sizeof p.pEapFastConfigBlob; ++i) {
    p.pEapFastConfigBlob[i] = static_cast<std::uint8_t>(i * 7 + static_cast<std::size_t>(id));
  }
  p.dwLenEapFastConfigBlob = sizeof p.pEapFastConfigBlob;
  p.CA_cert.BlobLength = 152;
  std::memset(p.CA_cert.BlobData, 0xC5, sizeof p.CA_cert.BlobData);
  std::snprintf(p.chID, sizeof p.chID, "user-%d", static_cast<int>(id));
  p.bCacheUserInfo = 1;
  return p;
}

inline bool SameRecord(const WLANPROFILE& a, const WLANPROFILE& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The stored profiles, read with the count-first protocol the pages use.
inline std::vector<WLANPROFILE> StoredProfiles() {
  std::int32_t count = -1;
  if (QEWL_ReadProfileList(nullptr, &count) != QEWL_ERROR_SUCCESS || count < 0) return {};
  std::vector<WLANPROFILE> records(static_cast<std::size_t>(count));
  if (count > 0) QEWL_ReadProfileList(records.data(), &count);
  records.resize(static_cast<std::size_t>(count));
  return records;
}

inline std::vector<std::string> StoredNames() {
  std::vector<std::string> names;
  for (const WLANPROFILE& p : StoredProfiles()) names.emplace_back(p.strProfileName);
  return names;
}

inline std::string ActiveName() {
  char name[128];
  std::memset(name, 'x', sizeof name);
  QEWL_ReadActiveProfileName(name);
  return std::string(name, strnlen(name, sizeof name));
}

}  // namespace qe::test
