// The profiles' EAP-FAST PAC lists and the PAC files that provisioning
// leaves: what the profile editor writes comes back whole and survives a
// restart, and a PAC saved once lets a later library skip provisioning.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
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

// A single WPA2-Enterprise network, Corp, and the account whose identity names the provisioned PAC
// file.
constexpr const char* kWorld = R"([adapter]
name = Card
[scan]
background_period_ms = 0
[network]
bssid = 0A:00:00:00:00:05
ssid = Corp
channel = 36
rssi = -52
security = wpa2-enterprise
[account]
identity = alice
password = "Correct-Horse-7"
)";

// The path is the name under C:\PAC\, so ReadList can show both fields, for example "a.pac*
// C:\PAC\a.pac".
PAC_ENTRY Entry(const std::string& name, bool selected) {
  PAC_ENTRY entry{};
  entry.bSelected = selected ? 1 : 0;
  std::strcpy(entry.chFileName, name.c_str());
  std::strcpy(entry.chFilePath, ("C:\\PAC\\" + name).c_str());
  return entry;
}

// The list as the editor reads it: the count, then that many entries.
std::vector<std::string> ReadList(const char* profile) {
  // Two calls: with no buffer the count comes back, then a buffer of that size is filled. A
  // refusal gives {"failed"}, so it shows up as a mismatch in the expectation.
  std::int32_t count = -1;
  if (QEWL_ReadPACList(nullptr, &count, profile) != QEWL_ERROR_SUCCESS) return {"failed"};
  std::vector<PAC_ENTRY> entries(static_cast<std::size_t>(count));
  if (QEWL_ReadPACList(entries.data(), &count, profile) != QEWL_ERROR_SUCCESS) return {"failed"};
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < count; ++i) {
    const PAC_ENTRY& e = entries[static_cast<std::size_t>(i)];
    names.push_back(std::string(e.chFileName) + (e.bSelected ? "*" : "") + " " + e.chFilePath);
  }
  return names;
}

class PacListTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(qe::test::StartLibrary(machine, kWorld)); }
  void TearDown() override { UnbindDriverApi(); }

  // Earlier codes are dropped first, so the result holds only what 25 s of connecting, enough for
  // provisioning, brings.
  Codes Connect(const WLANPROFILE& profile) {
    Listener::TakeCodes();
    EXPECT_EQ(QEWL_SetWLANProfile(&profile), QEWL_ERROR_SUCCESS);
    machine.AdvanceBy(25000);
    return Listener::TakeCodes();
  }

  AppMachine machine;
};

TEST_F(PacListTest, AProfilesListComesBackWholeAndOutlivesARestart) {
  const PAC_ENTRY office[] = {Entry("a.pac", true), Entry("b.pac", false)};
  ASSERT_EQ(QEWL_WritePACList(office, 2, "Office"), QEWL_ERROR_SUCCESS);
  const PAC_ENTRY lab[] = {Entry("lab.pac", false)};
  ASSERT_EQ(QEWL_WritePACList(lab, 1, "Lab"), QEWL_ERROR_SUCCESS);
  const std::vector<std::string> officeList = {"a.pac* C:\\PAC\\a.pac", "b.pac C:\\PAC\\b.pac"};
  // The lookup ignores letter case. An unknown profile gives count 0 and an empty list, not a
  // refusal.
  EXPECT_EQ(ReadList("office"), officeList);  // names ignore letter case
  EXPECT_EQ(ReadList("Elsewhere"), std::vector<std::string>{});

  // A buffer with room for one gets one, and nothing past it.
  PAC_ENTRY room[2];
  // 0x5A fill: an untouched second entry reads 0x5A5A5A5A, which shows the call wrote only the one
  // entry there was room for.
  std::memset(room, 0x5A, sizeof room);
  std::int32_t count = 1;
  ASSERT_EQ(QEWL_ReadPACList(room, &count, "Office"), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(count, 1);
  EXPECT_STREQ(room[0].chFileName, "a.pac");
  EXPECT_EQ(room[1].bSelected, 0x5A5A5A5A);

  machine.RestartLibrary();
  EXPECT_EQ(ReadList("Office"), officeList);
  // The lists live in pac_lists.store under the state folder, which is why they survive the
  // restart.
  EXPECT_TRUE(std::filesystem::exists(machine.StateFolder() / "pac_lists.store"));

  // An empty list removes the profile's.
  ASSERT_EQ(QEWL_WritePACList(nullptr, 0, "Office"), QEWL_ERROR_SUCCESS);
  machine.RestartLibrary();
  EXPECT_EQ(ReadList("Office"), std::vector<std::string>{});
  EXPECT_EQ(ReadList("Lab"), std::vector<std::string>{"lab.pac C:\\PAC\\lab.pac"});
}

TEST_F(PacListTest, ADeletedProfileTakesItsListAlong) {
  machine.StoreProfile(WithEap(Profile("Corp", 6, 6), 3, "alice", "Correct-Horse-7"));
  const PAC_ENTRY entries[] = {Entry("a.pac", true)};
  ASSERT_EQ(QEWL_WritePACList(entries, 1, "Test Profile"), QEWL_ERROR_SUCCESS);
  ASSERT_EQ(QEWL_WritePACList(entries, 1, "Other"), QEWL_ERROR_SUCCESS);
  // The profile name is given in other letter case. Only that profile's list goes, and Other's
  // survives the restart.
  ASSERT_EQ(QEWL_DeleteProfile("test profile", 0), QEWL_ERROR_SUCCESS);
  machine.RestartLibrary();
  EXPECT_EQ(ReadList("Test Profile"), std::vector<std::string>{});
  EXPECT_EQ(ReadList("Other").size(), 1u);
}

TEST_F(PacListTest, ListsTheEditorCannotHaveAreRefusedAndChangeNothing) {
  std::vector<PAC_ENTRY> full;
  // 51 entries are built but only 50 written: 50 is accepted, and the 51 case below checks the
  // limit.
  for (int i = 0; i < 51; ++i) full.push_back(Entry("p" + std::to_string(i) + ".pac", false));
  ASSERT_EQ(QEWL_WritePACList(full.data(), 50, "Office"), QEWL_ERROR_SUCCESS);

  PAC_ENTRY unterminated = Entry("x.pac", false);
  // The path is filled to its end with 'x', leaving no terminator.
  std::memset(unterminated.chFilePath, 'x', sizeof unterminated.chFilePath);
  PAC_ENTRY oddSelection = Entry("y.pac", false);
  oddSelection.bSelected = 7;
  const std::string longName(128, 'n');
  struct Case {
    const char* what;
    const PAC_ENTRY* entries;
    std::int32_t count;
    const char* profile;
  };
  const Case cases[] = {
      {"51 entries", full.data(), 51, "Office"},
      {"a negative count", full.data(), -1, "Office"},
      {"entries missing", nullptr, 3, "Office"},
      {"a path without its end", &unterminated, 1, "Office"},
      {"a selection other than 0 and 1", &oddSelection, 1, "Office"},
      {"no profile name", full.data(), 1, ""},
      {"a profile name longer than a profile's", full.data(), 1, longName.c_str()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QEWL_WritePACList(c.entries, c.count, c.profile), 0) << c.what;
  }
  // None of the refused writes changed Office's 50 entries.
  EXPECT_EQ(ReadList("Office").size(), 50u);
  std::int32_t count = 0;
  // A missing count pointer or profile name is refused with 0.
  EXPECT_EQ(QEWL_ReadPACList(nullptr, nullptr, "Office"), 0);
  EXPECT_EQ(QEWL_ReadPACList(nullptr, &count, nullptr), 0);
}

TEST_F(PacListTest, APacSavedByProvisioningLetsALaterLibrarySkipIt) {
  WLANPROFILE fast = WithEap(Profile("Corp", 6, 6), 3, "alice", "Correct-Horse-7");
  fast.bPAC = 1;
  fast.bProvision = 1;
  // The listener answers code 23 with the library's PAC and saves the PAC handed over with code 2.
  // Provisioning leaves alice.pac, named after the identity, the size of one PAC_RECORD.
  EXPECT_EQ(Connect(fast), (Codes{5, 6, 7, 23, 21, 15, 2, 14, 29, 32}));
  const std::filesystem::path file = machine.FileRoot() / "C/ProgramData/Qentra/PAC/alice.pac";
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(std::filesystem::file_size(file), sizeof(PAC_RECORD));

  // The library starts again: the PAC on the disk is found and taken.
  UnbindDriverApi();
  ASSERT_TRUE(qe::test::StartLibrary(machine, kWorld));
  fast.bProvision = 0;
  // With bProvision off, 21, 15 and 2 are absent: the PAC found on disk through the 23 answer is
  // enough.
  EXPECT_EQ(Connect(fast), (Codes{5, 6, 7, 23, 14, 29, 32}));

  // A file changed on the disk is no PAC of the server's: it says so and
  // provisions again.
  {
    // Opening for both reading and writing overwrites byte 300 in place, keeping the file's size.
    std::fstream changed(file, std::ios::in | std::ios::out | std::ios::binary);
    changed.seekp(300);
    changed.put('\x7F');
  }
  UnbindDriverApi();
  ASSERT_TRUE(qe::test::StartLibrary(machine, kWorld));
  fast.bProvision = 1;
  // 22 now follows 23, and provisioning runs again as on the first connection.
  EXPECT_EQ(Connect(fast), (Codes{5, 6, 7, 23, 22, 21, 15, 2, 14, 29, 32}));
}

}  // namespace
