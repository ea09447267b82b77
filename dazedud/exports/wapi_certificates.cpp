// Entry points of the WAPI certificate store (stores/wapi_store.h), as the
// WAPI pages use them: load a ".cer" file (DER or PEM) into the 8,196-byte
// record, install the record's certificate, list the installed ones in
// 8,464-byte entries, describe one, delete one. These calls return 0 when
// they did what was asked and -1 otherwise.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dazedud/core/exports.h"
#include "dazedud/core/simulator.h"
#include "dazedud/parsers/x509_reader.h"
#include "dazedud/stores/files.h"
#include "dazedud/stores/profile_store.h"

using dz::Simulator;

namespace {

constexpr std::int32_t kDone = 0, kFailed = -1;
// The path buffer the load and install calls are given.
constexpr std::size_t kPathBufferSize = 260;
// An entry's certificate data: u16 kind, u16 length, the DER.
constexpr std::size_t kEntryHeaderSize = 4;
constexpr std::size_t kEntryCapacity = sizeof(WAPI_CERT_ENTRY::certificateData) - kEntryHeaderSize;

// Reads the certificate file a page chose.
bool ReadCertificateFile(const char* pFilePath, dz::CertificateSummary& certificate) {
  if (!pFilePath) return false;
  const std::string path(dz::BoundedText(pFilePath, kPathBufferSize));
  const std::string resolved = dz::ResolvePath(path);
  std::vector<std::uint8_t> bytes;
  std::string problem;
  if (resolved.empty() || dz::ReadWholeFile(resolved, dz::kMaxCertificateFileSize, bytes,
                                            problem) != dz::ReadOutcome::kRead) {
    return false;
  }
  return dz::ReadCertificate(bytes, certificate, problem) &&
         certificate.der.size() <= std::min(dz::kMaxWapiCertificateSize, kEntryCapacity);
}

// Load: the record takes the kind, the DER's length and the DER; the
// buffer the certificate's subject.
std::int32_t Load(std::uint16_t kind, const char* pFilePath, WAPI_CERT_RECORD* pRecord,
                  char* pBuffer) {
  dz::CertificateSummary certificate;
  if (!pRecord || !ReadCertificateFile(pFilePath, certificate)) return kFailed;
  std::memset(pRecord, 0, sizeof *pRecord);
  pRecord->cer_identify = kind;
  pRecord->cer_length = static_cast<std::uint16_t>(certificate.der.size());
  std::copy(certificate.der.begin(), certificate.der.end(), pRecord->cer_data);
  if (pBuffer) {
    const std::string& subject = certificate.subject.text;
    const std::size_t length = std::min(subject.size(), kPathBufferSize - 1);
    std::memcpy(pBuffer, subject.data(), length);
    pBuffer[length] = '\0';
  }
  return kDone;
}

// Install: the record must hold a certificate of the call's kind. It
// replaces an installed one of the same kind and file.
std::int32_t Setup(std::uint16_t kind, const char* pFilePath, const WAPI_CERT_RECORD* pRecord) {
  if (!pRecord || pRecord->cer_identify != kind || pRecord->cer_length == 0 ||
      pRecord->cer_length > sizeof pRecord->cer_data) {
    return kFailed;
  }
  dz::WapiCertificate installed;
  installed.kind = kind;
  installed.path = pFilePath ? std::string(dz::BoundedText(pFilePath, dz::kMaxWapiPathLength + 1))
                             : std::string();
  std::string problem;
  if (installed.path.size() > dz::kMaxWapiPathLength ||
      !dz::ReadCertificate({pRecord->cer_data, pRecord->cer_length}, installed.certificate,
                           problem) ||
      pRecord->cer_data[0] != 0x30) {
    return kFailed;
  }
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  auto& certificates = sim.stores.wapi.certificates;
  std::erase_if(certificates, [&](const dz::WapiCertificate& c) {
    return c.kind == kind && c.certificate.der == installed.certificate.der;
  });
  if (certificates.size() >= dz::kMaxWapiCertificates) return kFailed;
  certificates.push_back(std::move(installed));
  return sim.stores.Save(dz::StoreKind::kWapiCertificates) ? kDone : kFailed;
}

void PutText(CERT_PARAM_TEXT* out, const std::string& text) {
  if (!out) return;
  std::memset(out, 0, sizeof *out);
  out->length = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), sizeof out->text));
  std::memcpy(out->text, text.data(), out->length);
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  char pair[3];
  for (const std::uint8_t byte : bytes) {
    std::snprintf(pair, sizeof pair, "%02X", byte);
    text += pair;
  }
  return text;
}

}  // namespace

std::int32_t QEWL_LoadX509UserCertificate(const char* pFilePath, WAPI_CERT_RECORD* pRecord,
                                          char* pBuffer) {
  DZ_NOTE(QEWL_LoadX509UserCertificate, (pFilePath, pRecord, pBuffer));
  return Load(dz::kWapiUserCertificate, pFilePath, pRecord, pBuffer);
}

std::int32_t QEWL_LoadX509ASCertificate(const char* pFilePath, WAPI_CERT_RECORD* pRecord,
                                        char* pBuffer) {
  DZ_NOTE(QEWL_LoadX509ASCertificate, (pFilePath, pRecord, pBuffer));
  return Load(dz::kWapiAsCertificate, pFilePath, pRecord, pBuffer);
}

std::int32_t QEWL_SetupX509UserCertificate(const char* pFilePath, WAPI_CERT_RECORD* pRecord,
                                           char* pBuffer) {
  DZ_NOTE(QEWL_SetupX509UserCertificate, (pFilePath, pRecord, pBuffer));
  return Setup(dz::kWapiUserCertificate, pFilePath, pRecord);
}

std::int32_t QEWL_SetupX509ASCertificate(const char* pFilePath, WAPI_CERT_RECORD* pRecord,
                                         char* pBuffer) {
  DZ_NOTE(QEWL_SetupX509ASCertificate, (pFilePath, pRecord, pBuffer));
  return Setup(dz::kWapiAsCertificate, pFilePath, pRecord);
}

// The installed certificates, in the order they were installed, into up to
// 32 entries (validity kind 0: text dates). Without entries: the count.
std::int32_t QEWL_EnumSystemCertificate(std::int32_t* pCount, WAPI_CERT_ENTRY* pEntries) {
  DZ_NOTE(QEWL_EnumSystemCertificate, (pCount, pEntries));
  if (!pCount) return kFailed;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const auto& certificates = sim.stores.wapi.certificates;
  *pCount = static_cast<std::int32_t>(certificates.size());
  if (!pEntries) return kDone;
  for (std::size_t i = 0; i < certificates.size(); ++i) {
    WAPI_CERT_ENTRY& entry = pEntries[i];
    std::memset(&entry, 0, sizeof entry);
    const std::vector<std::uint8_t>& der = certificates[i].certificate.der;
    const auto length = static_cast<std::uint16_t>(der.size());
    const std::uint16_t kind = certificates[i].kind;
    std::memcpy(entry.certificateData, &kind, 2);
    std::memcpy(entry.certificateData + 2, &length, 2);
    std::copy(der.begin(), der.end(), entry.certificateData + kEntryHeaderSize);
  }
  return kDone;
}

// Describes an enumerated entry's certificate data: its serial number in
// hexadecimal, subject, issuer, "X.509", and the validity as the
// certificate writes it (YYMMDDHHMMSSZ, or YYYYMMDDHHMMSSZ from 2050).
std::int32_t QEWL_GetCertificateManagerParam(const std::uint8_t* pCertificateData,
                                             CERT_PARAM_TEXT* pOut1, CERT_PARAM_TEXT* pSubject,
                                             CERT_PARAM_TEXT* pIssuer, CERT_PARAM_TEXT* pOut2,
                                             CERT_PARAM_TEXT* pValidFrom,
                                             CERT_PARAM_TEXT* pValidTo) {
  DZ_NOTE(QEWL_GetCertificateManagerParam,
          (pCertificateData, pOut1, pSubject, pIssuer, pOut2, pValidFrom, pValidTo));
  if (!pCertificateData) return kFailed;
  std::uint16_t length = 0;
  std::memcpy(&length, pCertificateData + 2, 2);
  if (length == 0 || length > kEntryCapacity) return kFailed;
  dz::CertificateSummary certificate;
  std::string problem;
  if (!dz::ReadCertificate({pCertificateData + kEntryHeaderSize, length}, certificate, problem)) {
    return kFailed;
  }
  PutText(pOut1, Hex(certificate.serial));
  PutText(pSubject, certificate.subject.commonName.empty() ? certificate.subject.text
                                                          : certificate.subject.commonName);
  PutText(pIssuer, certificate.issuer.commonName.empty() ? certificate.issuer.text
                                                        : certificate.issuer.commonName);
  PutText(pOut2, "X.509");
  PutText(pValidFrom, certificate.validFrom.text);
  PutText(pValidTo, certificate.validTo.text);
  return kDone;
}

// Removes the certificate at an index of the enumeration; an index past
// the last names none.
std::int32_t QEWL_DeleteCertificate(std::int32_t nIndex) {
  DZ_NOTE(QEWL_DeleteCertificate, (nIndex));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  auto& certificates = sim.stores.wapi.certificates;
  if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= certificates.size()) return kFailed;
  certificates.erase(certificates.begin() + nIndex);
  return sim.stores.Save(dz::StoreKind::kWapiCertificates) ? kDone : kFailed;
}
