// Entry points of the system's certificate stores that the 802.1X pages
// list: "MY" for client certificates and "ROOT" for authorities, filled
// from the scenario's certificate files (link/certificate_checks.h). Each
// certificate comes as a 1,040-byte entry: issued to and issued by (the
// common names), the expiry "YYYY/MM/DD", the friendly name (the subject)
// and the blob that names it.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "dazedud/core/exports.h"
#include "dazedud/core/simulator.h"
#include "dazedud/stores/names.h"
#include "dazedud/stores/profile_store.h"

using dz::Simulator;

namespace {

template <std::size_t N>
void PutText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

const std::string& NameOf(const dz::CertificateName& name) {
  return name.commonName.empty() ? name.text : name.commonName;
}

void Describe(const dz::CertificateSummary& certificate, CERT_ENTRY& entry) {
  std::memset(&entry, 0, sizeof entry);
  PutText(entry.chIssuedTo, NameOf(certificate.subject));
  PutText(entry.chIssuedBy, NameOf(certificate.issuer));
  PutText(entry.chExpiration, dz::DateText(certificate.validTo));
  PutText(entry.chFriendlyName, certificate.subject.text);
  entry.certKey = dz::CertificateKey(certificate);
}

// The store a name gives (letter case aside), or null.
const std::vector<dz::CertificateSummary>* StoreNamed(const Simulator& sim, const char* name) {
  const std::string_view store = dz::BoundedText(name, 8);
  if (dz::SameName(store, "MY")) return &sim.certificates.my;
  if (dz::SameName(store, "ROOT")) return &sim.certificates.root;
  return nullptr;
}

}  // namespace

// Without entries: the store's count. With them: *pCount is their room; as
// many certificates as fit are described and *pCount says how many.
std::int32_t QEWL_EnumCert(const char* pStoreName, CERT_ENTRY* pEntries, std::int32_t* pCount) {
  DZ_NOTE(QEWL_EnumCert, (pStoreName, pEntries, pCount));
  if (!pStoreName || !pCount || (pEntries && *pCount < 0)) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const std::vector<dz::CertificateSummary>* store = StoreNamed(sim, pStoreName);
  if (!store) return 0;
  if (!pEntries) {
    *pCount = static_cast<std::int32_t>(store->size());
    return QEWL_ERROR_SUCCESS;
  }
  const std::size_t filled = std::min(store->size(), static_cast<std::size_t>(*pCount));
  for (std::size_t i = 0; i < filled; ++i) Describe((*store)[i], pEntries[i]);
  *pCount = static_cast<std::int32_t>(filled);
  return QEWL_ERROR_SUCCESS;
}

// The caller's array stays the caller's; what the listing put in its
// entries is cleared.
void QEWL_FreeCertArray(CERT_ENTRY* pEntries, std::int32_t nCount) {
  DZ_NOTE(QEWL_FreeCertArray, (pEntries, nCount));
  if (!pEntries || nCount <= 0) return;
  std::memset(pEntries, 0, sizeof(CERT_ENTRY) * static_cast<std::size_t>(nCount));
}

// The entry of the certificate a profile's blob names, from either store.
std::int32_t QEWL_Read8021XCert(const QN_BLOB_KEY* pCertKey, CERT_ENTRY* pEntry) {
  DZ_NOTE(QEWL_Read8021XCert, (pCertKey, pEntry));
  if (!pCertKey || !pEntry) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  for (const auto* store : {&sim.certificates.my, &sim.certificates.root}) {
    if (const dz::CertificateSummary* found = dz::FindCertificate(*store, *pCertKey)) {
      Describe(*found, *pEntry);
      return QEWL_ERROR_SUCCESS;
    }
  }
  return 0;
}
