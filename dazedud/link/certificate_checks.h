// What the servers of the simulated world check of certificates, and the
// system's certificate stores they are checked against:
//   - an 802.1X server presents its certificate; a station that validates
//     it wants it issued by the authority it chose (or, with "any trusted
//     authority", by one in its ROOT store) and named as it says;
//   - a TLS account is let in only with its own client certificate, which
//     the station must hold in its MY store;
//   - the WAPI authentication server takes a station whose certificates
//     were installed and chain to it.
// A profile names a certificate of a system store by the SHA-1 hash of its
// DER (20 bytes of a QN_BLOB_KEY), as the certificate lists hand it out.
#pragma once

#include <string>
#include <vector>

#include "dazedud/parsers/x509_reader.h"
#include "dazedud/stores/wapi_store.h"
#include "dazedud/world/network_description.h"
#include "dazedud/world/scenario.h"
#include "driver/api_types.h"

namespace dz {

struct SystemCertificates {
  std::vector<CertificateSummary> my;
  std::vector<CertificateSummary> root;
};

// Reads a certificate file named by a scenario or a profile (a path as
// files.h resolves it); false when it is missing or holds no certificate.
bool LoadCertificateFile(const std::string& path, CertificateSummary& certificate);

// The stores the scenario's machine names; a file that does not read is
// noted in the call log and left out.
SystemCertificates LoadSystemCertificates(const MachineDescription& machine);

// The blob that names a certificate.
QN_BLOB_KEY CertificateKey(const CertificateSummary& certificate);

// The certificate of a store a blob names, or null.
const CertificateSummary* FindCertificate(const std::vector<CertificateSummary>& store,
                                          const QN_BLOB_KEY& key);

// The station's validation of the network's server certificate passes
// (or the station does not validate it, or the server has none).
bool ServerCertificateTrusted(const SystemCertificates& stores, const NetworkDescription& network,
                              const WLANPROFILE& settings);

// The client certificate the settings name is the account's and is in the
// MY store; any chosen certificate does for an account without one.
bool ClientCertificateFits(const SystemCertificates& stores, const AccountDescription& account,
                           const WLANPROFILE& settings);

// WAPI with certificates: the profile's user certificate is issued by its
// AS certificate, the AS certificate is the network's (when the network
// names one), and at least one of the two is installed in the store.
bool WapiCertificatesFit(const WapiCertificateStore& installed, const NetworkDescription& network,
                         const WLANPROFILE& settings);

}  // namespace dz
