// The store files: their format refuses every damaged file, the payload
// readers accept only what their writers produce, and the library loses
// nothing a file holds: it keeps every damaged file aside, leaves a file it
// cannot read where it is, and undoes a change it could not write.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "dazedud/stores/profile_store.h"
#include "dazedud/stores/setting_stores.h"
#include "dazedud/stores/sso_store.h"
#include "dazedud/stores/store_file.h"
#include "driver/api.h"
#include "driver/binding.h"
#include "tests/dazedud/store_support.h"
#include "tests/support/app_machine.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using qe::test::AppMachine;
using qe::test::Profile;

// A file that cannot be opened gives an empty range, so this returns no bytes.
Bytes ReadHostFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Truncating first means a shorter damaged file keeps none of the old file's tail.
void WriteHostFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// True only when the bytes unwrap as the given kind; the payload and the problem text are dropped.
bool Unwraps(const Bytes& file, dz::StoreKind kind = dz::StoreKind::kWps) {
  std::span<const std::uint8_t> payload;
  std::string problem;
  return dz::UnwrapStore(file, kind, payload, problem);
}

TEST(StoreFileFormat, AFileIsReadOnlyWhenEveryByteIsAsWritten) {
  // 0xCBF43926 is the well-known CRC-32 check value for "123456789".
  const std::string check = "123456789";
  EXPECT_EQ(dz::Crc32({reinterpret_cast<const std::uint8_t*>(check.data()), check.size()}),
            0xCBF43926u);

  const Bytes payload = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const Bytes file = dz::WrapStore(dz::StoreKind::kWps, payload);
  // A wrapped file is exactly the fixed header plus the payload, with nothing after it.
  ASSERT_EQ(file.size(), dz::kStoreHeaderSize + payload.size());
  std::span<const std::uint8_t> read;
  std::string problem;
  ASSERT_TRUE(dz::UnwrapStore(file, dz::StoreKind::kWps, read, problem)) << problem;
  EXPECT_EQ(Bytes(read.begin(), read.end()), payload);
  // A file written as one kind is refused when read as any other kind.
  EXPECT_FALSE(Unwraps(file, dz::StoreKind::kSoftAp));

  // Every shorter prefix is refused, from the empty file up to one byte short of the whole.
  for (std::size_t size = 0; size < file.size(); ++size) {
    EXPECT_FALSE(Unwraps(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size))))
        << "cut to " << size << " bytes";
  }
  // One extra byte is refused as well, so the length must match exactly.
  Bytes grown = file;
  grown.push_back(0);
  EXPECT_FALSE(Unwraps(grown));
  // Flipping the lowest or the highest bit of any byte, header included, must be caught, so every
  // byte of the file is checked.
  for (std::size_t at = 0; at < file.size(); ++at) {
    for (const std::uint8_t flip : {0x01, 0x80}) {
      Bytes changed = file;
      changed[at] ^= flip;
      EXPECT_FALSE(Unwraps(changed)) << "byte " << at << " changed";
    }
  }
}

TEST(StoreFileFormat, PayloadReadersTakeOnlyWhatTheirWritersProduce) {
  dz::ProfileStore store;
  store.profiles = {Profile("Home", 1), Profile("Work", 2)};
  store.activeName = "Work";
  dz::ProfileStore read;
  std::string problem;
  // The round trip keeps the active name and each profile record byte for byte.
  ASSERT_TRUE(dz::DecodeProfileStore(dz::EncodeProfileStore(store), read, problem)) << problem;
  EXPECT_EQ(read.activeName, "Work");
  ASSERT_EQ(read.profiles.size(), 2u);
  EXPECT_TRUE(qe::test::SameRecord(read.profiles[1], store.profiles[1]));

  struct Case {
    const char* what;
    dz::ProfileStore store;
  };
  // Each of these stores is encoded without complaint and refused on decode. Home and HOME count
  // as the same name, an empty name is refused, and the active name must belong to a stored
  // profile.
  dz::ProfileStore twice{{Profile("Home", 1), Profile("HOME", 2)}, ""};
  dz::ProfileStore unnamed{{Profile("", 1)}, ""};
  dz::ProfileStore strayActive{{Profile("Home", 1)}, "Work"};
  const Case refused[] = {
      {"a name twice, in two letter cases", twice},
      {"a profile without a name", unnamed},
      {"an active name of no profile", strayActive},
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(dz::DecodeProfileStore(dz::EncodeProfileStore(c.store), read, problem)) << c.what;
  }
  // Dropping the last byte is refused, and read still holds Work from the decode that succeeded
  // earlier.
  Bytes cut = dz::EncodeProfileStore(store);
  cut.pop_back();
  EXPECT_FALSE(dz::DecodeProfileStore(cut, read, problem));
  EXPECT_EQ(read.activeName, "Work") << "a refused payload leaves the store as it was";

  dz::RegistryStore registry;
  // The lowercase lookup later finds the value written as NetworkType, so names are matched
  // without regard to case.
  registry["NetworkType"] = {1, {'1'}};
  registry["Other"] = {4, {1, 2, 3, 4}};
  dz::RegistryStore readRegistry;
  ASSERT_TRUE(dz::DecodeRegistryStore(dz::EncodeRegistryStore(registry), readRegistry, problem));
  EXPECT_EQ(readRegistry.at("networktype").data, Bytes{'1'});
  // The first byte of the encoded registry store is its value count.
  Bytes doubled = dz::EncodeRegistryStore(registry);
  doubled[0] = 3;  // one value more than there is
  EXPECT_FALSE(dz::DecodeRegistryStore(doubled, readRegistry, problem));

  dz::WpsStore wps;
  wps.flag = 1;
  // A count of 200 comes back as 8 after a round trip.
  wps.table.count = 200;
  dz::WpsStore readWps;
  ASSERT_TRUE(dz::DecodeWpsStore(dz::EncodeWpsStore(wps), readWps, problem));
  EXPECT_EQ(readWps.table.count, 8u);
  // Flag 1 is accepted and flag 2 is refused on decode.
  wps.flag = 2;
  EXPECT_FALSE(dz::DecodeWpsStore(dz::EncodeWpsStore(wps), readWps, problem));

  dz::SsoStore sso{true, true, true, dz::kSsoPromptCredentials, "Campus"};
  dz::SsoStore readSso;
  ASSERT_TRUE(dz::DecodeSsoStore(dz::EncodeSsoStore(sso), readSso, problem)) << problem;
  // Encoding the store that was read gives the same bytes, so every field survives decoding.
  EXPECT_EQ(dz::EncodeSsoStore(readSso), dz::EncodeSsoStore(sso));
  Bytes badMode = dz::EncodeSsoStore(sso);
  // A mode byte of 3 at offset 4 is refused, and so is one trailing byte.
  badMode[4] = 3;
  EXPECT_FALSE(dz::DecodeSsoStore(badMode, readSso, problem));
  Bytes longer = dz::EncodeSsoStore(sso);
  longer.push_back('x');
  EXPECT_FALSE(dz::DecodeSsoStore(longer, readSso, problem));
}

TEST(StoreFileFormat, AWpsRunsCredentialsReplaceTheTableUpToEight) {
  dz::WpsStore store;
  store.flag = 1;
  std::vector<WPS_CREDENTIAL> received(10, WPS_CREDENTIAL{});
  for (std::size_t i = 0; i < received.size(); ++i) {
    received[i].ssidLength = 64;
    received[i].ssid[0] = static_cast<std::uint8_t>('a' + i);
  }
  // Ten credentials come in and the first eight are kept, with the flag untouched. An SSID length
  // of 64 is kept as 32, and slot 7 holds the eighth credential, 'a' + 7 = 'h'.
  dz::ReplaceCredentials(store, received);
  EXPECT_EQ(store.flag, 1);
  EXPECT_EQ(store.table.count, 8u);
  EXPECT_EQ(store.table.credentials[7].ssid[0], 'h');
  EXPECT_EQ(store.table.credentials[7].ssidLength, 32u);
  // Replacing with one credential sets the count to 1 and clears slot 1, so nothing is left over
  // from the eight before.
  dz::ReplaceCredentials(store, std::span<const WPS_CREDENTIAL>(received).first(1));
  EXPECT_EQ(store.table.count, 1u);
  EXPECT_EQ(store.table.credentials[1].ssid[0], 0);
}

class DamagedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This binds with one adapter; each test then loads its own scenario with its own state
    // folder.
    machine.LoadScenario("[adapter]\nname = Card\n");
    ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
  }
  void TearDown() override { UnbindDriverApi(); }

  AppMachine machine;
};

TEST_F(DamagedStoreTest, ADamagedStoreFileIsReportedKeptAsideAndTakenAsEmpty) {
  struct Case {
    const char* what;
    Bytes (*damage)(Bytes);
  };
  const Case cases[] = {
      {"cut in half",
       [](Bytes b) {
         b.resize(b.size() / 2);
         return b;
       }},
      {"emptied", [](Bytes) { return Bytes(); }},
      {"one byte changed",
       [](Bytes b) {
         b[b.size() - 100] ^= 0x20;
         return b;
       }},
      {"one byte more",
       [](Bytes b) {
         b.push_back(0);
         return b;
       }},
      {"another store's file", [](Bytes) { return dz::WrapStore(dz::StoreKind::kWps, {}); }},
  };
  // Each case gets its own folder, damaged1 to damaged5, so no case meets another's files or kept
  // copies.
  int folder = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    machine.LoadScenario("[adapter]\nname = Card\n[machine]\nstate_folder = damaged" +
                         std::to_string(++folder) + "\n");
    machine.StoreProfile(Profile("Home", 1), true);
    machine.StoreProfile(Profile("Work", 2));
    // The WPS store is written too, to show that a damaged profiles file leaves the other stores
    // readable.
    ASSERT_EQ(QEWL_WriteWPSFlag(1), QEWL_ERROR_SUCCESS);
    const std::filesystem::path store = machine.StateFolder() / "profiles.store";
    const Bytes damaged = c.damage(ReadHostFile(store));
    WriteHostFile(store, damaged);

    machine.ClearCallLog();
    // On restart the damaged profiles file is reported in the log, copied beside the store as
    // .damaged, and taken as an empty store.
    machine.RestartLibrary();
    EXPECT_EQ(qe::test::StoredNames(), std::vector<std::string>{});
    EXPECT_EQ(qe::test::ActiveName(), "");
    EXPECT_EQ(QEWL_ReadWPSFlag(nullptr), 1) << "the other stores are read as before";
    const std::string log = machine.CallLog();
    const std::string report = "DaZEDUD: store file " + store.string() + " is damaged (";
    EXPECT_NE(log.find(report), std::string::npos) << log;
    EXPECT_EQ(ReadHostFile(store.string() + ".damaged"), damaged);

    // The store starts afresh and is written as before.
    machine.StoreProfile(Profile("New", 1));
    // After a fresh write and a restart only New is listed, so the damaged contents were not
    // merged back.
    machine.RestartLibrary();
    EXPECT_EQ(qe::test::StoredNames(), std::vector<std::string>{"New"});
  }
}

TEST_F(DamagedStoreTest, AStateFolderGivenAsAWindowsPathIsCreatedWhenFirstWritten) {
  machine.LoadScenario(
      "[adapter]\nname = Card\n[machine]\nstate_folder = C:\\ProgramData\\Qentra\\State\n");
  // The Windows path maps under the file root with the drive letter as a folder, so
  // C:\ProgramData\Qentra\State becomes FileRoot/C/ProgramData/Qentra/State.
  const std::filesystem::path folder = machine.FileRoot() / "C/ProgramData/Qentra/State";
  EXPECT_EQ(machine.StateFolder(), folder);
  // The folder does not exist until the first store is written.
  EXPECT_FALSE(std::filesystem::exists(folder));
  ASSERT_EQ(QEWL_WriteWPSFlag(1), QEWL_ERROR_SUCCESS);
  EXPECT_TRUE(std::filesystem::exists(folder / "wps.store"));
  // A write that succeeds leaves no NAME.new behind.
  EXPECT_FALSE(std::filesystem::exists(folder / "wps.store.new"));
}

TEST_F(DamagedStoreTest, EveryDamagedFileIsKeptBesideTheOnesBefore) {
  machine.LoadScenario("[adapter]\nname = Card\n[machine]\nstate_folder = numbered\n");
  const std::filesystem::path store = machine.StateFolder() / "profiles.store";
  std::vector<Bytes> damaged;
  for (int start = 0; start < 3; ++start) {
    machine.StoreProfile(Profile("Profile" + std::to_string(start), 1));
    Bytes cut = ReadHostFile(store);
    // Each start cuts to half plus 0, 1 or 2 bytes, so the three kept copies differ and each can
    // be matched to its start.
    cut.resize(cut.size() / 2 + static_cast<std::size_t>(start));
    WriteHostFile(store, cut);
    damaged.push_back(cut);
    machine.RestartLibrary();
    EXPECT_EQ(qe::test::StoredNames(), std::vector<std::string>{});
  }
  // Copies are named .damaged, then .damaged.1, then .damaged.2, so a later copy never overwrites
  // an earlier one.
  EXPECT_EQ(ReadHostFile(store.string() + ".damaged"), damaged[0]);
  EXPECT_EQ(ReadHostFile(store.string() + ".damaged.1"), damaged[1]);
  EXPECT_EQ(ReadHostFile(store.string() + ".damaged.2"), damaged[2]);
  EXPECT_NE(machine.CallLog().find("kept as " + store.string() + ".damaged.2"),
            std::string::npos);
}

// Lowers this process's limit of open files to the handles open now, so
// that no file opens until the limit is restored.
class NoFileHandles {
 public:
  NoFileHandles() {
    getrlimit(RLIMIT_NOFILE, &limit_);
    // dup returns the lowest free descriptor, so every descriptor below it is in use; a soft limit
    // equal to it leaves no number a new open could take, and opens fail with "Too many open
    // files".
    const int lowest = dup(0);  // the lowest free handle
    close(lowest);
    rlimit lowered = limit_;
    lowered.rlim_cur = static_cast<rlim_t>(lowest);
    setrlimit(RLIMIT_NOFILE, &lowered);
  }
  // The original limits come back when the object is destroyed, so the block lasts only for its
  // scope.
  ~NoFileHandles() { setrlimit(RLIMIT_NOFILE, &limit_); }

 private:
  rlimit limit_{};
};

// A file the library cannot read now may well be whole: it stays where it
// is, over as many starts as it takes, and the store takes no change that
// would replace it until the file can be read again.
TEST_F(DamagedStoreTest, AStoreFileThatCannotBeReadIsLeftAsItIs) {
  struct Case {
    const char* what;
    const char* problem;
    std::int32_t wpsFlagRead;  // without handles no store can be read
    // block returns an owner that holds the block for its lifetime, or null when the block is a
    // file change that unblock reverses.
    std::unique_ptr<NoFileHandles> (*block)(const std::filesystem::path& store);
    void (*unblock)(const std::filesystem::path& store);
  };
  const Case cases[] = {
      {"no file handle left", "cannot open it: Too many open files", 0,
       [](const std::filesystem::path&) { return std::make_unique<NoFileHandles>(); },
       [](const std::filesystem::path&) {}},
      // A FIFO would block a reader that opened it; it is refused at once.
      {"a FIFO in its place", "not a regular file", 1,
       [](const std::filesystem::path& store) {
         // The whole file is set aside as .whole and a FIFO takes its name; unblock removes the
         // FIFO and moves the file back.
         std::filesystem::rename(store, store.string() + ".whole");
         EXPECT_EQ(mkfifo(store.c_str(), 0600), 0);
         return std::unique_ptr<NoFileHandles>();
       },
       [](const std::filesystem::path& store) {
         std::filesystem::remove(store);
         std::filesystem::rename(store.string() + ".whole", store);
       }},
  };
  int folder = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    machine.LoadScenario("[adapter]\nname = Card\n[machine]\nstate_folder = held" +
                         std::to_string(++folder) + "\n");
    machine.StoreProfile(Profile("Home", 1), true);
    machine.StoreProfile(Profile("Work", 2));
    ASSERT_EQ(QEWL_WriteWPSFlag(1), QEWL_ERROR_SUCCESS);
    const std::filesystem::path store = machine.StateFolder() / "profiles.store";
    const Bytes whole = ReadHostFile(store);
    const WLANPROFILE cafe = Profile("Cafe", 3);

    // Two starts show that an unreadable file survives repeated restarts and is never moved to
    // .damaged.
    for (int start = 0; start < 2; ++start) {
      machine.ClearCallLog();
      {
        // The inner braces destroy the NoFileHandles owner before the log and the file are read,
        // because reading them needs file handles.
        const auto blocked = c.block(store);
        machine.RestartLibrary();
        EXPECT_EQ(qe::test::StoredNames(), std::vector<std::string>{});
        // With no handles the WPS store cannot be read either and reads 0; a FIFO affects only the
        // profiles store, so the flag still reads 1.
        EXPECT_EQ(QEWL_ReadWPSFlag(nullptr), c.wpsFlagRead);
        // While the store is unreadable, writing a profile returns 0 and nothing is listed,
        // because a write would replace the unread file.
        EXPECT_EQ(QEWL_WriteProfile(cafe.strProfileName, &cafe), 0);
        EXPECT_EQ(qe::test::StoredNames(), std::vector<std::string>{});
      }
      const std::string log = machine.CallLog();
      EXPECT_NE(log.find("store file " + store.string() + " cannot be read (" + c.problem),
                std::string::npos)
          << log;
      c.unblock(store);
      EXPECT_EQ(ReadHostFile(store), whole);
      EXPECT_FALSE(std::filesystem::exists(store.string() + ".damaged"));
    }
    // Readable again: the refused change has the store read, and the next
    // change is made.
    EXPECT_EQ(QEWL_WriteProfile(cafe.strProfileName, &cafe), 0);
    EXPECT_EQ(qe::test::StoredNames(), (std::vector<std::string>{"Home", "Work"}));
    EXPECT_EQ(QEWL_WriteProfile(cafe.strProfileName, &cafe), QEWL_ERROR_SUCCESS);
    machine.RestartLibrary();
    // After a restart Cafe is stored with the old profiles, Home is still active and the WPS flag
    // still reads 1.
    EXPECT_EQ(qe::test::StoredNames(), (std::vector<std::string>{"Home", "Work", "Cafe"}));
    EXPECT_EQ(qe::test::ActiveName(), "Home");
    EXPECT_EQ(QEWL_ReadWPSFlag(nullptr), 1);
  }
}

// Every store is written into NAME.new and moved over NAME: with NAME.new
// blocked (here a folder that cannot be removed) nothing is written, the
// change is undone in memory, and the file read after a restart is the one
// before. A store written straight over its file would show here.
TEST_F(DamagedStoreTest, AChangeThatCannotBeWrittenIsUndone) {
  machine.LoadScenario("[adapter]\nname = Card\n[machine]\nstate_folder = blocked\n");
  machine.StoreProfile(Profile("Home", 1), true);
  machine.StoreProfile(Profile("Work", 2));
  const std::filesystem::path folder = machine.StateFolder();
  const Bytes profiles = ReadHostFile(folder / "profiles.store");
  // A folder with a file inside at NAME.new can be neither removed nor replaced by a file, so
  // writing NAME.new fails for both stores.
  std::filesystem::create_directories(folder / "profiles.store.new" / "in the way");
  std::filesystem::create_directories(folder / "wps.store.new" / "in the way");

  machine.ClearCallLog();
  const WLANPROFILE cafe = Profile("Cafe", 3);
  // Adding, deleting and setting the flag each return 0 and are undone in memory: Cafe is absent,
  // Home is still listed and active, and the flag reads 0.
  EXPECT_EQ(QEWL_WriteProfile(cafe.strProfileName, &cafe), 0);
  EXPECT_EQ(QEWL_DeleteProfile("Home", 0), 0);
  EXPECT_EQ(QEWL_WriteWPSFlag(1), 0);
  EXPECT_EQ(qe::test::StoredNames(), (std::vector<std::string>{"Home", "Work"}));
  EXPECT_EQ(qe::test::ActiveName(), "Home");
  EXPECT_EQ(QEWL_ReadWPSFlag(nullptr), 0);
  EXPECT_NE(machine.CallLog().find("not written: cannot write " +
                                   (folder / "profiles.store.new").string()),
            std::string::npos);

  machine.RestartLibrary();
  // The profiles file on disk keeps exactly the bytes it had before the refused changes.
  EXPECT_EQ(ReadHostFile(folder / "profiles.store"), profiles);
  EXPECT_EQ(qe::test::StoredNames(), (std::vector<std::string>{"Home", "Work"}));

  // The next write that goes through carries none of the undone changes.
  std::filesystem::remove_all(folder / "profiles.store.new");
  std::filesystem::remove_all(folder / "wps.store.new");
  machine.StoreProfile(Profile("Lab", 4));
  ASSERT_EQ(QEWL_WriteWPSFlag(1), QEWL_ERROR_SUCCESS);
  machine.RestartLibrary();
  // Home stays active, and the flag from the write that went through reads 1.
  EXPECT_EQ(qe::test::StoredNames(), (std::vector<std::string>{"Home", "Work", "Lab"}));
  EXPECT_EQ(qe::test::ActiveName(), "Home");
  EXPECT_EQ(QEWL_ReadWPSFlag(nullptr), 1);
}

}  // namespace
