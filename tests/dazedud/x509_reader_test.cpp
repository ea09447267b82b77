// The certificate reader on the certificates tools/make_certificates.sh
// made (PEM and DER), on times of both encodings, and on inputs that are cut
// short or changed: it takes what a whole certificate says and refuses the
// rest without reading past its input.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dazedud/parsers/x509_reader.h"

namespace {

// The whole file is read as bytes; a file that cannot be opened yields an empty vector.
std::vector<std::uint8_t> CertificateFile(const std::string& name) {
  std::ifstream in(std::string(QE_SOURCE_DIR) + "/dazedud/certificates/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// On failure the EXPECT records the problem text and the returned DER may be empty; the callers
// check that where it matters.
std::vector<std::uint8_t> DerOf(const std::string& name) {
  dz::CertificateSummary certificate;
  std::string problem;
  EXPECT_TRUE(dz::ReadCertificate(CertificateFile(name), certificate, problem)) << problem;
  return certificate.der;
}

TEST(X509Reader, TakesWhatTheCertificatesSay) {
  struct Case {
    const char* file;
    const char* subject;
    const char* issuerCommonName;
    const char* from;
    const char* to;
    bool authority;
  };
  // Subjects are compared as text, with their components in the certificate's order and separated
  // by ", ". Each time is compared with both its raw text and its broken-down fields.
  const Case cases[] = {
      {"corp-root.pem", "CN=Qentra Test Root CA, O=Qentra Test, C=US", "Qentra Test Root CA",
       "200101000000Z 2020-1-1 0:0:0", "491231235959Z 2049-12-31 23:59:59", true},
      // UTCTime 99 is 1999; 2051 needs GeneralizedTime.
      {"other-root.pem", "CN=Elsewhere Root CA, O=Elsewhere", "Elsewhere Root CA",
       "990101000000Z 1999-1-1 0:0:0", "20510101000000Z 2051-1-1 0:0:0", true},
      {"alice.pem", "CN=alice, O=Qentra Test", "Qentra Test Root CA",
       "200101000000Z 2020-1-1 0:0:0", "491231235959Z 2049-12-31 23:59:59", false},
      {"wapi-user.cer", "CN=wapi-user, O=Qentra WAPI", "Qentra WAPI AS",
       "200101000000Z 2020-1-1 0:0:0", "250131235959Z 2025-1-31 23:59:59", false},
      {"wapi-as.cer", "CN=Qentra WAPI AS, O=Qentra WAPI, C=CN", "Qentra WAPI AS",
       "200101000000Z 2020-1-1 0:0:0", "491231235959Z 2049-12-31 23:59:59", true},
  };
  // For example, "200101000000Z" becomes "200101000000Z 2020-1-1 0:0:0", since the fields are
  // printed without zero padding.
  const auto when = [](const dz::CertificateTime& t) {
    return t.text + " " + std::to_string(t.year) + "-" + std::to_string(t.month) + "-" +
           std::to_string(t.day) + " " + std::to_string(t.hour) + ":" + std::to_string(t.minute) +
           ":" + std::to_string(t.second);
  };
  for (const Case& c : cases) {
    dz::CertificateSummary certificate;
    std::string problem;
    ASSERT_TRUE(dz::ReadCertificate(CertificateFile(c.file), certificate, problem))
        << c.file << ": " << problem;
    EXPECT_EQ(certificate.subject.text, c.subject) << c.file;
    EXPECT_EQ(certificate.issuer.commonName, c.issuerCommonName) << c.file;
    EXPECT_EQ(when(certificate.validFrom), c.from) << c.file;
    EXPECT_EQ(when(certificate.validTo), c.to) << c.file;
    EXPECT_EQ(certificate.authority, c.authority) << c.file;
  }
  dz::CertificateSummary radius;
  std::string problem;
  ASSERT_TRUE(dz::ReadCertificate(CertificateFile("radius.pem"), radius, problem));
  // The DNS names keep the certificate's order, and DateText gives the same "2049/12/31" form that
  // the 802.1X store listing shows.
  EXPECT_EQ(radius.dnsNames, (std::vector<std::string>{"radius.corp.example", "aaa.corp.example"}));
  EXPECT_EQ(dz::DateText(radius.validTo), "2049/12/31");
  // The DER inside a PEM file reads as the same certificate.
  dz::CertificateSummary again;
  // Reading the DER kept from a PEM read gives the same subject, so PEM input is decoded down to
  // that DER.
  ASSERT_TRUE(dz::ReadCertificate(radius.der, again, problem));
  EXPECT_EQ(again.subject.text, radius.subject.text);
}

TEST(X509Reader, RefusesEveryCutOfACertificate) {
  const std::vector<std::uint8_t> der = DerOf("radius.pem");
  ASSERT_FALSE(der.empty());
  // Every strict prefix, from 0 bytes up to one short of the whole, must fail and must also say
  // why.
  for (std::size_t size = 0; size < der.size(); ++size) {
    // A copy of exactly `size` bytes, so that the sanitizers see a read
    // past it.
    const std::vector<std::uint8_t> cut(der.begin(), der.begin() + static_cast<long>(size));
    dz::CertificateSummary certificate;
    std::string problem;
    EXPECT_FALSE(dz::ReadCertificate(cut, certificate, problem)) << size;
    EXPECT_FALSE(problem.empty()) << size;
  }
  // One trailing zero byte is refused too, so the input must be exactly one certificate, with
  // nothing after it.
  std::vector<std::uint8_t> longer = der;
  longer.push_back(0);
  dz::CertificateSummary certificate;
  std::string problem;
  EXPECT_FALSE(dz::ReadCertificate(longer, certificate, problem));
}

// Changes of the validity's bytes of a known certificate.
TEST(X509Reader, RefusesTimesThatNameNoRealDate) {
  const std::vector<std::uint8_t> der = DerOf("alice.pem");
  const std::string from = "200101000000Z";
  // The first match of alice's notBefore text is the one overwritten. Each replacement has the
  // same 13 characters, so every DER length stays valid and only the date's content changes.
  const auto at = std::search(der.begin(), der.end(), from.begin(), from.end());
  ASSERT_NE(at, der.end());
  const auto offset = static_cast<std::size_t>(at - der.begin());
  struct Case {
    const char* text;
    bool read;
  };
  // Each case breaks one field: a leap day in a year that has none, month 13, day 00, hour 24,
  // minute 60, second 60, a missing Z, and a space among the digits.
  const Case cases[] = {
      {"240229120000Z", true},   // a leap day
      {"230229120000Z", false},  // not one
      {"201301000000Z", false},  {"200100000000Z", false}, {"200101240000Z", false},
      {"200101006000Z", false},  {"200101000060Z", false}, {"2001010000000", false},
      {"2001010000 0Z", false},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> changed = der;
    std::copy(c.text, c.text + from.size(), changed.begin() + static_cast<long>(offset));
    dz::CertificateSummary certificate;
    std::string problem;
    EXPECT_EQ(dz::ReadCertificate(changed, certificate, problem), c.read) << c.text;
  }
}

TEST(X509Reader, RefusesTextThatIsNoCertificate) {
  // Besides plain text, these cover PEM without an END line, a character outside base64, bodies
  // far too short for a certificate, text after the padding, a DER length claiming about four
  // gigabytes, and the indefinite-length form.
  const std::vector<std::string> inputs = {
      "",
      "hello",
      "-----BEGIN CERTIFICATE-----\nMIIB\n",
      "-----BEGIN CERTIFICATE-----\nMII*\n-----END CERTIFICATE-----\n",
      "-----BEGIN CERTIFICATE-----\nMA==\n-----END CERTIFICATE-----\n",
      "-----BEGIN CERTIFICATE-----\nMAA=A\n-----END CERTIFICATE-----\n",
      std::string("\x30\x84\xFF\xFF\xFF\xFF", 6),
      std::string("\x30\x80\x00\x00", 4),
  };
  for (const std::string& input : inputs) {
    const std::vector<std::uint8_t> bytes(input.begin(), input.end());
    dz::CertificateSummary certificate;
    std::string problem;
    EXPECT_FALSE(dz::ReadCertificate(bytes, certificate, problem)) << input;
  }
}

}  // namespace
