// The configuration window on its own, over the substitute driver library:
// the button bar as the "Button Sequence" setting and the machine make it,
// scrolling, page selection and the lower frame.
#include "ui/window/qeui_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "agent/agent_globals.h"
#include "app/language_table.h"
#include "driver/binding.h"
#include "platform/headless/ui_driver.h"
#include "tests/support/app_machine.h"
#include "tests/support/process_globals.h"
#include "ui/window/window_messages.h"

namespace {

using qe::test::AppMachine;
using Q = CQeUI2008Dlg;

// Describes the simulated machine for Open(): by default generation 10, admin rights, no
// zero-config management, no extra settings and a help file present. Each setter returns *this, so
// a case can chain them, as in Machine().Os(12).Settings(...).
struct Machine {
  int os = 10;
  bool admin = true;
  bool zeroConfig = false;
  // Raw lines appended right after the Button Sequence line of the settings file.
  std::string settings;
  bool helpFile = true;

  Machine& Os(int value) { return os = value, *this; }
  Machine& NoAdmin() { return admin = false, *this; }
  Machine& ZeroConfig() { return zeroConfig = true, *this; }
  Machine& Settings(std::string text) { return settings = std::move(text), *this; }
  Machine& NoHelpFile() { return helpFile = false, *this; }
};

class WindowTest : public ::testing::Test {
 protected:
  // Case-loop tests also call this after each case, so every Open() starts with no window, no
  // bound library and fresh process globals.
  void TearDown() override {
    window.reset();
    UnbindDriverApi();
    qe::test::FreshProcessGlobals();
  }

  // Writes the scenario and settings, creates or removes the help file, binds the substitute
  // library and loads the language texts, all before the window exists. The window is created
  // hidden, then shown, and pending messages run so the bar is laid out when the test reads it.
  void Open(const std::string& sequence, const Machine& m = {}) {
    machine.LoadScenario("[machine]\nos = " + std::to_string(m.os) +
                         "\nadmin = " + (m.admin ? "yes" : "no") +
                         "\nzero_config = " + (m.zeroConfig ? "yes" : "no") + "\n");
    machine.WriteSettings("[Settings]\nDebugMode = 1\n[UI Button]\nButton Sequence = " + sequence +
                          "\n" + m.settings);
    const std::string help = machine.ProgramFolder() + "QECONFIGENG.CHM";
    if (m.helpFile) {
      machine.WriteFile(help, "help");
    } else {
      machine.RemoveFile(help);
    }
    ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
    g_Language.Load();
    window = std::make_unique<Q>(nullptr);
    ASSERT_TRUE(window->CreateHidden());
    plat::ShowWindow(window->GetHwnd(), SW_SHOW);
    machine.RunUntilIdle();
  }

  // The logical numbers of the buttons shown in the bar, left to right.
  std::vector<int> Bar() const {
    // Pairs of left edge and button number; sorting them gives the left-to-right order. Buttons
    // that were never created or are hidden are left out.
    std::vector<std::pair<int, int>> shown;
    for (int number = 0; number < Q::kButtonCount; ++number) {
      const plat::Hwnd button = window->ButtonOf(number);
      if (button && ui->Visible(button))
        shown.emplace_back(plat::GetWindowRect(button).left, number);
    }
    std::sort(shown.begin(), shown.end());
    std::vector<int> numbers;
    for (const auto& [x, number] : shown) numbers.push_back(number);
    return numbers;
  }

  // The 1-based slot of a button in the bar. The left arrow's width is taken off when it is
  // visible, and the rest is divided by this button's width. Example: an arrow 20 wide and buttons
  // 60 wide put a button at x = 140 in slot (140 - 20) / 60 + 1 = 3.
  int Slot(int number) const {
    const plat::Hwnd button = window->ButtonOf(number);
    const int x = plat::ScreenToClient(window->GetHwnd(), plat::GetWindowRect(button)).left;
    const int width = plat::GetWindowRect(button).Width();
    const int arrows = ui->Visible(window->ButtonOf(Q::BTN_LEFT))
                           ? plat::GetWindowRect(window->ButtonOf(Q::BTN_LEFT)).Width()
                           : 0;
    return (x - arrows) / width + 1;
  }

  std::vector<bool> FillersShown() const {
    std::vector<bool> shown;
    for (int i = 0; i < Q::kFillerCount; ++i) shown.push_back(ui->Visible(window->Filler(i)));
    return shown;
  }

  // The arrow's state: hidden, or enabled and the icon it shows.
  std::string Arrow(int number) const {
    const plat::Hwnd arrow = window->ButtonOf(number);
    if (!ui->Visible(arrow)) return "hidden";
    return std::string(ui->Enabled(arrow) ? "on " : "off ") +
           std::to_string(machine.IconShown(arrow));
  }

  // Pending messages are run after the send, so any follow-up work from the message is finished
  // before the checks.
  void Send(std::uint32_t msg, plat::WParam wParam, plat::LParam lParam = 0) {
    plat::SendMessage(window->GetHwnd(), msg, wParam, lParam);
    machine.RunUntilIdle();
  }

  AppMachine machine;
  std::unique_ptr<plat::UiDriver> ui = headless::MakeUiDriver(machine);
  std::unique_ptr<Q> window;
};

TEST_F(WindowTest, TheBarFollowsTheSequenceWithArrowsAndFillers) {
  struct Case {
    const char* sequence;
    Machine machine;
    std::vector<int> bar;
    const char* left;
    const char* right;
    std::vector<bool> fillers;
  };
  // Six buttons or fewer show the first two fillers; eight fill the bar and show only the third.
  // Nine overflow it: the bar keeps the first eight, the left arrow is disabled, and the right
  // arrow is enabled with icon 141.
  const Case cases[] = {
      {"1,0,9", Machine(), {1, 0, 9}, "hidden", "hidden", {true, true, false}},
      {"0,1,2,3,4,5", Machine(), {0, 1, 2, 3, 4, 5}, "hidden", "hidden", {true, true, false}},
      {"0,1,2,3,4,5,8,10",
       Machine(),
       {0, 1, 2, 3, 4, 5, 8, 10},
       "hidden",
       "hidden",
       {false, false, true}},
      {"0,1,2,3,4,5,8,9,10",
       Machine(),
       {0, 1, 2, 3, 4, 5, 8, 9},
       "off 0",
       "on 141",
       {false, false, false}},
      // Help without its file leaves the bar.
      {"0,11,1", Machine().NoHelpFile(), {0, 1}, "hidden", "hidden", {true, true, false}},
      {"0,11,1", Machine(), {0, 11, 1}, "hidden", "hidden", {true, true, false}},
      // CCX leaves the bar on generation 12 unless the setting keeps it.
      {"0,7,1", Machine().Os(12), {0, 1}, "hidden", "hidden", {true, true, false}},
      {"0,7,1",
       Machine().Os(12).Settings("CCXForWin7 = 1\n"),
       {0, 7, 1},
       "hidden",
       "hidden",
       {true, true, false}},
      {"0,7,1", Machine().Os(10), {0, 7, 1}, "hidden", "hidden", {true, true, false}},
      // Single sign-on shows only where it is available.
      {"0,6,1", Machine(), {0, 1}, "hidden", "hidden", {true, true, false}},
      // Soft AP exists only on generation 12.
      {"0,12,1", Machine(), {0, 1}, "hidden", "hidden", {true, true, false}},
      {"0,12,1", Machine().Os(12), {0, 12, 1}, "hidden", "hidden", {true, true, false}},
  };
  // Each case opens its own window and ends with TearDown(), so no state carries over between
  // cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sequence + std::string(" on ") + std::to_string(c.machine.os));
    Open(c.sequence, c.machine);
    EXPECT_EQ(Bar(), c.bar);
    for (std::size_t i = 0; i < c.bar.size(); ++i)
      EXPECT_EQ(Slot(c.bar[i]), static_cast<int>(i) + 1);
    EXPECT_EQ(Arrow(Q::BTN_LEFT), c.left);
    EXPECT_EQ(Arrow(Q::BTN_RIGHT), c.right);
    EXPECT_EQ(FillersShown(), c.fillers);
    // Another pass decides the same.
    window->ShoworHideSTAButton();
    EXPECT_EQ(Bar(), c.bar);
    // Tears the case down so the next Open() starts fresh.
    TearDown();
  }
}

// "1,0,9" starts with button 1, so its page is the one shown. The profile button stays in the bar
// with icon 133 and its language text.
TEST_F(WindowTest, TheFirstButtonOfTheSequenceSelectsItsPageAtStart) {
  Open("1,0,9");
  EXPECT_EQ(window->CurrentPageNumber(), Q::BTN_SITESURVEY);
  EXPECT_TRUE(ui->Visible(window->PageOf(Q::BTN_SITESURVEY)->GetHwnd()));
  EXPECT_FALSE(ui->Visible(window->PageOf(Q::BTN_PROFILE)->GetHwnd()));
  EXPECT_EQ(machine.IconShown(window->ButtonOf(Q::BTN_PROFILE)), 133);
  EXPECT_EQ(ui->Text(window->ButtonOf(Q::BTN_PROFILE)), g_Language.IDS_TAB_PROFILE);
}

TEST_F(WindowTest, ButtonsThatShareAnIdEachSelectTheirOwnPage) {
  Open("0,1,2,3");
  // Advance, site survey, then advance again. Each click must show the clicked button's page and
  // hide the other's, even though the two buttons share an id.
  for (int number : {Q::BTN_ADVANCE, Q::BTN_SITESURVEY, Q::BTN_ADVANCE}) {
    SCOPED_TRACE(number);
    ui->Click(window->ButtonOf(number));
    EXPECT_EQ(window->CurrentPageNumber(), number);
    EXPECT_TRUE(ui->Visible(window->PageOf(number)->GetHwnd()));
    const int other = number == Q::BTN_ADVANCE ? Q::BTN_SITESURVEY : Q::BTN_ADVANCE;
    EXPECT_FALSE(ui->Visible(window->PageOf(other)->GetHwnd()));
  }
}

TEST_F(WindowTest, ButtonsAreDisabledByWhoManagesTheAdapterAndTheUsersRights) {
  struct Case {
    Machine machine;
    std::vector<int> disabled;
  };
  // With zero-config management on generation 9, buttons 0, 2, 5, 7 and 9 are disabled; on
  // generation 10 none are. Without admin rights, 2, 4 and 5 are disabled.
  const Case cases[] = {
      {Machine(), {}},
      {Machine().Os(9).ZeroConfig(), {0, 2, 5, 7, 9}},
      {Machine().Os(10).ZeroConfig(), {}},
      {Machine().NoAdmin(), {2, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.disabled));
    Open("0,1,2,3,4,5,7,9", c.machine);
    std::vector<int> disabled;
    // Only buttons shown in the bar are checked.
    for (int number : Bar()) {
      if (!ui->Enabled(window->ButtonOf(number))) disabled.push_back(number);
    }
    EXPECT_EQ(disabled, c.disabled);
    TearDown();
  }
}

TEST_F(WindowTest, TheArrowsScrollTheBarOneSlotAtATime) {
  // Ten buttons where eight fit. One right click moves the bar by one slot, and both arrows are
  // then enabled.
  Open("0,1,2,3,4,5,8,9,10,11");
  ui->Click(window->ButtonOf(Q::BTN_RIGHT));
  EXPECT_EQ(Bar(), (std::vector<int>{1, 2, 3, 4, 5, 8, 9, 10}));
  EXPECT_EQ(Arrow(Q::BTN_LEFT), "on 132");
  EXPECT_EQ(Arrow(Q::BTN_RIGHT), "on 141");
  // The scroll logs each button's id and order; these two lines are the first normal button and
  // the left arrow.
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] OnRight(): Normal button ID = 104, order = 0\n"));
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] OnRight(): Special button ID = 101, order = -1\n"));

  ui->Click(window->ButtonOf(Q::BTN_RIGHT));
  EXPECT_EQ(Bar(), (std::vector<int>{2, 3, 4, 5, 8, 9, 10, 11}));
  // After the second click the last button is in view, so the right arrow is disabled.
  EXPECT_EQ(Arrow(Q::BTN_RIGHT), "off 0");

  ui->Click(window->ButtonOf(Q::BTN_LEFT));
  ui->Click(window->ButtonOf(Q::BTN_LEFT));
  EXPECT_EQ(Bar(), (std::vector<int>{0, 1, 2, 3, 4, 5, 8, 9}));
  EXPECT_EQ(Arrow(Q::BTN_LEFT), "off 0");
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] OnLeft(): Normal button ID = 104, order = 1\n"));
}

// On generation 12 button 7 is dropped, leaving nine buttons, so one right click reaches the end.
// The two logged lines show that CCX is hidden again and then restored while the bar is
// recomputed.
TEST_F(WindowTest, ScrollingPastATakenOutButtonMovesTheBarOneButtonAtATime) {
  // CCX is taken out on generation 12; the bar still moves one button per
  // click, whichever side of it the scroll is.
  for (const char* sequence : {"0,7,1,2,3,4,5,8,9,10", "7,0,1,2,3,4,5,8,9,10"}) {
    SCOPED_TRACE(sequence);
    Open(sequence, Machine().Os(12));
    EXPECT_EQ(Bar(), (std::vector<int>{0, 1, 2, 3, 4, 5, 8, 9}));
    EXPECT_EQ(Arrow(Q::BTN_LEFT), "off 0");
    ui->Click(window->ButtonOf(Q::BTN_RIGHT));
    EXPECT_EQ(Bar(), (std::vector<int>{1, 2, 3, 4, 5, 8, 9, 10}));
    EXPECT_EQ(Arrow(Q::BTN_RIGHT), "off 0");
    ui->Click(window->ButtonOf(Q::BTN_LEFT));
    EXPECT_EQ(Bar(), (std::vector<int>{0, 1, 2, 3, 4, 5, 8, 9}));
    EXPECT_TRUE(machine.HasDebugLine("[QeUI] ShoworHideSTAButton(): Hide CCX button...\n"));
    EXPECT_TRUE(machine.HasDebugLine("[QeUI] ShoworHideSTAButton(): Recovery CCX button...\n"));
    TearDown();
  }
}

TEST_F(WindowTest, ChangingToTheProfilePageScrollsItsButtonBackIntoTheBar) {
  Open("0,1,2,3,4,5,8,9,10,11");
  ui->Click(window->ButtonOf(Q::BTN_RIGHT));
  ui->Click(window->ButtonOf(Q::BTN_RIGHT));
  ui->Click(window->ButtonOf(Q::BTN_ADVANCE));
  // Precondition: after two scrolls the profile button is off the bar.
  ASSERT_FALSE(ui->Visible(window->ButtonOf(Q::BTN_PROFILE)));

  // Asking for the profile page scrolls its button back to the front of the bar and selects the
  // page.
  Send(CHANGE_DLG_PAGE, PAGE_PROFILE);
  EXPECT_EQ(Bar().front(), Q::BTN_PROFILE);
  EXPECT_EQ(window->CurrentPageNumber(), Q::BTN_PROFILE);

  Send(CHANGE_DLG_PAGE, PAGE_ADVANCE);
  EXPECT_EQ(window->CurrentPageNumber(), Q::BTN_ADVANCE);
}

// The bottom of a slot of the window's template, in client co-ordinates.
int SlotBottom(plat::Hwnd window, int id) {
  // The bottom of a template control in client co-ordinates. The folding tests compare the
  // window's client height against it.
  return plat::ScreenToClient(window, plat::GetWindowRect(plat::GetDlgItem(window, id))).bottom;
}

// Folded, the client area ends 2 below the More/Less button; unfolded, it ends at the lower
// frame's bottom. Each click swaps the button's text and its icon between 143 and 144. The window
// keeps its left, top and width, so only its height changes. Minimize stays hidden on a normal
// desktop.
TEST_F(WindowTest, MoreAndLessFoldTheLowerFrameAway) {
  Open("0,1");
  const plat::Hwnd hwnd = window->GetHwnd();
  const plat::Hwnd more = plat::GetDlgItem(hwnd, Q::IDC_MORE_LESS);
  const int folded = SlotBottom(hwnd, Q::IDC_MORE_LESS) + 2;
  const int unfolded = SlotBottom(hwnd, Q::IDC_LOWER_FRAME);
  const plat::Rect start = plat::GetWindowRect(hwnd);
  EXPECT_EQ(plat::GetClientRect(hwnd).bottom, folded);
  EXPECT_EQ(ui->Text(more), g_Language.IDS_BTN_MORE);
  EXPECT_EQ(machine.IconShown(more), 143);
  EXPECT_FALSE(ui->Visible(plat::GetDlgItem(hwnd, Q::IDC_MINIMIZE)));

  ui->Click(more);
  EXPECT_EQ(plat::GetClientRect(hwnd).bottom, unfolded);
  EXPECT_EQ(ui->Text(more), g_Language.IDS_BTN_LESS);
  EXPECT_EQ(machine.IconShown(more), 144);
  const plat::Rect shown = plat::GetWindowRect(hwnd);
  EXPECT_EQ(shown.left, start.left);
  EXPECT_EQ(shown.top, start.top);
  EXPECT_EQ(shown.Width(), start.Width());

  ui->Click(more);
  EXPECT_EQ(plat::GetClientRect(hwnd).bottom, folded);
  EXPECT_EQ(ui->Text(more), g_Language.IDS_BTN_MORE);
}

TEST_F(WindowTest, ViewMessagesSwitchTheLowerFrame) {
  struct Case {
    std::uint32_t msg;
    plat::WParam open;
    int view;
    const char* line;
  };
  // Each message logs its wParam and lParam, switches the lower frame to the given view, and shows
  // only that view.
  const Case cases[] = {
      {MSG_SHOW_WPSINFO, 2, 1, "[QeUI] Msg:MSG_SHOW_WPSINFO wParam: 2, lParam: 7\n"},
      {MSG_SHOW_ADDBADLG, 3, 2, "[QeUI] Msg:MSG_SHOW_ADDBADLG wParam: 3, lParam: 7\n"},
      {MSG_SHOW_DELBADLG, 3, 3, "[QeUI] Msg:MSG_SHOW_DELBADLG wParam: 3, lParam: 7\n"},
      {MSG_SHOW_PROFILEEDITOR, 5, 4, "[QeUI] Msg:MSG_SHOW_PROFILEEDITOR wParam: 5, lParam: 7\n"},
      {MSG_SHOW_HIDDENSSID, 2, 5, "[QeUI] Msg:MSG_SHOW_HIDDENSSID wParam: 2, lParam: 7\n"},
      {MSG_SHOW_SECURITYEDITOR, 2, 6, "[QeUI] Msg:MSG_SHOW_SECURITYEDITOR wParam: 2, lParam: 7\n"},
      {MSG_SHOW_PEAPSETTING, 8, 7, "[QeUI] Msg:MSG_SHOW_PEAPSETTING wParam: 8, lParam: 7\n"},
      {MSG_SHOW_AUTHSTATUS, 9, 8, "[QeUI] Msg:MSG_SHOW_AUTHSTATUS wParam: 9, lParam: 7\n"},
      {MSG_SHOW_WPSPROFILE, 1, 9, "[QeUI] Msg:MSG_SHOW_WPSPROFILE wParam: 1, lParam: 7\n"},
      {MSG_SHOW_INVALIDIDPW, 8, 10, "[QeUI] Msg:MSG_SHOW_INVALIDIDPW wParam: 8, lParam: 7\n"},
  };
  Open("0,1");
  const plat::Hwnd hwnd = window->GetHwnd();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Send(c.msg, c.open, 7);
    EXPECT_TRUE(machine.HasDebugLine(c.line));
    EXPECT_EQ(window->LowerView(), c.view);
    for (int view = 0; view < Q::kViewCount; ++view) {
      EXPECT_EQ(ui->Visible(window->View(view).GetHwnd()), view == c.view) << view;
    }
    // A view shows the lower frame if it was folded away.
    EXPECT_EQ(plat::GetClientRect(hwnd).bottom, SlotBottom(hwnd, Q::IDC_LOWER_FRAME));
    // A zero wParam returns the frame to view 0.
    Send(c.msg, 0, 0);
    EXPECT_EQ(window->LowerView(), 0);
    EXPECT_TRUE(ui->Visible(window->View(0).GetHwnd()));
    // Folds the frame again so the next case starts folded.
    ui->Click(plat::GetDlgItem(hwnd, Q::IDC_MORE_LESS));
  }
}

TEST_F(WindowTest, PageRequestsAreLoggedByName) {
  struct Case {
    plat::WParam page;
    plat::LParam request;
    std::vector<std::string> lines;
    // The first line of what the request starts, if it starts anything.
    const char* then = nullptr;
  };
  constexpr const char* kSetOid = "[QeUI] --> CPageProfileDlg::SetOidFromReg\n";
  // Known pages and requests are logged by name. wParam 3 and 0 give no lParam line, and page 9
  // logs nothing at all. SET_OID_FROM_REG also starts the profile page's SetOidFromReg, and only
  // the first line of that is checked.
  const Case cases[] = {
      {PAGE_ADVANCE_DLG,
       ON_APPLY_NOW_XP,
       {"[QeUI] wParam: PAGE_ADVANCE_DLG\n", "[QeUI] lParam: ON_APPLY_NOW_XP\n"}},
      {PAGE_WMM_DLG, 0, {"[QeUI] wParam: PAGE_WMM_DLG\n"}},
      {PAGE_STATISTICS_DLG, 0, {"[QeUI] wParam: PAGE_STATISTICS_DLG\n"}},
      {PAGE_CCXCFG_DLG,
       SET_OID_FROM_REG,
       {"[QeUI] wParam: PAGE_CCXCFG_DLG\n", "[QeUI] lParam: SET_OID_FROM_REG\n"},
       kSetOid},
      {PAGE_WPS_DLG, 3, {"[QeUI] wParam: PAGE_WPS_DLG\n"}},
      {PAGE_SSO_DLG,
       SET_OID_FROM_REG,
       {"[QeUI] wParam: PAGE_SSO_DLG\n", "[QeUI] lParam: SET_OID_FROM_REG\n"},
       kSetOid},
      {PAGE_LINK_STATUS,
       ON_DBM_CHECK,
       {"[QeUI] wParam: PAGE_LINK_STATUS\n", "[QeUI] lParam: ON_DBM_CHECK\n"}},
      {9, 0, {}},
  };
  Open("0,1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // Clears earlier lines so only this message's lines are compared.
    machine.ClearDebugLines();
    Send(DLG_MSG_EXCHANGE, c.page, c.request);
    std::vector<std::string> lines = machine.DebugLines();
    if (c.then) {
      ASSERT_GT(lines.size(), c.lines.size());
      EXPECT_EQ(lines[c.lines.size()], c.then);
      // Drops the lines of the started work after checking its first one.
      lines.resize(c.lines.size());
    }
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(WindowTest, OnASmallDesktopTheWindowHasNoCaptionAndTheBarNoPictures) {
  // Set before Open() so the window is built for a small desktop.
  G_bHideTabIcon = true;
  Open("0,1,2,3,4,5,8,9,10");
  const plat::Hwnd hwnd = window->GetHwnd();
  EXPECT_EQ(plat::GetStyle(hwnd) & (WS_CAPTION | WS_SYSMENU), 0u);
  EXPECT_EQ(machine.IconShown(window->ButtonOf(Q::BTN_PROFILE)), 0);
  EXPECT_EQ(ui->Text(window->ButtonOf(Q::BTN_RIGHT)), "==>");
  EXPECT_EQ(Arrow(Q::BTN_RIGHT), "on 0");
  // Folded, the client area ends 5 below More/Less here, not 2, and minimize is shown. Clicking
  // minimize destroys the window.
  EXPECT_EQ(plat::GetClientRect(hwnd).bottom, SlotBottom(hwnd, Q::IDC_MORE_LESS) + 5);

  const plat::Hwnd minimize = plat::GetDlgItem(hwnd, Q::IDC_MINIMIZE);
  ASSERT_TRUE(ui->Visible(minimize));
  EXPECT_EQ(ui->Text(minimize), g_Language.IDS_MIN_WINDOW);
  ui->Click(minimize);
  EXPECT_FALSE(plat::IsWindow(hwnd));
}

TEST_F(WindowTest, ARadioSwitchTheLibraryRefusesKeepsTheOldState) {
  // No adapter is chosen: the library refuses every radio switch.
  Open("0,1,9");
  const plat::Hwnd radio = window->ButtonOf(Q::BTN_RADIO);
  ASSERT_TRUE(window->RadioState());
  std::string message;
  // Answers the message box titled "QeUI": it reads the text of control 1032 and presses OK.
  ui->WhenShown("QeUI", [&] {
    const plat::Hwnd box = plat::FindWindowByTitle("QeUI");
    message = ui->Text(plat::GetDlgItem(box, 1032));
    ui->Click(plat::GetDlgItem(box, IDOK));
  });
  ui->Click(radio);
  // The box was shown and answered.
  EXPECT_TRUE(ui->AllAnswered());
  EXPECT_EQ(message, g_Language.IDS_RADIO_SWITCH_FAIL);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] call QEWL_SetAndWriteRadioState(0)\n"));
  // The refused switch leaves the radio on, and the button keeps the on icon 153.
  EXPECT_TRUE(window->RadioState());
  EXPECT_EQ(machine.IconShown(radio), 153);
}

TEST_F(WindowTest, TurningTheRadioOffAndOnSwapsTheRadioPicture) {
  Open("0,1,9");
  const plat::Hwnd radio = window->ButtonOf(Q::BTN_RADIO);
  // Calling the action directly, with no message box, swaps the icon between 154 (off) and 153
  // (on) and logs each change.
  window->ActionTurnOnOffRadio(false);
  EXPECT_FALSE(window->RadioState());
  EXPECT_EQ(machine.IconShown(radio), 154);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] Radio OFF, Set icon RADIOOFF\n"));
  window->ActionTurnOnOffRadio(true);
  EXPECT_EQ(machine.IconShown(radio), 153);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] Radio ON, Set icon RADIOON\n"));
}

TEST_F(WindowTest, HelpOpensTheFileOfTheSystemsLanguageUnlessAViewerIsOpen) {
  Open("0,11,1");
  const std::string english = machine.ProgramFolder() + "QECONFIGENG.CHM";
  ui->Click(window->ButtonOf(Q::BTN_HELP));
  // With the help file present, a click runs "open" on the English help file.
  EXPECT_EQ(machine.ProgramsRun(), (std::vector<std::string>{"open " + english}));
  // F1 asks the window for help too.
  Send(WM_HELP, 0, 0);
  EXPECT_EQ(machine.ProgramsRun().size(), 2u);

  // While a window titled "HTML Help" is open, a further click runs nothing.
  const plat::DialogTemplate viewer{
      1, 100, 50, "HTML Help", "Trebuchet MS", 8, WS_POPUP | WS_CAPTION, {}};
  plat::Dialog open(viewer);
  ASSERT_TRUE(open.Create(nullptr));
  ui->Click(window->ButtonOf(Q::BTN_HELP));
  EXPECT_EQ(machine.ProgramsRun().size(), 2u);
}

TEST_F(WindowTest, WithoutTheHelpFileF1DoesNothing) {
  Open("0,11,1", Machine().NoHelpFile());
  // Without the help file, the help button was never created or is hidden.
  EXPECT_EQ(window->ButtonOf(Q::BTN_HELP) && ui->Visible(window->ButtonOf(Q::BTN_HELP)), false);
  Send(WM_HELP, 0, 0);
  EXPECT_TRUE(machine.ProgramsRun().empty());
}

}  // namespace
