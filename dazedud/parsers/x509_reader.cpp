/*
 * Reads one X.509 certificate file into a CertificateSummary. ReadCertificate sends DER straight
 * to ReadDer, and sends anything else through DecodePem first. ReadDer walks the element tree with
 * DerCursor, then hands the names, the validity times and the extensions to ReadName, ReadTime and
 * ReadExtensions. Each of these fills a local summary, and the caller's summary is assigned only
 * when every step succeeds. The first failure stops the read and leaves its reason in problem.
 * Element bodies are views into the bytes being read, so they are used only while that buffer is
 * alive.
 */
#include "dazedud/parsers/x509_reader.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace dz {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Tags are whole first octets, class and constructed bits included: kVersion and kExtensions are
// the TBS fields' context tags [0] and [3], and kDnsName is the [2] dNSName choice inside
// subjectAltName.
constexpr std::uint8_t kBoolean = 0x01, kInteger = 0x02, kBitString = 0x03, kOctetString = 0x04,
                       kOid = 0x06, kUtf8String = 0x0C, kPrintableString = 0x13,
                       kT61String = 0x14, kIa5String = 0x16, kUtcTime = 0x17,
                       kGeneralizedTime = 0x18, kBmpString = 0x1E, kSequence = 0x30,
                       kSet = 0x31, kVersion = 0xA0, kExtensions = 0xA3, kDnsName = 0x82;
// The longest text the stores keep of a name or an attribute.
constexpr std::size_t kMaxText = 255;

// One element's tag and body. The body points into the walked bytes and is not a copy.
struct Element {
  std::uint8_t tag = 0;
  Bytes body;
};

// A cursor over DER elements: a tag of one byte (no high tag numbers) and
// a definite length that must fit in what is left.
class DerCursor {
 public:
  explicit DerCursor(Bytes bytes) : bytes_(bytes) {}
  bool empty() const { return bytes_.empty(); }
  std::uint8_t PeekTag() const { return bytes_.empty() ? 0 : bytes_[0]; }

  // Short form takes bytes_[1] as the length. Long form reads 1 to 3 big-endian octets, so bodies
  // stay under 16 MiB. For example, 30 82 01 F4 gives a 500-byte body starting at offset 4. On
  // failure the cursor does not move.
  bool Next(Element& element) {
    if (bytes_.size() < 2 || (bytes_[0] & 0x1F) == 0x1F) return false;
    std::size_t at = 2;
    std::size_t length = bytes_[1];
    if (length & 0x80) {
      const std::size_t octets = length & 0x7F;
      if (octets == 0 || octets > 3 || bytes_.size() - 2 < octets) return false;
      length = 0;
      for (std::size_t i = 0; i < octets; ++i) length = length << 8 | bytes_[2 + i];
      at += octets;
    }
    if (length > bytes_.size() - at) return false;
    element = {bytes_[0], bytes_.subspan(at, length)};
    bytes_ = bytes_.subspan(at + length);
    return true;
  }

  // Consumes an element only when the tag matches. On a mismatch the cursor stays put, which lets
  // callers probe optional fields with PeekTag.
  bool Next(std::uint8_t tag, Element& element) {
    return PeekTag() == tag && Next(element);
  }

 private:
  Bytes bytes_;
};

// Sets the reason and returns false, so every failure can be written as one return statement.
bool Fail(std::string& problem, const char* why) {
  problem = why;
  return false;
}

// The text of an OID, "2.5.4.3"; empty when its encoding is broken.
std::string OidText(Bytes body) {
  // A final byte with the high bit set leaves the last subidentifier unfinished, so the OID is
  // refused.
  if (body.empty() || (body.back() & 0x80)) return {};
  std::string text;
  std::uint64_t value = 0;
  bool first = true;
  for (const std::uint8_t byte : body) {
    // Checked before the shift so that the next 7 bits cannot overflow 64 bits.
    if (value > (UINT64_MAX >> 8)) return {};
    value = value << 7 | (byte & 0x7F);
    if (byte & 0x80) continue;
    if (first) {
      const std::uint64_t arc = value < 80 ? value / 40 : 2;
      text.append(std::to_string(arc));
      value -= arc * 40;
      first = false;
    }
    text.push_back('.');
    text.append(std::to_string(value));
    value = 0;
  }
  return text;
}

// A string attribute's value as text: control bytes become '?', BMP
// strings keep their ASCII characters.
bool StringText(const Element& value, std::string& text) {
  text.clear();
  switch (value.tag) {
    case kUtf8String:
    case kPrintableString:
    case kT61String:
    case kIa5String:
      // All four string types are copied byte by byte. Bytes of 0x80 and above pass through
      // unchanged.
      for (const std::uint8_t byte : value.body) {
        text.push_back(byte < 0x20 || byte == 0x7F ? '?' : static_cast<char>(byte));
      }
      break;
    case kBmpString:
      if (value.body.size() % 2 != 0) return false;
      for (std::size_t i = 0; i < value.body.size(); i += 2) {
        // BMP units are big-endian UTF-16 code units. Any unit outside printable ASCII becomes
        // '?'.
        const unsigned unit = value.body[i] << 8 | value.body[i + 1];
        text.push_back(unit >= 0x20 && unit < 0x7F ? static_cast<char>(unit) : '?');
      }
      break;
    default:
      return false;
  }
  if (text.size() > kMaxText) text.resize(kMaxText);
  return true;
}

std::string_view AttributeName(const std::string& oid) {
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"2.5.4.3", "CN"}, {"2.5.4.6", "C"},   {"2.5.4.7", "L"},
      {"2.5.4.8", "ST"}, {"2.5.4.10", "O"},  {"2.5.4.11", "OU"},
      {"1.2.840.113549.1.9.1", "E"},
  };
  for (const auto& [id, name] : kNames) {
    if (id == oid) return name;
  }
  return oid;
}

// Name ::= SEQUENCE OF SET OF SEQUENCE { OID, value }
bool ReadName(Bytes body, CertificateName& name, std::string& problem) {
  DerCursor sets(body);
  while (!sets.empty()) {
    Element set;
    if (!sets.Next(kSet, set)) return Fail(problem, "a name is not a list of sets");
    DerCursor attributes(set.body);
    while (!attributes.empty()) {
      Element attribute, oid, value;
      if (!attributes.Next(kSequence, attribute)) {
        return Fail(problem, "a name attribute is broken");
      }
      DerCursor parts(attribute.body);
      // An attribute must hold exactly an OID and one value of any tag. StringText then refuses
      // non-string tags.
      if (!parts.Next(kOid, oid) || !parts.Next(value) || !parts.empty()) {
        return Fail(problem, "a name attribute is broken");
      }
      const std::string id = OidText(oid.body);
      std::string text;
      if (id.empty() || !StringText(value, text)) {
        return Fail(problem, "a name attribute is not text");
      }
      // Each CN overwrites the last one, so a multi-CN subject keeps the final one.
      if (id == "2.5.4.3") name.commonName = text;
      std::string part = std::string(AttributeName(id)) + "=" + text;
      if (!name.text.empty()) part = ", " + part;
      // Keeps name.text at 255 characters or fewer. At 250 characters, a part ", O=Acme" adds only
      // ", O=A", and later parts add nothing.
      name.text += part.substr(0, kMaxText - std::min(kMaxText, name.text.size()));
    }
  }
  return true;
}

// Does no bounds checking. ReadTime's exact-size test guarantees every index it is given.
bool Digits(Bytes body, std::size_t at, std::size_t count, int& value) {
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (body[i] < '0' || body[i] > '9') return false;
    value = value * 10 + (body[i] - '0');
  }
  return true;
}

bool ReadTime(const Element& element, CertificateTime& time, std::string& problem) {
  const Bytes body = element.body;
  std::size_t yearDigits = 0;
  // Exact sizes refuse fractional seconds and offsets other than Z.
  if (element.tag == kUtcTime && body.size() == 13) {
    yearDigits = 2;
  } else if (element.tag == kGeneralizedTime && body.size() == 15) {
    yearDigits = 4;
  } else {
    return Fail(problem, "a validity time is not of the form YYMMDDHHMMSSZ");
  }
  CertificateTime read;
  const std::size_t at = yearDigits;
  if (!Digits(body, 0, yearDigits, read.year) || !Digits(body, at, 2, read.month) ||
      !Digits(body, at + 2, 2, read.day) || !Digits(body, at + 4, 2, read.hour) ||
      !Digits(body, at + 6, 2, read.minute) || !Digits(body, at + 8, 2, read.second) ||
      body[at + 10] != 'Z') {
    return Fail(problem, "a validity time is not of the form YYMMDDHHMMSSZ");
  }
  // Two-digit years 50 to 99 become 19YY, and 00 to 49 become 20YY: "49" is 2049 and "50" is 1950.
  if (yearDigits == 2) read.year += read.year >= 50 ? 1900 : 2000;
  // The table allows February 29, and the leap test below then refuses it in other years. For
  // example, 2100 fails and 2000 passes.
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = read.year % 4 == 0 && (read.year % 100 != 0 || read.year % 400 == 0);
  if (read.month < 1 || read.month > 12 || read.day < 1 || read.day > kDays[read.month - 1] ||
      (read.month == 2 && read.day == 29 && !leap) || read.hour > 23 || read.minute > 59 ||
      read.second > 59) {
    return Fail(problem, "a validity time names no real date");
  }
  read.text.assign(body.begin(), body.end());
  time = read;
  return true;
}

// Extensions ::= SEQUENCE OF SEQUENCE { OID, critical BOOLEAN OPTIONAL,
// value OCTET STRING }; subjectAltName and basicConstraints are read.
bool ReadExtensions(Bytes body, CertificateSummary& certificate, std::string& problem) {
  DerCursor list(body);
  Element extensions;
  // The [3] wrapper holds exactly one SEQUENCE of extensions.
  if (!list.Next(kSequence, extensions) || !list.empty()) {
    return Fail(problem, "the extensions are broken");
  }
  DerCursor each(extensions.body);
  while (!each.empty()) {
    Element extension, oid, critical, value;
    if (!each.Next(kSequence, extension)) return Fail(problem, "an extension is broken");
    DerCursor parts(extension.body);
    if (!parts.Next(kOid, oid)) return Fail(problem, "an extension is broken");
    // The optional critical flag is read only to step past it; its value is not used.
    if (parts.PeekTag() == kBoolean && !parts.Next(critical)) {
      return Fail(problem, "an extension is broken");
    }
    if (!parts.Next(kOctetString, value) || !parts.empty()) {
      return Fail(problem, "an extension is broken");
    }
    const std::string id = OidText(oid.body);
    DerCursor inner(value.body);
    Element sequence;
    if (id == "2.5.29.17") {
      if (!inner.Next(kSequence, sequence)) return Fail(problem, "subjectAltName is broken");
      DerCursor names(sequence.body);
      while (!names.empty()) {
        Element name;
        if (!names.Next(name)) return Fail(problem, "subjectAltName is broken");
        // Other GeneralName choices (emails, IPs, URIs) are skipped.
        if (name.tag != kDnsName) continue;
        std::string text;
        // Reuses the byte path, so control bytes become '?' and names are cut at 255 characters.
        // With this tag StringText cannot fail.
        StringText({kIa5String, name.body}, text);
        certificate.dnsNames.push_back(text);
      }
    } else if (id == "2.5.29.19") {
      if (!inner.Next(kSequence, sequence)) return Fail(problem, "basicConstraints is broken");
      DerCursor fields(sequence.body);
      Element ca;
      // cA counts only when it is present as a one-byte nonzero BOOLEAN; an empty sequence means
      // false. A later basicConstraints overwrites an earlier one. Extensions with other OIDs are
      // passed over without reading their value.
      certificate.authority =
          fields.Next(kBoolean, ca) && ca.body.size() == 1 && ca.body[0] != 0;
    }
  }
  return true;
}

bool ReadDer(Bytes der, CertificateSummary& certificate, std::string& problem) {
  DerCursor file(der);
  Element whole;
  // The input must be exactly one SEQUENCE with no trailing bytes.
  if (!file.Next(kSequence, whole) || !file.empty()) {
    return Fail(problem, "not one DER certificate");
  }
  DerCursor outer(whole.body);
  Element tbs, algorithm, signature;
  if (!outer.Next(kSequence, tbs) || !outer.Next(kSequence, algorithm) ||
      !outer.Next(kBitString, signature) || !outer.empty()) {
    return Fail(problem, "the certificate is not signed data");
  }
  DerCursor fields(tbs.body);
  Element version, serial, signatureAlgorithm, issuer, validity, subject, key;
  // The [0] version is optional. Its contents are not checked.
  if (fields.PeekTag() == kVersion && !fields.Next(version)) {
    return Fail(problem, "the version is broken");
  }
  // The serial must hold 1 to 20 content bytes.
  if (!fields.Next(kInteger, serial) || serial.body.empty() || serial.body.size() > 20) {
    return Fail(problem, "the serial number is broken");
  }
  if (!fields.Next(kSequence, signatureAlgorithm) || !fields.Next(kSequence, issuer) ||
      !fields.Next(kSequence, validity) || !fields.Next(kSequence, subject) ||
      !fields.Next(kSequence, key)) {
    return Fail(problem, "the certificate's fields are missing");
  }
  CertificateSummary read;
  read.serial.assign(serial.body.begin(), serial.body.end());
  // The issuer is read before the subject, so a fault in both reports the issuer's.
  if (!ReadName(issuer.body, read.issuer, problem) ||
      !ReadName(subject.body, read.subject, problem)) {
    return false;
  }
  DerCursor times(validity.body);
  Element from, to;
  if (!times.Next(from) || !times.Next(to) || !times.empty()) {
    return Fail(problem, "the validity is not two times");
  }
  if (!ReadTime(from, read.validFrom, problem) || !ReadTime(to, read.validTo, problem)) {
    return false;
  }
  // Whatever follows the key ([1], [2], [3]) is walked. Only [3] is decoded, and the rest only has
  // to be well formed.
  while (!fields.empty()) {
    Element optional;
    if (!fields.Next(optional)) return Fail(problem, "the certificate's fields are broken");
    if (optional.tag == kExtensions && !ReadExtensions(optional.body, read, problem)) {
      return false;
    }
  }
  // The whole input is kept. The caller's summary changes only here, after everything has passed.
  read.der.assign(der.begin(), der.end());
  certificate = std::move(read);
  return true;
}

int Base64Value(std::uint8_t c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// The base64 body of the first PEM certificate; blanks and line ends are
// skipped, padding only at the end.
bool DecodePem(std::string_view text, std::vector<std::uint8_t>& der, std::string& problem) {
  constexpr std::string_view kBegin = "-----BEGIN CERTIFICATE-----";
  constexpr std::string_view kEnd = "-----END CERTIFICATE-----";
  const std::size_t begin = text.find(kBegin);
  if (begin == std::string_view::npos) return Fail(problem, "neither DER nor PEM");
  const std::size_t from = begin + kBegin.size();
  const std::size_t end = text.find(kEnd, from);
  if (end == std::string_view::npos) return Fail(problem, "the PEM text has no end line");
  std::uint32_t bits = 0;
  int count = 0;
  int padding = 0;
  for (const char ch : text.substr(from, end - from)) {
    const auto c = static_cast<std::uint8_t>(ch);
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    const int value = Base64Value(c);
    // Any base64 character after '=' is refused, so padding can only come last.
    if (value < 0 || padding) return Fail(problem, "the PEM text is not base64");
    bits = bits << 6 | static_cast<std::uint32_t>(value);
    // Every 4 characters give 24 bits, which make 3 bytes: "TWFu" gives 4D 61 6E.
    if (++count == 4) {
      der.push_back(static_cast<std::uint8_t>(bits >> 16));
      der.push_back(static_cast<std::uint8_t>(bits >> 8));
      der.push_back(static_cast<std::uint8_t>(bits));
      bits = 0;
      count = 0;
    }
  }
  // Padding is required. Leftover characters plus '=' signs must fill a group, at most two '=' are
  // allowed, and a single leftover character carries too few bits for a byte.
  if (padding > 2 || (count + padding) % 4 != 0 || (count == 0 && padding != 0) || count == 1) {
    return Fail(problem, "the PEM text is not base64");
  }
  // Two leftover characters hold 12 bits and make one byte. Three hold 18 bits and make two bytes;
  // the low 4 or 2 bits are dropped.
  if (count == 2) der.push_back(static_cast<std::uint8_t>(bits >> 4));
  if (count == 3) {
    der.push_back(static_cast<std::uint8_t>(bits >> 10));
    der.push_back(static_cast<std::uint8_t>(bits >> 2));
  }
  return true;
}

}  // namespace

bool ReadCertificate(std::span<const std::uint8_t> file, CertificateSummary& certificate,
                     std::string& problem) {
  // The size limit is checked first and applies to DER and PEM alike.
  if (file.size() > kMaxCertificateFileSize) return Fail(problem, "the file is too large");
  // A leading SEQUENCE byte selects DER. Anything else, including an empty file, is treated as PEM
  // text.
  if (!file.empty() && file[0] == kSequence) return ReadDer(file, certificate, problem);
  std::vector<std::uint8_t> der;
  const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
  // der lives until ReadDer returns, and ReadDer copies it into the summary.
  return DecodePem(text, der, problem) && ReadDer(der, certificate, problem);
}

std::string DateText(const CertificateTime& time) {
  char text[16];
  // year % 10000 keeps the year to four digits, so "YYYY/MM/DD" fits the 16-byte buffer.
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", time.year % 10000, time.month, time.day);
  return text;
}

}  // namespace dz
