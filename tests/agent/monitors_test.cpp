/*
 * Tests the agent's periodic monitors: the hardware radio switch, console session changes, suspend
 * and resume, the adapter-choice dialog, and the shell restart. Each test starts the utility in a
 * simulated machine and clears the start-up traces. It then moves simulated time with AdvanceBy
 * and checks the "[QeUI]" debug lines, the library call log and the fake window's calls. Tests
 * started with "-S" run without the configuration window. Tests that call UseTestWindow first
 * start with no arguments so the window opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "agent/agent_timers.h"
#include "agent/hide_dlg.h"
#include "tests/support/app_machine.h"
#include "tests/support/log_order.h"

namespace {

using qe::test::AppMachine;
using qe::test::LinesInOrder;

// Scenario with one adapter and no networks. `admin` chooses between a standard user and an
// administrator.
std::string Machine(int os, bool admin = true) {
  return "[machine]\nos = " + std::to_string(os) + "\nadmin = " + (admin ? "yes" : "no") +
         "\n[adapter]\nname = Qentra 802.11n Wireless LAN Card\n";
}

bool Contains(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class MonitorsTest : public ::testing::Test {
 protected:
  void SetUp() override { machine.WriteSettings("[Settings]\nDebugMode=1\n"); }

  // Loads the scenario, starts the utility and runs start-up, then clears traces and calls so
  // assertions see only what follows. The process handle is kept in the fixture for the whole
  // test.
  void StartAgent(const std::string& scenario, const std::string& arguments = "-S") {
    machine.LoadScenario(scenario);
    utility_ = machine.Start(arguments);
    machine.RunStartUp();
    machine.ClearDebugLines();
    machine.ClearCallLog();
  }

  AppMachine machine;
  std::optional<headless::Process> utility_;
};

TEST_F(MonitorsTest, TheHardwareSwitchWithoutAWindowOnlyReconnectsWhenItComesOn) {
  StartAgent(Machine(10));
  // Without a window, switching the hardware radio off is only logged with both radio states, and
  // the card is not set up again.
  machine.SetHardwareRadio(false);
  machine.AdvanceBy(1000);
  EXPECT_TRUE(machine.HasDebugLine(
      "[QeUI] ProcDetectHardwareRadioOnOff() - HW Radio State = 0, SW Radio State = 1\n"));
  EXPECT_FALSE(machine.HasDebugLine("[QeUI] --> CHideDlg::InitCard_SetOidFromReg\n"));

  machine.SetHardwareRadio(true);
  machine.AdvanceBy(1000);
  // Switching it back on reinitialises the card from the registry with bConnect TRUE.
  EXPECT_TRUE(LinesInOrder(machine.DebugLines(),
                           {"[QeUI] ProcDetectHardwareRadioOnOff() - call InitCard_SetOidFromReg, "
                            "bSetAdvance = FALSE, bConnect = TRUE\n",
                            "[QeUI] --> CHideDlg::InitCard_SetOidFromReg\n"}));
  // The switch's state is acted on once per change.
  machine.ClearDebugLines();
  // Three more seconds with no change bring no second reinitialisation.
  machine.AdvanceBy(3000);
  EXPECT_FALSE(machine.HasDebugLine("[QeUI] --> CHideDlg::InitCard_SetOidFromReg\n"));
}

TEST_F(MonitorsTest, TheHardwareSwitchWithAWindowTurnsItsRadioButton) {
  machine.UseTestWindow();
  // With a window, the switch is passed to the window's radio button and radio action instead of
  // reinitialising the card.
  StartAgent(Machine(10), "");
  machine.SetHardwareRadio(false);
  machine.AdvanceBy(1000);
  EXPECT_TRUE(Contains(machine.WindowCalls(), "EnableButton Radio 0"));
  EXPECT_TRUE(Contains(machine.WindowCalls(), "ActionTurnOnOffRadio 0"));
  machine.SetHardwareRadio(true);
  machine.AdvanceBy(1000);
  EXPECT_TRUE(Contains(machine.WindowCalls(), "ActionTurnOnOffRadio 1"));
  EXPECT_FALSE(machine.HasDebugLine("[QeUI] --> CHideDlg::InitCard_SetOidFromReg\n"));
}

TEST_F(MonitorsTest, AnotherUsersSessionLocksTheAgentUntilTheUserIsBack) {
  machine.UseTestWindow();
  StartAgent(Machine(10), "");
  const plat::Hwnd window = machine.FindWindow("Qentra Wireless Utility");
  ASSERT_NE(window, nullptr);

  // Console session 2 belongs to another user. Within 2 seconds the agent locks, deletes its
  // system profiles, clicks the site survey button and closes the window once.
  machine.SetConsoleSession(2);
  machine.AdvanceBy(2000);
  EXPECT_TRUE(LinesInOrder(machine.DebugLines(),
                           {"[QeUI] Session change to another user!\n",
                            "[QeUI] Set m_bSessionLock as TRUE\n",
                            "[QeUI] call QEWL_WlanDeleteAllQentraWindowsProfiles()\n"}));
  EXPECT_EQ(machine.CountCalls("QEWL_WlanDeleteAllQentraWindowsProfiles"), 1u);
  EXPECT_TRUE(Contains(machine.WindowCalls(), "ClickButton SiteSurvey"));
  EXPECT_EQ(machine.Received(window, WM_CLOSE).size(), 1u);

  // A switch between two other sessions changes nothing.
  machine.ClearDebugLines();
  // Moving from session 2 to session 3 leaves the agent locked with nothing new logged.
  machine.SetConsoleSession(3);
  machine.AdvanceBy(2000);
  EXPECT_FALSE(machine.HasDebugLine("[QeUI] Session change back to me!\n"));

  machine.SetConsoleSession(1);
  machine.AdvanceBy(2000);
  // Back in its own session, the agent unlocks and refreshes profiles and the BSSID list. It then
  // sets the radio icon and reconnects the previous profile, in that order.
  EXPECT_TRUE(LinesInOrder(machine.DebugLines(),
                           {"[QeUI] Session change back to me!\n",
                            "[QeUI] Set m_bSessionLock as FALSE\n",
                            "[QeUI] call RefreshProfileList()\n",
                            "[QeUI] call ForceUpdateBssidList()\n",
                            "[QeUI] HW/SW Radio ON, set icon RADIOON, set m_bRadio as TRUE\n",
                            "[QeUI] call ConnectPreviousProfileSetting()\n",
                            "[QeUI] --> CHideDlg::ConnectPreviousProfileSetting\n"}));
}

TEST_F(MonitorsTest, AStandardUserBackWithoutAnActiveProfileDoesNotReconnect) {
  // For a standard user with no active profile, the return is noticed but no reconnection is
  // attempted.
  StartAgent(Machine(10, false));
  machine.SetConsoleSession(2);
  machine.AdvanceBy(2000);
  machine.SetConsoleSession(1);
  machine.AdvanceBy(2000);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] Session change back to me!\n"));
  EXPECT_FALSE(machine.HasDebugLine("[QeUI] call ConnectPreviousProfileSetting()\n"));
}

TEST_F(MonitorsTest, OnAnOlderSystemTheSupplicantIsReleasedForAnotherUser) {
  // On OS 9 the switch away releases the supplicant. While locked, the 3-second tick does not
  // select the adapter again; after the user returns it does.
  StartAgent(Machine(9));
  machine.SetConsoleSession(5);
  machine.AdvanceBy(2000);
  EXPECT_TRUE(LinesInOrder(machine.DebugLines(), {"[QeUI] Session change to another user!\n",
                                                  "[QeUI] call QEWL_Release()\n"}));
  // While locked, the tick does not take the supplicant back.
  machine.ClearDebugLines();
  machine.AdvanceBy(3000);
  EXPECT_FALSE(machine.HasDebugLine(
      "[QeUI] ProcDetectWPACapNWindowsUtil() - call QEWL_AdapterSelect()\n"));
  machine.SetConsoleSession(1);
  machine.AdvanceBy(3000);
  EXPECT_TRUE(machine.HasDebugLine(
      "[QeUI] ProcDetectWPACapNWindowsUtil() - call QEWL_AdapterSelect()\n"));
}

TEST_F(MonitorsTest, ASessionSwitchAndBackWithinTwoSecondsGoesUnnoticed) {
  StartAgent(Machine(10));
  // The switch away lasts 1 second inside one 2-second session check, so the agent never sees it.
  machine.AdvanceBy(500);
  machine.SetConsoleSession(2);
  machine.AdvanceBy(1000);
  machine.SetConsoleSession(1);
  machine.AdvanceBy(4000);
  EXPECT_FALSE(machine.HasDebugLine("[QeUI] Session change to another user!\n"));
}

TEST_F(MonitorsTest, SuspendStopsTheTimersBelowSeventeenAndResumeRestartsThem) {
  StartAgent(Machine(9));
  // Suspend releases the supplicant and kills the timers.
  machine.Post(machine.Agent(), WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
  EXPECT_TRUE(LinesInOrder(machine.DebugLines(),
                           {"[QeUI] Receive WM_POWERBROADCAST message\n",
                            "[QeUI] wParam: PBT_APMSUSPEND\n", "[QeUI] call QEWL_Release()\n",
                            "[QeUI] --> CHideDlg::KillAllTimer\n"}));
  machine.ClearDebugLines();
  // Over 16 seconds the radio check stays silent, while the debug-mode timer still fires twice.
  machine.AdvanceBy(16000);
  // The radio timer stopped; the debug-mode and session timers go on.
  EXPECT_FALSE(machine.HasDebugLine(
      "[QeUI] ProcDetectHardwareRadioOnOff() - HW Radio State = 1, SW Radio State = 1\n"));
  EXPECT_EQ(machine.CountDebugLines("[QeUI] Set DAZEDUD.nDebugMode as 1\n"), 2u);

  machine.ClearDebugLines();
  // Resume waits 1 second, rearms the card and resume-connect timers, rescans once the driver is
  // ready, then rearms the radio timer.
  machine.Post(machine.Agent(), WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
  EXPECT_TRUE(LinesInOrder(
      machine.DebugLines(),
      {"[QeUI] wParam: PBT_APMRESUMEAUTOMATIC\n", "[QeUI] DelayTime(1000) after computer resume!\n",
       "[QeUI] call SetTimer(), TIMER_HIDE_DLG_CHECK_CARD, 2sec\n",
       "[QeUI] call SetTimer(), TIMER_HIDE_DLG_RESUME_CONNECT, 1sec\n",
       "[QeUI] Query driver init state is true, call DelayTime(1000) before scan\n",
       "[QeUI] call RescanBssidList()\n", "[QeUI] call SetTimer(), TIMER_HIDE_DLG_RADIO, 1sec\n"}));
  // The agent tries to reconnect once a second, at most seven times.
  machine.AdvanceBy(10000);
  // Ten seconds after resume, ConnectAfterResume must have run exactly seven times, and the radio
  // check must be running again.
  EXPECT_EQ(machine.CountDebugLines("[QeUI] --> CHideDlg::ConnectAfterResume\n"), 7u);
  EXPECT_TRUE(machine.HasDebugLine(
      "[QeUI] ProcDetectHardwareRadioOnOff() - HW Radio State = 1, SW Radio State = 1\n"));
}

TEST_F(MonitorsTest, TheResumeAndSessionTimersRunWhileTheAgentWaitsForTheAdapterChoice) {
  // A second adapter entry makes the agent ask which card to use; OK picks the default.
  machine.LoadScenario(Machine(9) + "[adapter]\nname = \"Qentra USB Adapter #2\"\n");
  utility_ = machine.Start("-S");
  machine.RunUntilIdle();
  machine.Click(machine.Item(machine.FindWindow("Select a Wireless LAN card"), IDOK));
  machine.RunStartUp();
  // The chosen adapter goes: the agent asks again which one to use, and
  // while it waits for the answer its other timers stand still.
  ASSERT_TRUE(machine.SetAdapterPresent(0, false));
  machine.AdvanceBy(2000);
  ASSERT_NE(machine.FindWindow("Select a Wireless LAN card"), nullptr);
  machine.ClearDebugLines();
  machine.SetConsoleSession(2);
  ASSERT_TRUE(machine.Suspend());
  machine.Post(machine.Agent(), WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
  ASSERT_TRUE(machine.Resume(60000));
  machine.Post(machine.Agent(), WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
  machine.AdvanceBy(3000);
  EXPECT_TRUE(
      machine.HasDebugLine("[QeUI] CHideDlg:OnTimer() - m_bDialogRunning is TRUE, return!\n"));
  // 20: the session monitor.
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] Session change to another user!\n"));
  // 13: the driver's init state after the resume.
  EXPECT_TRUE(machine.HasDebugLine(
      "[QeUI] CHideDlg::OnTimer() - TIMER_HIDE_DLG_CHECK_INI_AFTER_RESUME\n"));
  // 19: the connection after the resume.
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] --> CHideDlg::ConnectAfterResume\n"));
}

TEST_F(MonitorsTest, TheTrayIconComesBackAfterTheShellRestarted) {
  StartAgent(Machine(10));
  // After the shell restarts, the tray icon is gone. Within a second it must be added back, with
  // icon 223.
  machine.RestartShell();
  EXPECT_FALSE(machine.TrayIconOf(machine.Agent()).has_value());
  machine.AdvanceBy(1000);
  const auto tray = machine.TrayIconOf(machine.Agent());
  ASSERT_TRUE(tray.has_value());
  EXPECT_EQ(tray->icon, 223);
}

}  // namespace
