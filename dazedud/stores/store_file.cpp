/*
 * Builds and checks the 16-byte header that wraps every store payload. WrapStore writes the magic,
 * version and kind, length and a CRC-32 of the payload, using a table built at compile time.
 * UnwrapStore reads those fields back and hands out the payload only once all of them match,
 * naming in problem the first check that fails.
 */
#include "dazedud/stores/store_file.h"

#include <array>

namespace dz {
namespace {

constexpr std::uint8_t kMagic[4] = {'D', 'Z', 'S', 'T'};

constexpr std::array<std::uint32_t, 256> CrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // The table-driven, bit-reflected form of the CRC-32 that store_file.h names, built at compile
    // time.
    for (int bit = 0; bit < 8; ++bit) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = CrcTable();

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::uint8_t byte : bytes) crc = kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::vector<std::uint8_t> WrapStore(StoreKind kind, std::span<const std::uint8_t> payload) {
  ByteWriter file;
  file.Bytes(kMagic);
  const auto kindCode = static_cast<std::uint16_t>(kind);
  // Version in the low 16 bits and kind in the high 16, so the little-endian word puts the version
  // at offset 4 and the kind at 6: version 1, kind 6 gives bytes 01 00 06 00.
  file.U32(std::uint32_t{kStoreFormatVersion} | std::uint32_t{kindCode} << 16);
  file.U32(static_cast<std::uint32_t>(payload.size()));
  file.U32(Crc32(payload));
  file.Bytes(payload);
  return file.bytes();
}

bool UnwrapStore(std::span<const std::uint8_t> file, StoreKind kind,
                 std::span<const std::uint8_t>& payload, std::string& problem) {
  ByteReader header(file);
  std::span<const std::uint8_t> magic;
  std::uint16_t version = 0;
  std::uint16_t kindCode = 0;
  std::uint32_t length = 0;
  std::uint32_t crc = 0;
  if (!header.Bytes(sizeof kMagic, magic) || !header.U16(version) || !header.U16(kindCode) ||
      !header.U32(length) || !header.U32(crc)) {
    problem = file.empty() ? "empty" : "shorter than its header";
    return false;
  }
  if (std::memcmp(magic.data(), kMagic, sizeof kMagic) != 0) {
    problem = "not a store file";
    return false;
  }
  if (version != kStoreFormatVersion) {
    problem = "format version " + std::to_string(version) + " is not known";
    return false;
  }
  if (kindCode != static_cast<std::uint16_t>(kind)) {
    problem = "holds another kind of store";
    return false;
  }
  // The payload is everything after the header, so its size must equal the stored length exactly;
  // a file cut short or with extra bytes fails here.
  payload = header.rest();
  if (payload.size() != length) {
    problem = "cut short or grown: " + std::to_string(payload.size()) +
              " bytes of payload where the header says " + std::to_string(length);
    return false;
  }
  if (Crc32(payload) != crc) {
    problem = "its checksum does not match";
    return false;
  }
  return true;
}

}  // namespace dz
