// Who manages the adapter, and settings the adapter keeps for the program:
// the hand-over to the operating system's own wireless service and the
// take-back, 802.11h, the WPS run preferences, and a start whose scenario
// does not load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/api.h"
#include "driver/binding.h"
#include "tests/support/app_machine.h"

namespace {

using qe::test::AppMachine;

class AdapterManagementTest : public ::testing::Test {
 protected:
  void Start(const std::string& scenario) {
    machine.LoadScenario(scenario);
    ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
  }
  void TearDown() override { UnbindDriverApi(); }

  AppMachine machine;
};

// Each step is a call the agent makes, followed by what QEWL_IsZeroConfig
// reads after it:
//   select    QEWL_AdapterSelect (start, take-back, after a resume)
//   release   QEWL_Release (hand-over, suspend, device loss, shut-down)
//   handover  QEWL_WriteRegValue("NetworkType", "1") of the hand-over
//   unplug, plug   the adapter leaves and comes back
TEST_F(AdapterManagementTest, ZeroConfigFollowsTheHandOverAndTheTakeBack) {
  struct Case {
    const char* zeroConfig;
    const char* steps;
  };
  const Case cases[] = {
      {"no", "select:0 handover:2 release:2 select:0"},
      {"no", "select:0 release:0 handover:2 select:0"},
      {"no", "select:0 release:0 select:0"},
      {"yes", "select:2 release:2 select:0 release:0 select:0"},
      {"yes", "select:2 release:2 unplug:2 release:2 plug:2 select:2 release:2 select:0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zeroConfig) + ": " + c.steps);
    Start(std::string("[machine]\nos = 9\nzero_config = ") + c.zeroConfig +
          "\n[adapter]\nname = Card\n");
    ADAPTER_RECORD card{};
    std::strcpy(card.chAdapterName, "Card");
    std::istringstream steps(c.steps);
    std::string step;
    while (steps >> step) {
      const std::string call = step.substr(0, step.find(':'));
      if (call == "select") {
        EXPECT_EQ(QEWL_AdapterSelect(&card, nullptr, nullptr), QEWL_ERROR_SUCCESS);
      } else if (call == "release") {
        QEWL_Release();
      } else if (call == "handover") {
        EXPECT_EQ(QEWL_WriteRegValue("NetworkType", 1, "1", 1), QEWL_ERROR_SUCCESS);
      } else {
        EXPECT_TRUE(machine.SetAdapterPresent(0, call == "plug"));
      }
      EXPECT_EQ(QEWL_IsZeroConfig(), std::stoi(step.substr(step.find(':') + 1))) << step;
    }
    UnbindDriverApi();
  }
}

TEST_F(AdapterManagementTest, Ieee80211hIsTheAdaptersOwn) {
  Start("[adapter]\nname = First\nieee80211h = yes\n[adapter]\nname = Second\n");
  EXPECT_EQ(QEWL_CheckIEEE80211H(), 1);
  ADAPTER_RECORD second{};
  std::strcpy(second.chAdapterName, "Second");
  ASSERT_EQ(QEWL_AdapterSelect(&second, nullptr, nullptr), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_CheckIEEE80211H(), 0);
  ASSERT_TRUE(machine.SetAdapterPresent(1, false));
  EXPECT_EQ(QEWL_CheckIEEE80211H(), 0) << "no adapter in use";
}

TEST_F(AdapterManagementTest, TheWpsRunPreferencesAreKeptAsGiven) {
  Start("[adapter]\nname = Card\n");
  const auto read = machine.Entry<int32_t (*)(int32_t*, int32_t*, int32_t*, int32_t*)>(
      "QEDZ_GetWpsPreferences");
  auto kept = [read] {
    int32_t values[4] = {-1, -1, -1, -1};
    EXPECT_EQ(read(&values[0], &values[1], &values[2], &values[3]), QEDZ_OK);
    return std::to_string(values[0]) + std::to_string(values[1]) + std::to_string(values[2]) +
           std::to_string(values[3]);
  };
  EXPECT_EQ(kept(), "0000");
  EXPECT_EQ(QEWL_SetWPSAutoSelect(1), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_SetWPSAssociateIE(7), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_SetPreferWPSAPPhyType(2), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_SetPreferWPSAPPhyType(3), 0);
  EXPECT_EQ(kept(), "1102");
  EXPECT_EQ(QEWL_SetWPSProbeReqIE(1), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(QEWL_SetWPSAutoSelect(0), QEWL_ERROR_SUCCESS);
  EXPECT_EQ(kept(), "0112");
  machine.RestartLibrary();
  EXPECT_EQ(kept(), "0000");
}

// The library reads DAZEDUD_SCENARIO once, when it starts: a file that does
// not load is reported on stderr and in the call log, and the library runs
// a world without adapters rather than its default one.
TEST(StartScenario, AScenarioThatDoesNotLoadIsReportedAndNotReplaced) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "start-scenario";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "broken.scenario") << "[machine]\nos = 9\nchanel = 6\n";
  std::ofstream(folder / "good.scenario") << "[adapter]\nname = \"Lab Card\"\n";
  struct Case {
    std::filesystem::path file;
    const char* report;  // empty: it loads
    std::uint32_t adapters;
  };
  const Case cases[] = {
      {folder / "broken.scenario", "not loaded: line 3: unknown key 'chanel' in [machine]", 0},
      {folder / "missing.scenario", "not loaded: cannot read it", 0},
      {folder / "good.scenario", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    setenv("DAZEDUD_SCENARIO", c.file.c_str(), 1);
    ::testing::internal::CaptureStderr();
    {
      AppMachine machine;
      std::uint8_t buffer[4 + 2 * sizeof(ADAPTER_RECORD)] = {};
      const auto list = machine.Entry<int32_t (*)(void*, int32_t)>("QEWL_GetAvailableAdapters");
      list(buffer, 2);
      std::uint32_t count = 0;
      std::memcpy(&count, buffer, 4);
      EXPECT_EQ(count, c.adapters);
      const std::string report = std::string("DaZEDUD: scenario ") + c.file.string() + " " +
                                 c.report;
      if (*c.report) {
        EXPECT_NE(machine.CallLog().find(report), std::string::npos);
      }
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    unsetenv("DAZEDUD_SCENARIO");
    if (*c.report) {
      EXPECT_NE(printed.find(std::string("DaZEDUD: scenario ") + c.file.string() + " " + c.report),
                std::string::npos)
          << printed;
    } else {
      EXPECT_EQ(printed.find("DaZEDUD:"), std::string::npos) << printed;
    }
  }
}

}  // namespace
