#include "ui/controls/slider.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/controls/trackbar.h"
#include "platform/headless/harness.h"
#include "tests/ui/controls/control_dialog.h"

namespace {

using Kind = headless::DrawCommand::Kind;
using qe::test::OfKind;

constexpr int IDC_SLIDER = 1391;

const plat::ControlTemplate kRows[] = {
    {IDC_SLIDER, plat::ControlKind::Custom, 10, 10, 120, 20, {}, WS_TABSTOP, &CSliderCtrl::kClass},
};

class SliderTest : public ::testing::Test {
 protected:
  // Each setting comes after Attach, and RunUntilIdle runs last so the first paint, with the
  // focus, is in the display list before a test starts.
  void SetUp() override {
    ASSERT_TRUE(dialog.Create(nullptr));
    hwnd = machine.Item(dialog.GetHwnd(), IDC_SLIDER);
    ASSERT_NE(plat::ControlObject<CSliderCtrl>(hwnd), nullptr);
    slider.Attach(hwnd);
    slider.SetRange(0, 100);
    slider.SetLineSize(1);
    slider.SetPageSize(10);
    slider.SetTicFreq(25);
    slider.SetPos(50);
    plat::SetFocus(hwnd);
    machine.RunUntilIdle();
  }

  headless::Harness machine;
  qe::test::ControlDialog dialog{kRows};
  plat::Hwnd hwnd = nullptr;
  plat::Trackbar slider;
};

TEST_F(SliderTest, KeysMoveTheThumbAndTellTheParent) {
  struct Case {
    std::uint32_t key;
    int position;
    std::uint32_t code;
  };
  // The cases run in order, and each starts where the last left the thumb: 50, 51, 50, 60, 50,
  // 100; a line right at 100 and a line left at 0 stay put yet still notify.
  const Case cases[] = {
      {VK_RIGHT, 51, TB_LINEDOWN}, {VK_LEFT, 50, TB_LINEUP}, {VK_NEXT, 60, TB_PAGEDOWN},
      {VK_PRIOR, 50, TB_PAGEUP},   {VK_END, 100, TB_BOTTOM}, {VK_RIGHT, 100, TB_LINEDOWN},
      {VK_HOME, 0, TB_TOP},        {VK_LEFT, 0, TB_LINEUP},
  };
  for (const Case& c : cases) {
    dialog.scrolls.clear();
    machine.PressKey(hwnd, c.key);
    EXPECT_EQ(slider.GetPos(), c.position) << "key " << c.key;
    // Each key gives two scroll notifications: the move's code with the new position, then
    // TB_ENDTRACK.
    ASSERT_EQ(dialog.scrolls.size(), 2u) << "key " << c.key;
    EXPECT_EQ(dialog.scrolls[0].control, hwnd);
    EXPECT_EQ(dialog.scrolls[0].code, c.code);
    EXPECT_EQ(dialog.scrolls[0].position, c.position);
    EXPECT_EQ(dialog.scrolls[1].code, TB_ENDTRACK);
  }
}

TEST_F(SliderTest, DrawsItsOwnWellAndThumbOverTheSystemsTics) {
  // The well: a gradient along it, covered right of the thumb.
  auto well = [&] {
    const auto gradients = OfKind(machine.Drawn(hwnd), Kind::Gradient);
    const auto found = std::find_if(gradients.begin(), gradients.end(), [](const auto& g) {
      return g.colors[1] == plat::SystemColor(COLOR_HIGHLIGHT);
    });
    return found == gradients.end() ? plat::Rect{} : found->rect;
  };
  // A window-coloured fill sharing the well's top and right edges, or an empty rectangle when no
  // part is left unfilled.
  auto unfilled = [&] {
    const auto fills = OfKind(machine.Drawn(hwnd), Kind::Fill);
    const auto found = std::find_if(fills.begin(), fills.end(), [&](const auto& f) {
      return f.colors[0] == plat::SystemColor(COLOR_WINDOW) && f.rect.right == well().right &&
             f.rect.top == well().top;
    });
    return found == fills.end() ? plat::Rect{} : found->rect;
  };
  auto thumb = [&] {
    plat::RectRecord record{};
    plat::SendMessage(hwnd, TBM_GETTHUMBRECT, 0, reinterpret_cast<plat::LParam>(&record));
    return plat::ToRect(record);
  };

  const headless::DisplayList drawn = machine.Drawn(hwnd);
  // The thumb is a shaded one, not the system's flat one.
  const auto gradients = OfKind(drawn, Kind::Gradient);
  EXPECT_TRUE(std::any_of(gradients.begin(), gradients.end(), [&](const auto& g) {
    return g.rect == thumb() && g.direction == plat::GradientDirection::Vertical;
  }));
  const auto fills = OfKind(drawn, Kind::Fill);
  EXPECT_FALSE(
      std::any_of(fills.begin(), fills.end(), [&](const auto& f) { return f.rect == thumb(); }));
  // The well is filled up to the thumb's middle.
  const plat::Rect fullWell = well();
  EXPECT_GT(fullWell.Width(), 0);
  // Integer midpoint of the thumb, so an odd sum rounds down.
  EXPECT_EQ(unfilled().left, (thumb().left + thumb().right) / 2);
  // Tics every 25: 0, 25, 50, 75 and 100.
  EXPECT_EQ(OfKind(drawn, Kind::Line).size(), 5u);
  // One focus rectangle, as SetUp gave the slider the focus.
  EXPECT_EQ(OfKind(drawn, Kind::FocusRect).size(), 1u);

  machine.PressKey(hwnd, VK_END);
  EXPECT_EQ(well(), fullWell) << "the gradient never stretches with the thumb";
  EXPECT_EQ(unfilled(), plat::Rect{}) << "filled to the end";
  machine.PressKey(hwnd, VK_HOME);
  EXPECT_EQ(unfilled(), fullWell) << "nothing filled at the start";
}

}  // namespace
