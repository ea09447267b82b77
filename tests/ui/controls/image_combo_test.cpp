/*
 * Tests an owner-drawn combo box whose items can carry a picture from an image list, an icon, or
 * nothing, and checks what it paints and which commands reach its dialog. Each test starts from
 * the fixture's dialog, which holds the combo and an OK button, with four items loaded and the
 * first one chosen. The tests move focus or press keys through the headless harness, run it until
 * idle, and then inspect the draw commands it recorded for the combo. The host dialog's command
 * log shows the selection-change notifications the keys produce.
 */
#include "ui/controls/image_combo.h"

#include <gtest/gtest.h>

#include "platform/controls/combo_box.h"
#include "platform/headless/harness.h"
#include "platform/painter.h"
#include "tests/ui/controls/drawn.h"
#include "tests/ui/controls/host_dialog.h"

namespace {

using qe::test::CommandsOf;
using qe::test::Inside;
using qe::test::Kind;
using qe::test::TextDrawn;

constexpr int kNetworkType = 1386;
constexpr int kListImages = 258;
constexpr int kSoftApIcon = 264;

const plat::ControlTemplate kRows[] = {
    {kNetworkType,
     plat::ControlKind::Custom,
     10,
     10,
     120,
     80,
     {},
     WS_TABSTOP,
     &CImageComboBox::kClass},
    {IDOK, plat::ControlKind::DefPushButton, 10, 40, 50, 14, "OK"},
};

class ImageComboTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dialog.Create(nullptr));
    combo = dialog.Item(kNetworkType);
    // The combo is reached through its C++ object to load pictures and items; the assertion stops
    // the fixture before any null object is used.
    auto* images = plat::ControlObject<CImageComboBox>(combo);
    ASSERT_NE(images, nullptr);
    images->SetImageList(kListImages, 16, plat::Rgb(255, 255, 255));
    // The items cover every picture case: list entries 1 and 0, an icon resource, and an item with
    // no picture, whose text alignment the third test checks.
    images->AddItem("Infrastructure", {.image = 1});
    images->AddItem("Ad hoc", {.image = 0});
    images->AddItem("Soft AP", {.icon = kSoftApIcon});
    images->AddItem("Plain", {});
    // Choosing item 0 here means every test starts with "Infrastructure" shown in the box.
    plat::ComboBox(combo).SetCurSel(0);
    machine.RunUntilIdle();
  }

  headless::Harness machine;
  qe::test::HostDialog dialog{kRows};
  plat::Hwnd combo = nullptr;
};

TEST_F(ImageComboTest, DrawsTheChosenItemsPictureAndTextInTheBox) {
  // Focus goes to OK so the combo paints in its unfocused state: a window-colour fill and no focus
  // rectangle.
  plat::SetFocus(dialog.Item(IDOK));
  machine.RunUntilIdle();
  const auto drawn = machine.Drawn(combo);
  const auto fills = CommandsOf(drawn, Kind::Fill);
  ASSERT_FALSE(fills.empty());
  // The first fill is taken as the box's field, and the picture must lie inside it.
  const plat::Rect field = fills[0].rect;
  EXPECT_EQ(fills[0].colors[0], plat::SystemColor(COLOR_WINDOW));
  // The box is as tall as the images (16 by 24) need.
  EXPECT_GE(field.Height(), 24);

  const auto images = CommandsOf(drawn, Kind::Image);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].value, 1u);
  EXPECT_EQ(images[0].resource, kListImages);
  EXPECT_TRUE(Inside(images[0].rect, field));

  const auto text = TextDrawn(drawn, "Infrastructure");
  EXPECT_EQ(text.colors[0], plat::SystemColor(COLOR_WINDOWTEXT));
  // The text starts at or after the picture's right edge, so the two do not overlap.
  EXPECT_GE(text.rect.left, images[0].rect.right);
  EXPECT_TRUE(CommandsOf(drawn, Kind::FocusRect).empty());
}

TEST_F(ImageComboTest, AFocusedBoxShowsItsItemSelected) {
  plat::SetFocus(combo);
  machine.RunUntilIdle();
  const auto drawn = machine.Drawn(combo);
  const auto fills = CommandsOf(drawn, Kind::Fill);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0].colors[0], plat::SystemColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(TextDrawn(drawn, "Infrastructure").colors[0], plat::SystemColor(COLOR_HIGHLIGHTTEXT));
  EXPECT_EQ(CommandsOf(drawn, Kind::FocusRect).size(), 1u);
}

TEST_F(ImageComboTest, UpAndDownChooseItemsAndTellTheParent) {
  plat::SetFocus(combo);
  // The log is cleared after focus moves, so the final count includes only the notifications sent
  // by the keys below.
  dialog.commands.clear();

  machine.PressKey(combo, VK_DOWN);
  auto drawn = machine.Drawn(combo);
  EXPECT_EQ(machine.ComboSelection(combo), 1);
  ASSERT_EQ(CommandsOf(drawn, Kind::Image).size(), 1u);
  EXPECT_EQ(CommandsOf(drawn, Kind::Image)[0].value, 0u);
  // The text position of an item with a list image is recorded, so it can be compared with an item
  // that has no picture.
  const int textLeft = TextDrawn(drawn, "Ad hoc").rect.left;

  machine.PressKey(combo, VK_DOWN);
  drawn = machine.Drawn(combo);
  EXPECT_TRUE(CommandsOf(drawn, Kind::Image).empty());
  const auto icons = CommandsOf(drawn, Kind::Icon);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].value, static_cast<std::uint32_t>(kSoftApIcon));
  // The icon is drawn 16 wide, the same width as the list images.
  EXPECT_EQ(icons[0].rect.Width(), 16);

  // An item without a picture keeps its text in line with the others.
  machine.PressKey(combo, VK_DOWN);
  drawn = machine.Drawn(combo);
  EXPECT_TRUE(CommandsOf(drawn, Kind::Image).empty());
  EXPECT_TRUE(CommandsOf(drawn, Kind::Icon).empty());
  EXPECT_EQ(TextDrawn(drawn, "Plain").rect.left, textLeft);

  // At the last item Down changes nothing; Up goes back.
  machine.PressKey(combo, VK_DOWN);
  machine.PressKey(combo, VK_UP);
  EXPECT_EQ(machine.ComboSelection(combo), 2);
  EXPECT_EQ(TextDrawn(machine.Drawn(combo), "Soft AP").text, "Soft AP");
  // There are four notifications: three Downs that moved the selection and one Up. The Down
  // pressed at the last item changed nothing and sent none.
  EXPECT_EQ(dialog.CommandsWith(CBN_SELCHANGE).size(), 4u);
}

}  // namespace
