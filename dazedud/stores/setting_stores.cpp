/*
 * Encodes and decodes the payloads of the advanced, registry, WPS and soft-AP stores, and brings
 * WPS tables and soft-AP configurations to the form the stores keep. Each decoder reads into a
 * local value, refuses short or trailing payloads and unknown flags, and only then assigns the
 * caller's store, so a refused payload leaves that store as it was.
 */
#include "dazedud/stores/setting_stores.h"

#include <algorithm>
#include <cstring>

#include "dazedud/stores/names.h"
#include "dazedud/stores/store_file.h"

namespace dz {
namespace {

constexpr const char* kBadLengths = "its lengths do not add up";

// Clamps a length to its field and zeroes the bytes past it, writing the clamped length back: for
// a 32-byte field, length 5 zeroes bytes 5 to 31, and length 40 becomes 32 with nothing zeroed.
template <std::size_t N>
void ZeroAfter(std::uint8_t (&field)[N], std::uint32_t& length) {
  length = std::min<std::uint32_t>(length, N);
  std::memset(field + length, 0, N - length);
}

}  // namespace

std::vector<std::uint8_t> EncodeAdvancedStore(const AdvancedStore& store) {
  ByteWriter payload;
  payload.U32(store.configStored ? 1 : 0);
  payload.Put(store.config);
  return payload.bytes();
}

bool DecodeAdvancedStore(std::span<const std::uint8_t> payload, AdvancedStore& store,
                         std::string& problem) {
  ByteReader reader(payload);
  std::uint32_t flags = 0;
  AdvancedStore read;
  // left() catches any byte after the fixed-size record, so a grown payload fails like a short
  // one.
  if (!reader.U32(flags) || !reader.Get(read.config) || reader.left() != 0) {
    problem = kBadLengths;
    return false;
  }
  // Only bit 0 has a meaning; any other bit set refuses the payload.
  if (flags > 1) {
    problem = "unknown flags";
    return false;
  }
  read.configStored = flags == 1;
  store = read;
  return true;
}

bool RegistryNameLess::operator()(const std::string& a, const std::string& b) const {
  return NameLess(a, b);
}

std::vector<std::uint8_t> EncodeRegistryStore(const RegistryStore& store) {
  ByteWriter payload;
  // The map is written in its own order, so the names come out sorted by NameLess; the decoder
  // accepts them in any order.
  payload.U32(static_cast<std::uint32_t>(store.size()));
  for (const auto& [name, value] : store) {
    payload.U32(static_cast<std::uint32_t>(name.size()));
    payload.Bytes({reinterpret_cast<const std::uint8_t*>(name.data()), name.size()});
    payload.U32(value.type);
    payload.U32(static_cast<std::uint32_t>(value.data.size()));
    payload.Bytes(value.data);
  }
  return payload.bytes();
}

bool DecodeRegistryStore(std::span<const std::uint8_t> payload, RegistryStore& store,
                         std::string& problem) {
  ByteReader reader(payload);
  std::uint32_t count = 0;
  if (!reader.U32(count) || count > kMaxRegistryValues) {
    problem = kBadLengths;
    return false;
  }
  RegistryStore read;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t nameLength = 0;
    std::span<const std::uint8_t> name;
    RegistryValue value;
    std::uint32_t dataLength = 0;
    std::span<const std::uint8_t> data;
    // Each length is checked against its bound before its bytes are taken; the type code is read
    // as it stands, any value accepted.
    if (!reader.U32(nameLength) || nameLength == 0 || nameLength > kMaxRegistryNameLength ||
        !reader.Bytes(nameLength, name) || !reader.U32(value.type) || !reader.U32(dataLength) ||
        dataLength > kMaxRegistryDataLength || !reader.Bytes(dataLength, data)) {
      problem = kBadLengths;
      return false;
    }
    std::string key(name.begin(), name.end());
    // Lookups take the name as a NUL-terminated C string, so a name with a NUL inside could never
    // be found.
    if (key.find('\0') != std::string::npos) {
      problem = "a value's name holds a NUL";
      return false;
    }
    value.data.assign(data.begin(), data.end());
    // emplace fails on a key that NameLess treats as equal to one already read, and that refuses
    // the whole payload.
    if (!read.emplace(std::move(key), std::move(value)).second) {
      problem = "a value is there twice";
      return false;
    }
  }
  if (reader.left() != 0) {
    problem = kBadLengths;
    return false;
  }
  store = std::move(read);
  return true;
}

// Starts from a zero-filled table and copies only the first count credentials, so the slots from
// the count on stay zero; a count of 12 becomes 8.
WPS_CREDENTIAL_TABLE NormalizedTable(const WPS_CREDENTIAL_TABLE& table) {
  WPS_CREDENTIAL_TABLE normalized{};
  normalized.count = std::min<std::uint32_t>(table.count, 8);
  for (std::uint32_t i = 0; i < normalized.count; ++i) {
    WPS_CREDENTIAL& credential = normalized.credentials[i];
    credential = table.credentials[i];
    ZeroAfter(credential.ssid, credential.ssidLength);
    ZeroAfter(credential.key, credential.keyLength);
  }
  return normalized;
}

void ReplaceCredentials(WpsStore& store, std::span<const WPS_CREDENTIAL> credentials) {
  WPS_CREDENTIAL_TABLE table{};
  // Of 10 received credentials the first 8 are kept, then clamped and cleared as a decoded table
  // would be.
  table.count = static_cast<std::uint32_t>(std::min<std::size_t>(credentials.size(), 8));
  std::copy_n(credentials.begin(), table.count, table.credentials);
  store.table = NormalizedTable(table);
}

std::vector<std::uint8_t> EncodeWpsStore(const WpsStore& store) {
  ByteWriter payload;
  payload.U32(static_cast<std::uint32_t>(store.flag));
  payload.Put(store.config);
  payload.Put(store.table);
  return payload.bytes();
}

bool DecodeWpsStore(std::span<const std::uint8_t> payload, WpsStore& store, std::string& problem) {
  ByteReader reader(payload);
  std::uint32_t flag = 0;
  WpsStore read;
  if (!reader.U32(flag) || !reader.Get(read.config) || !reader.Get(read.table) ||
      reader.left() != 0) {
    problem = kBadLengths;
    return false;
  }
  if (flag > 1) {
    problem = "the WPS flag is neither 0 nor 1";
    return false;
  }
  read.flag = static_cast<std::int32_t>(flag);
  // Lengths past their fields are clamped here rather than refused.
  read.table = NormalizedTable(read.table);
  store = read;
  return true;
}

EXTAP_CONFIG NormalizedSoftAp(const EXTAP_CONFIG& config) {
  EXTAP_CONFIG normalized = config;
  ZeroAfter(normalized.ssid, normalized.ssidLength);
  ZeroAfter(normalized.key, normalized.keyLength);
  // A value of 0 or 40, for instance, becomes 20.
  if (normalized.maxPeers < 1 || normalized.maxPeers > 32) normalized.maxPeers = kDefaultMaxPeers;
  normalized.reserved112 = 0;
  // Whatever address the caller passed is replaced by the library's own.
  std::memcpy(normalized.ipAddress, kSoftApAddress, sizeof normalized.ipAddress);
  std::memset(normalized.reserved120, 0, sizeof normalized.reserved120);
  return normalized;
}

std::vector<std::uint8_t> EncodeSoftApStore(const SoftApStore& store) {
  ByteWriter payload;
  // The stored flag is not written; the file's presence stands for it.
  payload.Put(store.config);
  return payload.bytes();
}

bool DecodeSoftApStore(std::span<const std::uint8_t> payload, SoftApStore& store,
                       std::string& problem) {
  ByteReader reader(payload);
  SoftApStore read;
  if (!reader.Get(read.config) || reader.left() != 0) {
    problem = kBadLengths;
    return false;
  }
  // A decoded file means a configuration was stored; the record is normalized as one handed in
  // would be.
  read.stored = true;
  read.config = NormalizedSoftAp(read.config);
  store = read;
  return true;
}

}  // namespace dz
