// A reader of X.509 certificates as certificate files hold them: DER, or
// PEM (the base64 text between "-----BEGIN CERTIFICATE-----" and its END
// line). It takes what the library's certificate stores show and check:
// subject and issuer, the validity, the subject's DNS names and whether the
// certificate is an authority's. It works on spans and checks every length
// before it reads: it never reads past the end of its input or of an
// enclosing element, and an input that is not a whole certificate is
// refused with the reason. Signatures are not checked; the simulated
// world's certificates are trusted for what they say.
//
// Times: UTCTime (YYMMDDHHMMSSZ) years 50-99 are 19YY and 00-49 20YY;
// GeneralizedTime (YYYYMMDDHHMMSSZ) gives its year whole. Both must name
// a real date and end in Z.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dz {

struct CertificateTime {
  std::string text;  // as the certificate writes it ("250131235959Z")
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

struct CertificateName {
  std::string commonName;  // the last CN attribute, empty without one
  std::string text;        // every attribute, "CN=alice, O=Qentra Test"
};

struct CertificateSummary {
  std::vector<std::uint8_t> der;  // the certificate itself
  std::vector<std::uint8_t> serial;
  CertificateName subject;
  CertificateName issuer;
  CertificateTime validFrom;
  CertificateTime validTo;
  std::vector<std::string> dnsNames;  // subjectAltName dNSName entries
  bool authority = false;             // basicConstraints cA
};

// The largest certificate file the reader takes.
inline constexpr std::size_t kMaxCertificateFileSize = 64 * 1024;

// Reads one certificate from the bytes of a file (DER or PEM).
bool ReadCertificate(std::span<const std::uint8_t> file, CertificateSummary& certificate,
                     std::string& problem);

// "YYYY/MM/DD" of a time, as the certificate lists show expiry.
std::string DateText(const CertificateTime& time);

}  // namespace dz
