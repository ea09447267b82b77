/*
 * Tests how the tray menu is chosen and shown. ChooseTrayMenu picks a menu number from
 * TrayMenuFacts and asks the library further questions only when the facts leave the choice open;
 * the Answers fake records which questions were asked and in what order. The fixture then drives
 * the agent itself: it loads a scenario for the system generation and the user's rights, starts
 * the agent silently, and answers the modal tray menu through a headless UI driver.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/agent_messages.h"
#include "agent/tray_commands.h"
#include "agent/tray_menu_choice.h"
#include "platform/headless/ui_driver.h"
#include "tests/support/app_machine.h"

namespace {

using qe::test::AppMachine;

// Answers as the library would and notes what was asked.
class Answers : public TrayMenuQuestions {
 public:
  // Defaults answer "AP supported, station mode, zero-config 0"; each case overwrites all three.
  int apMode = 1, opMode = 0, zeroConfig = 0;
  // The questions asked, appended in call order, for example "ap op ".
  std::string asked;

  int IsSupportAPMode() override {
    asked += "ap ";
    return apMode;
  }
  int QueryOPMode() override {
    asked += "op ";
    return opMode;
  }
  int IsZeroConfig() override {
    asked += "zc ";
    return zeroConfig;
  }
};

// Traced from the table: at generation 12 an admin with a device that can swap is asked "ap", then
// "op" only if AP is supported; op 0 gives 257 and op 2 gives 258. Without AP support or swapping
// the result is 226, and a standard user gets 226 with no question at all. Generations 10 and 11
// ask nothing. At generation 9 and below an admin is asked "zc": 2 gives 232 or 230 and 0 gives
// 236 or 234, depending on whether swapping is allowed, and 1 gives 228 or 226.
TEST(TrayMenuChoiceTest, TheMenuFollowsGenerationRightsAdapterAndTheSwitchingPrograms) {
  struct Case {
    const char* what;
    TrayMenuFacts facts;
    int apMode, opMode, zeroConfig;
    int menu;
    const char* asked;
  };
  // generation, device, canSwap, modelOk, admin
  const Case cases[] = {
      {"12, station mode", {12, true, true, true, true}, 1, 0, 0, 257, "ap op "},
      {"12, access-point mode", {12, true, true, true, true}, 1, 2, 0, 258, "ap op "},
      {"12, no AP support", {12, true, true, true, true}, 0, 0, 0, 226, "ap "},
      {"12, standard user", {12, true, true, true, false}, 1, 0, 0, 226, ""},
      {"12, no CardPick", {12, true, false, true, true}, 1, 0, 0, 226, "ap "},
      {"12, any model", {12, true, true, false, true}, 1, 0, 0, 257, "ap op "},
      {"10, can swap", {10, true, true, true, true}, 1, 0, 0, 228, ""},
      {"11, standard user", {11, true, true, true, false}, 1, 0, 0, 226, ""},
      {"10, other model", {10, true, true, false, true}, 1, 0, 0, 226, ""},
      {"10, no adapter", {10, false, true, true, true}, 1, 0, 0, 226, ""},
      {"9, standard user", {9, true, true, true, false}, 1, 0, 2, 226, ""},
      {"9, Windows manages, swap", {9, true, true, true, true}, 1, 0, 2, 232, "zc "},
      {"9, Windows manages", {9, true, false, true, true}, 1, 0, 2, 230, "zc "},
      {"8, we manage, swap", {8, true, true, true, true}, 1, 0, 0, 236, "zc "},
      {"7, we manage", {7, true, true, false, true}, 1, 0, 0, 234, "zc "},
      {"6, swap", {6, true, true, true, true}, 1, 0, 1, 228, "zc "},
      {"6, no swap", {6, false, true, true, true}, 1, 0, 1, 226, "zc "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh Answers per case keeps the asked text from running across cases.
    Answers answers;
    answers.apMode = c.apMode;
    answers.opMode = c.opMode;
    answers.zeroConfig = c.zeroConfig;
    EXPECT_EQ(ChooseTrayMenu(c.facts, answers), c.menu);
    EXPECT_EQ(answers.asked, c.asked);
  }
}

class TrayMenuTest : public ::testing::Test {
 protected:
  // DebugMode=1 lets the tests check the agent's debug lines.
  void SetUp() override { machine.WriteSettings("[Settings]\nDebugMode=1\n"); }

  // os sets the system generation that ChooseTrayMenu sees, and admin sets the user's rights. The
  // adapter section supplies a wireless card so the device fact holds.
  void Start(int os, bool admin) {
    machine.LoadScenario("[machine]\nos = " + std::to_string(os) + "\nadmin = " +
                         (admin ? "yes" : "no") + "\n[adapter]\nname = Qentra Wireless LAN Card\n");
    utility_ = machine.Start("-S");
    machine.RunStartUp();
    // Startup lines are cleared so later checks see only what the click caused.
    machine.ClearDebugLines();
  }

  // A right click on the tray icon, answered with `command`; the items the
  // menu showed.
  std::vector<plat::MenuItemState> RightClickAndChoose(int command) {
    // The answer is queued before the click because the menu runs modally inside RunUntilIdle and
    // takes the queued command.
    driver_->AnswerMenu(command);
    // The tray icon's callback message carries the mouse event in lParam; a right button press
    // opens the menu.
    machine.Post(machine.Agent(), WM_TRAY_NOTIFY, 0, WM_RBUTTONDOWN);
    machine.RunUntilIdle();
    EXPECT_TRUE(driver_->AllAnswered()) << "no menu was shown";
    // Returns nothing if no menu appeared, so callers fail on their size checks rather than
    // reading past an empty list.
    if (driver_->MenusShown().empty()) return {};
    return driver_->MenusShown().back();
  }

  AppMachine machine;
  // Declared after machine, so the driver is built from a machine that already exists; members are
  // initialised in declaration order.
  std::unique_ptr<plat::UiDriver> driver_ = headless::MakeUiDriver(machine);
  // Stays empty until Start assigns the process.
  std::optional<headless::Process> utility_;
};

TEST_F(TrayMenuTest, ARightClickShowsTheMenuInTheUsersLanguageAndExitEndsTheAgent) {
  // Generation 9 with a standard user selects menu 226 according to the table above, which has the
  // three items checked here.
  Start(9, false);
  const std::vector<plat::MenuItemState> items = RightClickAndChoose(ID_TRAY_EXIT);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].text, "Launch Config Utility");
  EXPECT_EQ(items[1].text, "Run Diagnostic Test");
  EXPECT_EQ(items[2].text, "Exit");
  EXPECT_FALSE(items[1].Grayed());
  // Exit ends the process within 10000 ms of virtual time.
  EXPECT_TRUE(machine.AdvanceUntil([&] { return utility_->Exited(); }, 10000));
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] --> CHideDlg::OnTrayExit\n"));
}

// The diagnostic command only logs that nothing is installed; the agent stays up.
TEST_F(TrayMenuTest, TheDiagnosticItemSaysThereIsNothingToRunAndTheAgentGoesOn) {
  Start(10, true);
  RightClickAndChoose(ID_TRAY_SWITCH_DIAGNOSTIC_MODE);
  EXPECT_TRUE(machine.HasDebugLine(
      "[QeUI] ID_TRAY_SWITCH_DIAGNOSTIC_MODE: no diagnostic test is installed\n"));
  EXPECT_FALSE(utility_->Exited());
  machine.Exit(*utility_);
}

}  // namespace
