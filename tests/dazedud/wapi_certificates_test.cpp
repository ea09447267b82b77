// The WAPI certificate store as the WAPI pages use it: load a ".cer" file,
// install it, list and describe what is installed, delete it; the store
// outlives a restart, and a WAPI network with certificates takes a station
// only with certificates that were installed and chain to its server.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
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
using qe::test::QueryStatus;
using Codes = std::vector<std::uint32_t>;

// Both networks require WAPI certificates, and their AS paths are Windows paths. Gov names
// wapi-as.cer and Branch names other-root.pem, which SetUp copies under FileRoot()/C/Certs.
constexpr const char* kWorld = R"([adapter]
name = Card
[scan]
background_period_ms = 0
[network]
bssid = 0A:00:00:00:0C:01
ssid = Gov
channel = 6
rssi = -50
security = wapi-cert
wapi_as_certificate = C:\Certs\wapi-as.cer
[network]
bssid = 0A:00:00:00:0C:02
ssid = Branch
channel = 11
rssi = -50
security = wapi-cert
wapi_as_certificate = C:\Certs\other-root.pem
)";

// One enumerated certificate as the page shows it.
struct Shown {
  std::string subject, issuer, validFrom, validTo;
};

// The text is built from pointer and length, so it does not depend on a terminating zero.
std::string Text(const CERT_PARAM_TEXT& text) { return std::string(text.text, text.length); }

class WapiCertificatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The four certificate files are copied with overwrite, so a rerun finds them fresh. notes.cer
    // gives a file with the right extension and no certificate in it. The library starts only
    // after the files exist.
    const std::filesystem::path folder = machine.FileRoot() / "C/Certs";
    std::filesystem::create_directories(folder);
    for (const char* name : {"wapi-user.cer", "wapi-as.cer", "other-root.pem", "alice.pem"}) {
      std::filesystem::copy_file(std::string(QE_SOURCE_DIR) + "/dazedud/certificates/" + name,
                                 folder / name, std::filesystem::copy_options::overwrite_existing);
    }
    std::ofstream(folder / "notes.cer") << "not a certificate\n";
    ASSERT_TRUE(qe::test::StartLibrary(machine, kWorld));
  }
  void TearDown() override { UnbindDriverApi(); }

  // What a page's Browse does after its extension check: delete every
  // listed certificate, load the file and install it.
  static std::int32_t Browse(bool user, const char* path) {
    DeleteAll();
    auto record = std::make_unique<WAPI_CERT_RECORD>();
    char buffer[260] = {};
    const std::int32_t loaded = user ? QEWL_LoadX509UserCertificate(path, record.get(), buffer)
                                     : QEWL_LoadX509ASCertificate(path, record.get(), buffer);
    if (loaded != 0) return loaded;
    return user ? QEWL_SetupX509UserCertificate(path, record.get(), buffer)
                : QEWL_SetupX509ASCertificate(path, record.get(), buffer);
  }
  static void DeleteAll() {
    std::int32_t count = 0;
    std::vector<WAPI_CERT_ENTRY> entries(32);
    ASSERT_EQ(QEWL_EnumSystemCertificate(&count, entries.data()), 0);
    // Deleting from the highest index downward keeps the indexes of entries not yet deleted
    // unchanged while earlier ones go; each result is ignored.
    for (std::int32_t index = count; index >= 0; --index) QEWL_DeleteCertificate(index);
  }
  static std::vector<Shown> Installed() {
    // Installed enumerates into 32 slots, checks that each entry's validityKind is 0, and asks the
    // library to describe its certificate data. It keeps only the subject, the issuer and the two
    // validity texts.
    std::int32_t count = -1;
    std::vector<WAPI_CERT_ENTRY> entries(32);
    EXPECT_EQ(QEWL_EnumSystemCertificate(&count, entries.data()), 0);
    std::vector<Shown> shown;
    for (std::int32_t i = 0; i < count; ++i) {
      const WAPI_CERT_ENTRY& entry = entries[static_cast<std::size_t>(i)];
      EXPECT_EQ(entry.validityKind, 0u);
      CERT_PARAM_TEXT out1, subject, issuer, out2, from, to;
      EXPECT_EQ(QEWL_GetCertificateManagerParam(entry.certificateData, &out1, &subject, &issuer,
                                                &out2, &from, &to),
                0);
      shown.push_back({Text(subject), Text(issuer), Text(from), Text(to)});
    }
    return shown;
  }

  Codes Connect(const std::string& ssid, const char* user, const char* authority) {
    // The same SSID-based profile is reused with the two certificate paths copied in. Codes are
    // drained before the profile is set, so the result covers only the 25000 ms after it.
    WLANPROFILE profile = Profile(ssid, 11, 9);
    std::strcpy(profile.chUserCertPath, user);
    std::strcpy(profile.chASCertPath, authority);
    Listener::TakeCodes();
    EXPECT_EQ(QEWL_SetWLANProfile(&profile), QEWL_ERROR_SUCCESS);
    machine.AdvanceBy(25000);
    return Listener::TakeCodes();
  }

  AppMachine machine;
};

// This comparison is what lets EXPECT_EQ compare whole vectors of Shown.
bool operator==(const Shown& a, const Shown& b) {
  return a.subject == b.subject && a.issuer == b.issuer && a.validFrom == b.validFrom &&
         a.validTo == b.validTo;
}

TEST_F(WapiCertificatesTest, APagesBrowseLeavesItsCertificateInstalledAndDescribed) {
  auto record = std::make_unique<WAPI_CERT_RECORD>();
  char buffer[260] = {};
  // Loading a user certificate marks the record with cer_identify 1, holds the DER bytes, whose
  // length equals the file's size, and writes the subject into the buffer.
  ASSERT_EQ(QEWL_LoadX509UserCertificate("C:\\Certs\\wapi-user.cer", record.get(), buffer), 0);
  EXPECT_EQ(record->cer_identify, 1);
  EXPECT_EQ(record->cer_length,
            std::filesystem::file_size(machine.FileRoot() / "C/Certs/wapi-user.cer"));  // DER
  EXPECT_STREQ(buffer, "CN=wapi-user, O=Qentra WAPI");
  EXPECT_TRUE(Installed().empty());  // loading installs nothing

  ASSERT_EQ(QEWL_SetupX509UserCertificate("C:\\Certs\\wapi-user.cer", record.get(), buffer), 0);
  const Shown user{"wapi-user", "Qentra WAPI AS", "200101000000Z", "250131235959Z"};
  EXPECT_EQ(Installed(), std::vector<Shown>{user});

  // The AS page's Browse deletes the user certificate first; its file is
  // PEM.
  ASSERT_EQ(Browse(false, "C:\\Certs\\wapi-as.cer"), 0);
  // The AS certificate is self-issued, so its subject and issuer are the same name.
  const Shown authority{"Qentra WAPI AS", "Qentra WAPI AS", "200101000000Z", "491231235959Z"};
  EXPECT_EQ(Installed(), std::vector<Shown>{authority});

  // Years from 2050 come in the long form.
  ASSERT_EQ(Browse(false, "C:\\Certs\\other-root.pem"), 0);
  // Up to 2049 the validity texts are 13 characters long, as in 491231235959Z, while 2051 comes as
  // 15, as in 20510101000000Z.
  EXPECT_EQ(Installed().at(0).validTo, "20510101000000Z");

  // After a restart the one installed certificate is still listed, and a wapi.store file sits in
  // the machine's state folder.
  machine.RestartLibrary();
  EXPECT_EQ(Installed().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(machine.StateFolder() / "wapi.store"));
  DeleteAll();
  EXPECT_TRUE(Installed().empty());
}

TEST_F(WapiCertificatesTest, CallsThatCannotDoTheirWorkFailAndChangeNothing) {
  ASSERT_EQ(Browse(true, "C:\\Certs\\wapi-user.cer"), 0);
  auto record = std::make_unique<WAPI_CERT_RECORD>();
  char buffer[260];
  // The user and AS loads both refuse, with -1, a missing file, a .cer holding plain text, a
  // folder and an empty path; the user load also refuses a null path.
  for (const char* path : {"C:\\Certs\\missing.cer", "C:\\Certs\\notes.cer", "C:\\Certs", ""}) {
    EXPECT_EQ(QEWL_LoadX509UserCertificate(path, record.get(), buffer), -1) << path;
    EXPECT_EQ(QEWL_LoadX509ASCertificate(path, record.get(), buffer), -1) << path;
  }
  EXPECT_EQ(QEWL_LoadX509UserCertificate(nullptr, record.get(), buffer), -1);

  // A user certificate's record is no AS certificate; a record whose bytes
  // were changed holds none.
  ASSERT_EQ(QEWL_LoadX509UserCertificate("C:\\Certs\\wapi-user.cer", record.get(), buffer), 0);
  EXPECT_EQ(QEWL_SetupX509ASCertificate("C:\\Certs\\wapi-user.cer", record.get(), buffer), -1);
  // Shortening cer_length by one byte, or setting it to 0xFFFF, makes setup refuse the record, so
  // setup checks the bytes again rather than trusting the load.
  record->cer_length = static_cast<std::uint16_t>(record->cer_length - 1);
  EXPECT_EQ(QEWL_SetupX509UserCertificate("C:\\Certs\\wapi-user.cer", record.get(), buffer), -1);
  record->cer_length = 0xFFFF;
  EXPECT_EQ(QEWL_SetupX509UserCertificate("C:\\Certs\\wapi-user.cer", record.get(), buffer), -1);

  // With one certificate installed, index 1 and index -1 are both out of range, and an enumeration
  // without buffers fails. The final count shows that no failed call removed or added anything.
  EXPECT_EQ(QEWL_DeleteCertificate(1), -1);
  EXPECT_EQ(QEWL_DeleteCertificate(-1), -1);
  EXPECT_EQ(QEWL_EnumSystemCertificate(nullptr, nullptr), -1);
  EXPECT_EQ(Installed().size(), 1u);
}

TEST_F(WapiCertificatesTest, TheServerTakesOnlyInstalledCertificatesThatChainToIt) {
  const char* user = "C:\\Certs\\wapi-user.cer";
  const char* authority = "C:\\Certs\\wapi-as.cer";
  // Both sequences start 5, 6, 29; the refused one goes on 4, 30 and the taken one ends at 32.
  const Codes refused = {5, 6, 29, 4, 30};
  const Codes taken = {5, 6, 29, 32};
  // Nothing installed: the right files are not enough.
  EXPECT_EQ(Connect("Gov", user, authority), refused);

  ASSERT_EQ(Browse(true, user), 0);
  // With only the user certificate installed the station is already taken; installing the AS
  // certificate, which also deletes the user one, still leaves it taken, and the link then reports
  // status 3.
  EXPECT_EQ(Connect("Gov", user, authority), taken);
  ASSERT_EQ(Browse(false, authority), 0);
  EXPECT_EQ(Connect("Gov", user, authority), taken);
  EXPECT_EQ(QueryStatus().status, 3u);

  struct Case {
    const char* what;
    const char* ssid;
    const char* user;
    const char* authority;
  };
  // Each case changes one thing from the taken connection: the user file, the network, a file that
  // does not exist, or an empty AS path.
  const Case cases[] = {
      {"a user certificate of another issuer", "Gov", "C:\\Certs\\alice.pem", authority},
      {"an AS certificate that is not the server's", "Branch", user, authority},
      {"a user certificate file that is gone", "Gov", "C:\\Certs\\missing.cer", authority},
      {"no AS certificate", "Gov", user, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Connect(c.ssid, c.user, c.authority), refused) << c.what;
  }
}

}  // namespace
