/*
 * Tests dz::ParseBssEntry, which decodes a BSS_ENTRY into a PARSED_IE record. The entry is a fixed
 * header followed by the beacon's 12 fixed-field bytes and its information elements. Helpers build
 * elements, suite selectors and WPS attributes byte by byte, then wrap them with Entry, whose
 * Length and IELength match the bytes. Parse copies that entry into a buffer of its own size
 * before decoding. The tests check security suite bitmasks, WPS texts, HT fields, malformed and
 * duplicate elements, and entries whose lengths disagree with their bytes. They end by calling the
 * exported QEWL_ParseInfoElement through a bound library.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "dazedud/parsers/ie_parser.h"
#include "driver/api.h"
#include "driver/binding.h"
#include "tests/support/app_machine.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// --- Building beacon bytes by hand ------------------------------------------

Bytes Cat(std::initializer_list<Bytes> parts) {
  // Appends each part in the order given, so Cat({a, b}) is a's bytes followed by b's. An empty
  // list gives an empty vector.
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Low byte first: Le16(0x0411) gives {0x11, 0x04}. Element fields and suite counts use this order.
Bytes Le16(std::uint16_t v) { return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}; }
// High byte first: Be16(0x1012) gives {0x10, 0x12}. WPS attribute types, lengths and values use
// this order.
Bytes Be16(std::uint16_t v) { return {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)}; }

// Builds ID, one length byte, then the body. The length is body.size() cast to uint8_t, so every
// body built here must stay under 256 bytes.
Bytes Element(std::uint8_t id, const Bytes& body) {
  Bytes e{id, static_cast<std::uint8_t>(body.size())};
  e.insert(e.end(), body.begin(), body.end());
  return e;
}

// Puts the three OUI bytes most significant first, then the type. Selector(kRsnOui, kCcmp) gives
// {0x00, 0x0F, 0xAC, 0x04}.
Bytes Selector(std::uint32_t oui, std::uint8_t type) {
  return {static_cast<std::uint8_t>(oui >> 16), static_cast<std::uint8_t>(oui >> 8), static_cast<std::uint8_t>(oui), type};
}

// A vendor element (ID 221) whose body opens with the four-byte selector. Wpa uses type 1, Wps
// type 4, and the WMM case type 2.
Bytes Vendor(std::uint32_t oui, std::uint8_t type, const Bytes& body) {
  return Element(221, Cat({Selector(oui, type), body}));
}

constexpr std::uint32_t kWpaOui = 0x0050F2, kRsnOui = 0x000FAC, kCiscoOui = 0x004096, kWapiOui = 0x001472;

// A little-endian count taken from types.size(), then one selector per type. The count therefore
// always matches the data, so the malformed cases below write their counts by hand.
// SuiteList(kRsnOui, {kCcmp, kTkip}) is 2 + 2*4 = 10 bytes.
Bytes SuiteList(std::uint32_t oui, std::initializer_list<std::uint8_t> types) {
  Bytes list = Le16(static_cast<std::uint16_t>(types.size()));
  for (std::uint8_t type : types) list = Cat({list, Selector(oui, type)});
  return list;
}

// The body shared by the RSN element and the WPA element (after its header).
Bytes SuiteBody(std::uint32_t oui, std::uint8_t group, std::initializer_list<std::uint8_t> pairwise,
                const Bytes& akms) {
  // Version 1, the group selector, the pairwise list, then akms copied as raw bytes. Callers can
  // therefore pass foreign selectors or a count that does not match.
  return Cat({Le16(1), Selector(oui, group), SuiteList(oui, pairwise), akms});
}
Bytes Rsn(std::uint8_t group, std::initializer_list<std::uint8_t> pairwise, std::initializer_list<std::uint8_t> akms) {
  // Element 48 with a trailing zero 16-bit field. With one pairwise and one AKM suite the body is
  // 2+4+6+6+2 = 20 bytes.
  return Element(48, Cat({SuiteBody(kRsnOui, group, pairwise, SuiteList(kRsnOui, akms)), Le16(0)}));
}
Bytes Wpa(std::uint8_t group, std::initializer_list<std::uint8_t> pairwise, std::initializer_list<std::uint8_t> akms) {
  // Same suite layout as Rsn, but inside a vendor element and without the trailing 16-bit field.
  return Vendor(kWpaOui, 1, SuiteBody(kWpaOui, group, pairwise, SuiteList(kWpaOui, akms)));
}
Bytes Wapi(std::uint8_t akm) {
  // Element 68: version 1, a one-entry list holding the AKM, a one-entry list of type 1, a lone
  // selector of type 1, then a zero 16-bit field.
  return Element(68, Cat({Le16(1), SuiteList(kWapiOui, {akm}), SuiteList(kWapiOui, {1}), Selector(kWapiOui, 1), Le16(0)}));
}

constexpr std::uint8_t kTkip = 2, kCcmp = 4, kWep104 = 5;
// Suite type numbers placed in the selectors' last byte.
constexpr std::uint8_t kAkmNone = 0, kAkm8021X = 1, kAkmPsk = 2, kAkmFtPsk = 4, kAkmSae = 8;

Bytes Attribute(std::uint16_t type, const Bytes& value) {
  // One WPS TLV in big-endian. Attribute(0x1012, Be16(4)) gives {0x10, 0x12, 0x00, 0x02, 0x00,
  // 0x04}, which is 6 bytes.
  return Cat({Be16(type), Be16(static_cast<std::uint16_t>(value.size())), value});
}
Bytes Wps(const Bytes& attributes) { return Vendor(kWpaOui, 4, attributes); }

// A 16-byte UUID-E value. The tests expect the parser to render it as the text "28802880-2880..".
const Bytes kUuid{0x28, 0x80, 0x28, 0x80, 0x28, 0x80, 0x18, 0x80, 0xa8, 0x80, 0x00, 0x11, 0x22, 0x33, 0x44, 0x55};

// HT Capabilities: capability info, A-MPDU parameters, MCS set, extended
// capabilities, beamforming, ASEL.
Bytes HtCapabilities(std::uint16_t info, std::uint8_t ampdu = 0, Bytes mcs = Bytes(16, 0),
                     std::uint16_t extended = 0) {
  // Body is 2+1+16+2+4+1 = 26 bytes. The mcs argument should be 16 bytes for this layout to hold.
  return Element(45, Cat({Le16(info), {ampdu}, mcs, Le16(extended), Bytes(4, 0), {0}}));
}
// HT Operation: primary channel, three information subsets, basic MCS set.
Bytes HtOperation(std::uint8_t primary, std::uint8_t first, std::uint16_t second = 0, std::uint16_t third = 0,
                  Bytes basic = Bytes(16, 0)) {
  // Body is 1+1+2+2+16 = 22 bytes.
  return Element(61, Cat({{primary, first}, Le16(second), Le16(third), basic}));
}

// A whole BSS entry: the fixed part, then the IEs (the beacon's fixed
// fields and the elements), with Length and IELength telling the truth.
constexpr std::uint16_t kFixedInterval = 102;
// Differs from kFixedInterval so a test can tell whether beaconInterval came from the fixed fields
// or from the entry header.
constexpr std::uint32_t kBeaconPeriod = 200;

Bytes FixedFields(std::uint16_t interval = kFixedInterval) {
  // 8 bytes of 0x5A, the interval, then 0x0411: 12 bytes in all. This is why the length tests add
  // 12 to sizeof(BSS_ENTRY).
  return Cat({Bytes(8, 0x5A), Le16(interval), Le16(0x0411)});
}

// Writes v in the host's byte order at offset at. The caller must keep at + 4 within the vector.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t v) { std::memcpy(bytes.data() + at, &v, 4); }

Bytes EntryOfIes(const Bytes& ies) {
  // Zeroed header, so any header field not written below reads as zero.
  Bytes entry(sizeof(BSS_ENTRY), 0);
  // Length counts the header plus the IEs, so a truthful entry's Length equals the vector's final
  // size.
  PutU32(entry, offsetof(BSS_ENTRY, Length), static_cast<std::uint32_t>(sizeof(BSS_ENTRY) + ies.size()));
  PutU32(entry, offsetof(BSS_ENTRY, BeaconPeriod), kBeaconPeriod);
  PutU32(entry, offsetof(BSS_ENTRY, IELength), static_cast<std::uint32_t>(ies.size()));
  entry.insert(entry.end(), ies.begin(), ies.end());
  return entry;
}
// Prepends the fixed fields, so the elements begin 12 bytes into the IEs as the parser expects.
Bytes Entry(const Bytes& elements) { return EntryOfIes(Cat({FixedFields(), elements})); }

// Decodes the elements in an entry held in a buffer of exactly its size, so
// that a read past the entry is caught by the address sanitizer (and a read
// past a sub-span by the library's index checks, on in this build).
PARSED_IE Parse(const Bytes& elements) {
  const Bytes entry = Entry(elements);
  // Copied from the iterator range rather than kept as built by inserts, whose capacity can exceed
  // their size.
  const Bytes exact(entry.begin(), entry.end());
  PARSED_IE record;
  // A refusal fails the test, but the record is still returned so later checks report their own
  // values.
  EXPECT_TRUE(dz::ParseBssEntry(exact, record));
  return record;
}

// --- Security ------------------------------------------------------------------

TEST(IeParserTest, KeyManagementAndCiphers) {
  struct Case {
    const char* name;
    Bytes elements;
    std::uint32_t authSuites, cipherSuites, cckm;
  };
  // Bits read from the expectations: authSuites is WPA 802.1X 1, WPA-PSK 2, WPA-None 4, RSN 802.1X
  // 8, RSN PSK 16, RSN None 32, WAPI PSK 64, WAPI certificate 128. cipherSuites is WEP-104 1, TKIP
  // 2, CCMP 4, WAPI 8. For example, the enterprise mixed case ORs the two elements: 1|8 = 9 and
  // 2|4 = 6.
  const Case cases[] = {
      {"WPA2-PSK CCMP", Rsn(kCcmp, {kCcmp}, {kAkmPsk}), 16, 4, 0},
      {"WPA2 enterprise", Rsn(kCcmp, {kCcmp}, {kAkm8021X}), 8, 4, 0},
      {"WPA/WPA2 personal mixed, TKIP and CCMP",
       Cat({Wpa(kTkip, {kTkip}, {kAkmPsk}), Rsn(kTkip, {kCcmp, kTkip}, {kAkmPsk})}), 2 | 16, 2 | 4, 0},
      {"WPA/WPA2 enterprise mixed", Cat({Wpa(kTkip, {kTkip}, {kAkm8021X}), Rsn(kTkip, {kCcmp}, {kAkm8021X})}), 9, 6, 0},
      {"WPA-None", Wpa(kTkip, {kTkip}, {kAkmNone}), 4, 2, 0},
      {"WPA2-None", Rsn(kCcmp, {kCcmp}, {kAkmNone}), 32, 4, 0},
      {"FT-PSK beside PSK", Rsn(kCcmp, {kCcmp}, {kAkmFtPsk, kAkmPsk}), 16, 4, 0},
      {"SAE alone sets no key-management bit", Rsn(kCcmp, {kCcmp}, {kAkmSae}), 0, 4, 0},
      {"WEP-104 group under CCMP", Rsn(kWep104, {kCcmp}, {kAkm8021X}), 8, 1 | 4, 0},
      {"CCKM beside 802.1X in RSN",
       Element(48, Cat({SuiteBody(kRsnOui, kCcmp, {kCcmp}, Cat({Le16(2), Selector(kRsnOui, 1), Selector(kCiscoOui, 0)}))})),
       8, 4, 1},
      {"CCKM alone in the WPA element",
       Vendor(kWpaOui, 1, SuiteBody(kWpaOui, kTkip, {kTkip}, Cat({Le16(1), Selector(kCiscoOui, 0)}))), 0, 2, 1},
      {"WAPI PSK", Wapi(2), 64, 8, 0},
      {"WAPI certificate", Wapi(1), 128, 8, 0},
      {"RSN of version alone takes the defaults", Element(48, Le16(1)), 8, 4, 0},
      {"WPA without pairwise and AKM lists takes the defaults",
       Vendor(kWpaOui, 1, Cat({Le16(1), Selector(kWpaOui, kTkip)})), 1, 2, 0},
      {"WAPI of another version is ignored",
       Element(68, Cat({Le16(2), SuiteList(kWapiOui, {2}), SuiteList(kWapiOui, {1}), Selector(kWapiOui, 1)})), 0, 0, 0},
      {"RSN of another version is ignored", Element(48, Cat({Le16(2), Selector(kRsnOui, kCcmp)})), 0, 0, 0},
      {"WMM (00:50:F2 type 2) is not WPA", Vendor(kWpaOui, 2, Cat({Le16(1), Selector(kWpaOui, kTkip)})), 0, 0, 0},
  };
  // Each case is parsed in its own entry, and the name is streamed so a failure names its case.
  for (const Case& c : cases) {
    const PARSED_IE ie = Parse(c.elements);
    EXPECT_EQ(ie.authSuites, c.authSuites) << c.name;
    EXPECT_EQ(ie.cipherSuites, c.cipherSuites) << c.name;
    EXPECT_EQ(ie.cckm, c.cckm) << c.name;
  }
}

// The selectors here use kWpaOui inside element 48. No cipher bit may be set, while the RSN PSK
// AKM still gives 16.
TEST(IeParserTest, ForeignCipherSuitesSetNothing) {
  // A WPA-style TKIP selector inside RSN is not RSN's TKIP.
  const PARSED_IE ie = Parse(Element(48, Cat({Le16(1), Selector(kWpaOui, kTkip), Le16(1), Selector(kWpaOui, kTkip),
                                              SuiteList(kRsnOui, {kAkmPsk})})));
  EXPECT_EQ(ie.cipherSuites, 0u);
  EXPECT_EQ(ie.authSuites, 16u);
}

TEST(IeParserTest, AironetFlagsGiveCmicAndCkip) {
  struct Case {
    std::uint8_t flags;
    std::size_t bodySize;
    std::uint32_t cmic, ckip;
  };
  // The flag byte sits at body offset 8: bit 0x08 sets cmic and 0x10 sets ckip. A 9-byte body is
  // the shortest that holds it, and an 8-byte body leaves both zero.
  const Case cases[] = {
      {0x08, 26, 1, 0}, {0x10, 26, 0, 1}, {0x18, 26, 1, 1}, {0x00, 26, 0, 0},
      {0x18, 9, 1, 1},  // just long enough to hold the flag byte
      {0x18, 8, 0, 0},  // too short: the flag byte is missing
  };
  for (const Case& c : cases) {
    Bytes body(c.bodySize, 0);
    // Guarded so a short body is not written past its end.
    if (c.bodySize > 8) body[8] = c.flags;
    const PARSED_IE ie = Parse(Element(133, body));
    EXPECT_EQ(ie.cmic, c.cmic) << int(c.flags) << " " << c.bodySize;
    EXPECT_EQ(ie.ckip, c.ckip) << int(c.flags) << " " << c.bodySize;
  }
}

// --- WPS -----------------------------------------------------------------------

TEST(IeParserTest, WpsElementOfAnAccessPointInPushButtonMode) {
  // The Version2 vendor extension is given beside version attribute 0x10. The expected "2.0" shows
  // that it takes precedence over "1.0".
  const PARSED_IE ie = Parse(Wps(Cat({
      Attribute(0x104A, {0x10}),                       // version 1.0
      Attribute(0x1044, {0x02}),                       // configured
      Attribute(0x1057, {0x01}),                       // AP setup locked
      Attribute(0x1041, {0x01}),                       // selected registrar
      Attribute(0x1012, Be16(0x0004)),                 // push button
      Attribute(0x1053, Be16(0x0280)),                 // registrar's methods
      Attribute(0x1047, kUuid),
      Attribute(0x103C, {0x03}),                       // RF bands
      Attribute(0x1049, {0x00, 0x37, 0x2A, 0x00, 0x01, 0x20}),  // Version2 2.0
  })));
  EXPECT_EQ(ie.wpsPresent, 1u);
  EXPECT_STREQ(ie.wpsVersion, "2.0");
  EXPECT_STREQ(ie.wpsState, "Configured");
  EXPECT_STREQ(ie.wpsApSetupLocked, "TRUE");
  EXPECT_STREQ(ie.wpsSelectedRegistrar, "TRUE");
  // The password ID is printed as "0x" and four uppercase hex digits, as the 0xABCD case below
  // also shows.
  EXPECT_STREQ(ie.wpsDevicePasswordId, "0x0004");
  EXPECT_STREQ(ie.wpsConfigMethods, "0x0280");
  // The UUID text shows only the leading bytes of kUuid, followed by "..".
  EXPECT_STREQ(ie.wpsUuidE, "28802880-2880..");
}

TEST(IeParserTest, WpsDevicePasswordIds) {
  struct Case {
    Bytes attributes;
    const char* text;
  };
  // "Unknown" appears when a WPS element exists but has no 0x1012 attribute whose value is at
  // least 2 bytes. Without any WPS element the text is empty instead (see
  // NoWpsElementLeavesTheTextsEmpty).
  const Case cases[] = {
      {Attribute(0x1012, Be16(0x0000)), "0x0000"},  // default PIN
      {Attribute(0x1012, Be16(0x0001)), "0x0001"},  // user-specified
      {Attribute(0x1012, Be16(0x0002)), "0x0002"},  // machine-specified
      {Attribute(0x1012, Be16(0x0003)), "0x0003"},  // rekey
      {Attribute(0x1012, Be16(0x0004)), "0x0004"},  // push button
      {Attribute(0x1012, Be16(0x0005)), "0x0005"},  // registrar-specified
      {Attribute(0x1012, Be16(0xABCD)), "0xABCD"},
      {Attribute(0x104A, {0x10}), "Unknown"},        // no registrar active
      {Attribute(0x1012, {0x00}), "Unknown"},        // too short for its value
  };
  for (const Case& c : cases) {
    const PARSED_IE ie = Parse(Wps(c.attributes));
    EXPECT_STREQ(ie.wpsDevicePasswordId, c.text);
  }
}

TEST(IeParserTest, WpsTextsFitTheirFields) {
  struct Case {
    const char* name;
    Bytes attributes;
    const char* configMethods;
    const char* state;
    const char* version;
    const char* selectedRegistrar;
    const char* apSetupLocked;
  };
  // An empty element leaves texts empty but flags "FALSE". State 1 reads "Not Configured", 2
  // "Configured", and other values two hex digits ("0xFF"). 0x1008 is preferred over 0x1053
  // regardless of order. Version2 is found by stepping over a 6-byte subelement to one with ID 0,
  // length 1, value 0x20. A zero-length 0x104A is skipped and the next one counts.
  const Case cases[] = {
      {"empty element", {}, "", "", "", "FALSE", "FALSE"},
      {"not configured, version 1.0", Cat({Attribute(0x1044, {0x01}), Attribute(0x104A, {0x10})}), "", "Not Configured",
       "1.0", "FALSE", "FALSE"},
      {"unknown state value", Attribute(0x1044, {0xFF}), "", "0xFF", "", "FALSE", "FALSE"},
      {"the element's methods win over the registrar's",
       Cat({Attribute(0x1053, Be16(0x0008)), Attribute(0x1008, Be16(0x238C))}), "0x238C", "", "", "FALSE", "FALSE"},
      {"flags given as zero", Cat({Attribute(0x1041, {0x00}), Attribute(0x1057, {0x00})}), "", "", "", "FALSE", "FALSE"},
      {"UUID-E too short for its value",
       Cat({Attribute(0x1047, Bytes(kUuid.begin(), kUuid.end() - 1)), Attribute(0x104A, {0x10})}), "", "", "1.0",
       "FALSE", "FALSE"},
      {"vendor extension of another vendor is not Version2",
       Cat({Attribute(0x104A, {0x10}), Attribute(0x1049, {0x00, 0x11, 0x22, 0x00, 0x01, 0x20})}), "", "", "1.0", "FALSE",
       "FALSE"},
      {"Version2 after another WFA subelement",
       Cat({Attribute(0x104A, {0x10}),
            Attribute(0x1049, {0x00, 0x37, 0x2A, 0x01, 0x06, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x20})}),
       "", "", "2.0", "FALSE", "FALSE"},
      {"an attribute too short for its value is passed over",
       Cat({Attribute(0x104A, {}), Attribute(0x104A, {0x10})}), "", "", "1.0", "FALSE", "FALSE"},
  };
  for (const Case& c : cases) {
    const PARSED_IE ie = Parse(Wps(c.attributes));
    EXPECT_EQ(ie.wpsPresent, 1u) << c.name;
    EXPECT_STREQ(ie.wpsConfigMethods, c.configMethods) << c.name;
    EXPECT_STREQ(ie.wpsState, c.state) << c.name;
    EXPECT_STREQ(ie.wpsVersion, c.version) << c.name;
    EXPECT_STREQ(ie.wpsSelectedRegistrar, c.selectedRegistrar) << c.name;
    EXPECT_STREQ(ie.wpsApSetupLocked, c.apSetupLocked) << c.name;
    // No case carries a full 16-byte UUID-E, so this text stays empty throughout.
    EXPECT_STREQ(ie.wpsUuidE, "") << c.name;
  }
}

TEST(IeParserTest, NoWpsElementLeavesTheTextsEmpty) {
  const PARSED_IE ie = Parse(Rsn(kCcmp, {kCcmp}, {kAkmPsk}));
  // Without a WPS element even the flag texts stay empty rather than "FALSE".
  EXPECT_EQ(ie.wpsPresent, 0u);
  EXPECT_STREQ(ie.wpsDevicePasswordId, "");
  EXPECT_STREQ(ie.wpsSelectedRegistrar, "");
}

// --- HT ------------------------------------------------------------------------

TEST(IeParserTest, HtOperationChannelWidth) {
  struct Case {
    const char* name;
    std::uint8_t first;  // secondary offset, STA channel width, RIFS, ...
    std::uint32_t highThroughput;
    std::uint8_t offset, width;
  };
  // Bits 0-1 of the first byte give the offset and bit 2 the width. highThroughput needs both:
  // 0x05 (offset 1, width set) gives 1, while 0x01 and 0x04 each give 0.
  const Case cases[] = {
      {"40 MHz, secondary above", 0x05, 1, 1, 1},
      {"40 MHz, secondary below", 0x07, 1, 3, 1},
      {"20 MHz with a secondary channel given", 0x01, 0, 1, 0},
      {"width bit without a secondary channel", 0x04, 0, 0, 1},
      {"20 MHz", 0x00, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The capability info is the same 0x0002 in every case, so only the operation byte varies.
    const PARSED_IE ie = Parse(Cat({HtCapabilities(0x0002), HtOperation(36, c.first)}));
    EXPECT_EQ(ie.highThroughput, c.highThroughput) << c.name;
    EXPECT_EQ(ie.htInfoSecondaryChannelOffset, c.offset) << c.name;
    // With no Secondary Channel Offset element, secondaryChannelOffset follows HT Operation's
    // offset.
    EXPECT_EQ(ie.secondaryChannelOffset, c.offset) << c.name;
    EXPECT_EQ(ie.staChannelWidth, c.width) << c.name;
    EXPECT_EQ(ie.primaryChannel, 36) << c.name;
  }
}

TEST(IeParserTest, HtCapabilityInfoBits) {
  struct Case {
    const char* name;
    std::uint16_t info;
    std::uint32_t PARSED_IE::*flag;
  };
  // Several fields read the same bit: bit 12 feeds two and bit 13 three. The member pointers let
  // one table check each of them.
  const Case cases[] = {
      {"LDPC", 1 << 0, &PARSED_IE::ldpcCodingCapability},
      {"greenfield", 1 << 4, &PARSED_IE::greenfield},
      {"short GI 20 MHz", 1 << 5, &PARSED_IE::shortGi20MHz},
      {"short GI 40 MHz", 1 << 6, &PARSED_IE::shortGi40MHz},
      {"Tx STBC", 1 << 7, &PARSED_IE::txStbc},
      {"HT-delayed Block Ack", 1 << 10, &PARSED_IE::htDelayedBlockAck},
      {"maximum A-MSDU length", 1 << 11, &PARSED_IE::maxAmsduLengthFlag},
      {"DSSS/CCK in 40 MHz", 1 << 12, &PARSED_IE::dsssCckMode40MHz},
      {"DSSS/CCK in 40 MHz, second row", 1 << 12, &PARSED_IE::htInfoDsssCckMode40MHz},
      {"PSMP", 1 << 13, &PARSED_IE::psmpSupport},
      {"PSMP, second row", 1 << 13, &PARSED_IE::htCapabilityPsmpSupport},
      {"PSMP, third row", 1 << 13, &PARSED_IE::htInfoPsmpSupport},
      {"forty MHz intolerant", 1 << 14, &PARSED_IE::fortyMHzIntolerant},
      {"L-SIG TXOP protection", 1 << 15, &PARSED_IE::lsigTxopProtectionSupport},
  };
  for (const Case& c : cases) {
    const PARSED_IE with = Parse(HtCapabilities(c.info));
    // ~info sets every other bit, so a field that read the wrong bit would show 1 in without.
    const PARSED_IE without = Parse(HtCapabilities(static_cast<std::uint16_t>(~c.info)));
    EXPECT_EQ(with.*c.flag, 1u) << c.name;
    EXPECT_EQ(without.*c.flag, 0u) << c.name;
    EXPECT_EQ(with.htPresent, 1u) << c.name;
    EXPECT_EQ(with.htCapability, 1u) << c.name;
  }
}

TEST(IeParserTest, HtCapabilityFieldsOfMoreThanOneBit) {
  // Channel width set 1, SM power save 3 (disabled), Rx STBC 2 streams,
  // A-MSDU 7935; A-MPDU factor 3 and spacing 6; RD responder alone.
  const PARSED_IE ie = Parse(HtCapabilities(0x0002 | 0x000C | 0x0200 | 0x0800, 0x1B, Bytes(16, 0), 0x0800));
  EXPECT_EQ(ie.supportedChannelWidthSet, 1);
  EXPECT_EQ(ie.smPowerSave, 3);
  EXPECT_EQ(ie.rxStbc, 2);
  EXPECT_EQ(ie.maxAmsduLength, 1);
  EXPECT_EQ(ie.maxRxAmpduFactor, 3);
  EXPECT_EQ(ie.minMpduStartSpacing, 6);
  EXPECT_EQ(ie.plusHtcSupport, 0u);
  EXPECT_EQ(ie.rdResponder, 1u);
  // Only extended bit 10 (0x0400) set, so +HTC alone is read.
  EXPECT_EQ(Parse(HtCapabilities(0, 0, Bytes(16, 0), 0x0400)).plusHtcSupport, 1u);
}

TEST(IeParserTest, SupportedMcsBitmapIsTheReceiveMask) {
  Bytes mcs(16, 0);
  mcs[0] = 0xFF;   // MCS 0-7
  mcs[1] = 0xFF;   // MCS 8-15
  mcs[4] = 0x01;   // MCS 32
  mcs[9] = 0xFF;   // MCS 72-76, then reserved bits
  mcs[10] = 0x2C;  // highest rate 300 Mbit/s
  mcs[11] = 0x01;
  mcs[12] = 0x1F;  // Tx MCS set defined, not equal, 4 streams (coded 3), unequal modulation
  const PARSED_IE ie = Parse(HtCapabilities(0, 0, mcs));
  // Bytes 0, 1 and 4 are kept, byte 9 is masked to its low five bits (0xFF to 0x1F), and bytes
  // 10-15 are cleared. The rate and Tx fields are thus left out of the mask.
  const std::uint8_t expected[16] = {0xFF, 0xFF, 0, 0, 0x01, 0, 0, 0, 0, 0x1F, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(ie.supportedMcs, expected, 16), 0);
  // Byte 12 is 0x1F = 0b11111: bit 0 defined, bit 1 not equal, bits 2-3 give 3 streams, bit 4
  // unequal modulation.
  EXPECT_EQ(ie.txMcsSetDefined, 1u);
  EXPECT_EQ(ie.txRxMcsSetNotEqual, 1u);
  EXPECT_EQ(ie.txMaxSpatialStreams, 3);
  EXPECT_EQ(ie.txUnequalModulationSupport, 1u);
}

TEST(IeParserTest, HtOperationSubsetsAndBasicMcsSet) {
  Bytes basic(16, 0);
  basic[0] = 0xFF;
  basic[5] = 0x80;
  // Subset 1: RIFS, PSMP STAs only, granularity 5; subset 2: mode 3,
  // non-greenfield, burst limit, OBSS; subset 3: bits 6 to 11.
  const PARSED_IE ie = Parse(HtOperation(6, 0x08 | 0x10 | 0xA0, 0x001F, 0x0FC0, basic));
  EXPECT_EQ(ie.rifsMode, 1u);
  EXPECT_EQ(ie.psmpStasOnly, 1u);
  EXPECT_EQ(ie.serviceIntervalGranularity, 5);
  EXPECT_EQ(ie.operatingMode, 3);
  EXPECT_EQ(ie.nonGreenfieldStasPresent, 1u);
  EXPECT_EQ(ie.transmitBurstLimit, 1u);
  EXPECT_EQ(ie.obssNonHtStasPresent, 1u);
  for (std::uint32_t PARSED_IE::*flag : {&PARSED_IE::dualBeacon, &PARSED_IE::dualCtsProtection,
                                         &PARSED_IE::secondaryBeacon, &PARSED_IE::lsigTxopProtectionFullSupport,
                                         &PARSED_IE::pcoActive, &PARSED_IE::pcpPhase}) {
    EXPECT_EQ(ie.*flag, 1u);
  }
  EXPECT_EQ(ie.basicMcsSet, 1u);
  // The basic set is read as little-endian 32-bit words. Byte 0 gives word 0 = 0xFF, and byte 5 is
  // the second byte of word 1, giving 0x8000.
  EXPECT_EQ(ie.basicMcsSet0, 0xFFu);
  EXPECT_EQ(ie.basicMcsSet1, 0x8000u);
  EXPECT_EQ(ie.basicMcsSet2, 0u);
  EXPECT_EQ(ie.basicMcsSet3, 0u);
  EXPECT_EQ(ie.htPresent, 0u);  // HT Operation alone is not HT Capabilities
}

TEST(IeParserTest, HtElementForms) {
  // Vendor forms whose bodies stop before the extended, beamforming and ASEL fields. Info 0x0020
  // sets short GI 20 MHz.
  const Bytes preStandardCaps = Vendor(0x00904C, 0x33, Cat({Le16(0x0020), {0}, Bytes(16, 0), Le16(0)}));
  // The pre-standard operation body gives primary channel 11 and offset byte 0x07.
  const Bytes preStandardOperation = Vendor(0x00904C, 0x34, Cat({{11, 0x07}, Le16(0), Le16(0), Bytes(16, 0)}));
  struct Case {
    const char* name;
    Bytes elements;
    std::uint32_t htPresent, shortGi20MHz;
    std::uint8_t primaryChannel;
  };
  // The standard elements decide both fields whichever comes first. An extra element 62 changes
  // none of the three fields checked. Bytes past an element's fields are ignored.
  const Case cases[] = {
      {"pre-standard vendor elements", Cat({preStandardCaps, preStandardOperation}), 1, 1, 11},
      {"standard elements win", Cat({preStandardCaps, preStandardOperation, HtCapabilities(0), HtOperation(6, 0)}), 1, 0,
       6},
      {"standard elements win when they come first",
       Cat({HtCapabilities(0), HtOperation(6, 0), preStandardCaps, preStandardOperation}), 1, 0, 6},
      {"Secondary Channel Offset element wins", Cat({HtCapabilities(0), HtOperation(6, 0), Element(62, {3})}), 1, 0, 6},
      {"elements longer than their fields",
       Cat({Element(45, Cat({Le16(0x0020), {0}, Bytes(16, 0), Le16(0), Bytes(4, 0), {0}, Bytes(2, 0xEE)})),
            Element(61, Cat({{11, 0}, Bytes(20, 0), Bytes(3, 0xEE)}))}),
       1, 1, 11},
  };
  for (const Case& c : cases) {
    const PARSED_IE ie = Parse(c.elements);
    EXPECT_EQ(ie.htPresent, c.htPresent) << c.name;
    EXPECT_EQ(ie.shortGi20MHz, c.shortGi20MHz) << c.name;
    EXPECT_EQ(ie.primaryChannel, c.primaryChannel) << c.name;
  }
  // The first Secondary Channel Offset element counts; without a value it
  // leaves HT Operation's offset (1 here).
  const std::pair<Bytes, std::uint8_t> offsets[] = {
      {Cat({HtOperation(6, 1), Element(62, {3})}), 3},
      {Cat({Element(62, {3}), HtOperation(6, 1)}), 3},
      {Cat({HtOperation(6, 1), Element(62, {})}), 1},
      {Cat({HtOperation(6, 1), Element(62, {}), Element(62, {3})}), 1},
      {Cat({Element(62, {3}), Element(62, {0})}), 3},
  };
  for (const auto& [elements, offset] : offsets) {
    // The pairs carry no name, so the bytes themselves are printed on failure.
    EXPECT_EQ(Parse(elements).secondaryChannelOffset, offset) << ::testing::PrintToString(elements);
  }
}

TEST(IeParserTest, MobilityDomainAndExtendedCapabilities) {
  struct Case {
    const char* name;
    Bytes elements;
    std::uint32_t mobilityDomain, htInfoExchangeSupport;
  };
  // Element 54 needs 3 bytes to count. Element 127 sets htInfoExchangeSupport from bit 0 of its
  // first byte, so {0x04} gives 0.
  const Case cases[] = {
      {"mobility domain", Element(54, {0x34, 0x12, 0x01}), 1, 0},
      {"mobility domain too short", Element(54, {0x34, 0x12}), 0, 0},
      {"20/40 coexistence support", Element(127, {0x01, 0x00, 0x08}), 0, 1},
      {"extended capabilities without bit 0", Element(127, {0x04}), 0, 0},
      {"empty extended capabilities", Element(127, {}), 0, 0},
  };
  for (const Case& c : cases) {
    const PARSED_IE ie = Parse(c.elements);
    EXPECT_EQ(ie.mobilityDomain, c.mobilityDomain) << c.name;
    EXPECT_EQ(ie.htInfoExchangeSupport, c.htInfoExchangeSupport) << c.name;
  }
}

// --- The entry and its lengths ---------------------------------------------------

TEST(IeParserTest, BeaconIntervalComesFromTheFixedFields) {
  PARSED_IE ie;
  ASSERT_TRUE(dz::ParseBssEntry(EntryOfIes(FixedFields(0x0400)), ie));
  EXPECT_EQ(ie.beaconInterval, 0x0400);
  // IEs too short for the fixed fields: the entry's beacon period.
  ASSERT_TRUE(dz::ParseBssEntry(EntryOfIes(Bytes(11, 0)), ie));
  EXPECT_EQ(ie.beaconInterval, kBeaconPeriod);
  // The elements start after the fixed fields: an RSN element placed where
  // the fixed fields are is not read as one.
  ASSERT_TRUE(dz::ParseBssEntry(EntryOfIes(Rsn(kCcmp, {kCcmp}, {kAkmPsk})), ie));
  EXPECT_EQ(ie.authSuites, 0u);
}

// What a few summary fields of the record show for an entry.
struct Summary {
  std::uint32_t authSuites, cipherSuites, wpsPresent, htPresent;
  std::string devicePasswordId;
  // The defaulted equality compares all five fields, so one EXPECT_EQ checks a whole summary.
  bool operator==(const Summary&) const = default;
};
// Lets gtest print both summaries when they differ.
std::ostream& operator<<(std::ostream& os, const Summary& s) {
  return os << "{auth " << s.authSuites << ", cipher " << s.cipherSuites << ", wps " << s.wpsPresent << ", ht "
            << s.htPresent << ", id \"" << s.devicePasswordId << "\"}";
}
Summary Summarise(const PARSED_IE& ie) {
  // Copies wpsDevicePasswordId as a NUL-terminated text.
  return {ie.authSuites, ie.cipherSuites, ie.wpsPresent, ie.htPresent, ie.wpsDevicePasswordId};
}

TEST(IeParserTest, MalformedElementsAreCutAndTheRestDecodes) {
  const Bytes psk = Rsn(kCcmp, {kCcmp}, {kAkmPsk});
  const Bytes pbc = Wps(Attribute(0x1012, Be16(4)));
  struct Case {
    const char* name;
    Bytes elements;
    Summary expected;
  };
  // In every row, elements after the bad spot still decode. A pairwise count of 5 with one
  // selector still counts that TKIP (4|2) but sets no AKM bit. An AKM count of 3 keeps its one
  // whole PSK selector. A 0x1012 running past its element reads "Unknown", while the HT element
  // after it still counts. A cut attribute header leaves the earlier 0x1012 (value 1) in place.
  const Case cases[] = {
      {"zero-length element list", {}, {0, 0, 0, 0, ""}},
      {"element length past the end", Cat({psk, Bytes{45, 26, 0x6E, 0x00}}), {16, 4, 0, 0, ""}},
      {"lone element ID at the end", Cat({psk, Bytes{221}}), {16, 4, 0, 0, ""}},
      {"pairwise count larger than the data",
       Cat({Element(48, Cat({Le16(1), Selector(kRsnOui, kCcmp), Le16(5), Selector(kRsnOui, kTkip)})), pbc}),
       {0, 4 | 2, 1, 0, "0x0004"}},
      {"AKM count larger than the data",
       Cat({Element(48, Cat({Le16(1), Selector(kRsnOui, kCcmp), SuiteList(kRsnOui, {kCcmp}), Le16(3),
                             Selector(kRsnOui, kAkmPsk), Bytes{0x00, 0x0F}})),
            pbc}),
       {16, 4, 1, 0, "0x0004"}},
      {"group cipher cut short", Cat({Element(48, Cat({Le16(1), Bytes{0x00, 0x0F, 0xAC}})), pbc}),
       {0, 0, 1, 0, "0x0004"}},
      {"WPA element cut inside its header", Cat({Element(221, {0x00, 0x50, 0xF2}), psk}), {16, 4, 0, 0, ""}},
      {"WPS attribute running past its element",
       Cat({Wps(Cat({Attribute(0x104A, {0x10}), Be16(0x1012), Be16(10), Be16(4)})), HtCapabilities(0)}),
       {0, 0, 1, 1, "Unknown"}},
      {"WPS attribute header cut short", Cat({Wps(Cat({Attribute(0x1012, Be16(1)), Bytes{0x10, 0x41, 0x00}})), psk}),
       {16, 4, 1, 0, "0x0001"}},
      {"WAPI lists cut short", Cat({Element(68, Cat({Le16(1), Le16(2), Selector(kWapiOui, 2)})), pbc}),
       {64, 0, 1, 0, "0x0004"}},
      {"HT Capabilities of the capability info alone", Element(45, Le16(0x0020)),
       {0, 0, 0, 1, ""}},
      {"HT Capabilities too short for the capability info", Element(45, {0x20}), {0, 0, 0, 0, ""}},
      {"duplicate RSN: the first counts", Cat({psk, Rsn(kTkip, {kTkip}, {kAkm8021X})}), {16, 4, 0, 0, ""}},
      {"duplicate WPS attribute: the first counts", Wps(Cat({Attribute(0x1012, Be16(4)), Attribute(0x1012, Be16(0))})),
       {0, 0, 1, 0, "0x0004"}},
      {"duplicate WPS elements: the first's attributes count", Cat({pbc, Wps(Attribute(0x1012, Be16(0)))}),
       {0, 0, 1, 0, "0x0004"}},
  };
  // Each row uses its own entry, so no case depends on another.
  for (const Case& c : cases) {
    EXPECT_EQ(Summarise(Parse(c.elements)), c.expected) << c.name;
  }
}

TEST(IeParserTest, WpsDataSplitOverTwoElementsIsJoined) {
  const Bytes attributes = Cat({Attribute(0x104A, {0x10}), Attribute(0x1012, Be16(4)), Attribute(0x1047, kUuid)});
  // The first attribute is 5 bytes, so the cut falls after 2 bytes of the 0x1012 header. Neither
  // half parses alone.
  const std::size_t cut = 7;  // inside the device password ID attribute
  const Bytes first(attributes.begin(), attributes.begin() + cut);
  const Bytes second(attributes.begin() + cut, attributes.end());
  // The WPS bodies are joined across the RSN element between them. Together with the duplicate
  // cases, this means later attributes are read after earlier ones and the first occurrence wins.
  const PARSED_IE ie = Parse(Cat({Wps(first), Rsn(kCcmp, {kCcmp}, {kAkmPsk}), Wps(second)}));
  EXPECT_STREQ(ie.wpsVersion, "1.0");
  EXPECT_STREQ(ie.wpsDevicePasswordId, "0x0004");
  EXPECT_STREQ(ie.wpsUuidE, "28802880-2880..");
  EXPECT_EQ(ie.authSuites, 16u);
}

// An entry whose Length or IELength lies is read only within the smaller of
// the two and within its bytes. Each entry lies in a buffer of exactly its
// size, so a read past it is caught by the address sanitizer.
TEST(IeParserTest, EntryLengthsBoundTheElements) {
  const Bytes rsn = Rsn(kCcmp, {kCcmp}, {kAkmPsk});
  const Bytes pbc = Wps(Attribute(0x1012, Be16(4)));
  const Bytes whole = Entry(Cat({rsn, pbc}));
  // The header, the 12 fixed-field bytes and the RSN element: an end point that stops just before
  // the WPS element.
  const std::uint32_t withRsn = static_cast<std::uint32_t>(sizeof(BSS_ENTRY) + 12 + rsn.size());
  struct Case {
    const char* name;
    std::uint32_t length, ieLength;
    std::size_t bytes;  // of the entry handed over
    Summary expected;
  };
  const auto all = static_cast<std::uint32_t>(whole.size());
  // Elements are read only up to the smallest of Length, the header plus IELength, and the bytes
  // given. With Length 60000, the 3 WPS bytes present are dropped. An IELength of 0xFFFFFFFF is
  // bounded by Length. A Length of 100 decodes nothing, yet the call still returns true.
  const Case cases[] = {
      {"truthful", all, all - 116, whole.size(), {16, 4, 1, 0, "0x0004"}},
      {"Length cuts the WPS element", withRsn, all - 116, whole.size(), {16, 4, 0, 0, ""}},
      {"IELength cuts the WPS element", all, withRsn - 116, whole.size(), {16, 4, 0, 0, ""}},
      {"Length past the bytes", 60000, all - 116, withRsn + 3, {16, 4, 0, 0, ""}},
      {"IELength past everything", all, 0xFFFFFFFF, whole.size(), {16, 4, 1, 0, "0x0004"}},
      {"Length below the fixed part", 100, all - 116, whole.size(), {0, 0, 0, 0, ""}},
  };
  for (const Case& c : cases) {
    // A fresh vector of exactly c.bytes bytes, so the lengths written next can point past it.
    Bytes entry(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.bytes));
    PutU32(entry, offsetof(BSS_ENTRY, Length), c.length);
    PutU32(entry, offsetof(BSS_ENTRY, IELength), c.ieLength);
    PARSED_IE ie;
    EXPECT_TRUE(dz::ParseBssEntry(entry, ie)) << c.name;
    EXPECT_EQ(Summarise(ie), c.expected) << c.name;
  }
  PARSED_IE ie;
  // A buffer too small for the header is the one case refused.
  EXPECT_FALSE(dz::ParseBssEntry(Bytes(sizeof(BSS_ENTRY) - 1, 0), ie));
}

// --- Through the library ---------------------------------------------------------

TEST(IeParserTest, TheLibraryDecodesAnEntryOfAScanTable) {
  qe::test::AppMachine machine;
  // The exported function can only be called after the library is bound.
  ASSERT_TRUE(BindDriverApi(qe::test::AppMachine::kLibraryPath));
  // A table of two entries, read through the first one's address; then
  // its Length is made to lie below its IELength.
  const Bytes first = Entry(Cat({Wps(Attribute(0x1012, Be16(4))), Rsn(kCcmp, {kCcmp}, {kAkmPsk})}));
  Bytes table = Cat({first, Entry(Rsn(kTkip, {kTkip}, {kAkm8021X}))});
  PARSED_IE ie{};
  // The table is read through the first entry's address. Its summary shows only the first entry,
  // so the second entry's TKIP/802.1X bits are not added.
  EXPECT_EQ(QEWL_ParseInfoElement(reinterpret_cast<const BSS_ENTRY*>(table.data()), &ie), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(Summarise(ie), (Summary{16, 4, 1, 0, "0x0004"}));
  EXPECT_EQ(ie.beaconInterval, kFixedInterval);
  // The call log records the call with its pointer arguments shown as "&".
  EXPECT_NE(machine.CallLog().find("QEWL_ParseInfoElement(&, &)"), std::string::npos);

  // Length now ends right after the fixed fields, so no element is decoded even though IELength
  // still covers them.
  PutU32(table, offsetof(BSS_ENTRY, Length), static_cast<std::uint32_t>(sizeof(BSS_ENTRY) + 12));
  ie = PARSED_IE{};
  EXPECT_EQ(QEWL_ParseInfoElement(reinterpret_cast<const BSS_ENTRY*>(table.data()), &ie), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(Summarise(ie), (Summary{0, 0, 0, 0, ""}));

  // A null pointer in either argument makes the call return 0.
  EXPECT_EQ(QEWL_ParseInfoElement(nullptr, &ie), 0);
  EXPECT_EQ(QEWL_ParseInfoElement(reinterpret_cast<const BSS_ENTRY*>(table.data()), nullptr), 0);
  UnbindDriverApi();
}

}  // namespace
