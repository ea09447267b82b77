/*
 * Checks the page base class through CThresholdPage, a test page placed in a plain popup host on
 * the headless harness. Each test opens the host and then the page, and drives it through the UI
 * driver. The areas covered are language texts, fonts scaled for a small desktop, loading that
 * does not count as a change, stopping at the first invalid value with a message and focus, list
 * cells, Enter and Escape, painting, dragging without a caption, and the refresh timer. SetUp
 * fills the language strings the page shows, and TearDown resets that table and G_bHideTabIcon,
 * which are globals shared by every test.
 */
#include <gtest/gtest.h>

#include "agent/agent_globals.h"
#include "app/language_table.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_view.h"
#include "platform/headless/harness.h"
#include "platform/headless/ui_driver.h"
#include "tests/ui/window/threshold_page.h"

namespace {

// The host is a captioned popup whose face matches the face the font test expects on the page.
const plat::DialogTemplate kHostTemplate{1, 300, 120, "Page host", "Trebuchet MS", 8,
                                         WS_POPUP | WS_CAPTION, {}};

class PageBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The page shows these strings. The two threshold messages are compared exactly in the storing
    // test.
    g_Language.IDS_PROF_SSID = "SSID:";
    g_Language.IDS_APPLY = "Apply";
    g_Language.IDS_OK = "OK";
    g_Language.IDS_INVALIDRTSTHRE = "The RTS threshold must be from 0 to 2347.";
    g_Language.IDS_INVALIDFRAGTHRE = "The fragmentation threshold must be an even number from 256 to 2346.";
  }
  void TearDown() override {
    // Restores the global language table and the caption flag set by the drag test, so no test
    // sees another's values.
    g_Language = LanguageTable();
    G_bHideTabIcon = false;
  }

  // Opens the host window with the page in it, shown.
  void Open() {
    // The host must exist and be shown before the page is created as its child. RunUntilIdle lets
    // the page's start-up messages run.
    ASSERT_TRUE(host.Create(nullptr));
    plat::ShowWindow(host.GetHwnd(), SW_SHOW);
    ASSERT_TRUE(page.CreatePage(host.GetHwnd()));
    plat::ShowWindow(page.GetHwnd(), SW_SHOW);
    ui->RunUntilIdle();
  }

  plat::Hwnd Item(int id) const { return plat::GetDlgItem(page.GetHwnd(), id); }

  // Clicks Apply; the message box expected to come up is answered with OK
  // and its text returned.
  std::string Apply(bool expectMessage) {
    std::string message;
    if (expectMessage) {
      ui->WhenShown("QeUI", [&] {
        const plat::Hwnd box = plat::FindWindowByTitle("QeUI");
        message = ui->Text(plat::GetDlgItem(box, 1032));
        ui->Click(plat::GetDlgItem(box, IDOK));
      });
    }
    ui->Click(Item(CThresholdPage::IDC_APPLY));
    EXPECT_TRUE(ui->AllAnswered());
    return message;
  }

  headless::Harness machine;
  std::unique_ptr<plat::UiDriver> ui = headless::MakeUiDriver(machine);
  plat::Dialog host{kHostTemplate};
  CThresholdPage page;
};

TEST_F(PageBaseTest, TextsComeFromTheLanguageTableAndTheSmallDesktopGetsTheSmallFont) {
  Open();
  EXPECT_EQ(ui->Text(Item(CThresholdPage::IDC_SSID_LABEL)), "SSID:");
  EXPECT_EQ(ui->Text(Item(CThresholdPage::IDC_APPLY)), "Apply");
  EXPECT_EQ(machine.FontOf(page.GetHwnd()).face, "Trebuchet MS");
  const int normalHeight = machine.FontOf(page.GetHwnd()).height;
  const plat::Rect normalEdit = plat::GetWindowRect(Item(CThresholdPage::IDC_SSID));

  // The second page is made after the desktop shrinks to 800x600, so it gets a smaller font and a
  // narrower SSID edit.
  CThresholdPage small;
  machine.SetDesktop({0, 0, 800, 600});
  ASSERT_TRUE(small.CreatePage(host.GetHwnd()));
  EXPECT_EQ(machine.FontOf(small.GetHwnd()).face, "Trebuchet MS");
  EXPECT_LT(machine.FontOf(small.GetHwnd()).height, normalHeight);
  const plat::Hwnd smallEdit = plat::GetDlgItem(small.GetHwnd(), CThresholdPage::IDC_SSID);
  EXPECT_LT(plat::GetWindowRect(smallEdit).Width(), normalEdit.Width());
  // The template itself stays as it was for the next page made from it.
  CThresholdPage again;
  // Back at 1280x1024, a third page has the first height, so the scaling was not written into the
  // shared template.
  machine.SetDesktop({0, 0, 1280, 1024});
  ASSERT_TRUE(again.CreatePage(host.GetHwnd()));
  EXPECT_EQ(machine.FontOf(again.GetHwnd()).height, normalHeight);
}

TEST_F(PageBaseTest, LoadingFillsTheControlsWithoutCountingAsAChange) {
  Open();
  EXPECT_EQ(ui->Text(Item(CThresholdPage::IDC_SSID)), "Office");
  EXPECT_EQ(ui->Text(Item(CThresholdPage::IDC_RTS)), "2347");
  EXPECT_EQ(ui->Text(Item(CThresholdPage::IDC_FRAG)), "2346");
  // Loading selects entry 1 of the network type list.
  EXPECT_EQ(ui->Selection(Item(CThresholdPage::IDC_NETWORK_TYPE)), 1);
  EXPECT_FALSE(ui->Checked(Item(CThresholdPage::IDC_RTS_CHECK)));
  EXPECT_FALSE(page.IsChanged());
  // The counters stay 0 after loading, so filling the controls ran no counted change handlers.
  EXPECT_EQ(page.m_nRtsToggles, 0);
  EXPECT_EQ(page.m_nRtsEdits, 0);

  // The user's typing and clicking are changes; the command table runs.
  ui->TypeText(Item(CThresholdPage::IDC_SSID), "x");
  EXPECT_TRUE(page.IsChanged());
  // Checking the RTS box enables the RTS edit, and the toggle and edit handlers each run once.
  ui->Click(Item(CThresholdPage::IDC_RTS_CHECK));
  EXPECT_EQ(page.m_nRtsToggles, 1);
  EXPECT_TRUE(ui->Enabled(Item(CThresholdPage::IDC_RTS)));
  ui->TypeText(Item(CThresholdPage::IDC_RTS), "9");
  EXPECT_EQ(page.m_nRtsEdits, 1);

  // Loading again (Defaults) puts the values back and is no change, though
  // the edits tell the page of every text set.
  ui->Click(Item(CThresholdPage::IDC_DEFAULTS));
  EXPECT_FALSE(page.IsChanged());
  EXPECT_EQ(page.m_nRtsEdits, 1);
  EXPECT_EQ(ui->Text(Item(CThresholdPage::IDC_RTS)), "2347");
  EXPECT_FALSE(ui->Checked(Item(CThresholdPage::IDC_RTS_CHECK)));
}

TEST_F(PageBaseTest, StoringStopsAtTheFirstFailureShowsItsMessageAndFocusesTheControl) {
  struct Case {
    const char* rts;
    const char* frag;
    const char* message;  // nullptr: stored
    int focused;
  };
  const Case cases[] = {
      {"2400", "300", "The RTS threshold must be from 0 to 2347.", CThresholdPage::IDC_RTS},
      {"", "300", "The RTS threshold must be from 0 to 2347.", CThresholdPage::IDC_RTS},
      {"500", "301", "The fragmentation threshold must be an even number from 256 to 2346.",
       CThresholdPage::IDC_FRAG},
      {"500", "100", "The fragmentation threshold must be an even number from 256 to 2346.",
       CThresholdPage::IDC_FRAG},
      {"0", "256", nullptr, 0},
  };
  Open();
  // The RTS box is checked first so the RTS edit takes part and m_bRts is stored on success.
  ui->Click(Item(CThresholdPage::IDC_RTS_CHECK));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rts) + " / " + c.frag);
    // The sentinels 7 and 8 show whether a failing apply wrote anything.
    page.m_nRts = 7;
    page.m_nFrag = 8;
    plat::SetWindowText(Item(CThresholdPage::IDC_RTS), c.rts);
    plat::SetWindowText(Item(CThresholdPage::IDC_FRAG), c.frag);
    const int applied = page.m_nApplied;
    const std::string message = Apply(c.message != nullptr);
    if (c.message) {
      EXPECT_EQ(message, c.message);
      EXPECT_EQ(ui->Focus(), Item(c.focused));
      // A failed apply does not count as applied. Even the failing frag row keeps 8: "301" is odd
      // and "100" is below 256.
      EXPECT_EQ(page.m_nApplied, applied);
      // Rows after the failing one kept their old values.
      EXPECT_EQ(page.m_nFrag, 8);
    } else {
      EXPECT_EQ(message, "");
      EXPECT_EQ(page.m_nApplied, applied + 1);
      // On success both values are stored: "0" and "256", the lowest allowed ends.
      EXPECT_EQ(page.m_nRts, std::atoi(c.rts));
      EXPECT_EQ(page.m_nFrag, std::atoi(c.frag));
      EXPECT_TRUE(page.m_bRts);
      EXPECT_EQ(page.m_strSsid, "Office");
    }
  }
}

TEST_F(PageBaseTest, ThePageAnswersItsListsCells) {
  Open();
  ui->Click(Item(CThresholdPage::IDC_RTS_CHECK));
  for (const char* rts : {"100", "2000"}) {
    plat::SetWindowText(Item(CThresholdPage::IDC_RTS), rts);
    // Each successful apply adds one history row: RTS in column 0 and frag, still 2346 from
    // loading, in column 1.
    EXPECT_EQ(Apply(false), "");
  }
  const plat::ListView history(Item(CThresholdPage::IDC_HISTORY));
  EXPECT_EQ(history.GetItemCount(), 2);
  EXPECT_EQ(history.GetItemText(0, 0), "100");
  EXPECT_EQ(history.GetItemText(1, 0), "2000");
  EXPECT_EQ(history.GetItemText(1, 1), "2346");
}

TEST_F(PageBaseTest, EnterAndEscapeNeverEndAPage) {
  Open();
  plat::SetFocus(Item(CThresholdPage::IDC_SSID));
  // The keys go to the page with focus in an edit, and the page stays open and shown.
  ui->PressKey(page.GetHwnd(), VK_RETURN);
  ui->PressKey(page.GetHwnd(), VK_ESCAPE);
  EXPECT_TRUE(plat::IsWindow(page.GetHwnd()));
  EXPECT_TRUE(ui->Visible(page.GetHwnd()));
}

TEST_F(PageBaseTest, PaintsAnEtchedLineAcrossItsTop) {
  Open();
  const headless::DisplayList drawn = machine.Drawn(page.GetHwnd());
  ASSERT_FALSE(drawn.empty());
  const headless::DrawCommand& line = drawn.front();
  EXPECT_EQ(line.kind, headless::DrawCommand::Kind::EtchedEdge);
  // The first draw is a 2-pixel etched edge across the full client width, with its top edge drawn.
  EXPECT_EQ(line.rect, (plat::Rect{0, 0, plat::GetClientRect(page.GetHwnd()).right, 2}));
  EXPECT_EQ(line.value, plat::edge::kTop);
}

TEST_F(PageBaseTest, WithoutACaptionDraggingThePageMovesTheWindow) {
  Open();
  // With the caption flag off, a press on the page sends nothing to the host.
  machine.Post(page.GetHwnd(), WM_LBUTTONDOWN, 0, plat::MakeLParam(100, 60));
  EXPECT_TRUE(machine.Received(host.GetHwnd(), WM_NCLBUTTONDOWN).empty());

  G_bHideTabIcon = true;
  machine.Post(page.GetHwnd(), WM_LBUTTONDOWN, 0, plat::MakeLParam(100, 60));
  const auto presses = machine.Received(host.GetHwnd(), WM_NCLBUTTONDOWN);
  ASSERT_EQ(presses.size(), 1u);
  // With G_bHideTabIcon set, the press becomes one WM_NCLBUTTONDOWN on HTCAPTION, in screen
  // coordinates, so the window moves.
  EXPECT_EQ(presses[0].wParam, static_cast<plat::WParam>(HTCAPTION));
  const plat::Point screen = plat::ClientToScreen(page.GetHwnd(), {100, 60});
  EXPECT_EQ(plat::PointFromLParam(presses[0].lParam), screen);
}

TEST_F(PageBaseTest, TheRefreshTimerRunsOnlyWhileThePageIsShown) {
  Open();
  // Three periods give three refreshes.
  ui->Wait(CThresholdPage::kRefreshMs * 3);
  EXPECT_EQ(page.m_nRefreshes, 3);
  plat::ShowWindow(page.GetHwnd(), SW_HIDE);
  // While the page is hidden no refresh runs.
  ui->Wait(CThresholdPage::kRefreshMs * 3);
  EXPECT_EQ(page.m_nRefreshes, 3);
  plat::ShowWindow(page.GetHwnd(), SW_SHOW);
  // Showing the page starts the period over: one millisecond short gives nothing, and the next
  // millisecond gives the fourth refresh.
  ui->Wait(CThresholdPage::kRefreshMs - 1);
  EXPECT_EQ(page.m_nRefreshes, 3);
  ui->Wait(1);
  EXPECT_EQ(page.m_nRefreshes, 4);
}

}  // namespace
