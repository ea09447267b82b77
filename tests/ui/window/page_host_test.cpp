/*
 * Runs the page host dialog inside a bare popup window over the headless harness. The fixture
 * creates the window and the host, then registers, in this order, a left arrow special button,
 * three page buttons (two of them with the same id) and a help special button. It then places the
 * pages and runs the machine until idle. The tests check the order values the host assigns, that
 * clicking a page button shows only its own page and selects only that button, that every page
 * covers the given area, and that a special button's click reaches the window as a command without
 * changing the selection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/language_table.h"
#include "platform/headless/harness.h"
#include "platform/headless/ui_driver.h"
#include "platform/layout.h"
#include "tests/ui/window/threshold_page.h"
#include "ui/controls/shade_button.h"
#include "ui/window/page_host_dlg.h"

namespace {

const plat::DialogTemplate kWindowTemplate{1, 400, 200, "Window", "Trebuchet MS", 8, WS_POPUP | WS_CAPTION, {}};

// Buttons 1 and 2 share an id, as two of the window's bar buttons do.
constexpr int kFirstId = 104;
constexpr int kSharedId = 105;
constexpr int kHelpId = 110;

class PageHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.Create(nullptr));
    plat::ShowWindow(window.GetHwnd(), SW_SHOW);
    ASSERT_TRUE(host.Create(window.GetHwnd()));
    plat::ShowWindow(host.GetHwnd(), SW_SHOW);
    // The left arrow is registered before any page with -1, and the first test expects it to get
    // order 0, ahead of the pages' 1 to 3.
    const plat::Hwnd left = Button(101, 0, "<");
    host.AddSpecialButton(left, -1);
    // The last two pages get the same id, so a lookup by command id alone cannot tell their
    // buttons apart.
    const int ids[] = {kFirstId, kSharedId, kSharedId};
    for (int i = 0; i < 3; ++i) {
      pages.push_back(std::make_unique<CThresholdPage>());
      ASSERT_TRUE(pages.back()->CreatePage(host.GetHwnd()));
      // Buttons are 60 wide from x = 25, so the three page buttons sit at 25, 85 and 145, each
      // tied to its own page and index i.
      host.AddPage(*pages.back(), Button(ids[i], 25 + 60 * i, "page"), i);
    }
    // Help is registered last with 11; the first test finds it through FindButton(11), not through
    // its id 110, and expects it to get order 4.
    host.AddSpecialButton(Button(kHelpId, 205, "Help"), 11);
    // This is the rectangle each page is expected to cover, in the host's client co-ordinates, in
    // the second test.
    host.PlacePages({0, 30, 500, 180}, 0);
    machine.RunUntilIdle();
  }

  plat::Hwnd Button(int id, int x, const char* caption) {
    return plat::CreateControl(host.GetHwnd(),
                               {id, plat::ControlKind::Custom, x, 0, 60, 30, caption, WS_TABSTOP, &CShadeButton::kClass});
  }

  // Reads the selection through the button's control object, so it only works on buttons made by
  // Button().
  bool Selected(plat::Hwnd button) { return plat::ControlObject<CShadeButton>(button)->IsSelected(); }

  headless::Harness machine;
  std::unique_ptr<plat::UiDriver> ui = headless::MakeUiDriver(machine);
  plat::Dialog window{kWindowTemplate};
  CPageHostDlg host;
  std::vector<std::unique_ptr<CThresholdPage>> pages;
};

TEST_F(PageHostTest, OrdersFollowRegistrationAndTheLeftArrowIsZero) {
  std::vector<int> normal;
  for (const auto& button : host.NormalButtons()) normal.push_back(button.order);
  EXPECT_EQ(normal, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(host.SpecialCount(), 2);
  EXPECT_EQ(host.SpecialButtons()[0].order, 0);
  EXPECT_EQ(host.SpecialButtons()[1].order, 4);
  EXPECT_EQ(host.FindButton(11)->hwnd, host.SpecialButtons()[1].hwnd);
  // 12 was never registered, so the lookup gives null.
  EXPECT_EQ(host.FindButton(12), nullptr);
}

TEST_F(PageHostTest, AButtonShowsItsOwnPageEvenWhenItsIdIsShared) {
  EXPECT_EQ(host.Selected(), 0);
  EXPECT_TRUE(ui->Visible(pages[0]->GetHwnd()));
  EXPECT_TRUE(Selected(host.NormalButtons()[0].hwnd));
  // Index 2 comes first, then 1: both carry kSharedId, so a host that chose the page by id alone
  // would show the same page for both clicks.
  for (int index : {2, 1}) {
    SCOPED_TRACE(index);
    ui->Click(host.NormalButtons()[static_cast<std::size_t>(index)].hwnd);
    EXPECT_EQ(host.Selected(), index);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(ui->Visible(pages[static_cast<std::size_t>(i)]->GetHwnd()), i == index);
      EXPECT_EQ(Selected(host.NormalButtons()[static_cast<std::size_t>(i)].hwnd), i == index);
    }
  }
  // Every page lies on the area given.
  for (const auto& page : pages) {
    EXPECT_EQ(plat::ScreenToClient(host.GetHwnd(), plat::GetWindowRect(page->GetHwnd())),
              (plat::Rect{0, 30, 500, 180}));
  }
}

TEST_F(PageHostTest, ASpecialButtonsClickGoesOnToTheWindow) {
  ui->Click(host.SpecialButtons()[1].hwnd);
  const auto commands = machine.Received(window.GetHwnd(), WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(plat::LowWord(commands[0].wParam), static_cast<unsigned>(kHelpId));
  // Clicking help leaves page 0 selected.
  EXPECT_EQ(host.Selected(), 0);
}

}  // namespace
