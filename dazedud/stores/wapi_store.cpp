/*
 * Converts the WAPI certificate store to and from its payload bytes with the ByteWriter and
 * ByteReader of store_file.h. Encoding writes each certificate's kind, path and DER in store
 * order, each length as a u32 ahead of its bytes. Decoding reads into a local store and replaces
 * the caller's `store` only when the whole payload checks out; on any failure `store` is left as
 * it was and `problem` names the fault.
 */
#include "dazedud/stores/wapi_store.h"

#include "dazedud/stores/store_file.h"

namespace dz {

std::vector<std::uint8_t> EncodeWapiStore(const WapiCertificateStore& store) {
  ByteWriter payload;
  payload.U32(static_cast<std::uint32_t>(store.certificates.size()));
  for (const WapiCertificate& installed : store.certificates) {
    payload.U32(installed.kind);
    payload.U32(static_cast<std::uint32_t>(installed.path.size()));
    payload.Bytes({reinterpret_cast<const std::uint8_t*>(installed.path.data()),
                   installed.path.size()});
    payload.U32(static_cast<std::uint32_t>(installed.certificate.der.size()));
    payload.Bytes(installed.certificate.der);
  }
  return payload.bytes();
}

bool DecodeWapiStore(std::span<const std::uint8_t> payload, WapiCertificateStore& store,
                     std::string& problem) {
  ByteReader reader(payload);
  WapiCertificateStore read;
  std::uint32_t count = 0;
  // The count is checked against the limit before the loop, so a damaged count cannot make the
  // loop run past 32 entries.
  if (!reader.U32(count) || count > kMaxWapiCertificates) {
    problem = "its lengths do not add up";
    return false;
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t kind = 0, pathLength = 0, derLength = 0;
    std::span<const std::uint8_t> path, der;
    if (!reader.U32(kind) || !reader.U32(pathLength) || pathLength > kMaxWapiPathLength ||
        !reader.Bytes(pathLength, path) || !reader.U32(derLength) ||
        derLength > kMaxWapiCertificateSize || !reader.Bytes(derLength, der)) {
      problem = "its lengths do not add up";
      return false;
    }
    WapiCertificate installed;
    installed.kind = static_cast<std::uint16_t>(kind);
    installed.path.assign(path.begin(), path.end());
    // Lengths alone do not make an entry whole: its kind must be 1 or 2, its path must hold no NUL
    // byte, and its DER must start with 0x30 and be read by ReadCertificate in full, with the
    // summary keeping every byte. Any message ReadCertificate left in `problem` is replaced.
    if ((kind != kWapiUserCertificate && kind != kWapiAsCertificate) ||
        installed.path.find('\0') != std::string::npos ||
        !ReadCertificate(der, installed.certificate, problem) ||
        installed.certificate.der.size() != der.size() || der.empty() || der[0] != 0x30) {
      problem = "a certificate is not whole";
      return false;
    }
    read.certificates.push_back(std::move(installed));
  }
  // Bytes after the last certificate mean the payload is damaged.
  if (reader.left() != 0) {
    problem = "its lengths do not add up";
    return false;
  }
  store = std::move(read);
  return true;
}

}  // namespace dz
