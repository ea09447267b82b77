#include "dazedud/parsers/ie_parser.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>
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

// Texts go into a record that is all zero, so the terminator is there.
template <std::size_t N>
void PutText(char (&field)[N], std::string_view text) {
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

constexpr char kUpperHex[] = "0123456789ABCDEF";
constexpr char kLowerHex[] = "0123456789abcdef";

// Writes `digits` hexadecimal digits of `value` at `to`; returns their end.
char* PutHex(char* to, unsigned value, int digits, const char* alphabet) {
  for (int i = digits - 1; i >= 0; --i) {
    to[i] = alphabet[value & 0xF];
    value >>= 4;
  }
  return to + digits;
}

// "0x" and `digits` upper-case hexadecimal digits.
template <std::size_t N>
void PutHexNumber(char (&field)[N], unsigned value, int digits) {
  static_assert(N > 6);
  field[0] = '0';
  field[1] = 'x';
  PutHex(field + 2, value, digits, kUpperHex);
}

char* PutDecimal(char* to, unsigned value) {
  if (value >= 10) *to++ = static_cast<char>('0' + value / 10);
  *to++ = static_cast<char>('0' + value % 10);
  return to;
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

constexpr SuiteElementKind kWpaKind{
    kWpaOui, kCipherTkip, {kAuthWpaNone, kAuthWpa, kAuthWpaPsk, 0, 0, 0, 0}};
constexpr SuiteElementKind kRsnKind{
    kRsnOui,
    kCipherAes,
    {kAuthWpa2None, kAuthWpa2, kAuthWpa2Psk, kAuthWpa2, kAuthWpa2Psk, kAuthWpa2, kAuthWpa2Psk}};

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
  const auto pairwise = [&](std::uint32_t s) { out.cipherSuites |= CipherBit(s, kind.oui); };
  if (!ReadSuiteList(reader, pairwise)) return;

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

// The WPS attributes the record takes; `have` tells which were found.
struct WpsValues {
  enum : std::uint16_t {
    kConfigMethods = 1, kSelectedRegistrarConfigMethods = 2, kDevicePasswordId = 4,
    kSelectedRegistrar = 8, kState = 16, kVersion = 32, kVersion2 = 64, kApSetupLocked = 128,
    kUuidE = 256,
  };
  std::uint16_t have = 0;
  std::uint16_t configMethods, selectedRegistrarConfigMethods, devicePasswordId;
  std::uint8_t selectedRegistrar, state, version, version2, apSetupLocked;
  std::uint8_t uuidE[6];
};

// The Version2 subelement of a WFA vendor extension, when it has one.
bool Version2Of(Bytes vendorExtension, std::uint8_t& version2) {
  ByteReader reader(vendorExtension);
  Bytes oui;
  if (!reader.Bytes(3, oui) || (std::uint32_t{oui[0]} << 16 | oui[1] << 8 | oui[2]) != kWfaOui) {
    return false;
  }
  std::uint8_t id = 0, length = 0;
  while (reader.U8(id) && reader.U8(length)) {
    Bytes data;
    if (!reader.Bytes(length, data)) break;
    if (id == kWfaVersion2 && length >= 1) {
      version2 = data[0];
      return true;
    }
  }
  return false;
}

// Attributes are big-endian type-length-value triples; the first of a
// repeated attribute counts, one too short for its value is passed over,
// and one running past the data ends the list.
WpsValues ReadWpsAttributes(Bytes data) {
  WpsValues v{};
  ByteReader reader(data);
  std::uint16_t type = 0, length = 0;
  while (reader.U16Be(type) && reader.U16Be(length)) {
    Bytes value;
    if (!reader.Bytes(length, value)) break;
    auto u8 = [&](std::uint16_t bit, std::uint8_t& slot) {
      if (!(v.have & bit) && !value.empty()) {
        slot = value[0];
        v.have |= bit;
      }
    };
    auto u16 = [&](std::uint16_t bit, std::uint16_t& slot) {
      if (!(v.have & bit) && ByteReader(value).U16Be(slot)) v.have |= bit;
    };
    switch (type) {
      case kAttrConfigMethods: u16(WpsValues::kConfigMethods, v.configMethods); break;
      case kAttrSelectedRegistrarConfigMethods:
        u16(WpsValues::kSelectedRegistrarConfigMethods, v.selectedRegistrarConfigMethods);
        break;
      case kAttrDevicePasswordId: u16(WpsValues::kDevicePasswordId, v.devicePasswordId); break;
      case kAttrSelectedRegistrar: u8(WpsValues::kSelectedRegistrar, v.selectedRegistrar); break;
      case kAttrWpsState: u8(WpsValues::kState, v.state); break;
      case kAttrVersion: u8(WpsValues::kVersion, v.version); break;
      case kAttrApSetupLocked: u8(WpsValues::kApSetupLocked, v.apSetupLocked); break;
      case kAttrUuidE:
        if (!(v.have & WpsValues::kUuidE) && value.size() >= 16) {
          std::copy_n(value.begin(), sizeof v.uuidE, v.uuidE);
          v.have |= WpsValues::kUuidE;
        }
        break;
      case kAttrVendorExtension:
        if (!(v.have & WpsValues::kVersion2) && Version2Of(value, v.version2)) {
          v.have |= WpsValues::kVersion2;
        }
        break;
      default:
        break;
    }
  }
  return v;
}

void PutWpsTexts(const WpsValues& v, PARSED_IE& out) {
  if (v.have & WpsValues::kConfigMethods) {
    PutHexNumber(out.wpsConfigMethods, v.configMethods, 4);
  } else if (v.have & WpsValues::kSelectedRegistrarConfigMethods) {
    PutHexNumber(out.wpsConfigMethods, v.selectedRegistrarConfigMethods, 4);
  }
  if (v.have & WpsValues::kDevicePasswordId) {
    PutHexNumber(out.wpsDevicePasswordId, v.devicePasswordId, 4);
  } else {
    PutText(out.wpsDevicePasswordId, "Unknown");
  }
  const bool selected = (v.have & WpsValues::kSelectedRegistrar) && v.selectedRegistrar;
  PutText(out.wpsSelectedRegistrar, selected ? "TRUE" : "FALSE");
  if (v.have & WpsValues::kState) {
    if (v.state == 1) {
      PutText(out.wpsState, "Not Configured");
    } else if (v.state == 2) {
      PutText(out.wpsState, "Configured");
    } else {
      PutHexNumber(out.wpsState, v.state, 2);
    }
  }
  if (v.have & (WpsValues::kVersion2 | WpsValues::kVersion)) {
    const unsigned version = v.have & WpsValues::kVersion2 ? v.version2 : v.version;
    char* end = PutDecimal(out.wpsVersion, version >> 4);
    *end++ = '.';
    PutDecimal(end, version & 0xFu);
  }
  const bool locked = (v.have & WpsValues::kApSetupLocked) && v.apSetupLocked;
  PutText(out.wpsApSetupLocked, locked ? "TRUE" : "FALSE");
  if (v.have & WpsValues::kUuidE) {
    const std::uint8_t* u = v.uuidE;
    char* end = out.wpsUuidE;
    for (int i = 0; i < 4; ++i) end = PutHex(end, u[i], 2, kLowerHex);
    *end++ = '-';
    for (int i = 4; i < 6; ++i) end = PutHex(end, u[i], 2, kLowerHex);
    end[0] = '.';
    end[1] = '.';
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
  out.basicMcsSet = (basic[0] | basic[1] | basic[2] | basic[3]) ? 1 : 0;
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
  const std::uint8_t* at = elements.data();
  std::size_t left = elements.size();
  while (left >= 2) {
    const std::size_t length = at[1];
    if (length > left - 2) break;
    each(at[0], Bytes(at + 2, length));
    at += 2 + length;
    left -= 2 + length;
  }
}

// The attributes of a WPS element.
bool WpsData(std::uint8_t id, Bytes body, Bytes& data) {
  std::uint32_t header = 0;
  return id == kVendorSpecific && SplitVendor(body, header, data) && header == kWpsElement;
}

// Bits of the element kinds met so far: of a repeated element the first
// one counts.
enum Seen : std::uint32_t {
  kSeenRsn = 1, kSeenWpa = 2, kSeenWapi = 4, kSeenAironet = 8, kSeenMobilityDomain = 16,
  kSeenExtendedCapabilities = 32, kSeenSecondaryChannelOffset = 64, kSeenHtCapabilities = 128,
  kSeenHtOperation = 256, kSeenPreHtCapabilities = 512, kSeenPreHtOperation = 1024,
  kSeenWps = 2048,
};

// The elements decoded only once the walk is over: the standard HT
// elements win over the pre-standard ones wherever they are, the secondary
// channel offset over HT Operation's, and WPS bodies may have to be joined.
struct Deferred {
  // The first standard element of its kind, else the first pre-standard one.
  Bytes htCapabilities, htOperation;
  Bytes wps;
  std::size_t wpsCount = 0;
  // The value of the first Secondary Channel Offset element, when it has one.
  const std::uint8_t* secondaryChannelOffset = nullptr;
};

// True for the first element of a kind, which it marks as seen.
bool First(std::uint32_t& seen, std::uint32_t kind) {
  if (seen & kind) return false;
  seen |= kind;
  return true;
}

// Keeps the body of the first element of a kind.
void Keep(std::uint32_t& seen, std::uint32_t kind, Bytes& slot, Bytes body) {
  if (First(seen, kind)) slot = body;
}

// Keeps the body of the first pre-standard element of a kind while no
// standard one has come.
void KeepPreStandard(std::uint32_t& seen, std::uint32_t kind, std::uint32_t standard, Bytes& slot,
                     Bytes body) {
  if (First(seen, kind) && !(seen & standard)) slot = body;
}

// Decodes the security, Aironet, mobility domain and extended capability
// elements as the walk meets them and keeps the others for later.
std::uint32_t Walk(Bytes elements, Deferred& later, PARSED_IE& out) {
  std::uint32_t seen = 0;
  ForEachElement(elements, [&](std::uint8_t id, Bytes body) {
    switch (id) {
      case kRsn:
        if (First(seen, kSeenRsn)) ParseSuiteElement(kRsnKind, body, out);
        break;
      case kWapi:
        if (First(seen, kSeenWapi)) ParseWapi(body, out);
        break;
      case kAironet:
        if (First(seen, kSeenAironet)) ParseAironet(body, out);
        break;
      case kMobilityDomain:
        if (First(seen, kSeenMobilityDomain) && body.size() >= 3) out.mobilityDomain = 1;
        break;
      case kExtendedCapabilities:
        if (First(seen, kSeenExtendedCapabilities) && !body.empty()) {
          out.htInfoExchangeSupport = Bit(body[0], 0);
        }
        break;
      case kHtCapabilities: Keep(seen, kSeenHtCapabilities, later.htCapabilities, body); break;
      case kHtOperation: Keep(seen, kSeenHtOperation, later.htOperation, body); break;
      case kSecondaryChannelOffset:
        if (First(seen, kSeenSecondaryChannelOffset) && !body.empty()) {
          later.secondaryChannelOffset = body.data();
        }
        break;
      case kVendorSpecific: {
        std::uint32_t header = 0;
        Bytes rest;
        if (!SplitVendor(body, header, rest)) break;
        switch (header) {
          case kWpaElement:
            if (First(seen, kSeenWpa)) ParseSuiteElement(kWpaKind, rest, out);
            break;
          case kWpsElement:
            Keep(seen, kSeenWps, later.wps, rest);
            ++later.wpsCount;
            break;
          case kPreStandardHtCapabilities:
            KeepPreStandard(seen, kSeenPreHtCapabilities, kSeenHtCapabilities,
                            later.htCapabilities, rest);
            break;
          case kPreStandardHtOperation:
            KeepPreStandard(seen, kSeenPreHtOperation, kSeenHtOperation, later.htOperation,
                            rest);
            break;
          default: break;
        }
        break;
      }
      default:
        break;
    }
  });
  return seen;
}

// Decodes the elements into `out`, which is all zero.
void ParseElementsInto(Bytes elements, PARSED_IE& out) {
  Deferred later;
  const std::uint32_t seen = Walk(elements, later, out);

  if (seen & kSeenWps) {
    out.wpsPresent = 1;
    if (later.wpsCount == 1) {
      PutWpsTexts(ReadWpsAttributes(later.wps), out);
    } else {
      std::vector<std::uint8_t> joined;
      ForEachElement(elements, [&joined](std::uint8_t id, Bytes body) {
        if (Bytes data; WpsData(id, body, data)) {
          joined.insert(joined.end(), data.begin(), data.end());
        }
      });
      PutWpsTexts(ReadWpsAttributes(joined), out);
    }
  }

  if (seen & (kSeenHtCapabilities | kSeenPreHtCapabilities)) {
    ParseHtCapabilities(later.htCapabilities, out);
  }
  if (seen & (kSeenHtOperation | kSeenPreHtOperation)) ParseHtOperation(later.htOperation, out);
  out.secondaryChannelOffset = later.secondaryChannelOffset ? *later.secondaryChannelOffset
                                                            : out.htInfoSecondaryChannelOffset;
}

// Zeroes the record. One memset of all its bytes compiles to a string
// instruction that costs about as much as decoding a typical entry; blocks
// of 64 bytes compile to plain vector stores.
void Clear(PARSED_IE& out) {
  constexpr std::size_t kBlock = 64;
  auto* bytes = reinterpret_cast<unsigned char*>(&out);
  [bytes]<std::size_t... Block>(std::index_sequence<Block...>) {
    (std::memset(bytes + kBlock * Block, 0, kBlock), ...);
  }(std::make_index_sequence<sizeof out / kBlock>{});
  std::memset(bytes + sizeof out / kBlock * kBlock, 0, sizeof out % kBlock);
}

// A 32-bit field of the entry's fixed part, which the caller has seen whole.
std::uint32_t FixedField(Bytes entry, std::size_t offset) {
  std::uint32_t value = 0;
  ByteReader(entry.subspan(offset, sizeof value)).U32(value);
  return value;
}

}  // namespace

PARSED_IE ParseElements(Bytes elements) {
  PARSED_IE out;
  Clear(out);
  ParseElementsInto(elements, out);
  return out;
}

bool ParseBssEntry(Bytes entry, PARSED_IE& out) {
  Clear(out);
  if (entry.size() < sizeof(BSS_ENTRY)) return false;
  const std::uint32_t entryLength = FixedField(entry, offsetof(BSS_ENTRY, Length));
  const std::uint32_t ieLength = FixedField(entry, offsetof(BSS_ENTRY, IELength));

  const std::size_t length = std::min<std::size_t>(entryLength, entry.size());
  const std::size_t room = length > sizeof(BSS_ENTRY) ? length - sizeof(BSS_ENTRY) : 0;
  const Bytes ies = entry.subspan(sizeof(BSS_ENTRY), std::min<std::size_t>(ieLength, room));

  if (ies.size() < kFixedBeaconFieldsSize) {
    const std::uint32_t period = FixedField(entry, offsetof(BSS_ENTRY, BeaconPeriod));
    out.beaconInterval = static_cast<std::uint16_t>(std::min<std::uint32_t>(period, 0xFFFF));
    return true;
  }
  ParseElementsInto(ies.subspan(kFixedBeaconFieldsSize), out);
  // The fixed fields: timestamp (8), beacon interval (2), capabilities (2).
  out.beaconInterval = static_cast<std::uint16_t>(ies[8] | ies[9] << 8);
  return true;
}

bool ParseBssEntryAt(const BSS_ENTRY& entry, PARSED_IE& out) {
  const std::size_t size =
      std::clamp<std::size_t>(entry.Length, sizeof(BSS_ENTRY), kMaxBssEntrySize);
  return ParseBssEntry({reinterpret_cast<const std::uint8_t*>(&entry), size}, out);
}

}  // namespace dz
