// The WAPI certificate store: the user and authentication-server (AS)
// certificates the WAPI pages installed, in the order they were installed
// (at most 32, what QEWL_EnumSystemCertificate lists). Payload
// (little-endian, inside the header of store_file.h): u32 count, then per
// certificate u32 kind (1 user, 2 AS), u32 length of the file's path, the
// path, u32 length of the DER, the DER.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dazedud/parsers/x509_reader.h"

namespace dz {

inline constexpr std::uint16_t kWapiUserCertificate = 1;
inline constexpr std::uint16_t kWapiAsCertificate = 2;
inline constexpr std::size_t kMaxWapiCertificates = 32;
inline constexpr std::size_t kMaxWapiPathLength = 259;
// The largest certificate the load record (and an enumerated entry) holds.
inline constexpr std::size_t kMaxWapiCertificateSize = 8192;

struct WapiCertificate {
  std::uint16_t kind = kWapiUserCertificate;
  std::string path;
  CertificateSummary certificate;
};

struct WapiCertificateStore {
  std::vector<WapiCertificate> certificates;
};

std::vector<std::uint8_t> EncodeWapiStore(const WapiCertificateStore& store);
bool DecodeWapiStore(std::span<const std::uint8_t> payload, WapiCertificateStore& store,
                     std::string& problem);

}  // namespace dz
