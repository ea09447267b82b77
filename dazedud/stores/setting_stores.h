// The stores of settings besides the profiles: the advanced radio
// configuration with the CCX control word, registry values, the WPS state
// and the soft-AP configuration; what each keeps and its file's payload
// (little-endian, inside the header of store_file.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "driver/records/advance.h"
#include "driver/records/soft_ap.h"
#include "driver/records/wps.h"

namespace dz {

// The CCX control word before anything stored one: every option off, the
// fast-roaming threshold at -70 dBm.
inline constexpr std::uint32_t kDefaultCcxWord = 70u << 8;

// The advanced configuration. Payload: u32 flags (bit 0: a record is
// stored), then the 40-byte record.
struct AdvancedStore {
  // A record was stored with QEWL_WriteAdvanceCfgData.
  bool configStored = false;
  // The stored record. Its CCX2Control is the one CCX control word, kept
  // here also while no record is stored.
  ADVANCE_CONFIG_DATA config{0, {kDefaultCcxWord}, 0, 0, 0, {0}, 0, 0, 0, 0};
};

std::vector<std::uint8_t> EncodeAdvancedStore(const AdvancedStore& store);
bool DecodeAdvancedStore(std::span<const std::uint8_t> payload, AdvancedStore& store,
                         std::string& problem);

// Registry values written with QEWL_WriteRegValue that have no store of
// their own. Payload: u32 number of values; per value u32 name length, the
// name, u32 type, u32 data length, the data.
inline constexpr std::size_t kMaxRegistryValues = 256;
inline constexpr std::size_t kMaxRegistryNameLength = 255;
inline constexpr std::size_t kMaxRegistryDataLength = 4096;

struct RegistryValue {
  std::uint32_t type = 0;  // REG_ code: 1 text, 4 32-bit number, ...
  std::vector<std::uint8_t> data;
};

// Registry values kept by other stores: the CCX control word (type 4, a
// 32-bit number) and the active profile's name (type 1, a text; empty: none).
inline constexpr std::string_view kCcxValueName = "CCX2Control";
inline constexpr std::string_view kActiveProfileValueName = "CurProfile";
inline constexpr std::uint32_t kRegistryText = 1;
inline constexpr std::uint32_t kRegistryNumber = 4;

// Registry names compare as names.h says.
struct RegistryNameLess {
  bool operator()(const std::string& a, const std::string& b) const;
};

using RegistryStore = std::map<std::string, RegistryValue, RegistryNameLess>;

std::vector<std::uint8_t> EncodeRegistryStore(const RegistryStore& store);
bool DecodeRegistryStore(std::span<const std::uint8_t> payload, RegistryStore& store,
                         std::string& problem);

// The WPS state: the system-wide WPS flag, the stored run configuration and
// the credential table. Payload: u32 flag (0 or 1), the 56-byte
// configuration, the 996-byte table.
struct WpsStore {
  std::int32_t flag = 0;
  WPS_CONFIG config{};
  WPS_CREDENTIAL_TABLE table{};
};

// The table as the store keeps it: at most 8 credentials, each SSID and key
// length within its field, the slots from the count on zero.
WPS_CREDENTIAL_TABLE NormalizedTable(const WPS_CREDENTIAL_TABLE& table);

// Makes `credentials` (the first 8 of them) the stored table: what a WPS
// run received.
void ReplaceCredentials(WpsStore& store, std::span<const WPS_CREDENTIAL> credentials);

std::vector<std::uint8_t> EncodeWpsStore(const WpsStore& store);
bool DecodeWpsStore(std::span<const std::uint8_t> payload, WpsStore& store, std::string& problem);

// The soft-AP configuration. Payload: the 144-byte record; the file exists
// only once a configuration was stored.
struct SoftApStore {
  bool stored = false;
  EXTAP_CONFIG config{};
};

// The soft AP's own IPv4 address, reported in every record read.
inline constexpr std::uint8_t kSoftApAddress[4] = {192, 168, 137, 1};
inline constexpr std::uint32_t kDefaultMaxPeers = 20;

// What the library keeps of a configuration it is given: SSID and key
// lengths within their fields and the bytes after them zero, maximum peers
// 1 to 32 (20 otherwise), and its own address and reserved fields.
EXTAP_CONFIG NormalizedSoftAp(const EXTAP_CONFIG& config);

std::vector<std::uint8_t> EncodeSoftApStore(const SoftApStore& store);
bool DecodeSoftApStore(std::span<const std::uint8_t> payload, SoftApStore& store,
                       std::string& problem);

}  // namespace dz
