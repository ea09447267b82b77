/*
 * Tests the pairing of a slider with a numeric edit box. Typed text moves the slider within its
 * range, and moving the slider writes its position into the edit. The pure function
 * FollowTypedText is checked with a table of typed strings and ranges. The fixture then wires two
 * pairs into a dialog, routing scroll notifications and edit-change commands to each link, so that
 * typing and key presses can be checked end to end. The ranges are set on the trackbars before the
 * links are attached.
 */
#include "ui/controls/slider_edit_link.h"

#include <gtest/gtest.h>

#include "platform/controls/edit.h"
#include "platform/controls/trackbar.h"
#include "platform/headless/harness.h"
#include "tests/ui/controls/control_dialog.h"
#include "ui/controls/slider.h"

namespace {

TEST(SliderEditLink, TypedTextMovesTheSliderWithinItsRange) {
  struct Case {
    const char* typed;
    int low, high;
    std::optional<TypedPosition> result;
  };
  // Text above the range clamps the slider and returns the corrected text, including a number too
  // long for any integer. Text below the range clamps the slider but returns no text, and empty or
  // non-numeric text returns nullopt.
  const Case cases[] = {
      {"1000", 0, 2347, TypedPosition{1000, std::nullopt}},
      {"2347", 0, 2347, TypedPosition{2347, std::nullopt}},
      {"2348", 0, 2347, TypedPosition{2347, "2347"}},
      {"99999999999999999999999", 0, 2347, TypedPosition{2347, "2347"}},
      {"100", 256, 2346, TypedPosition{256, std::nullopt}},
      {"0", 256, 2346, TypedPosition{256, std::nullopt}},
      {"-5", 0, 2347, TypedPosition{0, std::nullopt}},
      {"", 0, 2347, std::nullopt},
      {"-", 0, 2347, std::nullopt},
      {"12a", 0, 2347, std::nullopt},
      {" 12", 0, 2347, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FollowTypedText(c.typed, c.low, c.high), c.result) << '"' << c.typed << '"';
  }
}

constexpr int IDC_RTS_SLIDER = 1391;
constexpr int IDC_RTS_EDIT = 1397;
constexpr int IDC_FRAG_SLIDER = 1392;
constexpr int IDC_FRAG_EDIT = 1248;

const plat::ControlTemplate kRows[] = {
    {IDC_RTS_SLIDER,
     plat::ControlKind::Custom,
     10,
     10,
     150,
     20,
     {},
     WS_TABSTOP,
     &CSliderCtrl::kClass},
    {IDC_RTS_EDIT, plat::ControlKind::Edit, 170, 10, 40, 12, {}, ES_NUMBER},
    {IDC_FRAG_SLIDER,
     plat::ControlKind::Custom,
     10,
     40,
     150,
     20,
     {},
     WS_TABSTOP,
     &CSliderCtrl::kClass},
    {IDC_FRAG_EDIT, plat::ControlKind::Edit, 170, 40, 40, 12, {}, ES_NUMBER},
};

class LinkedSliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog.onScroll = [&](const plat::Scroll& scroll) {
      // The `||` offers each scroll to rts first, and frag sees it only when rts's OnScroll
      // returns false.
      rts.OnScroll(scroll) || frag.OnScroll(scroll);
    };
    dialog.onCommand = [&](int id, int code, plat::Hwnd) {
      // Only EN_CHANGE from each pair's own edit box updates that pair's link.
      if (code != EN_CHANGE) return;
      if (id == IDC_RTS_EDIT) rts.OnEditChange();
      if (id == IDC_FRAG_EDIT) frag.OnEditChange();
    };
    ASSERT_TRUE(dialog.Create(nullptr));
    rtsSlider.Attach(Item(IDC_RTS_SLIDER));
    fragSlider.Attach(Item(IDC_FRAG_SLIDER));
    rtsSlider.SetRange(0, 2347);
    fragSlider.SetRange(256, 2346);
    rts.Attach(Item(IDC_RTS_SLIDER), Item(IDC_RTS_EDIT));
    frag.Attach(Item(IDC_FRAG_SLIDER), Item(IDC_FRAG_EDIT));
    machine.RunUntilIdle();
  }
  plat::Hwnd Item(int id) const { return machine.Item(dialog.GetHwnd(), id); }
  void Type(int edit, const char* text) {
    // The edit is cleared first, so the typed text replaces the old value instead of being
    // appended to it.
    plat::SetWindowText(Item(edit), "");
    machine.TypeText(Item(edit), text);
  }

  headless::Harness machine;
  qe::test::ControlDialog dialog{kRows};
  CSliderEditLink rts;
  CSliderEditLink frag;
  plat::Trackbar rtsSlider;
  plat::Trackbar fragSlider;
};

TEST_F(LinkedSliderTest, TypingMovesTheSliderAndMovingTheSliderWritesTheEdit) {
  Type(IDC_RTS_EDIT, "1500");
  EXPECT_EQ(rtsSlider.GetPos(), 1500);
  EXPECT_EQ(fragSlider.GetPos(), 256) << "the other pair stays";

  Type(IDC_RTS_EDIT, "3000");
  // After 3000 is typed, the edit is rewritten to the upper bound of 2347 and the slider moves
  // there.
  EXPECT_EQ(machine.Text(Item(IDC_RTS_EDIT)), "2347") << "capped in the edit too";
  EXPECT_EQ(rtsSlider.GetPos(), 2347);
  machine.TypeText(Item(IDC_RTS_EDIT), "\b");
  // Backspace then acts on the rewritten text, leaving 234, and the slider follows.
  EXPECT_EQ(machine.Text(Item(IDC_RTS_EDIT)), "234") << "typing goes on after the number";
  EXPECT_EQ(rtsSlider.GetPos(), 234);

  Type(IDC_FRAG_EDIT, "100");
  EXPECT_EQ(machine.Text(Item(IDC_FRAG_EDIT)), "100") << "a low value stays for OK to reject";
  // Below the minimum, the text 100 is kept while the slider stays at its low end of 256.
  EXPECT_EQ(fragSlider.GetPos(), 256);

  plat::SetFocus(Item(IDC_FRAG_SLIDER));
  // The Right key moves the slider from 256 to 257, and End moves it to 2346. Each time the scroll
  // path writes the edit.
  machine.PressKey(Item(IDC_FRAG_SLIDER), VK_RIGHT);
  EXPECT_EQ(machine.Text(Item(IDC_FRAG_EDIT)), "257");
  machine.PressKey(Item(IDC_FRAG_SLIDER), VK_END);
  EXPECT_EQ(machine.Text(Item(IDC_FRAG_EDIT)), "2346");

  rtsSlider.SetPos(0);
  // SetPos alone does not update the edit, so ShowPosition is called to write the slider's
  // position into it.
  rts.ShowPosition();
  EXPECT_EQ(machine.Text(Item(IDC_RTS_EDIT)), "0");
}

}  // namespace
