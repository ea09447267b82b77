#include <gtest/gtest.h>

#include "agent/agent_globals.h"
#include "app/language_table.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/headless/harness.h"
#include "tests/ui/window/threshold_page.h"

namespace {

const plat::DialogTemplate kHostTemplate{1, 300, 120, "Page host", "Trebuchet MS", 8,
                                         WS_POPUP | WS_CAPTION, {}};

class PageBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_Language.IDS_PROF_SSID = "SSID:";
    g_Language.IDS_APPLY = "Apply";
    g_Language.IDS_OK = "OK";
    g_Language.IDS_INVALIDRTSTHRE = "The RTS threshold must be from 0 to 2347.";
    g_Language.IDS_INVALIDFRAGTHRE = "The fragmentation threshold must be an even number from 256 to 2346.";
  }
  void TearDown() override {
    g_Language = LanguageTable();
    G_bHideTabIcon = false;
  }

  // Opens the host window with the page in it, shown.
  void Open() {
    ASSERT_TRUE(host.Create(nullptr));
    plat::ShowWindow(host.GetHwnd(), SW_SHOW);
    ASSERT_TRUE(page.CreatePage(host.GetHwnd()));
    plat::ShowWindow(page.GetHwnd(), SW_SHOW);
    machine.RunUntilIdle();
  }

  plat::Hwnd Item(int id) const { return machine.Item(page.GetHwnd(), id); }

  // Clicks Apply; a message box that comes up is answered with OK and its
  // text returned.
  std::string Apply() {
    std::string message;
    machine.SetModalIdleHook([&] {
      const plat::Hwnd box = machine.FindWindow("QeUI");
      if (!box) return false;
      message = machine.Text(machine.Item(box, 1032));
      machine.Click(machine.Item(box, IDOK));
      return true;
    });
    machine.Click(Item(CThresholdPage::IDC_APPLY));
    machine.SetModalIdleHook(nullptr);
    return message;
  }

  headless::Harness machine;
  plat::Dialog host{kHostTemplate};
  CThresholdPage page;
};

TEST_F(PageBaseTest, TextsComeFromTheLanguageTableAndTheSmallDesktopGetsTheSmallFont) {
  Open();
  EXPECT_EQ(machine.Text(Item(CThresholdPage::IDC_SSID_LABEL)), "SSID:");
  EXPECT_EQ(machine.Text(Item(CThresholdPage::IDC_APPLY)), "Apply");
  EXPECT_EQ(machine.FontOf(page.GetHwnd()).face, "Trebuchet MS");
  const int normalHeight = machine.FontOf(page.GetHwnd()).height;
  const plat::Rect normalEdit = plat::GetWindowRect(Item(CThresholdPage::IDC_SSID));

  CThresholdPage small;
  machine.SetDesktop({0, 0, 800, 600});
  ASSERT_TRUE(small.CreatePage(host.GetHwnd()));
  EXPECT_EQ(machine.FontOf(small.GetHwnd()).face, "Trebuchet MS");
  EXPECT_LT(machine.FontOf(small.GetHwnd()).height, normalHeight);
  EXPECT_LT(plat::GetWindowRect(machine.Item(small.GetHwnd(), CThresholdPage::IDC_SSID)).Width(),
            normalEdit.Width());
  // The template itself stays as it was for the next page made from it.
  CThresholdPage again;
  machine.SetDesktop({0, 0, 1280, 1024});
  ASSERT_TRUE(again.CreatePage(host.GetHwnd()));
  EXPECT_EQ(machine.FontOf(again.GetHwnd()).height, normalHeight);
}

TEST_F(PageBaseTest, LoadingFillsTheControlsWithoutCountingAsAChange) {
  Open();
  EXPECT_EQ(machine.Text(Item(CThresholdPage::IDC_SSID)), "Office");
  EXPECT_EQ(machine.Text(Item(CThresholdPage::IDC_RTS)), "2347");
  EXPECT_EQ(machine.Text(Item(CThresholdPage::IDC_FRAG)), "2346");
  EXPECT_EQ(machine.ComboSelection(Item(CThresholdPage::IDC_NETWORK_TYPE)), 1);
  EXPECT_FALSE(machine.Checked(Item(CThresholdPage::IDC_RTS_CHECK)));
  EXPECT_FALSE(page.IsChanged());
  EXPECT_EQ(page.m_nRtsToggles, 0);
  EXPECT_EQ(page.m_nRtsEdits, 0);

  // The user's typing and clicking are changes; the command table runs.
  machine.TypeText(Item(CThresholdPage::IDC_SSID), "x");
  EXPECT_TRUE(page.IsChanged());
  machine.Click(Item(CThresholdPage::IDC_RTS_CHECK));
  EXPECT_EQ(page.m_nRtsToggles, 1);
  EXPECT_TRUE(machine.Enabled(Item(CThresholdPage::IDC_RTS)));
  machine.TypeText(Item(CThresholdPage::IDC_RTS), "9");
  EXPECT_EQ(page.m_nRtsEdits, 1);

  // Loading again (Defaults) puts the values back and is no change, though
  // the edits tell the page of every text set.
  machine.Click(Item(CThresholdPage::IDC_DEFAULTS));
  EXPECT_FALSE(page.IsChanged());
  EXPECT_EQ(page.m_nRtsEdits, 1);
  EXPECT_EQ(machine.Text(Item(CThresholdPage::IDC_RTS)), "2347");
  EXPECT_FALSE(machine.Checked(Item(CThresholdPage::IDC_RTS_CHECK)));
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
  machine.Click(Item(CThresholdPage::IDC_RTS_CHECK));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rts) + " / " + c.frag);
    page.m_nRts = 7;
    page.m_nFrag = 8;
    plat::SetWindowText(Item(CThresholdPage::IDC_RTS), c.rts);
    plat::SetWindowText(Item(CThresholdPage::IDC_FRAG), c.frag);
    const int applied = page.m_nApplied;
    const std::string message = Apply();
    if (c.message) {
      EXPECT_EQ(message, c.message);
      EXPECT_EQ(machine.FocusOf(page.GetHwnd()), Item(c.focused));
      EXPECT_EQ(page.m_nApplied, applied);
      // Rows after the failing one kept their old values.
      EXPECT_EQ(page.m_nFrag, 8);
    } else {
      EXPECT_EQ(message, "");
      EXPECT_EQ(page.m_nApplied, applied + 1);
      EXPECT_EQ(page.m_nRts, std::atoi(c.rts));
      EXPECT_EQ(page.m_nFrag, std::atoi(c.frag));
      EXPECT_TRUE(page.m_bRts);
      EXPECT_EQ(page.m_strSsid, "Office");
    }
  }
}

TEST_F(PageBaseTest, EnterAndEscapeNeverEndAPage) {
  Open();
  machine.PostCommand(page.GetHwnd(), IDOK);
  machine.PostCommand(page.GetHwnd(), IDCANCEL);
  EXPECT_TRUE(plat::IsWindow(page.GetHwnd()));
  EXPECT_TRUE(machine.Visible(page.GetHwnd()));
}

TEST_F(PageBaseTest, PaintsAnEtchedLineAcrossItsTop) {
  Open();
  const headless::DisplayList drawn = machine.Drawn(page.GetHwnd());
  ASSERT_FALSE(drawn.empty());
  const headless::DrawCommand& line = drawn.front();
  EXPECT_EQ(line.kind, headless::DrawCommand::Kind::EtchedEdge);
  EXPECT_EQ(line.rect, (plat::Rect{0, 0, plat::GetClientRect(page.GetHwnd()).right, 2}));
  EXPECT_EQ(line.value, plat::edge::kTop);
}

TEST_F(PageBaseTest, WithoutACaptionDraggingThePageMovesTheWindow) {
  Open();
  machine.Post(page.GetHwnd(), WM_LBUTTONDOWN, 0, plat::MakeLParam(100, 60));
  EXPECT_TRUE(machine.Received(host.GetHwnd(), WM_NCLBUTTONDOWN).empty());

  G_bHideTabIcon = true;
  machine.Post(page.GetHwnd(), WM_LBUTTONDOWN, 0, plat::MakeLParam(100, 60));
  const auto presses = machine.Received(host.GetHwnd(), WM_NCLBUTTONDOWN);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].wParam, static_cast<plat::WParam>(HTCAPTION));
  const plat::Point screen = plat::ClientToScreen(page.GetHwnd(), {100, 60});
  EXPECT_EQ(plat::PointFromLParam(presses[0].lParam), screen);
}

TEST_F(PageBaseTest, TheRefreshTimerRunsOnlyWhileThePageIsShown) {
  Open();
  machine.AdvanceBy(CThresholdPage::kRefreshMs * 3);
  EXPECT_EQ(page.m_nRefreshes, 3);
  plat::ShowWindow(page.GetHwnd(), SW_HIDE);
  machine.AdvanceBy(CThresholdPage::kRefreshMs * 3);
  EXPECT_EQ(page.m_nRefreshes, 3);
  plat::ShowWindow(page.GetHwnd(), SW_SHOW);
  machine.AdvanceBy(CThresholdPage::kRefreshMs - 1);
  EXPECT_EQ(page.m_nRefreshes, 3);
  machine.AdvanceBy(1);
  EXPECT_EQ(page.m_nRefreshes, 4);
}

}  // namespace
