// The certificates of one system store ("MY" for client certificates, "ROOT" for certificate
// authorities) as the library lists them: enumerated when a certificate page is prepared, the
// library's copy freed before the next enumeration and when the list goes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "driver/records/certificates.h"

class CCertStoreList {
 public:
  explicit CCertStoreList(std::string store) : m_store(std::move(store)) {}
  ~CCertStoreList();
  CCertStoreList(const CCertStoreList&) = delete;
  CCertStoreList& operator=(const CCertStoreList&) = delete;

  // Frees the last enumeration and lists the store again (empty when the library fails).
  void Enumerate();

  const std::vector<CERT_ENTRY>& Entries() const { return m_entries; }
  // The position of the certificate with `key`, if listed.
  std::optional<int> Find(const QN_BLOB_KEY& key) const;

 private:
  void Free();

  std::string m_store;
  std::vector<CERT_ENTRY> m_entries;
};

// Whether two certificate identifiers are the same (their lengths and the bytes within).
bool SameCertKey(const QN_BLOB_KEY& a, const QN_BLOB_KEY& b);

// Whether a certificate's expiration text ("YYYY/MM/DD", maybe with a time after it) names a
// day before the local date today; a text that names no date is not expired.
bool CertExpired(const CERT_ENTRY& entry);
