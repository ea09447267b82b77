// The library's profile store through the program's binding: the list
// protocol, writing, renaming and deleting, the active profile, names and
// numbers, import and export files, and the store surviving a restart of
// the library.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "dazedud/stores/store_file.h"
#include "driver/api.h"
#include "driver/binding.h"
#include "tests/dazedud/store_support.h"
#include "tests/support/app_machine.h"

namespace {

using qe::test::ActiveName;
using qe::test::AppMachine;
using qe::test::Profile;
using qe::test::SameRecord;
using qe::test::StoredNames;
using qe::test::StoredProfiles;
using Names = std::vector<std::string>;

constexpr const char* kScenario = "[adapter]\nname = Card\n";

class ProfileStoreTest : public ::testing::Test {
 protected:
  // The binding must succeed before anything else runs, so ASSERT_TRUE ends the test at once if it
  // fails. QEWL_Initial is then given no window handle, because nothing in these tests listens for
  // window messages.
  void SetUp() override {
    machine.LoadScenario(kScenario);
    ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
    QEWL_Initial("Qentra", nullptr);
  }
  // Unbinding after every test means the next test binds the library again from scratch.
  void TearDown() override { UnbindDriverApi(); }

  // Stores A (1), B (2) and C (3) with B active.
  void StoreThree() {
    // Only "B" is stored with the second argument set, so B is the active profile after the loop.
    // The order of the list fixes the store order A, B, C, which the expected name lists below
    // rely on.
    for (const auto& [name, id] : {std::pair{"A", 1}, {"B", 2}, {"C", 3}}) {
      machine.StoreProfile(Profile(name, id), std::string(name) == "B");
    }
  }
  // The buffer is filled with 'x' first, so a result that is never written shows up as x's.
  // strnlen caps the length at 128, so an unterminated buffer gives 128 x's instead of a read past
  // the end.
  static std::string NextId() {
    char text[128];
    std::memset(text, 'x', sizeof text);
    EXPECT_EQ(QEWL_GetNextProfileID(text), QEWL_ERROR_SUCCESS);
    return std::string(text, strnlen(text, sizeof text));
  }

  AppMachine machine;
};

TEST_F(ProfileStoreTest, TheListGivesItsCountFirstThenTheRecordsInStoreOrder) {
  // The count starts at -1 so that a call which never writes it cannot pass the check against 0.
  std::int32_t count = -1;
  // A null array with a count pointer asks only for the number of stored profiles.
  EXPECT_EQ(QEWL_ReadProfileList(nullptr, &count), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(count, 0);
  StoreThree();
  EXPECT_EQ(StoredNames(), (Names{"A", "B", "C"}));
  // Index 1 holds B because records come back in the order they were stored.
  EXPECT_TRUE(SameRecord(StoredProfiles()[1], Profile("B", 2)));

  // An array smaller than the store (it grew since the count) is filled,
  // never overrun.
  std::vector<WLANPROFILE> two(3);
  // Only two slots are offered for three stored profiles. The third slot is filled with 0xEE bytes
  // as a guard, so any write past the offered count would change its ID from 0xEEEEEEEE read as
  // int32.
  std::memset(&two[2], 0xEE, sizeof two[2]);
  count = 2;
  EXPECT_EQ(QEWL_ReadProfileList(two.data(), &count), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(count, 2);
  EXPECT_STREQ(two[1].strProfileName, "B");
  EXPECT_EQ(two[2].nProfileID, static_cast<std::int32_t>(0xEEEEEEEE));
  // Without a count pointer the call returns 0 and reads nothing.
  EXPECT_EQ(QEWL_ReadProfileList(two.data(), nullptr), 0);

  WLANPROFILE read{};
  // The lookup ignores letter case, so "c" finds the record stored as C.
  EXPECT_EQ(QEWL_ReadProfileData(&read, "c"), QEWL_ERROR_SUCCESS);
  EXPECT_TRUE(SameRecord(read, Profile("C", 3)));
  WLANPROFILE untouched{};
  // An unknown name and an empty name both return 0, and the record passed in stays all zero.
  EXPECT_EQ(QEWL_ReadProfileData(&untouched, "D"), 0);
  EXPECT_EQ(QEWL_ReadProfileData(&untouched, ""), 0);
  EXPECT_TRUE(SameRecord(untouched, WLANPROFILE{}));
}

TEST_F(ProfileStoreTest, AWriteReplacesInPlaceRenamesAppendsOrRefuses) {
  const std::string longest(32, 'n');
  struct Case {
    const char* what;
    std::string oldName, name;
    std::int32_t result;
    Names names;
    std::string active;
  };
  // Worked case "Gone" to "a": no profile is named Gone, but "a" matches A when case is ignored,
  // so A's slot is overwritten and renamed. Case "A" to "c" is refused because c names C, a
  // different stored profile. 32 characters is the longest name accepted.
  const Case cases[] = {
      {"rename keeps the place, the active name follows", "B", "B2", 1, {"A", "B2", "C"}, "B2"},
      {"a change of letter case only", "b", "b", 1, {"A", "b", "C"}, "b"},
      {"an edit under its own name", "C", "C", 1, {"A", "B", "C"}, "B"},
      {"a new profile is appended", "New", "New", 1, {"A", "B", "C", "New"}, "B"},
      {"an old name not stored: the record's own name is replaced", "Gone", "a", 1,
       {"a", "B", "C"}, "B"},
      {"the name of another stored profile", "A", "c", QEWL_ERROR_PROFILE_EXISTS,
       {"A", "B", "C"}, "B"},
      {"an empty name", "A", "", 0, {"A", "B", "C"}, "B"},
      {"a name of 32 characters", "A", longest, 1, {longest, "B", "C"}, "B"},
      {"a name of 33 characters", "A", longest + "n", 0, {"A", "B", "C"}, "B"},
  };
  // Each case gets its own state folder (case1, case2, …), so a write in one case never shows up
  // in the next one's store.
  int folder = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A state folder of its own for each case: a store of A, B and C.
    machine.LoadScenario(std::string(kScenario) + "[machine]\nstate_folder = case" +
                         std::to_string(++folder) + "\n");
    StoreThree();
    // Every case writes a record with ID 7, and that record is read back whole on success.
    WLANPROFILE record = Profile(c.name, 7, "Changed");
    EXPECT_EQ(QEWL_WriteProfile(c.oldName.c_str(), &record), c.result);
    EXPECT_EQ(StoredNames(), c.names);
    EXPECT_EQ(ActiveName(), c.active);
    // Only a successful write is read back, under the new name, and compared field by field.
    if (c.result == QEWL_ERROR_SUCCESS) {
      WLANPROFILE read{};
      ASSERT_EQ(QEWL_ReadProfileData(&read, c.name.c_str()), QEWL_ERROR_SUCCESS);
      EXPECT_TRUE(SameRecord(read, record));
    }
  }
  // A null record returns 0.
  EXPECT_EQ(QEWL_WriteProfile("A", nullptr), 0);
}

TEST_F(ProfileStoreTest, TheActiveProfileIsSetByNameAndForgottenOnResetOrDelete) {
  StoreThree();
  EXPECT_EQ(ActiveName(), "B");
  // The name is matched ignoring case, but the active name is kept in the spelling found in the
  // store, so it becomes "C", not "c".
  EXPECT_EQ(QEWL_CopyProfileToCurrentSetting("c"), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(ActiveName(), "C") << "the name as stored";
  // An unknown name returns 0 and leaves the active profile as it was.
  EXPECT_EQ(QEWL_CopyProfileToCurrentSetting("Nobody"), 0);
  EXPECT_EQ(ActiveName(), "C");

  // Deleting a profile that is not active leaves the active name alone. Deleting the active C
  // clears the active name. Deleting C a second time returns 0.
  EXPECT_EQ(QEWL_DeleteProfile("A", 0), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(ActiveName(), "C");
  EXPECT_EQ(QEWL_DeleteProfile("C", 1), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(ActiveName(), "");
  EXPECT_EQ(QEWL_DeleteProfile("C", 0), 0);
  EXPECT_EQ(StoredNames(), (Names{"B"}));

  EXPECT_EQ(QEWL_CopyProfileToCurrentSetting("B"), QEWL_ERROR_SUCCESS);
  // Resetting clears only the active name; the stored profiles stay.
  EXPECT_EQ(QEWL_ResetToDefaultConnecctionSetting(), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(ActiveName(), "");
  EXPECT_EQ(StoredNames(), (Names{"B"}));
}

// Names are compared ignoring letter case but otherwise exactly. A trailing space or a missing
// space makes a different name, and an empty name returns 1, the result for a free name.
TEST_F(ProfileStoreTest, NamesAreTheSameWhateverTheirLetterCase) {
  machine.StoreProfile(Profile("Home Net", 1));
  const std::pair<const char*, std::int32_t> cases[] = {
      {"Home Net", QEWL_ERROR_PROFILE_EXISTS}, {"HOME NET", QEWL_ERROR_PROFILE_EXISTS},
      {"home net", QEWL_ERROR_PROFILE_EXISTS}, {"Home Net ", 1},
      {"HomeNet", 1},                          {"", 1},
  };
  for (const auto& [name, result] : cases) {
    EXPECT_EQ(QEWL_CheckDuplicatedProfileName(name), result) << '"' << name << '"';
  }
}

TEST_F(ProfileStoreTest, NumbersAreTakenUnusableOrFreeAndTheNextOneFollowsTheHighest) {
  EXPECT_EQ(NextId(), "1");
  machine.StoreProfile(Profile("Three", 3));
  machine.StoreProfile(Profile("Seven", 7));
  // 3 and 7 are taken (0). 1 and 999 are free (1). 0, -1 and 1000 lie outside 1..999 (3).
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {3, 0}, {7, 0}, {1, 1}, {999, 1}, {0, 3}, {-1, 3}, {1000, 3},
  };
  for (const auto& [id, result] : cases) EXPECT_EQ(QEWL_IsDuplicateProfileID(id), result) << id;
  // The next number is one above the highest stored, so with 3 and 7 taken it is 8.
  EXPECT_EQ(NextId(), "8");

  // Once 999 is taken the lowest free number comes next.
  machine.StoreProfile(Profile("Last", 999));
  EXPECT_EQ(NextId(), "1");
  machine.StoreProfile(Profile("First", 1));
  EXPECT_EQ(NextId(), "2");
}

TEST_F(ProfileStoreTest, AnExportedProfileImportsAsItWas) {
  const char* path = "C:\\Users\\me\\Documents\\home.prof";
  machine.WriteFile(path, "");  // the profile page creates the file first
  StoreThree();
  EXPECT_EQ(QEWL_ExportProfile("b", path), QEWL_ERROR_SUCCESS);
  // Importing fails while B is still stored under that name.
  EXPECT_EQ(QEWL_ImportProfile(path), QEWL_ERROR_PROFILE_EXISTS);
  EXPECT_EQ(QEWL_DeleteProfile("B", 0), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_ImportProfile(path), QEWL_ERROR_SUCCESS);
  // The import appends B at the end, so the order becomes A, C, B. It also keeps B's exported
  // number 2.
  EXPECT_EQ(StoredNames(), (Names{"A", "C", "B"}));
  EXPECT_TRUE(SameRecord(StoredProfiles()[2], Profile("B", 2)));

  // A number taken meanwhile gives way to the next free one.
  EXPECT_EQ(QEWL_DeleteProfile("B", 0), QEWL_ERROR_SUCCESS);
  machine.StoreProfile(Profile("D", 2));
  EXPECT_EQ(QEWL_ImportProfile(path), QEWL_ERROR_SUCCESS);
  WLANPROFILE imported{};
  ASSERT_EQ(QEWL_ReadProfileData(&imported, "B"), QEWL_ERROR_SUCCESS);
  // With A=1, C=3 and D=2 stored, 2 is taken, so the import takes the number after the highest, 3,
  // which gives 4.
  EXPECT_EQ(imported.nProfileID, 4);

  // A relative path lies in the library's folder.
  EXPECT_EQ(QEWL_ExportProfile("A", "a.prof"), QEWL_ERROR_SUCCESS);
  // A relative path is resolved against the program folder. The file begins with the four
  // characters DZST.
  EXPECT_EQ(machine.ReadFile(machine.ProgramFolder() + "a.prof").substr(0, 4), "DZST");
  // An unknown profile and a folder that does not exist both return 0.
  EXPECT_EQ(QEWL_ExportProfile("Nobody", "nobody.prof"), 0);
  EXPECT_EQ(QEWL_ExportProfile("A", "C:\\No such folder\\a.prof"), 0);
}

TEST_F(ProfileStoreTest, AnImportTellsAFileWithoutOneProfileFromOneAlreadyStored) {
  // payload builds a 4-byte header whose first byte is the declared count, followed by the raw
  // bytes of each record. The count and the number of records can disagree on purpose.
  const auto payload = [](std::uint8_t count, const std::vector<WLANPROFILE>& records) {
    std::vector<std::uint8_t> bytes = {count, 0, 0, 0};
    for (const WLANPROFILE& p : records) {
      const auto* first = reinterpret_cast<const std::uint8_t*>(&p);
      bytes.insert(bytes.end(), first, first + sizeof p);
    }
    return bytes;
  };
  // asFile wraps the bytes as a profile export unless another store kind is given. A file that is
  // a profile store (kProfiles) rather than an export is refused.
  const auto asFile = [](const std::vector<std::uint8_t>& bytes,
                         dz::StoreKind kind = dz::StoreKind::kProfileExport) {
    const std::vector<std::uint8_t> file = dz::WrapStore(kind, bytes);
    return std::string(file.begin(), file.end());
  };
  const std::string one = asFile(payload(1, {Profile("X", 1)}));

  struct Case {
    const char* what;
    std::string content;
    std::int32_t result;
  };
  const Case cases[] = {
      {"two profiles", asFile(payload(2, {Profile("X", 1), Profile("Y", 2)})),
       QEWL_ERROR_PROFILE_MORE_THAN_ONE},
      {"no profile", asFile(payload(0, {})), QEWL_ERROR_PROFILE_NONE},
      {"a count of two with one profile", asFile(payload(2, {Profile("X", 1)})),
       QEWL_ERROR_PROFILE_NONE},
      {"an empty file", "", QEWL_ERROR_PROFILE_NONE},
      {"a text file", "[profile]\nname = X\n", QEWL_ERROR_PROFILE_NONE},
      {"a profile store", asFile(payload(0, {}), dz::StoreKind::kProfiles),
       QEWL_ERROR_PROFILE_NONE},
      {"a profile without a name", asFile(payload(1, {Profile("", 1)})), QEWL_ERROR_PROFILE_NONE},
      {"one profile cut short", one.substr(0, one.size() - 1), QEWL_ERROR_PROFILE_NONE},
      {"one profile", one, QEWL_ERROR_SUCCESS},
      {"one profile already stored", one, QEWL_ERROR_PROFILE_EXISTS},
  };
  // The cases run in order against one store. "one profile" imports X, so the next case, the same
  // file again, finds X already stored.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    machine.WriteFile("C:\\import.prof", c.content);
    EXPECT_EQ(QEWL_ImportProfile("C:\\import.prof"), c.result);
  }
  // A missing file is reported the same way as a file without exactly one valid profile.
  EXPECT_EQ(QEWL_ImportProfile("C:\\missing.prof"), QEWL_ERROR_PROFILE_NONE);
  // Only X is stored at the end, so none of the refused imports stored anything.
  EXPECT_EQ(StoredNames(), (Names{"X"}));
}

TEST_F(ProfileStoreTest, ProfilesWrittenRenamedDeletedExportedAndImportedSurviveARestart) {
  StoreThree();
  WLANPROFILE renamed = Profile("Renamed", 2, "Moved");
  ASSERT_EQ(QEWL_WriteProfile("B", &renamed), QEWL_ERROR_SUCCESS);
  ASSERT_EQ(QEWL_ExportProfile("A", "C:\\a.prof"), QEWL_ERROR_SUCCESS);
  ASSERT_EQ(QEWL_DeleteProfile("A", 0), QEWL_ERROR_SUCCESS);
  machine.StoreProfile(Profile("D", 4));
  ASSERT_EQ(QEWL_ImportProfile("C:\\a.prof"), QEWL_ERROR_SUCCESS);
  // The snapshot is taken after the last change, so every kind of change is covered by the
  // comparison after the restart.
  const std::vector<WLANPROFILE> before = StoredProfiles();

  // The renamed B was the active profile, so the active name must still be "Renamed" after the
  // restart.
  const auto expectSame = [&] {
    const std::vector<WLANPROFILE> after = StoredProfiles();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
      EXPECT_TRUE(SameRecord(after[i], before[i])) << i;
    }
    EXPECT_EQ(ActiveName(), "Renamed");
  };
  machine.RestartLibrary();
  // A rename keeps its place and an import is appended, which gives Renamed, C, D, A.
  EXPECT_EQ(StoredNames(), (Names{"Renamed", "C", "D", "A"}));
  expectSame();

  // Another state folder holds other stores; coming back finds these again.
  machine.LoadScenario(std::string(kScenario) + "[machine]\nstate_folder = Elsewhere\n");
  EXPECT_EQ(StoredNames(), Names{});
  // A state_folder value is a folder under C/Program Files/Qentra. Without it the folder is
  // "DaZEDUD State".
  EXPECT_EQ(machine.StateFolder(), machine.FileRoot() / "C/Program Files/Qentra/Elsewhere");
  machine.LoadScenario(kScenario);
  EXPECT_EQ(machine.StateFolder(), machine.FileRoot() / "C/Program Files/Qentra/DaZEDUD State");
  expectSame();
}

// Profiles from [profile] sections seed the store only while the state folder has no
// profiles.store file. Once that file exists, even holding no profiles, it wins over the scenario.
TEST_F(ProfileStoreTest, TheScenariosProfilesAreTheStoreOnlyWhileTheFolderHasNone) {
  const std::string scenario = std::string(kScenario) +
                               "[profile]\nname = Home\nnumber = 7\nsecurity = wpa2-psk\n"
                               "passphrase = home-key-1\nactive = yes\n"
                               "[profile]\nname = Cafe Corner\nssid = \"Caf\xC3\xA9\"\n";
  machine.LoadScenario(scenario);
  EXPECT_EQ(StoredNames(), (Names{"Home", "Cafe Corner"}));
  EXPECT_EQ(ActiveName(), "Home");
  const auto profiles = StoredProfiles();
  ASSERT_EQ(profiles.size(), 2u);
  const WLANPROFILE& home = profiles[0];
  // SSID and key fields carry their own length, so the text is built from that many bytes instead
  // of relying on a terminator.
  const auto text = [](const auto& bytes, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(bytes), size);
  };
  EXPECT_EQ(text(home.SSID.Ssid, home.SSID.SsidLength), "Home");
  EXPECT_EQ(home.nProfileID, 7);
  EXPECT_EQ(home.enumNetworkType, 1);
  // The wpa2-psk security setting appears as authentication mode 7, encryption status 6 and key
  // type 1.
  EXPECT_EQ(home.enumAuthenMode, 7);
  EXPECT_EQ(home.enumEncryStatus, 6);
  EXPECT_EQ(text(home.chPskKey, static_cast<std::size_t>(home.nPskKeyLen)), "home-key-1");
  EXPECT_EQ(home.nPskKeyType, 1);
  const WLANPROFILE& cafe = profiles[1];
  // Cafe Corner has no number of its own, so it takes 8, one above Home's 7. Having no security
  // gives authentication mode 0 and encryption status 1.
  EXPECT_EQ(cafe.nProfileID, 8) << "after the highest number";
  EXPECT_EQ(text(cafe.SSID.Ssid, cafe.SSID.SsidLength), "Caf\xC3\xA9");
  EXPECT_EQ(cafe.enumAuthenMode, 0);
  EXPECT_EQ(cafe.enumEncryStatus, 1);

  // Once the folder has a profile store, that is what the store holds.
  EXPECT_EQ(QEWL_DeleteProfile("Home", 0), QEWL_ERROR_SUCCESS);
  machine.RestartLibrary();
  EXPECT_EQ(StoredNames(), (Names{"Cafe Corner"}));
  EXPECT_EQ(ActiveName(), "");
  EXPECT_EQ(QEWL_DeleteProfile("Cafe Corner", 0), QEWL_ERROR_SUCCESS);
  // Even an emptied store file keeps the scenario's profiles out when the scenario is loaded
  // again.
  machine.LoadScenario(scenario);
  EXPECT_EQ(StoredNames(), Names{});

  // Without the file the scenario's profiles are back.
  std::filesystem::remove(machine.StateFolder() / "profiles.store");
  machine.RestartLibrary();
  EXPECT_EQ(StoredNames(), (Names{"Home", "Cafe Corner"}));
}

// With no scenario loaded, the default world has Qentra-Office stored and active.
TEST(DefaultWorldProfiles, TheOfficeProfileIsStoredAndActive) {
  AppMachine machine;
  ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
  EXPECT_EQ(StoredNames(), Names{"Qentra-Office"});
  EXPECT_EQ(ActiveName(), "Qentra-Office");
  UnbindDriverApi();
}

}  // namespace
