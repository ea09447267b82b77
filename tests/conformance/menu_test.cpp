// Pop-up menus: the chosen command comes back (or reaches the owner), a
// greyed item cannot be chosen, and the items show their grey and check
// states.
#include "platform/menu.h"

#include "platform/window.h"
#include "tests/conformance/conformance.h"
#include "tests/conformance/form.h"

namespace qe::conformance {
namespace {

// The greyed and checked items are marked in the table below. The separator uses id 0.
constexpr int kOpen = 101, kGrey = 102, kTicked = 103, kLast = 104;

const plat::MenuItem kItems[] = {
    {kOpen, "Open"},
    {0, "", MF_SEPARATOR},
    {kGrey, "Grey", MF_GRAYED},
    {kTicked, "Ticked", MF_CHECKED},
    {kLast, "Last"},
};

class MenuTest : public Conformance {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner.Create(nullptr));
    plat::ShowWindow(owner.GetHwnd(), SW_SHOW);
    ui->RunUntilIdle();
  }

  // Opens the menu 20 units in from the owner's top-left corner. With TPM_RETURNCMD the chosen id
  // is returned, and 0 means no choice. Pending messages are handled afterwards, so a command sent
  // to the owner arrives before the caller checks.
  int Track(std::uint32_t flags = TPM_RETURNCMD) {
    const plat::Rect at = plat::GetWindowRect(owner.GetHwnd());
    const int chosen = menu.Track(owner.GetHwnd(), {at.left + 20, at.top + 20}, flags);
    ui->RunUntilIdle();
    return chosen;
  }

  Form owner;
  plat::Menu menu{kItems};
};

TEST_F(MenuTest, TheChosenCommandComesBackAndAGreyedOneNever) {
  struct Case {
    int answer;
    int chosen;
  };
  // A greyed item cannot be chosen, and neither it nor an answer of 0 yields a command. Each of
  // the four runs records the menu shown.
  for (const Case& c : {Case{kLast, kLast}, Case{kOpen, kOpen}, Case{kGrey, 0}, Case{0, 0}}) {
    ui->AnswerMenu(c.answer);
    EXPECT_EQ(Track(), c.chosen) << "answer " << c.answer;
  }
  ASSERT_EQ(ui->MenusShown().size(), 4u);
  const auto& items = ui->MenusShown()[0];
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].text, "Open");
  EXPECT_FALSE(items[0].Grayed());
  EXPECT_TRUE(items[1].Separator());
  EXPECT_TRUE(items[2].Grayed());
  EXPECT_TRUE(items[3].Checked());
  EXPECT_FALSE(items[4].Checked());
}

TEST_F(MenuTest, WithoutReturnCommandTheChoiceReachesTheOwner) {
  menu.CheckItem(kTicked, false);
  menu.EnableItem(kGrey, true);
  ui->AnswerMenu(kGrey);
  // Without TPM_RETURNCMD the return is only nonzero for a choice made, and the command reaches
  // the owner as a notice. After EnableItem, kGrey can be chosen, and the first menu shown
  // reflects both changes.
  EXPECT_NE(Track(TPM_LEFTALIGN), 0);
  EXPECT_EQ(owner.HeardFrom(kGrey).size(), 1u);
  const auto& items = ui->MenusShown().at(0);
  EXPECT_FALSE(items[2].Grayed());
  EXPECT_FALSE(items[3].Checked());
}

}  // namespace
}  // namespace qe::conformance
