/*
 * Drives the agent's start-up on a simulated machine and checks it through the debug log, the tray
 * icon and the window state. Each test loads a scenario text that gives the OS generation and the
 * adapters, starts the utility with -S and runs start-up. It then matches expected debug lines in
 * order with LinesInOrder; the generation-9 test lists only a few lines from the same flow. The
 * fixture writes DebugMode=1 before any start. Tests that need a different machine per case build
 * their own AppMachine.
 */
#include <gtest/gtest.h>

#include <string>

#include "agent/agent_globals.h"
#include "agent/hide_dlg.h"
#include "driver/shared_state.h"
#include "tests/support/app_machine.h"
#include "tests/support/log_order.h"

namespace {

using qe::test::AppMachine;
using qe::test::LinesInOrder;

// Gives one machine of generation `os` with admin rights and then one adapter. `extra` ends up
// inside the [machine] section, just before the adapter section.
std::string Machine(int os, const std::string& extra = "") {
  return "[machine]\nos = " + std::to_string(os) + "\nadmin = yes\n" + extra +
         "\n[adapter]\nname = Qentra 802.11n Wireless LAN Card\n";
}

class CardInitTest : public ::testing::Test {
 protected:
  // Settings are written before Start so that the agent reads DebugMode=1 at start-up.
  void SetUp() override { machine.WriteSettings("[Settings]\nDebugMode=1\n"); }

  AppMachine machine;
};

TEST_F(CardInitTest, StartsUpInItsFixedOrderOnANewerSystem) {
  machine.LoadScenario(Machine(10));
  machine.Start("-S");
  machine.RunStartUp();
  EXPECT_TRUE(LinesInOrder(
      machine.DebugLines(),
      {"[QeUI] Load dll Success: C:\\Program Files\\Qentra\\DaZEDUD.dll",
       "[QeUI] --> CHideDlg::DetectAdapter\n",
       "[QeUI] QEWL_GetAvailableAdapters() return adapter number = 1\n",
       "[QeUI] <-- CHideDlg::DetectAdapter\n",
       "[QeUI] Query driver init state is true or query retry count reaches limit, call "
       "InitCard()\n",
       "[QeUI] --> CHideDlg::InitCard\n",
       "[QeUI] --> CHideDlg::CheckConfigToolForXP\n",
       "[QeUI] <-- CHideDlg::CheckConfigToolForXP\n",
       "[QeUI] QEWL_QueryOPMode() is OP_MODE_STATION\n",
       "[QeUI] QEWL_ReadRadioStatus() return 1, call QEWL_SetAndWriteRadioState(1)\n",
       "[QeUI] wLanStatus.status is not QeStatus_Connected\n",
       "[QeUI] call InitCard_SetOidFromReg(), bSetAdvance = TRUE, bConnect = FALSE\n",
       "[QeUI] --> CHideDlg::InitCard_SetOidFromReg\n",
       "[QeUI] call QEWL_ReadCCX2Cont()\n",
       "[QeUI] call QEWL_SetAdvanceSetting()\n",
       "[QeUI] WPS flag is FALSE\n",
       "[QeUI] call QEWL_ReadProfileData()\n",
       "[QeUI] <-- CHideDlg::InitCard_SetOidFromReg\n",
       "[QeUI] call SetTimer(), TIMER_HIDE_DLG_RECONNECT, 4sec\n",
       "[QeUI] SW Radio ON, call RescanBssidList()\n",
       "[QeUI] call SetTimer(), TIMER_HIDE_DLG_WPS_HW_PBC, 1sec\n",
       "[QeUI] <-- CHideDlg::InitCard\n",
       "[QeUI] --> CHideDlg::SetTaskBar\n",
       "[QeUI] <-- CHideDlg::SetTaskBar\n",
       "[QeUI] call SetTimer(), TIMER_HIDE_DLG_RADIO, 1sec\n",
       "[QeUI] call SetTimer(), TIMER_HIDE_DLG_SESSION_ID, 2sec\n",
       "[QeUI] call SetTimer(), TIMER_HIDE_DLG_CHECKINI_DEBUGMODE, 8sec\n",
       "[QeUI] <-- CHideDlg::OnInitDialog()\n"}));
  // The reconnect timer connects the stored profile 4 s later; there is none.
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] bConnect is TRUE\n"));
  EXPECT_EQ(machine.CountCalls("QEWL_SetWLANProfile"), 0u);
  // The tray shows the adapter without a link.
  const auto tray = machine.TrayIconOf(machine.Agent());
  ASSERT_TRUE(tray.has_value());
  EXPECT_EQ(tray->icon, 223);
  EXPECT_EQ(tray->tip, "Not connected");
  // Generation 10 does not register for session notices. Compare the generation-9 test below,
  // which does.
  EXPECT_FALSE(machine.RegisteredForSessionNotices(machine.Agent()));
}

TEST_F(CardInitTest, AnOlderSystemConnectsAtOnceAndRegistersForSessionNotices) {
  machine.LoadScenario(Machine(9));
  machine.Start("-S");
  machine.RunStartUp();
  EXPECT_TRUE(LinesInOrder(
      machine.DebugLines(),
      {"[QeUI] --> CHideDlg::InitCard\n",
       "[QeUI] call InitCard_SetOidFromReg(), bSetAdvance = TRUE, bConnect = TRUE\n",
       "[QeUI] SW Radio ON, call RescanBssidList()\n", "[QeUI] <-- CHideDlg::InitCard\n",
       "[QeUI] call SetTimer(), TIMER_HIDE_DLG_SESSION_ID, 2sec\n"}));
  // On generation 9, InitCard_SetOidFromReg is called with bConnect = TRUE. The reconnect timer
  // used on generation 10 is therefore never set.
  EXPECT_FALSE(machine.HasDebugLine("[QeUI] call SetTimer(), TIMER_HIDE_DLG_RECONNECT, 4sec\n"));
  EXPECT_TRUE(machine.RegisteredForSessionNotices(machine.Agent()));
}

TEST_F(CardInitTest, GenerationTwelveReconcilesTheOperatingModes) {
  machine.LoadScenario(Machine(12));
  machine.Start("-S");
  machine.RunStartUp();
  // Generation 12 reads the stored operating mode and also queries the driver's mode before the
  // radio step. Both are 0 here, the station mode, which ends with m_bHideAPButton set.
  EXPECT_TRUE(LinesInOrder(machine.DebugLines(),
                           {"[QeUI] QEWL_ReadOpMode() return value = 0\n",
                            "[QeUI] QEWL_QueryOPMode() return value = 0\n",
                            "[QeUI] Driver OP Mode is OP_MODE_STATION\n",
                            "[QeUI] Set m_bHideAPButton as TRUE\n",
                            "[QeUI] QEWL_ReadRadioStatus() return 1, call "
                            "QEWL_SetAndWriteRadioState(1)\n"}));
}

TEST_F(CardInitTest, WaitsForASlowDriverAtMostFiveSeconds) {
  const struct {
    int delayMs;
    std::size_t notReady;
    std::size_t ready;
  } cases[] = {{2500, 2, 1}, {60000, 5, 0}};
  for (const auto& each : cases) {
    AppMachine slow;
    slow.WriteSettings("[Settings]\nDebugMode=1\n");
    slow.LoadScenario(Machine(10, "init_delay_ms = " + std::to_string(each.delayMs)));
    slow.Start("-S");
    slow.RunStartUp();
    EXPECT_EQ(slow.CountDebugLines("[QeUI] QEWL_QueryInitState() return 0\n"), each.notReady);
    EXPECT_EQ(slow.CountDebugLines("[QeUI] QEWL_QueryInitState() return 1\n"), each.ready);
    EXPECT_EQ(slow.CountDebugLines("[QeUI] --> CHideDlg::InitCard\n"), 1u);
  }
}

TEST_F(CardInitTest, ASmallDesktopGetsTheToolWindowStyle) {
  // 660 is the boundary: a height of 659 gets the small layout and 660 does not.
  for (const int height : {659, 660}) {
    AppMachine small;
    // The desktop is set before Start so that start-up measures this size.
    small.SetDesktop({0, 0, 1024, height});
    small.Start("-S");
    small.RunStartUp();
    const bool smallLayout = height < 660;
    EXPECT_EQ(G_bHideTabIcon, smallLayout) << height;
    EXPECT_EQ((small.ExStyle(small.Agent()) & WS_EX_TOOLWINDOW) != 0, smallLayout) << height;
  }
}

TEST_F(CardInitTest, TwoAdaptersAreChosenFromAtEveryStart) {
  // The hardware_id is appended after Machine's own [adapter] section, so it belongs to the first
  // adapter. The second [adapter] section then follows with its own id, location and maker.
  machine.LoadScenario(Machine(10) +
                       "hardware_id = PCI\\VEN_1A2B&DEV_3090\n"
                       "[adapter]\nname = \"Qentra USB Adapter #2\"\nhardware_id = USB\\VID_1A2B&PID_3070\n"
                       "location = Port_#0003.Hub_#0001\nmanufacturer = Qentra\n");
  headless::Process utility = machine.Start("-S");
  // Runs only until the adapter choice appears. RunStartUp follows after OK is clicked.
  machine.RunUntilIdle();
  const plat::Hwnd choice = machine.FindWindow("Select a Wireless LAN card");
  ASSERT_NE(choice, nullptr);
  // As the expected texts show, item 1244 is the adapter list, 1246 shows the hardware id and 1247
  // shows the location.
  const plat::Hwnd list = machine.Item(choice, 1244);
  EXPECT_EQ(machine.ComboItems(list),
            (std::vector<std::string>{"Qentra 802.11n Wireless LAN Card", "Qentra USB Adapter #2"}));
  EXPECT_EQ(machine.Text(machine.Item(choice, 1246)), "PCI\\VEN_1A2B&DEV_3090");
  // Selecting entry 1 moves the detail fields to the second adapter's values.
  machine.SelectComboItem(list, 1);
  EXPECT_EQ(machine.Text(machine.Item(choice, 1246)), "USB\\VID_1A2B&PID_3070");
  EXPECT_EQ(machine.Text(machine.Item(choice, 1247)), "Port_#0003.Hub_#0001");
  machine.Click(machine.Item(choice, IDOK));
  machine.RunStartUp();
  // The chosen adapter's name lands in DAZEDUD's adapter record and is passed to
  // QEWL_AdapterSelect.
  EXPECT_EQ(std::string(DAZEDUD.adapter.chAdapterName), "Qentra USB Adapter #2");
  EXPECT_NE(machine.CallLog().find("QEWL_AdapterSelect(&"), std::string::npos);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] <-- CHideDlg::OnInitDialog()\n"));
  machine.Exit(utility);
}

TEST_F(CardInitTest, WithoutAnAdapterTheAgentWaitsInTheTray) {
  // present = no keeps the only adapter out of the available list, so the detection reports 0
  // adapters.
  machine.LoadScenario("[machine]\nos = 10\n[adapter]\nname = Gone\npresent = no\n");
  machine.Start("-S");
  machine.RunStartUp();
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] QEWL_GetAvailableAdapters() return adapter number = 0\n"));
  // With no adapter found, InitCard is never reached.
  EXPECT_FALSE(machine.HasDebugLine("[QeUI] --> CHideDlg::InitCard\n"));
  // Every tick looks for the adapter again and shows that there is none.
  const auto tray = machine.TrayIconOf(machine.Agent());
  ASSERT_TRUE(tray.has_value());
  EXPECT_EQ(tray->icon, 225);
  EXPECT_EQ(tray->tip, "No wireless adapter found");
}

}  // namespace
