#include "dazedud/parsers/ie_parser.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "driver/records/byte_reader.h"

namespace dz {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Element IDs.
constexpr std::uint8_t kHtCapabilities = 45;
constexpr std::uint8_t kRsn = 48;
constexpr std::uint8_t kMobilityDomain = 54;
constexpr std::uint8_t kHtOperation = 61;
constexpr std::uint8_t kSecondaryChannelOffset = 62;
constexpr std::uint8_t kWapi = 68;
constexpr std::uint8_t kExtendedCapabilities = 127;
constexpr std::uint8_t kAironet = 133;
constexpr std::uint8_t kVendorSpecific = 221;

// A suite selector or vendor element header (OUI and type) as one number.
constexpr std::uint32_t Selector(std::uint32_t oui, std::uint8_t type) {
  return oui << 8 | type;
}

constexpr std::uint32_t kWpaOui = 0x0050F2;
constexpr std::uint32_t kRsnOui = 0x000FAC;
constexpr std::uint32_t kCiscoOui = 0x004096;
constexpr std::uint32_t kWapiOui = 0x001472;
constexpr std::uint32_t kPreStandardHtOui = 0x00904C;
constexpr std::uint32_t kWfaOui = 0x00372A;

constexpr std::uint32_t kWpaElement = Selector(kWpaOui, 1);
constexpr std::uint32_t kWpsElement = Selector(kWpaOui, 4);
constexpr std::uint32_t kPreStandardHtCapabilities = Selector(kPreStandardHtOui, 0x33);
constexpr std::uint32_t kPreStandardHtOperation = Selector(kPreStandardHtOui, 0x34);
constexpr std::uint32_t kCckmAkm = Selector(kCiscoOui, 0);

// Record bits.
constexpr std::uint32_t kAuthWpa = 1, kAuthWpaPsk = 2, kAuthWpaNone = 4, kAuthWpa2 = 8,
                        kAuthWpa2Psk = 16, kAuthWpa2None = 32, kAuthWapiPsk = 64,
                        kAuthWapiCert = 128;
constexpr std::uint32_t kCipherWep = 1, kCipherTkip = 2, kCipherAes = 4, kCipherSms4 = 8;

// WPS attribute types.
constexpr std::uint16_t kAttrConfigMethods = 0x1008;
constexpr std::uint16_t kAttrDevicePasswordId = 0x1012;
constexpr std::uint16_t kAttrSelectedRegistrar = 0x1041;
constexpr std::uint16_t kAttrWpsState = 0x1044;
constexpr std::uint16_t kAttrUuidE = 0x1047;
constexpr std::uint16_t kAttrVendorExtension = 0x1049;
constexpr std::uint16_t kAttrVersion = 0x104A;
constexpr std::uint16_t kAttrSelectedRegistrarConfigMethods = 0x1053;
constexpr std::uint16_t kAttrApSetupLocked = 0x1057;
constexpr std::uint8_t kWfaVersion2 = 0x00;

template <std::size_t N>
void PutText(char (&field)[N], std::string_view text) {
  const std::size_t n = std::min(text.size(), N - 1);
  std::memcpy(field, text.data(), n);
  std::memset(field + n, 0, N - n);
}

// --- Security elements ------------------------------------------------------

std::uint32_t CipherBit(std::uint32_t suite, std::uint32_t oui) {
  if (suite >> 8 != oui) return 0;
  switch (suite & 0xFF) {
    case 1:
    case 5:
      return kCipherWep;
    case 2:
      return kCipherTkip;
    case 4:
      return kCipherAes;
    default:
      return 0;
  }
}

struct SuiteElementKind {
  std::uint32_t oui;
  std::uint32_t defaultCipher;   // group and pairwise cipher when omitted
  std::uint32_t akmBits[7];      // authSuites bit of AKM types 0 to 6
};

constexpr SuiteElementKind kWpaKind{kWpaOui, kCipherTkip, {kAuthWpaNone, kAuthWpa, kAuthWpaPsk, 0, 0, 0, 0}};
constexpr SuiteElementKind kRsnKind{
    kRsnOui, kCipherAes, {kAuthWpa2None, kAuthWpa2, kAuthWpa2Psk, kAuthWpa2, kAuthWpa2Psk, kAuthWpa2, kAuthWpa2Psk}};

void ApplyAkm(const SuiteElementKind& kind, std::uint32_t akm, PARSED_IE& out) {
  if (akm == kCckmAkm) {
    out.cckm = 1;
  } else if (akm >> 8 == kind.oui && (akm & 0xFF) < std::size(kind.akmBits)) {
    out.authSuites |= kind.akmBits[akm & 0xFF];
  }
}

// Reads a suite count and then as many whole suites as are present; false
// when the list was cut short (what follows it cannot be found).
template <typename Each>
bool ReadSuiteList(ByteReader& reader, Each each) {
  std::uint16_t count = 0;
  if (!reader.U16(count)) return false;
  for (std::uint16_t i = 0; i < count; ++i) {
    std::uint32_t suite = 0;
    if (!reader.U32Be(suite)) return false;
    each(suite);
  }
  return true;
}

// The WPA element (after its OUI and type) and the RSN element share one
// layout: version, group cipher, pairwise list, AKM list, capabilities. A
// field may be left out only together with all that follow it; then the
// standard's defaults hold.
void ParseSuiteElement(const SuiteElementKind& kind, Bytes body, PARSED_IE& out) {
  ByteReader reader(body);
  std::uint16_t version = 0;
  if (!reader.U16(version) || version != 1) return;

  if (reader.left() == 0) {
    out.cipherSuites |= kind.defaultCipher;
    out.authSuites |= kind.akmBits[1];
    return;
  }
  std::uint32_t group = 0;
  if (!reader.U32Be(group)) return;
  out.cipherSuites |= CipherBit(group, kind.oui);

  if (reader.left() == 0) {
    out.cipherSuites |= kind.defaultCipher;
    out.authSuites |= kind.akmBits[1];
    return;
  }
  if (!ReadSuiteList(reader, [&](std::uint32_t s) { out.cipherSuites |= CipherBit(s, kind.oui); })) return;

  if (reader.left() == 0) {
    out.authSuites |= kind.akmBits[1];
    return;
  }
  ReadSuiteList(reader, [&](std::uint32_t s) { ApplyAkm(kind, s, out); });
}

// WAPI: version, AKM list, unicast cipher list, multicast cipher, ...
void ParseWapi(Bytes body, PARSED_IE& out) {
  ByteReader reader(body);
  std::uint16_t version = 0;
  if (!reader.U16(version) || version != 1) return;
  const bool akmWhole = ReadSuiteList(reader, [&](std::uint32_t s) {
    if (s == Selector(kWapiOui, 1)) out.authSuites |= kAuthWapiCert;
    if (s == Selector(kWapiOui, 2)) out.authSuites |= kAuthWapiPsk;
  });
  if (!akmWhole) return;
  auto cipher = [&](std::uint32_t s) {
    if (s == Selector(kWapiOui, 1)) out.cipherSuites |= kCipherSms4;
  };
  if (!ReadSuiteList(reader, cipher)) return;
  std::uint32_t multicast = 0;
  if (reader.U32Be(multicast)) cipher(multicast);
}

void ParseAironet(Bytes body, PARSED_IE& out) {
  constexpr std::size_t kFlagByte = 8;
  ByteReader reader(body);
  std::uint8_t flags = 0;
  if (!reader.Skip(kFlagByte) || !reader.U8(flags)) return;
  if (flags & 0x08) out.cmic = 1;
  if (flags & 0x10) out.ckip = 1;
}

// --- WPS -------------------------------------------------------------------

struct WpsValues {
  std::optional<std::uint16_t> configMethods, selectedRegistrarConfigMethods, devicePasswordId;
  std::optional<std::uint8_t> selectedRegistrar, state, version, version2, apSetupLocked;
  std::optional<std::array<std::uint8_t, 16>> uuidE;
};

std::optional<std::uint8_t> Version2Of(Bytes vendorExtension) {
  ByteReader reader(vendorExtension);
  Bytes oui;
  if (!reader.Bytes(3, oui) || (std::uint32_t{oui[0]} << 16 | oui[1] << 8 | oui[2]) != kWfaOui) return std::nullopt;
  std::uint8_t id = 0, length = 0;
  while (reader.U8(id) && reader.U8(length)) {
    Bytes data;
    if (!reader.Bytes(length, data)) break;
    if (id == kWfaVersion2 && length >= 1) return data[0];
  }
  return std::nullopt;
}

// Attributes are big-endian type-length-value triples; the first of a
// repeated attribute counts, one too short for its value is passed over,
// and one running past the data ends the list.
WpsValues ReadWpsAttributes(Bytes data) {
  WpsValues v;
  ByteReader reader(data);
  std::uint16_t type = 0, length = 0;
  while (reader.U16Be(type) && reader.U16Be(length)) {
    Bytes value;
    if (!reader.Bytes(length, value)) break;
    auto u8 = [&](std::optional<std::uint8_t>& slot) {
      if (!slot && !value.empty()) slot = value[0];
    };
    auto u16 = [&](std::optional<std::uint16_t>& slot) {
      std::uint16_t number = 0;
      if (!slot && ByteReader(value).U16Be(number)) slot = number;
    };
    switch (type) {
      case kAttrConfigMethods: u16(v.configMethods); break;
      case kAttrSelectedRegistrarConfigMethods: u16(v.selectedRegistrarConfigMethods); break;
      case kAttrDevicePasswordId: u16(v.devicePasswordId); break;
      case kAttrSelectedRegistrar: u8(v.selectedRegistrar); break;
      case kAttrWpsState: u8(v.state); break;
      case kAttrVersion: u8(v.version); break;
      case kAttrApSetupLocked: u8(v.apSetupLocked); break;
      case kAttrUuidE:
        if (!v.uuidE && value.size() >= 16) {
          v.uuidE.emplace();
          std::copy_n(value.begin(), 16, v.uuidE->begin());
        }
        break;
      case kAttrVendorExtension:
        if (!v.version2) v.version2 = Version2Of(value);
        break;
      default:
        break;
    }
  }
  return v;
}

void PutWpsTexts(const WpsValues& v, PARSED_IE& out) {
  char text[32];
  const auto methods = v.configMethods ? v.configMethods : v.selectedRegistrarConfigMethods;
  if (methods) {
    std::snprintf(text, sizeof text, "0x%04X", unsigned{*methods});
    PutText(out.wpsConfigMethods, text);
  }
  if (v.devicePasswordId) {
    std::snprintf(text, sizeof text, "0x%04X", unsigned{*v.devicePasswordId});
    PutText(out.wpsDevicePasswordId, text);
  } else {
    PutText(out.wpsDevicePasswordId, "Unknown");
  }
  PutText(out.wpsSelectedRegistrar, v.selectedRegistrar.value_or(0) ? "TRUE" : "FALSE");
  if (v.state) {
    if (*v.state == 1) {
      PutText(out.wpsState, "Not Configured");
    } else if (*v.state == 2) {
      PutText(out.wpsState, "Configured");
    } else {
      std::snprintf(text, sizeof text, "0x%02X", unsigned{*v.state});
      PutText(out.wpsState, text);
    }
  }
  if (const auto version = v.version2 ? v.version2 : v.version) {
    std::snprintf(text, sizeof text, "%u.%u", unsigned{*version} >> 4, unsigned{*version} & 0xFu);
    PutText(out.wpsVersion, text);
  }
  PutText(out.wpsApSetupLocked, v.apSetupLocked.value_or(0) ? "TRUE" : "FALSE");
  if (v.uuidE) {
    const auto& u = *v.uuidE;
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x..", u[0], u[1], u[2], u[3], u[4], u[5]);
    PutText(out.wpsUuidE, text);
  }
}

// --- HT ---------------------------------------------------------------------

std::uint32_t Bit(std::uint32_t word, unsigned bit) { return word >> bit & 1u; }

// HT Capabilities: capability info (2), A-MPDU parameters (1), supported
// MCS set (16), extended capabilities (2), beamforming (4), ASEL (1).
// Decoded as far as whole fields are present.
void ParseHtCapabilities(Bytes body, PARSED_IE& out) {
  ByteReader reader(body);
  std::uint16_t info = 0;
  if (!reader.U16(info)) return;
  out.htPresent = 1;
  out.htCapability = 1;
  out.ldpcCodingCapability = Bit(info, 0);
  out.supportedChannelWidthSet = static_cast<std::uint8_t>(Bit(info, 1));
  out.smPowerSave = static_cast<std::uint8_t>(info >> 2 & 3);
  out.greenfield = Bit(info, 4);
  out.shortGi20MHz = Bit(info, 5);
  out.shortGi40MHz = Bit(info, 6);
  out.txStbc = Bit(info, 7);
  out.rxStbc = static_cast<std::uint8_t>(info >> 8 & 3);
  out.htDelayedBlockAck = Bit(info, 10);
  out.maxAmsduLength = static_cast<std::uint8_t>(Bit(info, 11));
  out.maxAmsduLengthFlag = Bit(info, 11);
  out.dsssCckMode40MHz = Bit(info, 12);
  out.htInfoDsssCckMode40MHz = Bit(info, 12);
  out.psmpSupport = Bit(info, 13);
  out.htCapabilityPsmpSupport = Bit(info, 13);
  out.htInfoPsmpSupport = Bit(info, 13);
  out.fortyMHzIntolerant = Bit(info, 14);
  out.lsigTxopProtectionSupport = Bit(info, 15);

  std::uint8_t ampdu = 0;
  if (!reader.U8(ampdu)) return;
  out.maxRxAmpduFactor = ampdu & 3;
  out.minMpduStartSpacing = ampdu >> 2 & 7;

  Bytes mcs;
  if (!reader.Bytes(16, mcs)) return;
  std::copy_n(mcs.begin(), 10, out.supportedMcs);
  out.supportedMcs[9] &= 0x1F;  // MCS 72 to 76; the rest of the byte is reserved
  const std::uint8_t tx = mcs[12];
  out.txMcsSetDefined = Bit(tx, 0);
  out.txRxMcsSetNotEqual = Bit(tx, 1);
  out.txMaxSpatialStreams = static_cast<std::uint8_t>(tx >> 2 & 3);
  out.txUnequalModulationSupport = Bit(tx, 4);

  std::uint16_t extended = 0;
  if (!reader.U16(extended)) return;
  out.plusHtcSupport = Bit(extended, 10);
  out.rdResponder = Bit(extended, 11);
}

// HT Operation: primary channel (1), three information subsets (1, 2, 2),
// basic MCS set (16). Decoded as far as whole fields are present.
void ParseHtOperation(Bytes body, PARSED_IE& out) {
  ByteReader reader(body);
  std::uint8_t primary = 0, first = 0;
  if (!reader.U8(primary) || !reader.U8(first)) return;
  out.primaryChannel = primary;
  const std::uint8_t offset = first & 3;
  out.htInfoSecondaryChannelOffset = offset;
  out.staChannelWidth = static_cast<std::uint8_t>(Bit(first, 2));
  out.rifsMode = Bit(first, 3);
  out.psmpStasOnly = Bit(first, 4);
  out.serviceIntervalGranularity = static_cast<std::uint8_t>(first >> 5);
  out.highThroughput = out.staChannelWidth == 1 && (offset == 1 || offset == 3) ? 1 : 0;

  std::uint16_t second = 0;
  if (!reader.U16(second)) return;
  out.operatingMode = static_cast<std::uint8_t>(second & 3);
  out.nonGreenfieldStasPresent = Bit(second, 2);
  out.transmitBurstLimit = Bit(second, 3);
  out.obssNonHtStasPresent = Bit(second, 4);

  std::uint16_t third = 0;
  if (!reader.U16(third)) return;
  out.dualBeacon = Bit(third, 6);
  out.dualCtsProtection = Bit(third, 7);
  out.secondaryBeacon = Bit(third, 8);
  out.lsigTxopProtectionFullSupport = Bit(third, 9);
  out.pcoActive = Bit(third, 10);
  out.pcpPhase = Bit(third, 11);

  std::uint32_t basic[4];
  for (std::uint32_t& word : basic) {
    if (!reader.U32(word)) return;
  }
  out.basicMcsSet0 = basic[0];
  out.basicMcsSet1 = basic[1];
  out.basicMcsSet2 = basic[2];
  out.basicMcsSet3 = basic[3];
  out.basicMcsSet = (out.basicMcsSet0 | out.basicMcsSet1 | out.basicMcsSet2 | out.basicMcsSet3) ? 1 : 0;
}

// --- The element walk --------------------------------------------------------

// A vendor element's header (OUI and type as one number) and what follows
// it; false when the element is too short to have one.
bool SplitVendor(Bytes body, std::uint32_t& header, Bytes& rest) {
  ByteReader reader(body);
  if (!reader.U32Be(header)) return false;
  rest = reader.rest();
  return true;
}

// Calls each(id, body) for every element in order, up to one whose length
// runs past the end: the list ends there.
template <typename Each>
void ForEachElement(Bytes elements, Each each) {
  ByteReader reader(elements);
  std::uint8_t id = 0, length = 0;
  while (reader.U8(id) && reader.U8(length)) {
    Bytes body;
    if (!reader.Bytes(length, body)) break;
    each(id, body);
  }
}

// The attributes of a WPS element.
std::optional<Bytes> WpsData(std::uint8_t id, Bytes body) {
  std::uint32_t header = 0;
  Bytes data;
  if (id != kVendorSpecific || !SplitVendor(body, header, data) || header != kWpsElement) {
    return std::nullopt;
  }
  return data;
}

// The first of each element kind the record takes from, and how many WPS
// elements there are (their bodies are joined when there is more than one).
struct Found {
  std::optional<Bytes> rsn, wpa, wapi, htCapabilities, htOperation, preHtCapabilities,
      preHtOperation, secondaryChannelOffset, extendedCapabilities, mobilityDomain, aironet, wps;
  std::size_t wpsCount = 0;
};

void Keep(std::optional<Bytes>& slot, Bytes body) {
  if (!slot) slot = body;
}

Found Walk(Bytes elements) {
  Found found;
  ForEachElement(elements, [&found](std::uint8_t id, Bytes body) {
    switch (id) {
      case kRsn: Keep(found.rsn, body); break;
      case kWapi: Keep(found.wapi, body); break;
      case kHtCapabilities: Keep(found.htCapabilities, body); break;
      case kHtOperation: Keep(found.htOperation, body); break;
      case kSecondaryChannelOffset: Keep(found.secondaryChannelOffset, body); break;
      case kExtendedCapabilities: Keep(found.extendedCapabilities, body); break;
      case kMobilityDomain: Keep(found.mobilityDomain, body); break;
      case kAironet: Keep(found.aironet, body); break;
      case kVendorSpecific: {
        std::uint32_t header = 0;
        Bytes rest;
        if (!SplitVendor(body, header, rest)) break;
        switch (header) {
          case kWpaElement: Keep(found.wpa, rest); break;
          case kWpsElement:
            Keep(found.wps, rest);
            ++found.wpsCount;
            break;
          case kPreStandardHtCapabilities: Keep(found.preHtCapabilities, rest); break;
          case kPreStandardHtOperation: Keep(found.preHtOperation, rest); break;
          default: break;
        }
        break;
      }
      default:
        break;
    }
  });
  return found;
}

}  // namespace

PARSED_IE ParseElements(Bytes elements) {
  PARSED_IE out{};
  const Found found = Walk(elements);

  if (found.wpa) ParseSuiteElement(kWpaKind, *found.wpa, out);
  if (found.rsn) ParseSuiteElement(kRsnKind, *found.rsn, out);
  if (found.wapi) ParseWapi(*found.wapi, out);
  if (found.aironet) ParseAironet(*found.aironet, out);

  if (found.wps) {
    out.wpsPresent = 1;
    if (found.wpsCount == 1) {
      PutWpsTexts(ReadWpsAttributes(*found.wps), out);
    } else {
      std::vector<std::uint8_t> joined;
      ForEachElement(elements, [&joined](std::uint8_t id, Bytes body) {
        if (const auto data = WpsData(id, body)) {
          joined.insert(joined.end(), data->begin(), data->end());
        }
      });
      PutWpsTexts(ReadWpsAttributes(joined), out);
    }
  }

  if (const auto& caps = found.htCapabilities ? found.htCapabilities : found.preHtCapabilities) {
    ParseHtCapabilities(*caps, out);
  }
  if (const auto& operation = found.htOperation ? found.htOperation : found.preHtOperation) {
    ParseHtOperation(*operation, out);
  }
  if (found.secondaryChannelOffset && !found.secondaryChannelOffset->empty()) {
    out.secondaryChannelOffset = (*found.secondaryChannelOffset)[0];
  } else {
    out.secondaryChannelOffset = out.htInfoSecondaryChannelOffset;
  }
  if (found.extendedCapabilities && !found.extendedCapabilities->empty()) {
    out.htInfoExchangeSupport = Bit((*found.extendedCapabilities)[0], 0);
  }
  if (found.mobilityDomain && found.mobilityDomain->size() >= 3) out.mobilityDomain = 1;
  return out;
}

bool ParseBssEntry(Bytes entry, PARSED_IE& out) {
  out = PARSED_IE{};
  BSS_ENTRY fixed;
  if (!ByteReader(entry).Get(fixed)) return false;

  const std::size_t length = std::min<std::size_t>(fixed.Length, entry.size());
  const std::size_t room = length > sizeof(BSS_ENTRY) ? length - sizeof(BSS_ENTRY) : 0;
  const Bytes ies = entry.subspan(sizeof(BSS_ENTRY), std::min<std::size_t>(fixed.IELength, room));

  if (ies.size() < kFixedBeaconFieldsSize) {
    out.beaconInterval = static_cast<std::uint16_t>(std::min<std::uint32_t>(fixed.BeaconPeriod, 0xFFFF));
    return true;
  }
  out = ParseElements(ies.subspan(kFixedBeaconFieldsSize));
  // The fixed fields: timestamp (8), beacon interval (2), capabilities (2).
  ByteReader fields(ies);
  fields.Skip(8);
  fields.U16(out.beaconInterval);
  return true;
}

bool ParseBssEntryAt(const BSS_ENTRY& entry, PARSED_IE& out) {
  const std::size_t size = std::clamp<std::size_t>(entry.Length, sizeof(BSS_ENTRY), kMaxBssEntrySize);
  return ParseBssEntry({reinterpret_cast<const std::uint8_t*>(&entry), size}, out);
}

}  // namespace dz
