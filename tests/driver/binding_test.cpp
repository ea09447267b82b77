/*
 * Checks how BindDriverApi fills the DAZEDUD function slots from a driver library placed on an
 * AppMachine and reads the settings file into DAZEDUD fields, and how UnbindDriverApi empties them
 * again. A library that exports only some names still binds. A call through an empty slot fails
 * and logs one debug line per name, however often it is made. Settings are read only after a
 * library loads, so a failed load leaves every field as it was. TearDown unbinds after each test,
 * so slots never carry over into the next one.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "driver/api.h"
#include "driver/binding.h"
#include "driver/shared_state.h"
#include "tests/support/app_machine.h"

namespace {

using qe::test::AppMachine;

// Placed as the partial library's QEWL_GetWinOS, so a call through the one bound slot returns 9.
std::int32_t NinthGeneration() { return 9; }

// What a placed library answers while the settings are read.
std::int32_t generation = 10;
std::int32_t administrator = 1;
// Both read their globals on every call, so the loop in the button test changes the answers
// without placing the library again.
std::int32_t Generation() { return generation; }
std::int32_t Administrator() { return administrator; }

// api_list.h expands QEWL_ENTRY once per entry, here into a test of that entry's DAZEDUD member,
// so the count follows the list without naming any member.
int BoundSlots() {
  int bound = 0;
#define QEWL_ENTRY(ret, name, params, args, fail) bound += DAZEDUD.name != nullptr;
#include "driver/api_list.h"
#undef QEWL_ENTRY
  return bound;
}

class BindingTest : public ::testing::Test {
 protected:
  // Unbinding here keeps bound slots, bssCache and the module from reaching the next test.
  void TearDown() override { UnbindDriverApi(); }

  AppMachine machine;
};

TEST_F(BindingTest, TheSubstituteLibraryFillsEverySlot) {
  machine.WriteSettings("[Advance]\nRetryConnectTimer=30\n");
  // Filling the adapter record with 'x' lets the checks below tell the bytes binding wrote (zeros
  // at 0, 64, 128 and 392) from the byte it left alone (520).
  std::memset(&DAZEDUD.adapter, 'x', sizeof DAZEDUD.adapter);
  ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
  EXPECT_EQ(BoundSlots(), 205);
  EXPECT_EQ(DAZEDUD.RetryConnectTimer, 30);
  ASSERT_NE(DAZEDUD.bssCache, nullptr);
  EXPECT_EQ(DAZEDUD.bssCache[kBssCacheBytes - 1], 0);
  const auto* adapter = reinterpret_cast<const char*>(&DAZEDUD.adapter);
  for (std::size_t offset : {0u, 64u, 128u, 392u}) EXPECT_EQ(adapter[offset], '\0') << offset;
  EXPECT_EQ(adapter[520], 'x');

  // Unbinding clears every slot and sets bssCache and module back to null.
  UnbindDriverApi();
  EXPECT_EQ(BoundSlots(), 0);
  EXPECT_EQ(DAZEDUD.bssCache, nullptr);
  EXPECT_EQ(DAZEDUD.module, nullptr);
}

TEST_F(BindingTest, ALibraryWithoutSomeNamesBindsAndItsMissingCallsFailCleanly) {
  machine.WriteSettings("[Settings]\nDebugMode=1\n");
  machine.PlaceLibrary("C:\\Partial\\DaZEDUD.dll",
                       {{"QEWL_GetWinOS", reinterpret_cast<void*>(&NinthGeneration)}});
  ASSERT_TRUE(BindDriverApi("C:\\Partial\\DaZEDUD.dll"));
  EXPECT_EQ(BoundSlots(), 1);
  EXPECT_EQ(QEWL_GetWinOS(), 9);
  EXPECT_EQ(DAZEDUD.QEWL_QueryOPMode, nullptr);
  // The call is made twice, but the count below expects a single line, so a missing name is
  // reported only once.
  EXPECT_EQ(QEWL_IsDeviceExist(&DAZEDUD.adapter), 0);
  EXPECT_EQ(QEWL_IsDeviceExist(&DAZEDUD.adapter), 0);
  QEWL_DeInitial();
  EXPECT_EQ(machine.CountDebugLines("[QeUI] QEWL_IsDeviceExist is not in the driver library, the call fails\n"), 1u);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] QEWL_DeInitial is not in the driver library, the call fails\n"));
  // TearDown only unbinds, so the debug flag that the settings turned on is cleared here.
  DAZEDUD.nDebugMode = 0;
}

TEST_F(BindingTest, TheSoftApButtonNeedsGenerationTwelveAndAnAdministrator) {
  machine.WriteSettings("[UI Button]\nButton Sequence=0,12\n");
  machine.PlaceLibrary("C:\\Rules\\DaZEDUD.dll",
                       {{"QEWL_GetWinOS", reinterpret_cast<void*>(&Generation)},
                        {"QEWL_DetectUserAdmin", reinterpret_cast<void*>(&Administrator)}});
  struct Case {
    std::int32_t os;
    std::int32_t admin;
    std::int32_t buttons;
  };
  // Only generation 12 with an administrator shows both buttons of the sequence; generation 10, or
  // no administrator, leaves one.
  for (const Case& c : {Case{10, 1, 1}, Case{12, 0, 1}, Case{12, 1, 2}}) {
    generation = c.os;
    administrator = c.admin;
    // Each case binds afresh, and the button count is checked right after binding reads the
    // settings.
    ASSERT_TRUE(BindDriverApi("C:\\Rules\\DaZEDUD.dll"));
    EXPECT_EQ(DAZEDUD.nButtonCount, c.buttons) << "generation " << c.os << ", admin " << c.admin;
    UnbindDriverApi();
  }
}

TEST_F(BindingTest, ALibraryThatCannotBeLoadedTouchesNothing) {
  machine.WriteSettings("[Advance]\nRetryConnectTimer=30\n");
  DAZEDUD.RetryConnectTimer = 77;
  // Both a path with no library and a null path fail, and the timer keeps 77 instead of the 30 in
  // the settings.
  EXPECT_FALSE(BindDriverApi("C:\\Nowhere\\DaZEDUD.dll"));
  EXPECT_FALSE(BindDriverApi(nullptr));
  EXPECT_EQ(DAZEDUD.RetryConnectTimer, 77);
  EXPECT_EQ(DAZEDUD.bssCache, nullptr);
  EXPECT_EQ(DAZEDUD.module, nullptr);
  EXPECT_EQ(BoundSlots(), 0);
}

}  // namespace
