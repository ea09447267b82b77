#include "dazedud/world/ie_builder.h"

#include <algorithm>
#include <string>

#include "dazedud/world/channels.h"

namespace dz {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Element IDs.
constexpr std::uint8_t kSsid = 0, kSupportedRates = 1, kDsParameterSet = 3, kTim = 5,
                       kIbssParameterSet = 6, kErp = 42, kHtCapabilities = 45, kRsn = 48,
                       kExtendedSupportedRates = 50, kMobilityDomain = 54, kHtOperation = 61,
                       kWapi = 68, kExtendedCapabilities = 127, kAironet = 133, kVendor = 221;

constexpr std::uint8_t kOuiIeee[3] = {0x00, 0x0F, 0xAC};
constexpr std::uint8_t kOuiMicrosoft[3] = {0x00, 0x50, 0xF2};
constexpr std::uint8_t kOuiWapi[3] = {0x00, 0x14, 0x72};
constexpr std::uint8_t kOuiCisco[3] = {0x00, 0x40, 0x96};
constexpr std::uint8_t kOuiWfa[3] = {0x00, 0x37, 0x2A};

// Bodies longer than 255 bytes never reach here: every caller builds a
// bounded body (the WPS data is split by its own builder).
void Element(Bytes& out, std::uint8_t id, const Bytes& body) {
  out.push_back(id);
  out.push_back(static_cast<std::uint8_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
}

void Put(Bytes& out, std::initializer_list<std::uint8_t> bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}
void Put(Bytes& out, const std::uint8_t (&oui)[3], std::uint8_t type) {
  out.insert(out.end(), oui, oui + 3);
  out.push_back(type);
}
void Le16(Bytes& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void Be16(Bytes& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

bool Is24GHz(const NetworkDescription& n) { return BandOfChannel(n.channel) == Band::k24GHz; }

bool HasOfdmRate(const NetworkDescription& n) {
  return std::any_of(n.rates.begin(), n.rates.end(), [](std::uint8_t rate) {
    const int units = rate & 0x7F;
    return units != 2 && units != 4 && units != 11 && units != 22;
  });
}

bool UsesWpaElement(Security s) {
  return s == Security::kWpaPsk || s == Security::kWpaEnterprise || s == Security::kWpaNone ||
         s == Security::kWpaWpa2Psk || s == Security::kWpaWpa2Enterprise;
}
bool UsesRsnElement(Security s) {
  return s == Security::kWpa2Psk || s == Security::kWpa2Enterprise || s == Security::kCckm ||
         s == Security::kWpaWpa2Psk || s == Security::kWpaWpa2Enterprise;
}
bool IsPsk(Security s) {
  return s == Security::kWpaPsk || s == Security::kWpa2Psk || s == Security::kWpaWpa2Psk;
}

// The suite list body shared by RSN and the WPA element: group suite,
// pairwise count and suites, AKM count and suites.
void SuiteLists(Bytes& body, const std::uint8_t (&oui)[3], const NetworkDescription& n) {
  Put(body, oui, static_cast<std::uint8_t>(n.group));
  Le16(body, static_cast<std::uint16_t>(n.pairwise.size()));
  for (Cipher cipher : n.pairwise) Put(body, oui, static_cast<std::uint8_t>(cipher));
  // AKM suite types: 0 none (WPA-None), 1 802.1X, 2 PSK; CCKM is Cisco's 0.
  if (n.security == Security::kCckm) {
    Le16(body, 2);
    Put(body, oui, 1);
    Put(body, kOuiCisco, 0);
  } else {
    Le16(body, 1);
    Put(body, oui, n.security == Security::kWpaNone ? 0 : IsPsk(n.security) ? 2 : 1);
  }
}

Bytes RsnBody(const NetworkDescription& n) {
  Bytes body;
  Le16(body, 1);  // version
  SuiteLists(body, kOuiIeee, n);
  Le16(body, 0);  // RSN capabilities
  return body;
}

Bytes WpaBody(const NetworkDescription& n) {
  Bytes body;
  Put(body, kOuiMicrosoft, 1);
  Le16(body, 1);  // version
  SuiteLists(body, kOuiMicrosoft, n);
  return body;
}

Bytes WapiBody(const NetworkDescription& n) {
  Bytes body;
  Le16(body, 1);  // version
  Le16(body, 1);  // one AKM suite: 1 certificate, 2 pre-shared key
  Put(body, kOuiWapi, n.security == Security::kWapiCert ? 1 : 2);
  Le16(body, 1);  // one unicast suite: SMS4
  Put(body, kOuiWapi, 1);
  Put(body, kOuiWapi, 1);  // multicast suite: SMS4
  Le16(body, 0);  // capabilities
  return body;
}

Bytes HtCapabilitiesBody(const NetworkDescription& n) {
  const HtDescription& ht = n.ht;
  std::uint16_t info = 0x000C;  // SM power save disabled
  if (ht.width40) info |= 0x0002;
  if (ht.greenfield) info |= 0x0010;
  if (ht.shortGi) info |= 0x0020;
  if (ht.shortGi && ht.width40) info |= 0x0040;
  if (ht.stbc) info |= 0x0080 | 0x0100;  // transmits STBC, receives one stream
  if (ht.width40 && Is24GHz(n)) info |= 0x1000;  // DSSS/CCK in 40 MHz
  Bytes body;
  Le16(body, info);
  body.push_back(0x17);  // A-MPDU: 64 KiB, 4 us start spacing
  body.insert(body.end(), ht.rxMcs.begin(), ht.rxMcs.end());
  Le16(body, 0);           // highest supported data rate: from the MCS set
  Put(body, {0x01, 0, 0, 0});  // transmit MCS set defined, equal to receive
  Le16(body, 0);           // extended capabilities
  Put(body, {0, 0, 0, 0});  // transmit beamforming
  body.push_back(0);       // antenna selection
  return body;
}

Bytes HtOperationBody(const NetworkDescription& n) {
  Bytes body;
  body.push_back(static_cast<std::uint8_t>(n.channel));
  const std::uint8_t offset = n.ht.secondaryOffset;
  body.push_back(static_cast<std::uint8_t>(offset | (offset != 0 ? 0x04 : 0)));  // any width
  Le16(body, 0);  // HT protection: none
  Le16(body, 0);
  body.insert(body.end(), 16, 0);  // basic MCS set
  return body;
}

Bytes AironetBody(const NetworkDescription& n) {
  Bytes body(30, 0);
  body[2] = 0x66;  // device type
  body[4] = 0x0F;  // CWmin 15
  body[6] = 0xFF;  // CWmax 1023
  body[7] = 0x03;
  body[8] = static_cast<std::uint8_t>((n.ccx.ckipMic ? 0x08 : 0) |
                                      (n.ccx.ckipKeyPermutation ? 0x10 : 0));
  std::copy_n(n.ccx.aironetName.begin(), std::min<std::size_t>(n.ccx.aironetName.size(), 15),
              body.begin() + 10);
  return body;
}

Bytes WmmParameterBody() {
  Bytes body;
  Put(body, kOuiMicrosoft, 2);
  Put(body, {0x01, 0x01, 0x00, 0x00});  // parameter element, version 1, QoS info, reserved
  // AC_BE, AC_BK, AC_VI, AC_VO: ACI/AIFSN, ECWmin/ECWmax, TXOP limit.
  Put(body, {0x03, 0xA4, 0x00, 0x00, 0x27, 0xA4, 0x00, 0x00,
             0x42, 0x43, 0x5E, 0x00, 0x62, 0x32, 0x2F, 0x00});
  return body;
}

void Attribute(Bytes& out, std::uint16_t type, const Bytes& value) {
  Be16(out, type);
  Be16(out, static_cast<std::uint16_t>(value.size()));
  out.insert(out.end(), value.begin(), value.end());
}
void Attribute(Bytes& out, std::uint16_t type, const std::string& text) {
  Attribute(out, type, Bytes(text.begin(), text.end()));
}
Bytes U16(std::uint16_t value) {
  return {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value & 0xFF)};
}

// The WPS attributes of a probe response, in the order the Wi-Fi Simple
// Configuration standard lists them.
Bytes WpsAttributes(const WpsDescription& wps) {
  Bytes a;
  Attribute(a, 0x104A, Bytes{0x10});  // Version 1.0
  Attribute(a, 0x1044, Bytes{wps.state});
  if (wps.apSetupLocked) Attribute(a, 0x1057, Bytes{0x01});
  if (wps.selectedRegistrar) {
    Attribute(a, 0x1041, Bytes{0x01});
    Attribute(a, 0x1012, U16(wps.devicePasswordId));
    Attribute(a, 0x1053, U16(wps.configMethods));
  }
  Attribute(a, 0x103B, Bytes{0x03});  // response type: access point
  Attribute(a, 0x1047, Bytes(wps.uuid.begin(), wps.uuid.end()));
  Attribute(a, 0x1021, wps.manufacturer);
  Attribute(a, 0x1023, wps.modelName);
  Attribute(a, 0x1024, wps.modelNumber);
  Attribute(a, 0x1042, wps.serialNumber);
  // Primary device type: network infrastructure, access point.
  Attribute(a, 0x1054, Bytes{0x00, 0x06, 0x00, 0x50, 0xF2, 0x04, 0x00, 0x01});
  Attribute(a, 0x1011, wps.deviceName);
  Attribute(a, 0x1008, U16(wps.configMethods));
  Attribute(a, 0x103C, Bytes{wps.rfBands});
  if (wps.version2) {
    Bytes extension(kOuiWfa, kOuiWfa + 3);
    Put(extension, {0x00, 0x01, 0x20});  // Version2 2.0
    Attribute(a, 0x1049, extension);
  }
  return a;
}

// WPS data longer than one element goes on in further WPS elements.
void WpsElements(Bytes& out, const WpsDescription& wps) {
  const Bytes attributes = WpsAttributes(wps);
  constexpr std::size_t kRoom = 255 - 4;
  for (std::size_t at = 0; at < attributes.size(); at += kRoom) {
    Bytes body;
    Put(body, kOuiMicrosoft, 4);
    const std::size_t take = std::min(kRoom, attributes.size() - at);
    body.insert(body.end(), attributes.begin() + static_cast<std::ptrdiff_t>(at),
                attributes.begin() + static_cast<std::ptrdiff_t>(at + take));
    Element(out, kVendor, body);
  }
}

}  // namespace

std::uint16_t CapabilityInformation(const NetworkDescription& n) {
  std::uint16_t info = n.adHoc ? 0x0002 : 0x0001;
  if (RequiresPrivacy(n.security)) info |= 0x0010;
  if (Is24GHz(n)) {
    info |= 0x0020;  // short preamble
    if (HasOfdmRate(n) && !n.adHoc) info |= 0x0400;  // short slot time
  }
  return info;
}

std::array<std::uint8_t, kBeaconFixedFieldsSize> BuildFixedFields(const NetworkDescription& n,
                                                                  std::uint64_t timestampUs) {
  std::array<std::uint8_t, kBeaconFixedFieldsSize> fixed{};
  for (std::size_t i = 0; i < 8; ++i) {
    fixed[i] = static_cast<std::uint8_t>(timestampUs >> (8 * i));
  }
  fixed[8] = static_cast<std::uint8_t>(n.beaconInterval & 0xFF);
  fixed[9] = static_cast<std::uint8_t>(n.beaconInterval >> 8);
  const std::uint16_t capability = CapabilityInformation(n);
  fixed[10] = static_cast<std::uint8_t>(capability & 0xFF);
  fixed[11] = static_cast<std::uint8_t>(capability >> 8);
  return fixed;
}

std::vector<std::uint8_t> BuildElements(const NetworkDescription& n) {
  if (n.rawElements) return n.elements;
  Bytes out;
  Element(out, kSsid, n.hidden ? Bytes{} : Bytes(n.ssid.begin(), n.ssid.end()));
  const std::size_t basicCount = std::min<std::size_t>(n.rates.size(), 8);
  Element(out, kSupportedRates, Bytes(n.rates.begin(), n.rates.begin() + basicCount));
  Element(out, kDsParameterSet, Bytes{static_cast<std::uint8_t>(n.channel)});
  if (n.adHoc) {
    Element(out, kIbssParameterSet, Bytes{0x00, 0x00});  // ATIM window
  } else {
    Element(out, kTim, Bytes{0x00, 0x01, 0x00, 0x00});  // DTIM count 0, period 1
  }
  if (Is24GHz(n) && HasOfdmRate(n)) Element(out, kErp, Bytes{0x00});
  if (n.rates.size() > basicCount) {
    Element(out, kExtendedSupportedRates, Bytes(n.rates.begin() + basicCount, n.rates.end()));
  }
  if (UsesRsnElement(n.security)) Element(out, kRsn, RsnBody(n));
  if (n.security == Security::kWapiPsk || n.security == Security::kWapiCert) {
    Element(out, kWapi, WapiBody(n));
  }
  if (n.mobilityDomain) {
    Bytes body;
    Le16(body, n.mobilityDomainId);
    body.push_back(0x01);  // fast transition over the DS
    Element(out, kMobilityDomain, body);
  }
  if (n.ht.enabled) {
    Element(out, kHtCapabilities, HtCapabilitiesBody(n));
    Element(out, kHtOperation, HtOperationBody(n));
    Bytes extended(8, 0);
    // 20/40 BSS coexistence management on a 2.4 GHz 40 MHz network.
    if (n.ht.width40 && Is24GHz(n)) extended[0] = 0x01;
    Element(out, kExtendedCapabilities, extended);
  }
  if (n.ccx.aironet) Element(out, kAironet, AironetBody(n));
  if (UsesWpaElement(n.security)) Element(out, kVendor, WpaBody(n));
  if (n.wmm) Element(out, kVendor, WmmParameterBody());
  if (n.wps.enabled) WpsElements(out, n.wps);
  if (n.ccx.version != 0) {
    Bytes body;
    Put(body, kOuiCisco, 3);
    body.push_back(n.ccx.version);
    Element(out, kVendor, body);
  }
  for (const Bytes& vendor : n.vendorElements) Element(out, kVendor, vendor);
  return out;
}

}  // namespace dz
