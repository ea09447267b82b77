/*
 * Tests a separator control that draws its window text as a caption and then an etched line from
 * just past the caption to the right edge. Two instances sit in the dialog, one with a caption and
 * one without. Each test reads the draw commands the harness recorded for a separator. It then
 * measures the caption with the harness's text metrics to predict where the line must start.
 */
#include "ui/controls/separator.h"

#include <gtest/gtest.h>

#include "platform/headless/harness.h"
#include "tests/ui/controls/control_dialog.h"

namespace {

using Kind = headless::DrawCommand::Kind;
using qe::test::OfKind;

constexpr int IDC_REGION = 1289;
constexpr int IDC_UNTITLED = 1290;

// The second row has no text, so its line must start at x = 0.
const plat::ControlTemplate kRows[] = {
    {IDC_REGION, plat::ControlKind::Custom, 7, 20, 250, 9, "Select Your Country Region Code", 0,
     &CSeparatorCtrl::kClass},
    {IDC_UNTITLED, plat::ControlKind::Custom, 7, 40, 250, 9, {}, 0, &CSeparatorCtrl::kClass},
};

class SeparatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dialog.Create(nullptr));
    // Running until idle lets both separators paint before the tests read their draw commands.
    machine.RunUntilIdle();
  }
  plat::Hwnd Item(int id) const { return machine.Item(dialog.GetHwnd(), id); }

  headless::Harness machine;
  qe::test::ControlDialog dialog{kRows};
};

TEST_F(SeparatorTest, EtchedLineStartsAfterTheCaptionAndRunsToTheRightEdge) {
  const plat::Hwnd separator = Item(IDC_REGION);
  const plat::Rect client = plat::GetClientRect(separator);
  const headless::DisplayList drawn = machine.Drawn(separator);
  const auto texts = OfKind(drawn, Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Select Your Country Region Code");
  EXPECT_EQ(texts[0].font.face, "Trebuchet MS") << "the dialog's font";
  EXPECT_EQ(texts[0].colors[0], plat::SystemColor(COLOR_BTNTEXT));

  const auto lines = OfKind(drawn, Kind::EtchedEdge);
  ASSERT_EQ(lines.size(), 1u);
  // The expected line start is derived rather than fixed: the caption's measured width in its own
  // font plus the control's gap.
  const int captionWidth = headless::MeasureTextIn(texts[0].text, texts[0].font).cx;
  EXPECT_EQ(lines[0].rect.left, captionWidth + CSeparatorCtrl::kGap);
  EXPECT_EQ(lines[0].rect.right, client.right);
  EXPECT_EQ(lines[0].rect.Height(), 2);
  EXPECT_EQ(lines[0].rect.top + 1, client.Height() / 2) << "centred";
  EXPECT_EQ(lines[0].value, plat::edge::kTop);

  const auto untitled = OfKind(machine.Drawn(Item(IDC_UNTITLED)), Kind::EtchedEdge);
  ASSERT_EQ(untitled.size(), 1u);
  EXPECT_EQ(untitled[0].rect.left, 0) << "no caption, the line runs the whole width";
}

TEST_F(SeparatorTest, FollowsItsTextAndGreysItsCaptionWhenDisabled) {
  const plat::Hwnd separator = Item(IDC_REGION);
  // The text is changed before the control is disabled, so one repaint shows both the new caption
  // and the grey colour.
  plat::SetWindowText(separator, "HT Physical Mode");
  plat::EnableWindow(separator, false);
  machine.RunUntilIdle();
  const headless::DisplayList drawn = machine.Drawn(separator);
  const auto texts = OfKind(drawn, Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "HT Physical Mode");
  EXPECT_EQ(texts[0].colors[0], plat::SystemColor(COLOR_GRAYTEXT));
  // The line start is recomputed from the new, shorter caption, so the line follows the text.
  EXPECT_EQ(OfKind(drawn, Kind::EtchedEdge).at(0).rect.left,
            headless::MeasureTextIn("HT Physical Mode", texts[0].font).cx + CSeparatorCtrl::kGap);
}

}  // namespace
