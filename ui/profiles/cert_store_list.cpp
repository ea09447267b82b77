/*
 * Holds one system store's certificate list as the library fills it, and frees the library's
 * previous array before each new enumeration and on destruction.
 */
#include "ui/profiles/cert_store_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/debug_log.h"
#include "driver/api.h"
#include "platform/clock.h"

CCertStoreList::~CCertStoreList() { Free(); }

void CCertStoreList::Free() {
  // The library is asked to free only a non-empty array, passing the count the array holds.
  if (!m_entries.empty()) {
    QEWL_FreeCertArray(m_entries.data(), static_cast<std::int32_t>(m_entries.size()));
  }
  m_entries.clear();
}

void CCertStoreList::Enumerate() {
  Free();
  std::int32_t count = 0;
  DebugPrint("[QeUI] call QEWL_EnumCert(%s)\n", m_store.c_str());
  // The first call passes no array, only to learn the count; a failure or a count of zero or less
  // leaves the list empty.
  if (QEWL_EnumCert(m_store.c_str(), nullptr, &count) != QEWL_ERROR_SUCCESS || count <= 0) {
    return;
  }
  m_entries.assign(static_cast<std::size_t>(count), CERT_ENTRY{});
  if (QEWL_EnumCert(m_store.c_str(), m_entries.data(), &count) != QEWL_ERROR_SUCCESS) {
    m_entries.clear();
    return;
  }
  // The second call may report a different count; it is clamped to the allocation, so a smaller
  // count trims the list and a larger one keeps what was allocated.
  m_entries.resize(static_cast<std::size_t>(std::clamp<std::int32_t>(
      count, 0, static_cast<std::int32_t>(m_entries.size()))));
}

std::optional<int> CCertStoreList::Find(const QN_BLOB_KEY& key) const {
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    if (SameCertKey(m_entries[i].certKey, key)) return static_cast<int>(i);
  }
  return std::nullopt;
}

bool SameCertKey(const QN_BLOB_KEY& a, const QN_BLOB_KEY& b) {
  if (a.BlobLength != b.BlobLength) return false;
  // The lengths must match, and then at most the buffer's size in bytes is compared.
  const std::size_t length = std::min<std::size_t>(a.BlobLength, sizeof a.BlobData);
  return std::memcmp(a.BlobData, b.BlobData, length) == 0;
}

bool CertExpired(const CERT_ENTRY& entry) {
  // One byte longer than the field and zeroed, so sscanf always meets a terminator.
  char text[sizeof entry.chExpiration + 1] = {};
  std::memcpy(text, entry.chExpiration, sizeof entry.chExpiration);
  int year = 0, month = 0, day = 0;
  if (std::sscanf(text, "%4d/%2d/%2d", &year, &month, &day) != 3) return false;
  const plat::LocalTime now = plat::GetLocalTime();
  // A sortable key, not a day count: days stay within 1 to 31, so any day of a later month or year
  // scores higher.
  const auto Days = [](int y, int m, int d) { return (y * 12 + m) * 31 + d; };
  return Days(year, month, day) < Days(now.year, now.month, now.day);
}
