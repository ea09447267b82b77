/*
 * Tests CGradientProgressCtrl by hosting it in a headless dialog and reading its display list. The
 * fixture finds the control's object from its handle, gives it three colours and lets painting
 * settle. Helpers then measure the gradient's extent and read the first text drawn. Cases cover
 * the filled share of a position within its range, a caption made from a format or a ready text,
 * and the timed glide to a new position.
 */
#include "ui/controls/gradient_progress.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/controls/progress_bar.h"
#include "platform/headless/harness.h"
#include "tests/ui/controls/control_dialog.h"

namespace {

using Kind = headless::DrawCommand::Kind;
using qe::test::OfKind;

constexpr int IDC_BAR = 1336;

// A custom control of the gradient bar's class, 161 by 10 in template units.
const plat::ControlTemplate kRows[] = {
    {IDC_BAR, plat::ControlKind::Custom, 10, 20, 161, 10, {}, 0, &CGradientProgressCtrl::kClass},
};

// Three distinct colours, so the end colours of each gradient piece can be told apart.
constexpr plat::ColorRef kStart = 0x0000FF;
constexpr plat::ColorRef kMiddle = 0xF0CAA6;
constexpr plat::ColorRef kEnd = 0x32E6FA;

class GradientProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dialog.Create(nullptr));
    hwnd = machine.Item(dialog.GetHwnd(), IDC_BAR);
    bar = plat::ControlObject<CGradientProgressCtrl>(hwnd);
    // The object behind the handle must exist before the fixture calls into it.
    ASSERT_NE(bar, nullptr);
    bar->SetColours(kStart, kMiddle, kEnd);
    // Lets the repaint after SetColours finish before any test reads the display list.
    machine.RunUntilIdle();
  }

  // The part of the well the gradient covers: its left and right ends.
  std::pair<int, int> Filled() const {
    const auto pieces = OfKind(machine.Drawn(hwnd), Kind::Gradient);
    // No gradient drawn counts as an empty fill, {0, 0}.
    if (pieces.empty()) return {0, 0};
    // From the first piece's left edge to the last piece's right edge, spanning both halves.
    return {pieces.front().rect.left, pieces.back().rect.right};
  }
  // Client width less a one-pixel frame on each side.
  int WellWidth() const { return plat::GetClientRect(hwnd).Width() - 2; }
  std::string CaptionDrawn() const {
    const auto texts = OfKind(machine.Drawn(hwnd), Kind::Text);
    // "(none)" tells "no text drawn" apart from an empty string.
    return texts.empty() ? "(none)" : texts.front().text;
  }

  headless::Harness machine;
  qe::test::ControlDialog dialog{kRows};
  plat::Hwnd hwnd = nullptr;
  CGradientProgressCtrl* bar = nullptr;
};

TEST_F(GradientProgressTest, GradientFillsTheShareOfThePositionInItsRange) {
  struct Case {
    int low, high, position;
    double share;
  };
  // For {256, 2346, 1301}, the share is (1301 - 256) / (2346 - 256) = 1045 / 2090 = 0.5. For 150
  // of 0..100, the share is expected to clamp to 1.0.
  const Case cases[] = {
      {0, 100, 0, 0.0},   {0, 100, 50, 0.5},  {0, 100, 100, 1.0},
      {0, 200, 50, 0.25}, {0, 100, 150, 1.0}, {256, 2346, 1301, 0.5},
  };
  const plat::ProgressBar progress(hwnd);
  for (const Case& c : cases) {
    progress.SetRange(c.low, c.high);
    progress.SetPos(c.position);
    machine.RunUntilIdle();
    const auto [left, right] = Filled();
    // Rounds to the nearest pixel: with a 100-pixel well, a share of 0.25 gives int(25.5) = 25.
    const int expected = static_cast<int>(c.share * WellWidth() + 0.5);
    EXPECT_EQ(right - left, expected) << c.position << " of " << c.low << ".." << c.high;
    if (expected > 0) {
      // A non-empty fill starts at x = 1, just inside the frame.
      EXPECT_EQ(left, 1) << "inside the frame";
    }
  }
  // Start to middle over the first half, middle to end over the second.
  const auto pieces = OfKind(machine.Drawn(hwnd), Kind::Gradient);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].colors[0], kStart);
  EXPECT_EQ(pieces[0].colors[1], kMiddle);
  EXPECT_EQ(pieces[1].colors[0], kMiddle);
  EXPECT_EQ(pieces[1].colors[1], kEnd);
  EXPECT_EQ(pieces[0].direction, plat::GradientDirection::Horizontal);
}

TEST_F(GradientProgressTest, CaptionIsTheLabelWithThePositionOrAReadyText) {
  // The position is set once; each case changes only the caption.
  plat::ProgressBar(hwnd).SetPos(37);
  struct Case {
    const char* what;
    bool label;
    const char* caption;
    const char* shown;
  };
  // An empty format falls back to the plain percentage, and a stray '%' that is not the conversion
  // is kept.
  const Case cases[] = {
      {"empty label", true, "", "37%"},
      {"label", true, "Link Quality %d%%", "Link Quality 37%"},
      {"label with a stray percent", true, "100% = %d", "100% = 37"},
      {"ready text", false, "Signal Strength 1 : -- dBm", "Signal Strength 1 : -- dBm"},
      {"ready text is never formatted", false, "%d%%", "%d%%"},
      {"empty ready text", false, "", "(none)"},
  };
  for (const Case& c : cases) {
    if (c.label) {
      bar->SetCaptionFormat(c.caption);
    } else {
      bar->SetCaptionText(c.caption);
    }
    machine.RunUntilIdle();
    EXPECT_EQ(CaptionDrawn(), c.shown) << c.what;
  }
}

TEST_F(GradientProgressTest, NewPositionGlidesInAtTheAnimationPeriodThenTheTimerStops) {
  // One animation step per 55 units of the harness clock.
  bar->SetAnimationPeriod(55);
  plat::ProgressBar(hwnd).SetPos(80);
  machine.RunUntilIdle();
  const int target = static_cast<int>(0.8 * WellWidth() + 0.5);
  EXPECT_EQ(CaptionDrawn(), "80%") << "the caption shows the position at once";
  // Before the first tick nothing is filled; only the caption changes at once.
  EXPECT_EQ(Filled().second, 0);

  machine.AdvanceBy(55);
  // Subtracting the one-pixel frame turns the right edge into a filled width.
  const int afterOneTick = Filled().second - 1;
  EXPECT_GT(afterOneTick, 0);
  EXPECT_LT(afterOneTick, target);

  // 2000 is far longer than the glide needs, so the fill must have reached its target.
  machine.AdvanceBy(2000);
  EXPECT_EQ(Filled().second - 1, target);
  // The timer count here is compared after another 1000 units to show that no more ticks arrive.
  const std::size_t ticks = machine.Received(hwnd, WM_TIMER).size();
  machine.AdvanceBy(1000);
  EXPECT_EQ(machine.Received(hwnd, WM_TIMER).size(), ticks) << "nothing left to animate";

  // Back down, with the animation off: at once.
  bar->SetAnimationPeriod(0);
  plat::ProgressBar(hwnd).SetPos(20);
  machine.RunUntilIdle();
  // With a period of 0 there is no glide: the fill drops straight to 20%.
  EXPECT_EQ(Filled().second - 1, static_cast<int>(0.2 * WellWidth() + 0.5));
}

}  // namespace
