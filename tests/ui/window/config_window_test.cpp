// The whole program on the simulated machine, with its own configuration
// window: the agent opens it and the window and the agent pass on to each
// other what belongs to the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "agent/agent_globals.h"
#include "agent/agent_messages.h"
#include "agent/hide_dlg.h"
#include "ui/radio/page_advance_dlg.h"
#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "platform/headless/ui_driver.h"
#include "tests/support/app_machine.h"
#include "ui/survey/page_site_survey_dlg.h"
#include "ui/window/qeui_dlg.h"
#include "ui/window/window_messages.h"

namespace {

using qe::test::AppMachine;
using Q = CQeUI2008Dlg;

// Tests find the configuration window by this title.
constexpr const char* kTitle = "Qentra Wireless Utility";

class ConfigWindowTest : public ::testing::Test {
 protected:
  // One adapter and no network, enough for the agent to open the window.
  static constexpr const char* kCardOnly = "[machine]\nos = 10\nadmin = yes\n[adapter]\nname = Card\n";

  // `sequence` becomes the Button Sequence setting, which decides which bar buttons the window
  // gets. `scenario` lets a test build its own machine text. On failure the assert prints the
  // debug lines.
  void StartUtility(const std::string& sequence = "0,1,9", const char* scenario = kCardOnly) {
    machine.LoadScenario(scenario);
    machine.WriteSettings("[Settings]\nDebugMode=1\n[UI Button]\nButton Sequence = " + sequence +
                          "\n");
    utility = machine.Start();
    machine.RunStartUp();
    ASSERT_NE(machine.Agent(), nullptr);
    ASSERT_NE(g_pHideDlg, nullptr);
    window = dynamic_cast<Q*>(g_pHideDlg->m_pQeUI.get());
    ASSERT_NE(window, nullptr) << ::testing::PrintToString(machine.DebugLines());
  }

  // Skips the exit when StartUtility never started the process or a test already exited and reset
  // `utility`.
  void TearDown() override {
    if (utility && !utility->Exited()) machine.Exit(*utility);
  }

  AppMachine machine;
  std::unique_ptr<plat::UiDriver> ui = headless::MakeUiDriver(machine);
  std::optional<headless::Process> utility;
  Q* window = nullptr;
};

TEST_F(ConfigWindowTest, TheAgentOpensTheProgramsOwnWindow) {
  ASSERT_NO_FATAL_FAILURE(StartUtility());
  const plat::Hwnd hwnd = machine.FindWindow(kTitle);
  // The window found by title is the same one the agent owns.
  ASSERT_EQ(hwnd, window->GetHwnd());
  EXPECT_TRUE(machine.Visible(hwnd));
  EXPECT_NE(plat::GetStyle(hwnd) & WS_CAPTION, 0u);
  EXPECT_EQ(ui->Text(window->ButtonOf(Q::BTN_RADIO)), g_Language.IDS_TAB_RADIO);
  EXPECT_TRUE(ui->Visible(window->ButtonOf(Q::BTN_PROFILE)));
  // It opens folded, with the link status chosen for the lower frame.
  EXPECT_EQ(ui->Text(plat::GetDlgItem(hwnd, Q::IDC_MORE_LESS)), g_Language.IDS_BTN_MORE);
  // View 0 of the lower frame is the link status.
  EXPECT_EQ(window->LowerView(), 0);
  // The site survey page and the authentication views are ports.
  EXPECT_EQ(window->SiteSurvey(), window->SurveyPage());
  EXPECT_NE(window->SiteSurvey(), nullptr);
  ASSERT_NE(window->AuthStatusView(), nullptr);
  // The authentication status view is the window's view 8.
  EXPECT_EQ(window->AuthStatusView()->GetHwnd(), window->View(8).GetHwnd());

  // Closed, it is freed at the agent's next device check.
  plat::SendMessage(hwnd, WM_CLOSE, 0, 0);
  // The close alone does not free the window. The agent's next device check, within these 5 s,
  // destroys it and clears m_pQeUI.
  machine.AdvanceBy(5000);
  EXPECT_FALSE(plat::IsWindow(hwnd));
  EXPECT_EQ(g_pHideDlg->m_pQeUI, nullptr);
}

TEST_F(ConfigWindowTest, TurningTheRadioBackOnArmsTheFollowUpOnce) {
  ASSERT_NO_FATAL_FAILURE(StartUtility());
  const plat::Hwnd radio = window->ButtonOf(Q::BTN_RADIO);
  // The first click turns the radio off. The 2 s lets the state and the button icon update.
  ui->Click(radio);
  machine.AdvanceBy(2000);
  EXPECT_FALSE(window->RadioState());
  EXPECT_EQ(machine.IconShown(radio), 154);

  // Clearing the log here makes the counts below cover only the turn-on.
  machine.ClearDebugLines();
  ui->Click(radio);
  machine.AdvanceBy(2000);
  EXPECT_TRUE(window->RadioState());
  EXPECT_EQ(machine.IconShown(radio), 153);
  EXPECT_EQ(machine.CountDebugLines("[QeUI] --> CHideDlg::OnTurnOnRadio\n"), 1u);
  std::size_t rescans = 0;
  for (const std::string& line : machine.DebugLines()) {
    // Counts every line naming the rescan timer. Exactly one shows the follow-up was armed once,
    // not once per message.
    if (line.find("TIMER_HIDE_DLG_RESCAN") != std::string::npos) ++rescans;
  }
  EXPECT_EQ(rescans, 1u);
}

TEST_F(ConfigWindowTest, TheWindowIsEnabledAgainWhenTheLibrarysEapDialogEndsOrFailsToOpen) {
  ASSERT_NO_FATAL_FAILURE(StartUtility());
  const plat::Hwnd hwnd = window->GetHwnd();
  // A bare WM_ENABLE_CONFIG_WINDOW with wParam 0 disables the window, and WM_EAP_CONFIG_DONE
  // enables it again.
  plat::PostMessage(machine.Agent(), WM_ENABLE_CONFIG_WINDOW, 0, 0);
  machine.RunUntilIdle();
  ASSERT_FALSE(ui->Enabled(hwnd));
  plat::PostMessage(machine.Agent(), WM_EAP_CONFIG_DONE, 0, 0);
  machine.RunUntilIdle();
  EXPECT_TRUE(ui->Enabled(hwnd));

  // The library's own dialog: the window waits until the dialog ends.
  WLANPROFILE profile{};
  // The call returns true at once, while the window stays disabled until the simulated dialog ends
  // within the next 2 s.
  EXPECT_TRUE(window->InvokeEapConfigUI("Office", &profile));
  machine.RunUntilIdle();
  EXPECT_FALSE(ui->Enabled(hwnd));
  machine.AdvanceBy(2000);
  EXPECT_TRUE(ui->Enabled(hwnd));

  // A dialog that cannot open (another one is up) gives the window back.
  EXPECT_TRUE(window->InvokeEapConfigUI("Office", &profile));
  // With the first dialog still up, a second one cannot open. It returns false and re-enables the
  // window.
  EXPECT_FALSE(window->InvokeEapConfigUI("Office", &profile));
  machine.RunUntilIdle();
  EXPECT_TRUE(ui->Enabled(hwnd));
  // Counts every WM_ENABLE_CONFIG_WINDOW the agent received: the one posted above plus those the
  // three InvokeEapConfigUI calls sent.
  EXPECT_EQ(machine.Received(machine.Agent(), WM_ENABLE_CONFIG_WINDOW).size(), 5u);
}

TEST_F(ConfigWindowTest, AMediaConnectPostedToTheWindowReachesTheAgent) {
  ASSERT_NO_FATAL_FAILURE(StartUtility());
  machine.ClearDebugLines();
  // Posted to the window, not to the agent. The debug line shows the agent's handler ran.
  plat::PostMessage(window->GetHwnd(), WM_MEDIA_CONNECT, 0, 0);
  machine.RunUntilIdle();
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] --> CHideDlg::OnNdisStatusMediaConnectMessage\n"));
}

TEST_F(ConfigWindowTest, PagesActionsGoOnToTheAgent) {
  ASSERT_NO_FATAL_FAILURE(StartUtility());
  // The page action is sent to the window, and the agent must receive it exactly once with the
  // same wParam.
  plat::SendMessage(window->GetHwnd(), ACTION_INSERT_EXEC, SEND_BY_PROFILE_DLG, 0);
  machine.RunUntilIdle();
  const auto relayed = machine.Received(machine.Agent(), ACTION_INSERT_EXEC);
  ASSERT_EQ(relayed.size(), 1u);
  EXPECT_EQ(relayed[0].wParam, static_cast<plat::WParam>(SEND_BY_PROFILE_DLG));
}

TEST_F(ConfigWindowTest, TheWmmCheckActsOnlyWhileBothRadiosAreOn) {
  // This sequence gives the window a WMM button.
  ASSERT_NO_FATAL_FAILURE(StartUtility("0,1,4"));
  const plat::Hwnd wmm = window->ButtonOf(Q::BTN_WMM);
  // The button is disabled first, so that CheckWmmButton's result shows in its enabled state. With
  // both radios on it enables the button, and with the hardware radio off it leaves it disabled.
  window->EnableButton(BarButton::Wmm, false);
  window->CheckWmmButton();
  EXPECT_TRUE(ui->Enabled(wmm));

  machine.SetHardwareRadio(false);
  window->EnableButton(BarButton::Wmm, false);
  window->CheckWmmButton();
  EXPECT_FALSE(ui->Enabled(wmm));
}

TEST_F(ConfigWindowTest, TheWpsPagesRequestConnectsTheStoredWpsProfileOnlyWhenItsFlagIsSet) {
  ASSERT_NO_FATAL_FAILURE(StartUtility());
  // Writes the WPS flag through the library's own entry point, the same store the window reads.
  const auto writeFlag = machine.Entry<std::int32_t (*)(std::int32_t)>("QEWL_WriteWPSFlag");
  for (const std::int32_t flag : {0, 1}) {
    SCOPED_TRACE(flag);
    writeFlag(flag);
    machine.ClearDebugLines();
    plat::SendMessage(window->GetHwnd(), DLG_MSG_EXCHANGE, PAGE_WPS_DLG, 0);
    machine.RunUntilIdle();
    EXPECT_TRUE(machine.HasDebugLine("[QeUI] wParam: PAGE_WPS_DLG\n"));
    // The page message is handled either way, but ConnectWpsProfile runs only for flag 1.
    EXPECT_EQ(machine.HasDebugLine("[QeUI] --> CHideDlg::ConnectWpsProfile\n"), flag == 1);
  }
}

}  // namespace

// An apply of the Advanced page that changed the band drops the
// association; the window reconnects the agent's current connection with
// the record its action type names: a profile, an SSID or a BSSID.
TEST_F(ConfigWindowTest, AnApplyThatChangedTheBandReconnectsWithTheRecordOfItsActionType) {
  struct Case {
    // Together, `zeroConfig` and `byBssid` choose which action type the reconnect should log in
    // `executed`.
    bool zeroConfig;
    bool byBssid;
    const char* executed;
  };
  const Case cases[] = {
      {false, false, "[QeUI] ACTION TYPE is actionTypeProfile and SW Radio ON\n"},
      {true, false, "[QeUI] ACTION TYPE is actionTypeSSID\n"},
      {true, true, "[QeUI] ACTION TYPE is actionTypeBSSID\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.executed);
    const std::string scenario = std::string("[machine]\nos = 10\nadmin = yes\nzero_config = ") +
                                 (c.zeroConfig ? "yes" : "no") + "\n[adapter]\nname = Card\n";
    // Each case starts a fresh process with its own zero_config setting. The sequence includes the
    // Advanced page asserted below.
    ASSERT_NO_FATAL_FAILURE(StartUtility("0,1,2,9", scenario.c_str()));
    // The agent's current connection is edited in place, so the reconnect uses this record: SSID
    // "Office", by BSSID or not.
    WLANPROFILE& current = *g_pHideDlg->m_pActionProfile;
    current.bBssid = c.byBssid ? 1 : 0;
    std::memcpy(current.SSID.Ssid, "Office", 6);
    current.SSID.SsidLength = 6;
    auto* advance = dynamic_cast<CPageAdvanceDlg*>(window->PageOf(Q::BTN_ADVANCE));
    ASSERT_NE(advance, nullptr);
    // Marking the page as changed is what makes the apply disassociate and reconnect.
    advance->m_bAdvanceChanged = true;

    machine.ClearDebugLines();
    plat::SendMessage(window->GetHwnd(), DLG_MSG_EXCHANGE, PAGE_ADVANCE_DLG, ON_APPLY_NOW_XP);
    // 500 ms is enough for the disassociate and the reconnect to be logged.
    machine.AdvanceBy(500);
    const auto lines = machine.DebugLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[QeUI] call QEWL_Disassociate()\n"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.executed), lines.end())
        << ::testing::PrintToString(lines);
    // The page's pending action is used up by the reconnect.
    EXPECT_FALSE(advance->m_actionPending.has_value());
    // Each case ends its process, and resetting `utility` lets the next StartUtility and TearDown
    // start clean.
    machine.Exit(*utility);
    utility.reset();
  }
}

// A message dialog of the agent that is still open when the window goes is
// closed with it.
TEST_F(ConfigWindowTest, AMessageDialogLeftOpenIsClosedWithTheWindow) {
  ASSERT_NO_FATAL_FAILURE(StartUtility());
  // When the message box titled QeUI appears, the callback destroys the window, leaving the box
  // open at that moment.
  ui->WhenShown("QeUI", [&] { g_pHideDlg->m_pQeUI.reset(); });
  // Closing with the window makes ShowMessageDialog return 2.
  EXPECT_EQ(ShowMessageDialog("left over"), 2);
  EXPECT_TRUE(ui->AllAnswered());
  EXPECT_EQ(plat::FindWindowByTitle("QeUI"), nullptr);
}
