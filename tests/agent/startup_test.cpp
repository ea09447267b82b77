/*
 * Checks the agent's life from start to exit against a simulated machine: it binds the library and
 * hides its window, a later start hands over to the running agent, a missing library is reported,
 * and a changed debug setting is picked up. Each test writes the settings file first, starts the
 * utility process, and runs the machine until startup or idle before checking windows, debug lines
 * and the library call log.
 */
#include <gtest/gtest.h>

#include "agent/tray_commands.h"
#include "driver/shared_state.h"
#include "platform/message_box.h"
#include "tests/support/app_machine.h"

namespace {

using qe::test::AppMachine;

class AgentStartupTest : public ::testing::Test {
 protected:
  AppMachine machine;
};

TEST_F(AgentStartupTest, BindsTheLibraryAndRunsHiddenUnderItsTitle) {
  // DebugMode=1 is what makes the "[QeUI]" debug lines below appear at all; without it the
  // HasDebugLine checks would fail.
  machine.WriteSettings("[Settings]\nDebugMode=1\n");
  headless::Process utility = machine.Start();
  machine.RunStartUp();

  const plat::Hwnd agent = machine.Agent();
  ASSERT_NE(agent, nullptr);
  EXPECT_FALSE(machine.Visible(agent));
  EXPECT_TRUE(machine.HasDebugLine(
      "[QeUI] Load dll Success: C:\\Program Files\\Qentra\\DaZEDUD.dll"));
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] <-- CHideDlg::OnInitDialog()\n"));
  // The call log records the agent's window handle as lower-case hex with a 0x prefix, so the
  // expected text is built the same way from the pointer value.
  char handle[32];
  std::snprintf(handle, sizeof handle, "0x%llx",
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(agent)));
  EXPECT_NE(machine.CallLog().find(std::string("QEWL_Initial(\"Qentra\", ") + handle + ")"),
            std::string::npos)
      << machine.CallLog();

  // After Exit the agent window is gone, the library has been released and OnDestroy has logged
  // its line.
  machine.Exit(utility);
  EXPECT_EQ(utility.ExitCode(), 0);
  EXPECT_EQ(machine.Agent(), nullptr);
  EXPECT_NE(machine.CallLog().find("QEWL_DeInitial()"), std::string::npos);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] <-- CHideDlg::OnDestroy\n"));
}

// A later start, with or without the silent switch, creates no second agent; it exits with code 0
// and posts ID_TRAY_LAUNCH to the agent already running.
TEST_F(AgentStartupTest, ASecondStartEndsAtOnceAndTheFirstIsAskedToOpenItsWindow) {
  machine.WriteSettings("[Settings]\nDebugMode=1\n");
  headless::Process first = machine.Start();
  machine.RunStartUp();
  const plat::Hwnd agent = machine.Agent();
  ASSERT_NE(agent, nullptr);

  headless::Process second = machine.Start("-S");
  machine.RunUntilIdle();
  EXPECT_TRUE(second.Exited());
  EXPECT_EQ(second.ExitCode(), 0);
  // Exactly one OnInitDialog line proves the second process never built its own hidden dialog.
  EXPECT_EQ(machine.CountDebugLines("[QeUI] <-- CHideDlg::OnInitDialog()\n"), 1u);

  const auto launches = machine.Received(agent, WM_COMMAND);
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].wParam, static_cast<plat::WParam>(ID_TRAY_LAUNCH));
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] --> CHideDlg::OnTrayLaunch\n"));

  // Every later start is handed over the same way.
  machine.Start();
  machine.RunUntilIdle();
  EXPECT_EQ(machine.Received(agent, WM_COMMAND).size(), 2u);
  machine.Exit(first);
}

// With the library file removed, a box titled "Load dll fail" names the missing path, and the
// process keeps running until OK is clicked.
TEST_F(AgentStartupTest, WithoutTheLibraryItSaysSoAndEnds) {
  machine.RemoveLibrary();
  headless::Process utility = machine.Start();
  machine.RunUntilIdle();
  const plat::Hwnd box = machine.FindWindow("Load dll fail");
  ASSERT_NE(box, nullptr);
  // Item 0xFFFF of the box holds the message text.
  EXPECT_EQ(machine.Text(machine.Item(box, 0xFFFF)), "C:\\Program Files\\Qentra\\DaZEDUD.dll");
  EXPECT_FALSE(utility.Exited());
  machine.Click(machine.Item(box, IDOK));
  EXPECT_TRUE(utility.Exited());
  EXPECT_EQ(machine.Agent(), nullptr);
}

// The running agent re-reads DebugMode every 8000 ms of virtual time, so switching it on in the
// file needs no restart.
TEST_F(AgentStartupTest, DebugModeSwitchedOnWhileRunningTakesEffectWithinEightSeconds) {
  machine.WriteSettings("[Settings]\nDebugMode=0\n");
  headless::Process utility = machine.Start();
  machine.RunStartUp();
  EXPECT_TRUE(machine.DebugLines().empty());

  machine.WriteSettings("[Settings]\nDebugMode=1\n");
  machine.AdvanceBy(8000);
  // After one period the shared DAZEDUD.nDebugMode already reads 1.
  EXPECT_EQ(DAZEDUD.nDebugMode, 1);
  machine.PostCommand(machine.Agent(), ID_TRAY_LAUNCH);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] --> CHideDlg::OnTrayLaunch\n"));
  // From then on each re-read is logged, every 8 seconds.
  machine.AdvanceBy(16000);
  // Two periods of 8000 ms give exactly two re-read lines, one per period.
  EXPECT_EQ(machine.CountDebugLines("[QeUI] Set DAZEDUD.nDebugMode as 1\n"), 2u);

  machine.WriteSettings("[Settings]\nDebugMode=0\n");
  machine.AdvanceBy(8000);
  // Lines from the re-read that switches the mode off are cleared, so the next check covers only
  // one period with the mode already off.
  machine.ClearDebugLines();
  machine.AdvanceBy(8000);
  EXPECT_TRUE(machine.DebugLines().empty());
  machine.Exit(utility);
}

}  // namespace
