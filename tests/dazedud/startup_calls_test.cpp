/*
 * Binds the driver API to the library after loading a scenario on an AppMachine, then checks what
 * the startup calls report: OS and privilege flags, the service and what standard users may
 * change, the adapter list, adapter selection, initialisation state and the call log. The scenario
 * is loaded before binding, so every call sees only that scenario. Loops unbind between cases and
 * TearDown unbinds at the end, so each case starts from a fresh binding. Adapters reads the list
 * the way the agent does: it offers one record first, and on QEWL_ERROR_BUFFER_TOO_SMALL it offers
 * again with the count the library wrote into the first four bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "driver/api.h"
#include "driver/binding.h"
#include "driver/shared_state.h"
#include "tests/support/app_machine.h"

namespace {

using qe::test::AppMachine;

// The library as the program binds it, on a machine of its own.
class StartupCallsTest : public ::testing::Test {
 protected:
  void Bind(const std::string& scenario) {
    machine.LoadScenario(scenario);
    ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
  }
  void TearDown() override { UnbindDriverApi(); }

  // The adapters the library reports, with the size protocol the agent uses.
  std::vector<ADAPTER_RECORD> Adapters(std::int32_t& firstAnswer) {
    // The buffer is a four-byte count followed by the records, sized at first for a single record.
    std::vector<std::uint8_t> buffer(4 + sizeof(ADAPTER_RECORD));
    firstAnswer = QEWL_GetAvailableAdapters(buffer.data(), 1);
    std::int32_t count = firstAnswer;
    if (firstAnswer == QEWL_ERROR_BUFFER_TOO_SMALL) {
      std::uint32_t needed = 0;
      // After a too-small answer the first four bytes hold the count needed; with three present
      // adapters that is 3, and the buffer grows to 4 + 3 records.
      std::memcpy(&needed, buffer.data(), 4);
      buffer.assign(4 + needed * sizeof(ADAPTER_RECORD), 0);
      count = QEWL_GetAvailableAdapters(buffer.data(), static_cast<std::int32_t>(needed));
    }
    // A zero or negative answer gives an empty list, so an error code is never taken for a count.
    std::vector<ADAPTER_RECORD> adapters(count > 0 ? static_cast<std::size_t>(count) : 0);
    if (!adapters.empty()) std::memcpy(adapters.data(), buffer.data() + 4, adapters.size() * sizeof(ADAPTER_RECORD));
    return adapters;
  }

  AppMachine machine;
};

TEST_F(StartupCallsTest, TheScenarioSetsTheMachine) {
  struct Case {
    const char* machineSection;
    std::int32_t os, wow64, admin, zeroConfig;
  };
  // These cases show that admin reads 1 unless the section says "admin = no", that "zero_config =
  // yes" reads back as 2, and that "wow64 = yes" reads back as 1.
  const Case cases[] = {
      {"os = 6\nadmin = no", 6, 0, 0, 0},
      {"os = 9\nzero_config = yes", 9, 0, 1, 2},
      {"os = 10\nwow64 = yes", 10, 1, 1, 0},
      {"os = 12", 12, 0, 1, 0},
  };
  for (const Case& c : cases) {
    Bind(std::string("[machine]\n") + c.machineSection + "\n");
    EXPECT_EQ(QEWL_GetWinOS(), c.os) << c.machineSection;
    EXPECT_EQ(QEWL_IsWow64(), c.wow64) << c.machineSection;
    EXPECT_EQ(QEWL_DetectUserAdmin(), c.admin) << c.machineSection;
    EXPECT_EQ(QEWL_IsZeroConfig(), c.zeroConfig) << c.machineSection;
    UnbindDriverApi();
  }
}

TEST_F(StartupCallsTest, TheScenarioSetsTheServiceAndWhatStandardUsersMayChange) {
  struct Case {
    const char* machineSection;
    std::int32_t service, profiles, advanced;
  };
  // The service reads 1 on os 10 and on a section that names no os, and 0 on os 9 or with
  // "wlan_service = no".
  const Case cases[] = {
      {"os = 10", 1, 0, 0},
      {"os = 12\nwlan_service = no", 0, 0, 0},
      // The older systems have no such service.
      {"os = 9", 0, 0, 0},
      {"admin = no\nstandard_user_profiles = yes", 1, 1, 0},
      {"admin = no\nstandard_user_advanced = yes", 1, 0, 1},
  };
  for (const Case& c : cases) {
    Bind(std::string("[machine]\n") + c.machineSection + "\n");
    EXPECT_EQ(QEWL_CheckMSConfigService(), c.service) << c.machineSection;
    EXPECT_EQ(QEWL_IsAllowStandardUserSetProfile(), c.profiles) << c.machineSection;
    EXPECT_EQ(QEWL_IsAllowStandardUserSetAdvance(), c.advanced) << c.machineSection;
    UnbindDriverApi();
  }
}

TEST_F(StartupCallsTest, AdaptersAreListedWithTheSizeProtocol) {
  // Of four adapters one is not present, so three are listed and the one-record first offer is too
  // small.
  Bind("[machine]\n"
       "[adapter]\nname = First\nhardware_id = USB\\VID_1\nlocation = Port 1\nmanufacturer = Qentra\nkind = 2\n"
       "[adapter]\nname = Unplugged\npresent = no\n"
       "[adapter]\nname = Second\n"
       "[adapter]\nname = Third\n");
  std::int32_t firstAnswer = 0;
  const auto adapters = Adapters(firstAnswer);
  EXPECT_EQ(firstAnswer, QEWL_ERROR_BUFFER_TOO_SMALL);
  ASSERT_EQ(adapters.size(), 3u);
  EXPECT_STREQ(adapters[0].chAdapterName, "First");
  EXPECT_STREQ(adapters[0].chHardwareId, "USB\\VID_1");
  EXPECT_STREQ(adapters[0].chLocation, "Port 1");
  EXPECT_STREQ(adapters[0].chManufacturer, "Qentra");
  EXPECT_EQ(adapters[0].nAdapterKind, 2u);
  EXPECT_STREQ(adapters[1].chAdapterName, "Second");
  EXPECT_STREQ(adapters[2].chAdapterName, "Third");

  UnbindDriverApi();
  // A machine with no adapters answers 0 on the first call, so Adapters makes no second call.
  Bind("[machine]\n");
  EXPECT_TRUE(Adapters(firstAnswer).empty());
  EXPECT_EQ(firstAnswer, 0);
}

TEST_F(StartupCallsTest, SelectingAnAdapterAttachesTheSupplicantUntilReleased) {
  // A single adapter fits the one-record first offer, so the first answer is already the count, 1.
  Bind("[machine]\nos = 9\n[adapter]\nname = Card\n");
  std::int32_t firstAnswer = 0;
  auto adapters = Adapters(firstAnswer);
  ASSERT_EQ(firstAnswer, 1);
  // WPA capability is 0 until an adapter is selected and goes back to 0 after QEWL_Release.
  EXPECT_EQ(QEWL_IsWpaCapable(), 0);
  EXPECT_EQ(QEWL_AdapterSelect(&adapters[0], nullptr, nullptr), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_IsWpaCapable(), 1);
  EXPECT_NE(QEWL_IsDeviceExist(&adapters[0]), 0);
  QEWL_Release();
  EXPECT_EQ(QEWL_IsWpaCapable(), 0);

  // A zeroed record matches no adapter, and renaming a listed record makes it unknown, so
  // existence follows the adapter's name.
  ADAPTER_RECORD cleared{};
  EXPECT_EQ(QEWL_IsDeviceExist(&cleared), 0);
  EXPECT_EQ(QEWL_AdapterSelect(&cleared, nullptr, nullptr), 0);
  std::strcpy(adapters[0].chAdapterName, "Other card");
  EXPECT_EQ(QEWL_IsDeviceExist(&adapters[0]), 0);
}

TEST_F(StartupCallsTest, TheDriverIsReadyOnceItsInitialisationDelayHasPassed) {
  Bind("[machine]\ninit_delay_ms = 3000\n[adapter]\nname = Card\n");
  QEWL_Initial("Qentra", nullptr);
  std::int32_t state = -1;
  EXPECT_EQ(QEWL_QueryInitState(&state), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(state, 0);
  // After 2999 ms the delay of 3000 has not passed; one more millisecond on the library clock
  // reaches it and the state turns to 1.
  machine.AdvanceBy(2999);
  QEWL_QueryInitState(&state);
  EXPECT_EQ(state, 0);
  machine.AdvanceLibraryClock(1);
  QEWL_QueryInitState(&state);
  EXPECT_EQ(state, 1);
}

TEST_F(StartupCallsTest, EveryCallIsLoggedWithItsArguments) {
  Bind("[machine]\n");
  machine.ClearCallLog();
  QEWL_Initial("Qentra", nullptr);
  std::int32_t state = 0;
  QEWL_QueryInitState(&state);
  QEWL_QueryInitState(nullptr);
  QN_802_11_SSID ssid{};
  QEWL_SetSSID(ssid);
  // Strings are logged quoted. Initial shows a null pointer as 0x0, QueryInitState shows a
  // non-null pointer as & and a null one as NULL, and a struct argument appears as {...}.
  EXPECT_EQ(machine.CallLog(),
            "QEWL_Initial(\"Qentra\", 0x0)\n"
            "QEWL_QueryInitState(&)\n"
            "QEWL_QueryInitState(NULL)\n"
            "QEWL_SetSSID({...})\n");
}

}  // namespace
