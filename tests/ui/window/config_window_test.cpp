// The whole program on the simulated machine, with its own configuration
// window: the agent opens it and the window and the agent pass on to each
// other what belongs to the other.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "agent/agent_globals.h"
#include "agent/agent_messages.h"
#include "agent/hide_dlg.h"
#include "app/language_table.h"
#include "platform/headless/ui_driver.h"
#include "tests/support/app_machine.h"
#include "ui/survey/page_site_survey_dlg.h"
#include "ui/window/qeui_dlg.h"
#include "ui/window/window_messages.h"

namespace {

using qe::test::AppMachine;
using Q = CQeUI2008Dlg;

constexpr const char* kTitle = "Qentra Wireless Utility";

class ConfigWindowTest : public ::testing::Test {
 protected:
  void StartUtility(const std::string& sequence = "0,1,9") {
    machine.LoadScenario("[machine]\nos = 10\nadmin = yes\n[adapter]\nname = Card\n");
    machine.WriteSettings("[Settings]\nDebugMode=1\n[UI Button]\nButton Sequence = " + sequence +
                          "\n");
    utility = machine.Start();
    machine.RunStartUp();
    ASSERT_NE(machine.Agent(), nullptr);
    ASSERT_NE(g_pHideDlg, nullptr);
    window = dynamic_cast<Q*>(g_pHideDlg->m_pQeUI.get());
    ASSERT_NE(window, nullptr) << ::testing::PrintToString(machine.DebugLines());
  }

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
  ASSERT_EQ(hwnd, window->GetHwnd());
  EXPECT_TRUE(machine.Visible(hwnd));
  EXPECT_NE(plat::GetStyle(hwnd) & WS_CAPTION, 0u);
  EXPECT_EQ(ui->Text(window->ButtonOf(Q::BTN_RADIO)), g_Language.IDS_TAB_RADIO);
  EXPECT_TRUE(ui->Visible(window->ButtonOf(Q::BTN_PROFILE)));
  // It opens folded, with the link status chosen for the lower frame.
  EXPECT_EQ(ui->Text(plat::GetDlgItem(hwnd, Q::IDC_MORE_LESS)), g_Language.IDS_BTN_MORE);
  EXPECT_EQ(window->LowerView(), 0);
  // The site survey page is a port; pages without their controls yet are none.
  EXPECT_EQ(window->SiteSurvey(), window->SurveyPage());
  EXPECT_NE(window->SiteSurvey(), nullptr);
  EXPECT_EQ(window->AuthStatusView(), nullptr);

  // Closed, it is freed at the agent's next device check.
  plat::SendMessage(hwnd, WM_CLOSE, 0, 0);
  machine.AdvanceBy(5000);
  EXPECT_FALSE(plat::IsWindow(hwnd));
  EXPECT_EQ(g_pHideDlg->m_pQeUI, nullptr);
}

TEST_F(ConfigWindowTest, TurningTheRadioBackOnArmsTheFollowUpOnce) {
  ASSERT_NO_FATAL_FAILURE(StartUtility());
  const plat::Hwnd radio = window->ButtonOf(Q::BTN_RADIO);
  ui->Click(radio);
  machine.AdvanceBy(2000);
  EXPECT_FALSE(window->RadioState());
  EXPECT_EQ(machine.IconShown(radio), 154);

  machine.ClearDebugLines();
  ui->Click(radio);
  machine.AdvanceBy(2000);
  EXPECT_TRUE(window->RadioState());
  EXPECT_EQ(machine.IconShown(radio), 153);
  EXPECT_EQ(machine.CountDebugLines("[QeUI] --> CHideDlg::OnTurnOnRadio\n"), 1u);
  std::size_t rescans = 0;
  for (const std::string& line : machine.DebugLines()) {
    if (line.find("TIMER_HIDE_DLG_RESCAN") != std::string::npos) ++rescans;
  }
  EXPECT_EQ(rescans, 1u);
}

TEST_F(ConfigWindowTest, TheWindowIsEnabledAgainWhenTheLibrarysEapDialogEndsOrFailsToOpen) {
  ASSERT_NO_FATAL_FAILURE(StartUtility());
  const plat::Hwnd hwnd = window->GetHwnd();
  plat::PostMessage(machine.Agent(), WM_ENABLE_CONFIG_WINDOW, 0, 0);
  machine.RunUntilIdle();
  ASSERT_FALSE(ui->Enabled(hwnd));
  plat::PostMessage(machine.Agent(), WM_EAP_CONFIG_DONE, 0, 0);
  machine.RunUntilIdle();
  EXPECT_TRUE(ui->Enabled(hwnd));

  // The substitute library cannot open the dialog.
  WLANPROFILE profile{};
  EXPECT_FALSE(window->InvokeEapConfigUI("Office", &profile));
  machine.RunUntilIdle();
  EXPECT_TRUE(ui->Enabled(hwnd));
  EXPECT_EQ(machine.Received(machine.Agent(), WM_ENABLE_CONFIG_WINDOW).size(), 3u);
}

TEST_F(ConfigWindowTest, AMediaConnectPostedToTheWindowReachesTheAgent) {
  ASSERT_NO_FATAL_FAILURE(StartUtility());
  machine.ClearDebugLines();
  plat::PostMessage(window->GetHwnd(), WM_MEDIA_CONNECT, 0, 0);
  machine.RunUntilIdle();
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] --> CHideDlg::OnNdisStatusMediaConnectMessage\n"));
}

TEST_F(ConfigWindowTest, PagesActionsGoOnToTheAgent) {
  ASSERT_NO_FATAL_FAILURE(StartUtility());
  plat::SendMessage(window->GetHwnd(), ACTION_INSERT_EXEC, SEND_BY_PROFILE_DLG, 0);
  machine.RunUntilIdle();
  const auto relayed = machine.Received(machine.Agent(), ACTION_INSERT_EXEC);
  ASSERT_EQ(relayed.size(), 1u);
  EXPECT_EQ(relayed[0].wParam, static_cast<plat::WParam>(SEND_BY_PROFILE_DLG));
}

TEST_F(ConfigWindowTest, TheWmmCheckActsOnlyWhileBothRadiosAreOn) {
  ASSERT_NO_FATAL_FAILURE(StartUtility("0,1,4"));
  const plat::Hwnd wmm = window->ButtonOf(Q::BTN_WMM);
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
  const auto writeFlag = machine.Entry<std::int32_t (*)(std::int32_t)>("QEWL_WriteWPSFlag");
  for (const std::int32_t flag : {0, 1}) {
    SCOPED_TRACE(flag);
    writeFlag(flag);
    machine.ClearDebugLines();
    plat::SendMessage(window->GetHwnd(), DLG_MSG_EXCHANGE, PAGE_WPS_DLG, 0);
    machine.RunUntilIdle();
    EXPECT_TRUE(machine.HasDebugLine("[QeUI] wParam: PAGE_WPS_DLG\n"));
    EXPECT_EQ(machine.HasDebugLine("[QeUI] --> CHideDlg::ConnectWpsProfile\n"), flag == 1);
  }
}

}  // namespace
