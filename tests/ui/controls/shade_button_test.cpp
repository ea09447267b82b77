/*
 * Tests a custom button that paints a generated face bitmap chosen by its state, then its caption,
 * an optional icon and a focus rectangle. Three buttons share the dialog: a low tab-like one, a
 * tall one, and another low one. Helpers pull the face bitmap's label and the first caption from
 * the harness's record of the last paint. The tests drive the buttons with posted mouse messages,
 * focus changes, enabling, resizing and text changes. After each action they run the harness until
 * idle and compare what was drawn, along with the clicks the dialog logged.
 */
#include "ui/controls/shade_button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/controls/button.h"
#include "platform/headless/harness.h"
#include "tests/ui/controls/control_dialog.h"

namespace {

using Kind = headless::DrawCommand::Kind;
using qe::test::OfKind;

constexpr int IDC_TAB = 10;
constexpr int IDC_TALL = 11;
constexpr int IDC_LOW = 12;

const plat::ControlTemplate kRows[] = {
    {IDC_TAB, plat::ControlKind::Custom, 5, 5, 60, 14, "General", WS_TABSTOP,
     &CShadeButton::kClass},
    {IDC_TALL, plat::ControlKind::Custom, 70, 5, 60, 30, "Profile", WS_TABSTOP,
     &CShadeButton::kClass},
    {IDC_LOW, plat::ControlKind::Custom, 140, 5, 60, 14, "Close", WS_TABSTOP,
     &CShadeButton::kClass},
};

// The tab buttons' settings.
ShadeStyle TabStyle() {
  // This style is applied only to the tab button, in the first test. The other buttons keep
  // whatever style they are created with.
  ShadeStyle style;
  style.pattern = kShadeMetal;
  style.granularity = 8;
  style.highlight = 40;
  style.colouring = 5;
  style.colouringColour = 0;
  style.hoverColour = 0xB4B4B4;
  style.selectedColour = 0x00FF00;
  return style;
}

class ShadeButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dialog.Create(nullptr));
    machine.RunUntilIdle();
  }

  plat::Hwnd Button(int id) const { return machine.Item(dialog.GetHwnd(), id); }
  CShadeButton& Object(int id) const { return *plat::ControlObject<CShadeButton>(Button(id)); }

  // The face a button drew at its last paint.
  std::string Face(int id) const {
    const auto bitmaps = OfKind(machine.Drawn(Button(id)), Kind::Bitmap);
    // When there is not exactly one face bitmap, the count is returned in place of a label, so a
    // failure shows how many faces were drawn.
    return bitmaps.size() == 1 ? bitmaps.front().text
                               : "(" + std::to_string(bitmaps.size()) + " faces)";
  }
  headless::DrawCommand Caption(int id) const {
    const auto texts = OfKind(machine.Drawn(Button(id)), Kind::Text);
    // If there is no caption, an empty command is returned, so the tests read default fields
    // rather than failing on an empty vector.
    return texts.empty() ? headless::DrawCommand{} : texts.front();
  }

  headless::Harness machine;
  qe::test::ControlDialog dialog{kRows};
};

TEST_F(ShadeButtonTest, FaceFollowsMouseSelectionPressAndEnabling) {
  const plat::Hwnd tab = Button(IDC_TAB);
  Object(IDC_TAB).SetShade(TabStyle());
  machine.RunUntilIdle();
  // The point (5, 5) lies inside the button, so the moves and presses below count as over it.
  const plat::LParam inside = plat::MakeLParam(5, 5);
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* face;
  };
  // The steps run in order and each one builds on the state left by the previous one. For example,
  // "selected under the mouse" shows that selection outranks hover, and "let go" returns to
  // selected, not normal.
  const Step steps[] = {
      {"at rest", [] {}, "face:normal"},
      {"mouse over it", [&] { machine.Post(tab, WM_MOUSEMOVE, 0, inside); }, "face:hover"},
      {"mouse gone", [&] { machine.Post(tab, WM_MOUSELEAVE, 0, 0); }, "face:normal"},
      {"its page shown", [&] { Object(IDC_TAB).SetSelected(true); }, "face:selected"},
      {"selected under the mouse", [&] { machine.Post(tab, WM_MOUSEMOVE, 0, inside); },
       "face:selected"},
      {"held down", [&] { machine.Post(tab, WM_LBUTTONDOWN, MK_LBUTTON, inside); }, "face:pressed"},
      {"let go", [&] { machine.Post(tab, WM_LBUTTONUP, 0, inside); }, "face:selected"},
      {"disabled", [&] { plat::EnableWindow(tab, false); }, "face:disabled"},
  };
  for (const Step& step : steps) {
    step.act();
    machine.RunUntilIdle();
    EXPECT_EQ(Face(IDC_TAB), step.face) << step.what;
  }
  // Only the press and release in the table produce a click, and exactly one is logged.
  EXPECT_EQ(dialog.clicks, std::vector<int>{IDC_TAB});
  EXPECT_EQ(Caption(IDC_TAB).colors[0], plat::SystemColor(COLOR_GRAYTEXT));
  // Enabled again, the caption is dark over the light metal face.
  plat::EnableWindow(tab, true);
  // The button is deselected as well as re-enabled, so the caption colour is judged over the
  // normal face.
  Object(IDC_TAB).SetSelected(false);
  machine.RunUntilIdle();
  EXPECT_EQ(Caption(IDC_TAB).colors[0], plat::Rgb(0, 0, 0));
}

TEST_F(ShadeButtonTest, FaceCoversTheButtonAtEverySize) {
  const plat::Hwnd button = Button(IDC_LOW);
  auto faceRect = [&] { return OfKind(machine.Drawn(button), Kind::Bitmap).at(0).rect; };
  const plat::Rect client = plat::GetClientRect(button);
  EXPECT_EQ(faceRect(), client);
  // The button grows by 30 by 10, and the face is expected to be rebuilt to the new client size,
  // not stretched from the old one.
  plat::MoveWindow(button, {0, 0, client.Width() + 30, client.Height() + 10});
  machine.RunUntilIdle();
  EXPECT_EQ(faceRect(), (plat::Rect{0, 0, client.Width() + 30, client.Height() + 10}));
}

TEST_F(ShadeButtonTest, DrawsItsCaptionCentredAndTheFocusRectangleWhileFocused) {
  const headless::DrawCommand caption = Caption(IDC_LOW);
  EXPECT_EQ(caption.text, "Close");
  // Centring is read from the format flags on the caption's draw command.
  EXPECT_TRUE(caption.value & plat::text_format::kCenter);
  EXPECT_EQ(caption.font.face, "Trebuchet MS");
  EXPECT_TRUE(OfKind(machine.Drawn(Button(IDC_LOW)), Kind::FocusRect).empty());

  plat::SetFocus(Button(IDC_LOW));
  machine.RunUntilIdle();
  EXPECT_EQ(OfKind(machine.Drawn(Button(IDC_LOW)), Kind::FocusRect).size(), 1u);
  // Moving focus to another button removes the focus rectangle on the next paint.
  plat::SetFocus(Button(IDC_TAB));
  machine.RunUntilIdle();
  EXPECT_TRUE(OfKind(machine.Drawn(Button(IDC_LOW)), Kind::FocusRect).empty());
}

TEST_F(ShadeButtonTest, IconSitsAboveTheCaptionInATallButtonAndLeftOfItInALowOne) {
  plat::Button(Button(IDC_TALL)).SetIcon(133);
  plat::Button(Button(IDC_LOW)).SetIcon(139);
  machine.RunUntilIdle();
  // The harness reports the icon set on the tall button, showing that SetIcon reached it.
  EXPECT_EQ(machine.IconShown(Button(IDC_TALL)), 133);

  const auto tallIcon = OfKind(machine.Drawn(Button(IDC_TALL)), Kind::Icon);
  ASSERT_EQ(tallIcon.size(), 1u);
  EXPECT_EQ(tallIcon[0].value, 133u);
  EXPECT_EQ(tallIcon[0].rect.Width(), 32);
  // In the tall button a 32-wide icon ends above the caption's top. In the low button a 16-wide
  // icon ends left of the caption.
  EXPECT_LE(tallIcon[0].rect.bottom, Caption(IDC_TALL).rect.top);

  const auto lowIcon = OfKind(machine.Drawn(Button(IDC_LOW)), Kind::Icon);
  ASSERT_EQ(lowIcon.size(), 1u);
  EXPECT_EQ(lowIcon[0].value, 139u);
  EXPECT_EQ(lowIcon[0].rect.Width(), 16);
  EXPECT_LE(lowIcon[0].rect.right, Caption(IDC_LOW).rect.left);
  // The low button is at most 32 high, so the icon placement depends on the button's height.
  EXPECT_LE(plat::GetClientRect(Button(IDC_LOW)).Height(), 32) << "the low button is low";
}

TEST_F(ShadeButtonTest, QuickSecondClickIsAClickToo) {
  const plat::Hwnd button = Button(IDC_LOW);
  const plat::LParam inside = plat::MakeLParam(3, 3);
  machine.Post(button, WM_LBUTTONDOWN, MK_LBUTTON, inside);
  machine.Post(button, WM_LBUTTONUP, 0, inside);
  // The double-click message is followed by its own button-up, and together they log a second
  // click for the same button.
  machine.Post(button, WM_LBUTTONDBLCLK, MK_LBUTTON, inside);
  machine.Post(button, WM_LBUTTONUP, 0, inside);
  EXPECT_EQ(dialog.clicks, (std::vector<int>{IDC_LOW, IDC_LOW}));
}



TEST_F(ShadeButtonTest, ACaptionTooWideForTheButtonIsDrawnInASmallerFont) {
  const int usual = Caption(IDC_LOW).font.height;
  plat::SetWindowText(Button(IDC_LOW), "Close Close Close");
  // The button is invalidated so it repaints with the new, longer text before the caption is read.
  plat::InvalidateWindow(Button(IDC_LOW));
  machine.RunUntilIdle();
  const headless::DrawCommand caption = Caption(IDC_LOW);
  EXPECT_EQ(caption.text, "Close Close Close");
  EXPECT_EQ(caption.font.face, "Trebuchet MS");
  EXPECT_LT(caption.font.height, usual);
  // The smaller font still has a height of at least 10.
  EXPECT_GE(caption.font.height, 10);
}

}  // namespace
