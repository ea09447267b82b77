// What the servers of the simulated world check of certificates: the
// WAPI authentication server takes a station whose certificates were
// installed and chain to it.
#pragma once

#include <string>

#include "dazedud/parsers/x509_reader.h"
#include "dazedud/stores/wapi_store.h"
#include "dazedud/world/network_description.h"
#include "driver/api_types.h"

namespace dz {

// Reads a certificate file named by a scenario or a profile (a path as
// files.h resolves it); false when it is missing or holds no certificate.
bool LoadCertificateFile(const std::string& path, CertificateSummary& certificate);

// WAPI with certificates: the profile's user certificate is issued by its
// AS certificate, the AS certificate is the network's (when the network
// names one), and at least one of the two is installed in the store.
bool WapiCertificatesFit(const WapiCertificateStore& installed, const NetworkDescription& network,
                         const WLANPROFILE& settings);

}  // namespace dz
