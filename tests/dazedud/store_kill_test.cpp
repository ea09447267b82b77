// The stores under kill -9: a process writes a store again and again and is
// killed at random moments; every write it was told had succeeded is in the
// file afterwards, and the file is always whole.
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <stdlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "dazedud/stores/setting_stores.h"
#include "dazedud/stores/store_file.h"

namespace {

constexpr const char* kValue = "Counter";

// The counter as the registry store's file holds it; -1 without a file.
std::int64_t StoredCounter(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return -1;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  std::span<const std::uint8_t> payload;
  std::string problem;
  dz::RegistryStore store;
  if (!dz::UnwrapStore(bytes, dz::StoreKind::kRegistry, payload, problem) ||
      !dz::DecodeRegistryStore(payload, store, problem)) {
    ADD_FAILURE() << file << ": " << problem;
    return -2;
  }
  const auto found = store.find(kValue);
  std::uint32_t counter = 0;
  if (found == store.end() || found->second.data.size() != 4) return -3;
  std::memcpy(&counter, found->second.data.data(), 4);
  return counter;
}

// The child: loads the library, then counts up in the store, telling the
// parent of every write that succeeded, until it is killed.
[[noreturn]] void CountUntilKilled(const std::filesystem::path& folder, std::uint32_t from,
                                   int tell) {
  void* library = dlopen(QE_DAZEDUD_PATH, RTLD_NOW | RTLD_LOCAL);
  if (!library) _exit(2);
  const auto load = reinterpret_cast<int32_t (*)(const char*, char*, uint32_t)>(
      dlsym(library, "QEDZ_LoadScenario"));
  const auto write = reinterpret_cast<int32_t (*)(const char*, uint32_t, const void*, uint32_t)>(
      dlsym(library, "QEWL_WriteRegValue"));
  const std::string scenario = "[machine]\nstate_folder = " + folder.string() + "\n";
  if (!load || !write || load(scenario.c_str(), nullptr, 0) != 1) _exit(3);
  for (std::uint32_t counter = from + 1;; ++counter) {
    if (write(kValue, 4, &counter, 4) != 1) _exit(4);
    if (::write(tell, &counter, sizeof counter) != sizeof counter) _exit(5);
  }
}

TEST(StoreUnderKill, AThousandKillsLoseNoWrite) {
  // A folder of this run's own: another run of the test at the same time
  // must not write into it.
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / "killed-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  const std::filesystem::path file = folder / "registry.store";
  std::mt19937 random(20261212);
  std::int64_t stored = -1;
  int killedWhileWriting = 0;
  for (int kill = 0; kill < 1000; ++kill) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      CountUntilKilled(folder, static_cast<std::uint32_t>(stored < 0 ? 0 : stored), pipeEnds[1]);
    }
    close(pipeEnds[1]);
    std::uint32_t acknowledged = 0, each = 0;
    // Every tenth writer is killed only after its first acknowledged write,
    // so the writers get on however loaded the machine is.
    if (kill % 10 == 0 && read(pipeEnds[0], &each, sizeof each) == sizeof each) {
      acknowledged = each;
    }
    // Long enough now and then for the library to start and write a few.
    usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
    while (read(pipeEnds[0], &each, sizeof each) == sizeof each) acknowledged = each;
    close(pipeEnds[0]);

    const std::int64_t now = StoredCounter(file);
    const std::int64_t before = stored;
    // Every acknowledged write is there; at most the one in flight beyond.
    if (acknowledged > 0) {
      ASSERT_TRUE(now == acknowledged || now == acknowledged + 1)
          << "kill " << kill << ": acknowledged " << acknowledged << ", stored " << now;
      if (now == acknowledged + 1) ++killedWhileWriting;
    } else {
      ASSERT_TRUE(now == before || now == before + 1 || (before < 0 && now == 1))
          << "kill " << kill << ": stored " << before << " before, " << now << " now";
    }
    stored = now;
  }
  EXPECT_GT(stored, 20) << "the writers hardly wrote";
  RecordProperty("killed_while_writing", killedWhileWriting);
  std::filesystem::remove_all(folder);
}

}  // namespace
