// The system's certificate stores the 802.1X pages list ("MY" and "ROOT"),
// filled from the scenario's certificate files, and what the 802.1X server
// checks of certificates: the station's validation of the server's (the
// chosen authority and the server name) and a TLS account's own client
// certificate.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "driver/api.h"
#include "driver/binding.h"
#include "tests/dazedud/link_support.h"
#include "tests/support/app_machine.h"

namespace {

using qe::test::AppMachine;
using qe::test::Listener;
using qe::test::Profile;
using qe::test::WithEap;
using Codes = std::vector<std::uint32_t>;

// Both sequences are compared whole, so the order and the number of codes both count: a run
// matches kAccepted or kRejected only code for code, and the two differ after their common first
// three codes.
const Codes kAccepted = {5, 6, 7, 14, 29, 32};
const Codes kRejected = {5, 6, 7, 16, 4};

// QE_SOURCE_DIR comes from the build; the trailing slash lets each file name be appended directly.
const std::string kCertificates = std::string(QE_SOURCE_DIR) + "/dazedud/certificates/";

// The order of the certificate_root lines fixes the ROOT store's order: corp-root.pem is entry 0
// and other-root.pem is entry 1, and the tests below index on that. alice.pem is both the only MY
// entry and alice's client certificate, while bob's account names corp-root.pem instead; jsmith
// has a password and no methods line.
std::string World() {
  return "[machine]\ncertificate_my = " + kCertificates + "alice.pem\n" +
         "certificate_root = " + kCertificates + "corp-root.pem\n" +
         "certificate_root = " + kCertificates + "other-root.pem\n" + R"([adapter]
name = Card
[scan]
background_period_ms = 0
[network]
bssid = 0A:00:00:00:00:05
ssid = Corp
channel = 36
rssi = -52
security = wpa2-enterprise
server_certificate = )" + kCertificates + R"(radius.pem
[account]
identity = jsmith
password = "Summer-2026"
[account]
identity = alice
methods = tls
client_certificate = )" + kCertificates + "alice.pem\n" + R"([account]
identity = bob
methods = tls
client_certificate = )" + kCertificates + "corp-root.pem\n";
}

// A store as the pages list it: count, then that many entries.
std::vector<CERT_ENTRY> List(const char* store) {
  // The first call passes no buffer and only asks for the count; if it fails, the store lists as
  // empty, so an unknown store name gives zero entries here.
  std::int32_t count = -1;
  if (QEWL_EnumCert(store, nullptr, &count) != QEWL_ERROR_SUCCESS) return {};
  // On the second call, count goes in as the room in the buffer and comes back as the number
  // written, so the resize trims any slots left unfilled.
  std::vector<CERT_ENTRY> entries(static_cast<std::size_t>(count));
  EXPECT_EQ(QEWL_EnumCert(store, entries.data(), &count), QEWL_ERROR_SUCCESS);
  entries.resize(static_cast<std::size_t>(count));
  return entries;
}

// The four text fields are joined with " | " so that one string comparison checks all of them at
// once.
std::string Shown(const CERT_ENTRY& e) {
  return std::string(e.chIssuedTo) + " | " + e.chIssuedBy + " | " + e.chExpiration + " | " +
         e.chFriendlyName;
}

class SystemCertificatesTest : public ::testing::Test {
 protected:
  // An ASSERT in SetUp stops the test before its body when the scenario does not start.
  void SetUp() override { ASSERT_TRUE(qe::test::StartLibrary(machine, World())); }
  void TearDown() override { UnbindDriverApi(); }

  // The codes are drained first so that the result holds only what this one profile produced
  // during 25000 ms of machine time.
  Codes Connect(const WLANPROFILE& profile) {
    Listener::TakeCodes();
    EXPECT_EQ(QEWL_SetWLANProfile(&profile), QEWL_ERROR_SUCCESS);
    machine.AdvanceBy(25000);
    return Listener::TakeCodes();
  }

  AppMachine machine;
};

TEST_F(SystemCertificatesTest, TheStoresListTheScenariosCertificates) {
  const std::vector<CERT_ENTRY> my = List("MY");
  ASSERT_EQ(my.size(), 1u);
  // Each entry's key blob is 20 bytes long, and that key is what Read8021XCert and the profiles'
  // certificate fields take.
  EXPECT_EQ(Shown(my[0]), "alice | Qentra Test Root CA | 2049/12/31 | CN=alice, O=Qentra Test");
  EXPECT_EQ(my[0].certKey.BlobLength, 20u);
  // The lowercase store name still finds ROOT, so store names match without regard to case;
  // root[1] is the Elsewhere root because it is listed second in World.
  const std::vector<CERT_ENTRY> root = List("root");
  ASSERT_EQ(root.size(), 2u);
  EXPECT_EQ(Shown(root[1]),
            "Elsewhere Root CA | Elsewhere Root CA | 2051/01/01 | "
            "CN=Elsewhere Root CA, O=Elsewhere");

  // Room for one gets one; a blob finds its certificate again.
  CERT_ENTRY one[2];
  // The 0x5A fill makes untouched memory visible: with count 1 as the room, the second slot's
  // BlobLength must still read 0x5A5A5A5A afterwards.
  std::memset(one, 0x5A, sizeof one);
  std::int32_t count = 1;
  ASSERT_EQ(QEWL_EnumCert("ROOT", one, &count), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(one[1].certKey.BlobLength, 0x5A5A5A5Au);
  CERT_ENTRY read{};
  // A key taken from the enumeration reads back the same entry, text for text.
  ASSERT_EQ(QEWL_Read8021XCert(&my[0].certKey, &read), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(Shown(read), Shown(my[0]));
  QN_BLOB_KEY unknown{};
  unknown.BlobLength = 20;
  EXPECT_EQ(QEWL_Read8021XCert(&unknown, &read), 0);

  // Freeing one entry leaves its text fields empty.
  QEWL_FreeCertArray(one, 1);
  EXPECT_STREQ(one[0].chIssuedTo, "");
  // A store name other than MY or ROOT, and a null name, both return 0.
  EXPECT_EQ(QEWL_EnumCert("CA", nullptr, &count), 0);
  EXPECT_EQ(QEWL_EnumCert(nullptr, nullptr, &count), 0);
}

TEST_F(SystemCertificatesTest, AStoreFileThatHoldsNoCertificateIsLeftOutAndNoted) {
  // The fixture's library is unbound so that this test can start one with its own scenario;
  // TearDown then unbinds again.
  UnbindDriverApi();
  const std::string roots = "certificate_root = " + kCertificates + "missing.pem\n" +
                            "certificate_root = " + kCertificates + "../../README.md\n" +
                            "certificate_root = " + kCertificates + "corp-root.pem\n";
  ASSERT_TRUE(
      qe::test::StartLibrary(machine, "[machine]\n" + roots + "[adapter]\nname = Card\n"));
  // Of the three files, only corp-root.pem yields an entry. The missing file is named in the call
  // log, and a certificate_my line with no path is reported as a scenario error.
  EXPECT_EQ(List("ROOT").size(), 1u);
  EXPECT_NE(machine.CallLog().find("missing.pem of the ROOT store holds no certificate"),
            std::string::npos);
  EXPECT_NE(machine.ScenarioError("[machine]\ncertificate_my =\n"), "");
}

TEST_F(SystemCertificatesTest, TheStationValidatesTheServerAsItsProfileSays) {
  const CERT_ENTRY corpRoot = List("ROOT").at(0);
  const CERT_ENTRY otherRoot = List("ROOT").at(1);
  struct Case {
    const char* what;
    bool validate;
    const QN_BLOB_KEY* authority;  // null: any trusted authority
    const char* name;
    std::int32_t rule;
    bool accepted;
  };
  // Each case sets only the validation fields of one PEAP profile for jsmith. The name cases use
  // RADIUS.corp.example, in another case, against the server's names, and with rule 1 a name that
  // is a suffix of them, so corp.example passes while corp.example.org does not.
  const Case cases[] = {
      {"no validation", false, &otherRoot.certKey, "nobody.example", 0, true},
      {"any trusted authority", true, nullptr, "", 0, true},
      {"the issuing authority", true, &corpRoot.certKey, "", 0, true},
      {"another authority", true, &otherRoot.certKey, "", 0, false},
      {"the exact name", true, &corpRoot.certKey, "RADIUS.corp.example", 0, true},
      {"a name of the server's alternative names", true, nullptr, "aaa.corp.example", 0, true},
      {"only the domain, exact rule", true, nullptr, "corp.example", 0, false},
      {"the domain, ends-in rule", true, nullptr, "corp.example", 1, true},
      {"another domain, ends-in rule", true, nullptr, "corp.example.org", 1, false},
  };
  for (const Case& c : cases) {
    WLANPROFILE peap = WithEap(Profile("Corp", 6, 6), 0, "jsmith", "Summer-2026");
    peap.bServerCert = c.validate ? 1 : 0;
    // With a null authority the profile keeps the CA_cert that WithEap gave it.
    if (c.authority) peap.CA_cert = *c.authority;
    std::strcpy(peap.chServerName, c.name);
    peap.nServerNameRule = c.rule;
    EXPECT_EQ(Connect(peap), c.accepted ? kAccepted : kRejected)
        << c.what;
  }
}

TEST_F(SystemCertificatesTest, ATlsAccountIsLetInOnlyWithItsOwnCertificate) {
  // alice's key is a MY entry; corpRoot's key is only in ROOT.
  const QN_BLOB_KEY alice = List("MY").at(0).certKey;
  const QN_BLOB_KEY corpRoot = List("ROOT").at(0).certKey;
  struct Case {
    const char* identity;
    bool useCertificate;
    const QN_BLOB_KEY* key;
    bool accepted;
  };
  const Case cases[] = {
      {"alice", true, &alice, true},
      {"alice", false, &alice, false},
      // Not in MY: the station has no key for it.
      {"alice", true, &corpRoot, false},
      {"bob", true, &alice, false},
  };
  for (const Case& c : cases) {
    WLANPROFILE tls = WithEap(Profile("Corp", 6, 6), 1, c.identity, "");
    tls.bClientCert = c.useCertificate ? 1 : 0;
    // user_cert is set even when bClientCert is 0, so those cases differ from the accepted one
    // only in the flag.
    tls.user_cert = *c.key;
    EXPECT_EQ(Connect(tls), c.accepted ? kAccepted : kRejected)
        << c.identity << " " << c.useCertificate;
  }
}

// The default world installs its certificate files beside the library.
TEST(DefaultWorldCertificates, AreListedFromTheLibrarysFolder) {
  AppMachine machine;
  // The library is bound without a scenario, and the counts show that its default world has one MY
  // and two ROOT certificates.
  ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
  EXPECT_EQ(List("MY").size(), 1u);
  EXPECT_EQ(List("ROOT").size(), 2u);
  UnbindDriverApi();
}

}  // namespace
