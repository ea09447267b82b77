// Fuzzes the certificate reader on arbitrary file bytes (DER and PEM).
// Besides the sanitizers' checks: a refused input names its problem and
// leaves the caller's summary alone, and a taken one keeps within the
// limits the reader promises and reads again from its own DER as the same
// certificate.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "dazedud/parsers/x509_reader.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool TimeHolds(const dz::CertificateTime& t) {
  return t.year >= 1950 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 &&
         t.hour <= 23 && t.minute <= 59 && t.second <= 59 &&
         (t.text.size() == 13 || t.text.size() == 15);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  dz::CertificateSummary certificate;
  certificate.subject.text = "untouched";
  std::string problem;
  if (!dz::ReadCertificate(input, certificate, problem)) {
    Check(!problem.empty() && certificate.subject.text == "untouched");
    return 0;
  }
  Check(certificate.subject.text.size() <= 255 && certificate.issuer.text.size() <= 255);
  Check(certificate.subject.commonName.size() <= 255 &&
        certificate.issuer.commonName.size() <= 255);
  Check(TimeHolds(certificate.validFrom) && TimeHolds(certificate.validTo));
  Check(!certificate.serial.empty() && certificate.serial.size() <= 20);
  dz::CertificateSummary again;
  Check(dz::ReadCertificate(certificate.der, again, problem));
  Check(again.subject.text == certificate.subject.text && again.der == certificate.der);
  return 0;
}
