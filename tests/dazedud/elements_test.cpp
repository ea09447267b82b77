// The information elements the library reports for the networks of a
// scenario: their bytes as IEEE 802.11 and the Wi-Fi Alliance lay them
// down, and what the library's own decoder reads back from them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "driver/api.h"
#include "driver/binding.h"
#include "tests/dazedud/survey_support.h"
#include "tests/support/app_machine.h"

namespace {

using qe::test::AppMachine;
using qe::test::ListedEntry;
using qe::test::ScanTable;
using Bytes = std::vector<std::uint8_t>;

// WPS attributes by type, from the joined bodies of the WPS elements.
std::map<std::uint16_t, Bytes> WpsAttributes(const ListedEntry& entry, std::size_t* elements) {
  // Attribute data from all matching elements is joined before parsing, so an attribute that
  // starts in one element and ends in the next is read whole.
  Bytes data;
  *elements = 0;
  // Only vendor bodies (id 221) that start with 00 50 F2 04 count; those four bytes are dropped,
  // so the next element's data runs straight on.
  for (const Bytes& body : entry.Bodies(221)) {
    if (body.size() >= 4 && body[0] == 0x00 && body[1] == 0x50 && body[2] == 0xF2 && body[3] == 4) {
      ++*elements;
      // A body can hold at most 255 bytes, because an element's length is a single byte.
      EXPECT_LE(body.size(), 255u);
      data.insert(data.end(), body.begin() + 4, body.end());
    }
  }
  std::map<std::uint16_t, Bytes> attributes;
  std::size_t at = 0;
  // Each attribute is a big-endian 2-byte type, a big-endian 2-byte length and then the value: 10
  // 4A 00 01 10 gives type 0x104A with the value {0x10}. A repeated type overwrites the earlier
  // value.
  while (at + 4 <= data.size()) {
    const std::uint16_t type = static_cast<std::uint16_t>(data[at] << 8 | data[at + 1]);
    const std::size_t length = static_cast<std::size_t>(data[at + 2] << 8 | data[at + 3]);
    // A value running past the end stops the loop with at short of the data size, which the check
    // after the loop reports.
    if (at + 4 + length > data.size()) break;
    attributes[type] = Bytes(data.begin() + static_cast<std::ptrdiff_t>(at + 4),
                             data.begin() + static_cast<std::ptrdiff_t>(at + 4 + length));
    at += 4 + length;
  }
  EXPECT_EQ(at, data.size()) << "the WPS attributes do not fill their elements";
  return attributes;
}

// Copies the characters as bytes, for comparing string-valued WPS attributes.
Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

class ElementsTest : public ::testing::Test {
 protected:
  // Every test starts with the every-security scenario loaded, the API bound and QEWL_Initial
  // called.
  void SetUp() override {
    machine.LoadScenario(qe::test::ReadSourceFile("dazedud/scenarios/every-security.scenario"));
    ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
    QEWL_Initial("Qentra", nullptr);
  }
  void TearDown() override { UnbindDriverApi(); }

  // Each call starts a fresh scan, advances the machine's clock by 2500 and reads the list, so
  // networks added with SetNetwork show up on the next call. A failed start is only a non-fatal
  // expectation, and whatever list is there is still returned.
  ScanTable Survey() {
    EXPECT_EQ(QEWL_SiteSurveyScan(nullptr), QEWL_ERROR_SUCCESS);
    machine.AdvanceBy(2500);
    return qe::test::QueryScanList();
  }

  AppMachine machine;
};

TEST_F(ElementsTest, SecurityElementsCarryTheStandardSuites) {
  const ScanTable table = Survey();
  struct Case {
    const char* bssid;
    std::uint8_t id;  // 221: the vendor element whose body starts as `body` does
    Bytes body;
  };
  // One network can carry several vendor elements, so a 221 case names its element by the first
  // four bytes of its body; for other ids every body with that id must equal the expected one.
  const Case cases[] = {
      {"0A:00:00:00:04:01", 48,  // WPA2 personal, CCMP
       {0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04, 0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04, 0x01, 0x00,
        0x00, 0x0F, 0xAC, 0x02, 0x00, 0x00}},
      {"0A:00:00:00:07:01", 48,  // WPA2 enterprise
       {0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04, 0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04, 0x01, 0x00,
        0x00, 0x0F, 0xAC, 0x01, 0x00, 0x00}},
      {"0A:00:00:00:03:01", 221,  // WPA personal, TKIP
       {0x00, 0x50, 0xF2, 0x01, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02, 0x01, 0x00, 0x00, 0x50,
        0xF2, 0x02, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02}},
      {"0A:00:00:00:05:01", 48,  // mixed: group TKIP, pairwise TKIP and CCMP
       {0x01, 0x00, 0x00, 0x0F, 0xAC, 0x02, 0x02, 0x00, 0x00, 0x0F, 0xAC, 0x02, 0x00, 0x0F,
        0xAC, 0x04, 0x01, 0x00, 0x00, 0x0F, 0xAC, 0x02, 0x00, 0x00}},
      {"0A:00:00:00:05:01", 221,
       {0x00, 0x50, 0xF2, 0x01, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02, 0x02, 0x00, 0x00, 0x50,
        0xF2, 0x02, 0x00, 0x50, 0xF2, 0x04, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02}},
      {"0E:00:00:00:09:01", 221,  // WPA-None: pairwise "use group", no key management
       {0x00, 0x50, 0xF2, 0x01, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02, 0x01, 0x00, 0x00, 0x50,
        0xF2, 0x00, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x00}},
      {"0A:00:00:00:0A:01", 48,  // CCKM beside 802.1X
       {0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04, 0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04, 0x02, 0x00,
        0x00, 0x0F, 0xAC, 0x01, 0x00, 0x40, 0x96, 0x00, 0x00, 0x00}},
      {"0A:00:00:00:0A:01", 221, {0x00, 0x40, 0x96, 0x03, 0x04}},  // CCX version 4
      {"0A:00:00:00:0B:01", 68,  // WAPI pre-shared key, SMS4
       {0x01, 0x00, 0x01, 0x00, 0x00, 0x14, 0x72, 0x02, 0x01, 0x00, 0x00, 0x14, 0x72, 0x01,
        0x00, 0x14, 0x72, 0x01, 0x00, 0x00}},
      {"0A:00:00:00:0C:01", 68,  // WAPI certificate
       {0x01, 0x00, 0x01, 0x00, 0x00, 0x14, 0x72, 0x01, 0x01, 0x00, 0x00, 0x14, 0x72, 0x01,
        0x00, 0x14, 0x72, 0x01, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.bssid << " element " << int{c.id});
    const ListedEntry* entry = table.Find(c.bssid);
    ASSERT_NE(entry, nullptr);
    const auto bodies = entry->Bodies(c.id);
    bool found = false;
    for (const Bytes& body : bodies) {
      // For non-vendor ids the condition always holds, so each body is compared.
      if (c.id != 221 || (body.size() >= 4 && std::equal(body.begin(), body.begin() + 4, c.body.begin()))) {
        EXPECT_EQ(body, c.body);
        found = true;
      }
    }
    // Fails when no body with the id, or no vendor body with that prefix, exists.
    EXPECT_TRUE(found);
  }
  // Open and WEP networks carry no suites.
  for (const char* bssid : {"0A:00:00:00:01:01", "0A:00:00:00:02:01"}) {
    const ListedEntry* entry = table.Find(bssid);
    ASSERT_NE(entry, nullptr);
    // Neither an element 48 nor a vendor body tagged 00 50 F2 01 may appear.
    EXPECT_TRUE(entry->Bodies(48).empty() && entry->Vendor(0x00, 0x50, 0xF2, 1).empty());
  }
}

TEST_F(ElementsTest, HtElementsDescribeWidthSecondaryChannelAndMcsSet) {
  const ScanTable table = Survey();
  struct Case {
    const char* bssid;
    std::uint16_t capabilityInfo;
    std::uint8_t primary, operationInfo;
    Bytes rxMcs;
  };
  // Capability info comes from the first two body bytes, the receive MCS set from bytes 3 to 12 of
  // the 26-byte capabilities body, and the primary channel and first information byte from the
  // start of the 22-byte operation body.
  const Case cases[] = {
      // 40 MHz below on channel 6, short GI, STBC, DSSS/CCK in 40 MHz.
      {"0A:00:00:00:04:01", 0x11EE, 6, 0x07, {0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}},
      // 40 MHz above on channel 36 (5 GHz: no DSSS/CCK).
      {"0A:00:00:00:07:01", 0x006E, 36, 0x05, {0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}},
      // 20 MHz, one stream.
      {"0A:00:00:00:01:01", 0x000C, 1, 0x00, {0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // Greenfield, three streams.
      {"0A:00:00:00:04:04", 0x001C, 100, 0x00, {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bssid);
    const ListedEntry* entry = table.Find(c.bssid);
    ASSERT_NE(entry, nullptr);
    const auto capabilities = entry->Bodies(45);
    const auto operation = entry->Bodies(61);
    // The size checks are fatal, so the indexing below never reads past a body.
    ASSERT_EQ(capabilities.size(), 1u);
    ASSERT_EQ(operation.size(), 1u);
    ASSERT_EQ(capabilities[0].size(), 26u);
    ASSERT_EQ(operation[0].size(), 22u);
    // << binds tighter than |, so this is byte 0 plus byte 1 shifted up: little-endian.
    EXPECT_EQ(capabilities[0][0] | capabilities[0][1] << 8, c.capabilityInfo);
    EXPECT_EQ(Bytes(capabilities[0].begin() + 3, capabilities[0].begin() + 13), c.rxMcs);
    EXPECT_EQ(operation[0][0], c.primary);
    EXPECT_EQ(operation[0][1], c.operationInfo);
  }
  // The network 02:01 carries no HT capabilities element.
  EXPECT_TRUE(table.Find("0A:00:00:00:02:01")->Bodies(45).empty());
}

TEST_F(ElementsTest, WpsAttributesAreThoseOfAProbeResponse) {
  const ScanTable table = Survey();
  std::size_t elements = 0;
  // at() throws when an attribute is missing, which fails the test; count() == 0 checks that one
  // is absent.
  const auto home = WpsAttributes(*table.Find("0A:00:00:00:04:01"), &elements);
  EXPECT_EQ(elements, 1u);
  EXPECT_EQ(home.at(0x104A), Bytes{0x10});                   // version 1.0 ...
  EXPECT_EQ(home.at(0x1049), (Bytes{0x00, 0x37, 0x2A, 0x00, 0x01, 0x20}));  // ... and 2.0
  EXPECT_EQ(home.at(0x1044), Bytes{0x02});                   // configured
  EXPECT_EQ(home.at(0x1008), (Bytes{0x07, 0x8C}));           // config methods
  EXPECT_EQ(home.at(0x1011), Text("Home Router"));
  EXPECT_EQ(home.at(0x1021), Text("Example Networks"));
  EXPECT_EQ(home.at(0x1023), Text("EN-2400"));
  EXPECT_EQ(home.at(0x1024), Text("2400"));
  EXPECT_EQ(home.at(0x1042), Text("EN24000042"));
  EXPECT_EQ(home.at(0x1047).size(), 16u);                    // UUID-E
  EXPECT_EQ(home.at(0x103C), Bytes{0x01});                   // 2.4 GHz
  EXPECT_EQ(home.count(0x1041), 0u);                         // no registrar selected
  EXPECT_EQ(home.count(0x1057), 0u);                         // not locked

  const auto mixed = WpsAttributes(*table.Find("0A:00:00:00:05:01"), &elements);
  EXPECT_EQ(mixed.at(0x1041), Bytes{0x01});
  EXPECT_EQ(mixed.at(0x1012), (Bytes{0x00, 0x04}));  // push button
  EXPECT_EQ(mixed.at(0x1053), (Bytes{0x00, 0x80}));
  EXPECT_EQ(mixed.count(0x1049), 0u);

  // Long names need more than one element; the attributes run on.
  machine.SetNetwork("bssid = 0A:00:00:00:0F:01\nssid = Long-Names\nchannel = 40\n"
                     "wps_manufacturer = " + std::string(64, 'M') +
                     "\nwps_model_name = " + std::string(32, 'N') +
                     "\nwps_model_number = " + std::string(32, 'U') +
                     "\nwps_serial = " + std::string(32, 'S') +
                     "\nwps_device_name = " + std::string(32, 'D') + "\nwps_locked = yes\n");
  // Survey rescans, so the network just added is listed.
  const auto longNames = WpsAttributes(*Survey().Find("0A:00:00:00:0F:01"), &elements);
  EXPECT_EQ(elements, 2u);
  EXPECT_EQ(longNames.at(0x1021), Text(std::string(64, 'M')));
  EXPECT_EQ(longNames.at(0x1011), Text(std::string(32, 'D')));
  EXPECT_EQ(longNames.at(0x103C), Bytes{0x02});  // 5 GHz
  EXPECT_EQ(longNames.at(0x1057), Bytes{0x01});
}

TEST_F(ElementsTest, RatesBeyondEightGoToTheExtendedRatesElement) {
  const ScanTable table = Survey();
  const ListedEntry* entry = table.Find("0A:00:00:00:01:01");
  ASSERT_NE(entry, nullptr);
  // Eight rates fit the supported-rates element and the other four go to element 50.
  EXPECT_EQ(entry->Bodies(1), std::vector<Bytes>{Bytes({0x82, 0x84, 0x8B, 0x96, 0x0C, 0x12, 0x18, 0x24})});
  EXPECT_EQ(entry->Bodies(50), std::vector<Bytes>{Bytes({0x30, 0x48, 0x60, 0x6C})});
  // The fixed record's rate array joins both elements, 8 + 4 = 12 rates, followed by a zero in the
  // thirteenth byte.
  EXPECT_EQ(Bytes(entry->fixed.SupportedRates, entry->fixed.SupportedRates + 13),
            Bytes({0x82, 0x84, 0x8B, 0x96, 0x0C, 0x12, 0x18, 0x24, 0x30, 0x48, 0x60, 0x6C, 0}));
}

TEST_F(ElementsTest, TheScenariosOwnElementsAreKept) {
  const ScanTable table = Survey();
  const ListedEntry* vendor = table.Find("0A:00:00:00:0D:01");
  ASSERT_NE(vendor, nullptr);
  const auto bodies = vendor->Bodies(221);
  // The scenario's own vendor bodies are expected as the last two listed.
  ASSERT_GE(bodies.size(), 2u);
  EXPECT_EQ(bodies[bodies.size() - 2], (Bytes{0x00, 0x10, 0x18, 0x02, 0x00, 0x00, 0x1C, 0x00, 0x00}));
  EXPECT_EQ(bodies.back(), (Bytes{0x00, 0x0C, 0xE7, 0x00, 0x00, 0x00, 0x00, 0xBF, 0x0C}));

  const ListedEntry* raw = table.Find("0A:00:00:00:0D:02");
  ASSERT_NE(raw, nullptr);
  const Bytes expected = {0x00, 0x08, 'R', 'a', 'w', '-', 'B', 'y', 't', 'e', 0x01, 0x04, 0x82,
                          0x84, 0x8B, 0x96, 0x03, 0x01, 0x07, 0x05, 0x04, 0x00, 0x01, 0x00, 0x00};
  // IELength counts 12 bytes ahead of the elements, so the scenario's raw elements must take up
  // exactly the rest.
  ASSERT_EQ(raw->fixed.IELength, 12 + expected.size());
  // The element area begins at byte 116 of the entry; skipping those 12 bytes, the elements must
  // match byte for byte.
  EXPECT_EQ(Bytes(raw->bytes.begin() + 116 + 12, raw->bytes.begin() + 116 + 12 + expected.size()),
            expected);
}

TEST_F(ElementsTest, TheLibrarysDecoderReadsBackWhatTheScenarioDescribes) {
  const ScanTable table = Survey();
  struct Case {
    const char* bssid;
    std::uint32_t authSuites, cipherSuites, cckm, cmic, ckip;
  };
  // authSuites: 1 WPA, 2 WPA-PSK, 4 WPA-NONE, 8 WPA2, 16 WPA2-PSK, 64 WAPI-PSK,
  // 128 WAPI certificate; cipherSuites: 2 TKIP, 4 AES, 8 SMS4.
  const Case cases[] = {
      {"0A:00:00:00:01:01", 0, 0, 0, 0, 0},     {"0E:00:00:00:02:03", 0, 0, 0, 0, 0},
      {"0A:00:00:00:03:01", 2, 2, 0, 0, 0},     {"0A:00:00:00:03:02", 2, 6, 0, 0, 0},
      {"0A:00:00:00:04:01", 16, 4, 0, 0, 0},    {"0A:00:00:00:04:02", 16, 4, 0, 0, 0},
      {"0A:00:00:00:05:01", 18, 6, 0, 0, 0},    {"0A:00:00:00:06:01", 1, 2, 0, 0, 0},
      {"0A:00:00:00:06:02", 1, 4, 0, 0, 0},     {"0A:00:00:00:07:03", 8, 4, 0, 0, 0},
      {"0A:00:00:00:08:01", 9, 6, 0, 0, 0},     {"0E:00:00:00:09:01", 4, 2, 0, 0, 0},
      {"0E:00:00:00:09:02", 4, 4, 0, 0, 0},     {"0A:00:00:00:0A:01", 8, 4, 1, 0, 0},
      {"0A:00:00:00:0A:02", 8, 4, 1, 1, 1},     {"0A:00:00:00:0B:02", 64, 8, 0, 0, 0},
      {"0A:00:00:00:0C:02", 128, 8, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bssid);
    const ListedEntry* entry = table.Find(c.bssid);
    ASSERT_NE(entry, nullptr);
    // Zero-initialised, so a flag the decoder does not set reads as 0.
    PARSED_IE parsed{};
    // The raw entry bytes are passed as the library's BSS_ENTRY record.
    EXPECT_EQ(QEWL_ParseInfoElement(reinterpret_cast<const BSS_ENTRY*>(entry->bytes.data()), &parsed),
              QEWL_ERROR_SUCCESS);
    EXPECT_EQ(parsed.authSuites, c.authSuites);
    EXPECT_EQ(parsed.cipherSuites, c.cipherSuites);
    EXPECT_EQ(parsed.cckm, c.cckm);
    EXPECT_EQ(parsed.cmic, c.cmic);
    EXPECT_EQ(parsed.ckip, c.ckip);
  }
  // Every listed entry is decoded, with no check on the return code, and the presence flags must
  // agree with the raw element bodies.
  for (const ListedEntry& entry : table.entries) {
    SCOPED_TRACE(entry.Bssid());
    PARSED_IE parsed{};
    QEWL_ParseInfoElement(reinterpret_cast<const BSS_ENTRY*>(entry.bytes.data()), &parsed);
    EXPECT_EQ(parsed.htPresent != 0, !entry.Bodies(45).empty());
    EXPECT_EQ(parsed.wpsPresent != 0, !entry.Vendor(0x00, 0x50, 0xF2, 4).empty());
    // The decoded beacon interval must match the fixed record's BeaconPeriod.
    EXPECT_EQ(parsed.beaconInterval, entry.fixed.BeaconPeriod);
  }
}

}  // namespace
