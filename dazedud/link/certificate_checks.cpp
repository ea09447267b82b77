#include "dazedud/link/certificate_checks.h"

#include <algorithm>
#include <vector>

#include "dazedud/link/supplicant.h"
#include "dazedud/stores/files.h"

namespace dz {

bool LoadCertificateFile(const std::string& path, CertificateSummary& certificate) {
  const std::string resolved = path.empty() ? std::string() : ResolvePath(path);
  if (resolved.empty()) return false;
  std::vector<std::uint8_t> bytes;
  std::string problem;
  return ReadWholeFile(resolved, kMaxCertificateFileSize, bytes, problem) == ReadOutcome::kRead &&
         ReadCertificate(bytes, certificate, problem);
}

bool WapiCertificatesFit(const WapiCertificateStore& installed, const NetworkDescription& network,
                         const WLANPROFILE& settings) {
  CertificateSummary user, authority, networks;
  if (!LoadCertificateFile(FieldText(settings.chUserCertPath), user) ||
      !LoadCertificateFile(FieldText(settings.chASCertPath), authority) ||
      user.issuer.text != authority.subject.text) {
    return false;
  }
  if (!network.wapiAsCertificate.empty() &&
      (!LoadCertificateFile(network.wapiAsCertificate, networks) ||
       networks.der != authority.der)) {
    return false;
  }
  return std::any_of(installed.certificates.begin(), installed.certificates.end(),
                     [&](const WapiCertificate& c) {
                       return c.certificate.der == user.der || c.certificate.der == authority.der;
                     });
}

}  // namespace dz
