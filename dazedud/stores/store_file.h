// The file format of the library's stores and of its exported profiles: a
// 16-byte header, then the payload whose layout the store's kind gives.
//
//   offset 0   4 bytes  magic "DZST"
//          4   u16      format version (1)
//          6   u16      kind (StoreKind)
//          8   u32      payload length; the file is exactly 16 + this long
//          12  u32      CRC-32 (IEEE 802.3, as zip computes it) of the payload
//          16           payload
//
// Integers are little-endian. The reader takes the file as a byte span and
// checks every length before it reads, so that a file cut short, grown, or
// damaged anywhere is refused, never read past.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "driver/records/byte_reader.h"

namespace dz {

enum class StoreKind : std::uint16_t {
  kProfiles = 1,
  kAdvanced = 2,
  kRegistry = 3,
  kWps = 4,
  kSoftAp = 5,
  kProfileExport = 6,
  kSso = 7,
  kPacLists = 8,
  kWapiCertificates = 9,
};

inline constexpr std::size_t kStoreHeaderSize = 16;
inline constexpr std::uint16_t kStoreFormatVersion = 1;

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

// A whole file of `kind` around the payload.
std::vector<std::uint8_t> WrapStore(StoreKind kind, std::span<const std::uint8_t> payload);

// The payload of a file of `kind`; false with `problem` when the bytes are
// not such a file.
bool UnwrapStore(std::span<const std::uint8_t> file, StoreKind kind,
                 std::span<const std::uint8_t>& payload, std::string& problem);

// Appends little-endian values and records to a payload.
class ByteWriter {
 public:
  void U32(std::uint32_t value) {
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    Bytes(bytes);
  }
  void Bytes(std::span<const std::uint8_t> data) {
    if (data.empty()) return;
    const std::size_t at = bytes_.size();
    bytes_.resize(at + data.size());
    std::memcpy(bytes_.data() + at, data.data(), data.size());
  }
  template <typename Record>
  void Put(const Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    Bytes({reinterpret_cast<const std::uint8_t*>(&record), sizeof record});
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace dz
