/*
 * Turns a scan entry and its parsed information elements into the strings and values the network
 * detail view shows. JoinBits names the set bits from fixed tables for the authentication and
 * cipher texts. Flag and Number, instantiated once per PARSED_IE member, feed the kHtRows table
 * that HtRows walks to build the 802.11n list. RatesList and MaxHtRate decode rates; MaxHtRate
 * asks HtRate about each supported MCS.
 */
#include "ui/survey/bss_detail_texts.h"

#include <algorithm>
#include <cstdio>

#include "ui/survey/ht_rate_table.h"

namespace ui {
namespace {

// Names of the authSuites bits, lowest bit first.
constexpr const char* kSuiteNames[] = {"WPA",       "WPA-PSK",  "WPA-NONE", "WPA2",
                                       "WPA2-PSK",  "WPA2-NONE", "WAPI-PSK", "WAPI-CERT"};
// Names of the cipherSuites bits, lowest bit first.
constexpr const char* kCipherNames[] = {"WEP", "TKIP", "AES", "SMS"};

// Longer names are cut to this many characters and two dots.
constexpr std::size_t kSsidShown = 21;
// With kSsidShown, a name of 21 characters shows whole, while one of 22 or more becomes its first
// 20 characters plus "..", 22 in all.
constexpr std::size_t kSsidCut = 20;

// Bit i takes names[i], lowest bit first, and names are joined by '+'; bits at N and above are
// ignored. For example, 0b1001 gives "WPA+WPA2", and 0 gives an empty string.
template <std::size_t N>
std::string JoinBits(std::uint32_t bits, const char* const (&names)[N]) {
  std::string text;
  for (std::size_t bit = 0; bit < N; ++bit) {
    if (!(bits & (1u << bit))) continue;
    if (!text.empty()) text += '+';
    text += names[bit];
  }
  return text;
}

// One instance exists per member pointer, so each row gets a plain function pointer of the type
// HtRowSource::value expects.
template <auto Member>
std::string Flag(const PARSED_IE& parsed) {
  return TrueFalse(parsed.*Member);
}

// Like Flag, but prints the member's value in decimal.
template <auto Member>
std::string Number(const PARSED_IE& parsed) {
  return std::to_string(parsed.*Member);
}

struct HtRowSource {
  const char* label;
  // Null for a header row.
  std::string (*value)(const PARSED_IE&);
};

using R = PARSED_IE;
// The order here is the list's order; a null value marks a header row.
const HtRowSource kHtRows[] = {
    {"Secondary Channel Offset element", nullptr},
    {"Secondary Channel Offset", &Number<&R::secondaryChannelOffset>},
    {"Extended Capabilities information element", nullptr},
    {"HT Information Exchange Support", &Flag<&R::htInfoExchangeSupport>},
    {"Neighbor Report element", nullptr},
    {"Mobility Domain", &Flag<&R::mobilityDomain>},
    {"High Throughput", &Flag<&R::highThroughput>},
    {"HT Capabilities element", nullptr},
    {"HT Capability", &Flag<&R::htCapability>},
    {"LDPC Coding Capability", &Flag<&R::ldpcCodingCapability>},
    {"Supported Channel Width Set", &Number<&R::supportedChannelWidthSet>},
    {"SM Power Save", &Number<&R::smPowerSave>},
    {"Greenfield", &Flag<&R::greenfield>},
    {"Short GI for 20 MHz", &Flag<&R::shortGi20MHz>},
    {"Short GI for 40 MHz", &Flag<&R::shortGi40MHz>},
    {"Tx STBC", &Flag<&R::txStbc>},
    {"Rx STBC", &Number<&R::rxStbc>},
    {"HT-delayed BlockAck", &Flag<&R::htDelayedBlockAck>},
    {"Maximum A-MSDU Length", &Number<&R::maxAmsduLength>},
    {"DSSS/CCK Mode in 40MHz", &Flag<&R::dsssCckMode40MHz>},
    {"PSMP Support", &Flag<&R::psmpSupport>},
    {"HT Capability PSMP Support", &Flag<&R::htCapabilityPsmpSupport>},
    {"Maximum A-MSDU Length", &Flag<&R::maxAmsduLengthFlag>},
    {"Forty MHz Intolerant", &Flag<&R::fortyMHzIntolerant>},
    {"L-SIG TXOP Protection Support", &Flag<&R::lsigTxopProtectionSupport>},
    {"A-MPDU Parameters field", nullptr},
    {"Maximum Rx A-MPDU Factor", &Number<&R::maxRxAmpduFactor>},
    {"Minimum MPDU Start Spacing", &Number<&R::minMpduStartSpacing>},
    {"Supported MCS Set field", nullptr},
    {"Tx MCS Set Defined", &Flag<&R::txMcsSetDefined>},
    {"Tx Rx MCS Set Not Equal", &Flag<&R::txRxMcsSetNotEqual>},
    {"Tx Maximum Number Spatial Streams Supported", &Number<&R::txMaxSpatialStreams>},
    {"Tx Unequal Modulation Support", &Flag<&R::txUnequalModulationSupport>},
    {"HT Capabilities Info", nullptr},
    {"DSS/CCK Mode in 40 MHz", &Flag<&R::htInfoDsssCckMode40MHz>},
    {"HT Information PSMP Support", &Flag<&R::htInfoPsmpSupport>},
    // The A-MPDU parameters once more, from the same bytes.
    {"A-MPDU Parameters", nullptr},
    {"Maximum Rx A-MPDU Factor", &Number<&R::maxRxAmpduFactor>},
    {"Minimum MPDU Start Spacing", &Number<&R::minMpduStartSpacing>},
    {"HT Extended Capabilities", nullptr},
    {"+HTC Support", &Flag<&R::plusHtcSupport>},
    {"RD Responder", &Flag<&R::rdResponder>},
    {"HT Information element", nullptr},
    {"Primary Channel", &Number<&R::primaryChannel>},
    {"HT Information Secondary Channel Offset", &Number<&R::htInfoSecondaryChannelOffset>},
    {"STA Channel Width", &Number<&R::staChannelWidth>},
    {"RIFS Mode", &Flag<&R::rifsMode>},
    {"PSMP STAs Only", &Flag<&R::psmpStasOnly>},
    {"Service Interval Granularity", &Number<&R::serviceIntervalGranularity>},
    {"Operating Mode", &Number<&R::operatingMode>},
    {"Non-greenfield STAs Present", &Flag<&R::nonGreenfieldStasPresent>},
    {"Transmit Burst Limit", &Flag<&R::transmitBurstLimit>},
    {"OBSS None-HT STAs Present", &Flag<&R::obssNonHtStasPresent>},
    {"Dual Beacon", &Flag<&R::dualBeacon>},
    {"Dual CTS Protection", &Flag<&R::dualCtsProtection>},
    {"Secondary Beacon", &Flag<&R::secondaryBeacon>},
    {"L-SIG TXOP Protection Full Support", &Flag<&R::lsigTxopProtectionFullSupport>},
    {"PCO Active", &Flag<&R::pcoActive>},
    {"PCP Phase", &Flag<&R::pcpPhase>},
    {"Basic MCS Set", &Flag<&R::basicMcsSet>},
    {"Basic MCS Set 0", &Number<&R::basicMcsSet0>},
    {"Basic MCS Set 1", &Number<&R::basicMcsSet1>},
    {"Basic MCS Set 2", &Number<&R::basicMcsSet2>},
    {"Basic MCS Set 3", &Number<&R::basicMcsSet3>},
};
// Keeps the row count at the 64 the header promises.
static_assert(std::size(kHtRows) == 64);

}  // namespace

const char* TrueFalse(std::uint32_t value) { return value ? "TRUE" : "FALSE"; }

std::string DetailSsidText(const BSS_ENTRY& entry) {
  const std::size_t length = std::min<std::size_t>(entry.SsidLength, sizeof entry.Ssid);
  const std::string ssid(reinterpret_cast<const char*>(entry.Ssid), length);
  // SsidLength is capped at the Ssid array's size, so the copy stays inside it; a 25-byte name
  // shows as its first 20 bytes and "..".
  if (ssid.size() <= kSsidShown) return ssid;
  return ssid.substr(0, kSsidCut) + "..";
}

std::string DetailBssidText(const std::uint8_t (&bssid)[6]) {
  // Six bytes of two hex digits each plus five dashes make 17 characters, and the terminator makes
  // 18.
  char text[18];
  std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", bssid[0], bssid[1], bssid[2],
                bssid[3], bssid[4], bssid[5]);
  return text;
}

std::string AuthenticationText(const PARSED_IE& parsed) {
  // "+CCKM" is added after the suite names or "Open", giving for example "WPA2+CCKM".
  std::string text = parsed.authSuites == 0 ? "Open" : JoinBits(parsed.authSuites, kSuiteNames);
  if (parsed.cckm == 1) text += "+CCKM";
  return text;
}

std::string EncryptionText(const PARSED_IE& parsed, std::uint32_t privacy) {
  // The privacy flag decides only when no cipher suite was parsed; cipherSuites 0b110 gives
  // "TKIP+AES" whatever the privacy flag is.
  if (parsed.cipherSuites == 0) return privacy ? "WEP" : "NONE";
  return JoinBits(parsed.cipherSuites, kCipherNames);
}

std::string ChannelText(std::int32_t channel, std::uint32_t frequencyKhz) {
  char text[48];
  // Converts kHz to whole MHz by truncation: channel 6 at 2437000 gives "6 <--> 2437 MHz".
  std::snprintf(text, sizeof text, "%u <--> %u MHz", static_cast<unsigned>(channel),
                static_cast<unsigned>(frequencyKhz / 1000));
  return text;
}

std::optional<plat::ColorRef> SignalColour(int percent) {
  // At the bounds, 34 is red, 35 and 69 are yellow, 70 and 100 are green, and 101 or more gives no
  // colour.
  if (percent < 35) return plat::Rgb(0xFF, 0, 0);
  if (percent < 70) return plat::Rgb(0xFA, 0xE6, 0x32);
  if (percent <= 100) return plat::Rgb(0, 0xFF, 0);
  return std::nullopt;
}

std::string RatesList(const std::uint8_t (&rates)[16]) {
  // In half megabits, so that 5.5 stays exact.
  std::vector<int> halves;
  for (std::uint8_t rate : rates) {
    // The top bit marks a basic rate and is masked off; the rest counts half megabits. So 0x96
    // gives 22, shown as "11", and 0x0B gives 11, shown as "5.5".
    const int count = rate & 0x7F;
    if (count == 0) break;
    halves.push_back(count);
  }
  // Sorting makes the text ascend whatever order the entry lists the rates in.
  std::sort(halves.begin(), halves.end());
  std::string text;
  for (int half : halves) {
    if (!text.empty()) text += ", ";
    text += std::to_string(half / 2);
    if (half % 2) text += ".5";
  }
  return text;
}

std::optional<double> MaxHtRate(const PARSED_IE& parsed) {
  // 40 MHz needs both the supported width set and the operating channel width at 1; otherwise 20
  // MHz is used, with its own short-GI flag.
  const bool width40 = parsed.supportedChannelWidthSet == 1 && parsed.staChannelWidth == 1;
  const bool shortGuard = (width40 ? parsed.shortGi40MHz : parsed.shortGi20MHz) == 1;
  std::optional<double> best;
  for (int byte = 0; byte < static_cast<int>(sizeof parsed.supportedMcs); ++byte) {
    for (int bit = 0; bit < 8; ++bit) {
      if (!(parsed.supportedMcs[byte] & (1u << bit))) continue;
      // Each set bit is an MCS index, so byte 1, bit 7 gives MCS 15. Indexes for which HtRate has
      // no rate are skipped.
      const std::optional<double> rate = HtRate({width40, shortGuard, byte * 8 + bit});
      if (rate && (!best || *rate > *best)) best = rate;
    }
  }
  return best;
}

std::vector<HtRow> HtRows(const PARSED_IE& parsed) {
  std::vector<HtRow> rows;
  rows.reserve(std::size(kHtRows));
  for (const HtRowSource& source : kHtRows) {
    if (!source.value) {
      rows.push_back({true, source.label, ""});
    } else {
      // Header rows carry an empty value; item rows show "n/a" when htPresent is zero.
      rows.push_back({false, source.label, parsed.htPresent ? source.value(parsed) : "n/a"});
    }
  }
  return rows;
}

}  // namespace ui
