/*
 * Tests CBitmapMenu by tracking it over a headless host dialog and reading the display list of the
 * shown menu window. The fixture's Track installs a modal idle hook that waits for the single
 * window of class #32768 and runs the test's action on it once. Each action here ends the menu
 * with Escape or Enter, so Track can return. The tests check pictures by image index or icon, the
 * frame round a checked picture, check marks, greyed items, the separator, item widths and
 * keyboard highlighting.
 */
#include "ui/controls/bitmap_menu.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/headless/harness.h"
#include "platform/painter.h"
#include "tests/ui/controls/drawn.h"
#include "tests/ui/controls/host_dialog.h"

namespace {

using qe::test::CommandsOf;
using qe::test::Kind;
using qe::test::TextDrawn;

// Resource number of the image list; image commands record it as their resource, which the first
// test checks.
constexpr int kListImages = 258;
constexpr int kProfileIcon = 133;

// Six items: the second greyed, the third a separator, the fourth checked. An id is what Track
// returns when its item is chosen.
const plat::MenuItem kItems[] = {
    {32810, "Open"},       {32811, "Shared", MF_GRAYED},
    {0, "", MF_SEPARATOR}, {32812, "WPA", MF_CHECKED},
    {32813, "WPA-PSK"},    {32814, "WPA2"},
};
// Only Open, WPA and WPA-PSK get pictures. Shared and WPA2 have none, so WPA2 checked in the last
// test has no picture to frame and gets a check mark instead.
const MenuPicture kPictures[] = {
    {32810, {.image = 1}},
    {32812, {.icon = kProfileIcon}},
    {32813, {.image = 9}},
};

const plat::ControlTemplate kRows[] = {
    {IDOK, plat::ControlKind::DefPushButton, 10, 40, 50, 14, "OK"},
};

class BitmapMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dialog.Create(nullptr)); }

  // Tracks the menu; `user` acts on the shown menu window once.
  int Track(const std::function<void(plat::Hwnd)>& user) {
    // Guards against acting twice if the hook is called again after the action.
    bool acted = false;
    machine.SetModalIdleHook([&] {
      const auto shown = machine.WindowsOfClass("#32768");
      // Waits until exactly one menu window is shown before acting.
      if (acted || shown.size() != 1) return false;
      acted = true;
      user(shown[0]);
      return true;
    });
    const int chosen = menu.Track(dialog, {200, 150});
    // The hook captures locals by reference, so it is removed before they go out of scope.
    machine.SetModalIdleHook({});
    return chosen;
  }

  headless::Harness machine;
  qe::test::HostDialog dialog{kRows};
  // Built from the item and picture tables above and an image list loaded from kListImages.
  CBitmapMenu menu{kItems, kPictures, plat::ImageList(kListImages, 16, plat::Rgb(255, 255, 255))};
};

TEST_F(BitmapMenuTest, DrawsEachItemWithItsPictureAndState) {
  headless::DisplayList drawn;
  plat::Rect window;
  Track([&](plat::Hwnd shown) {
    drawn = machine.Drawn(shown);
    window = plat::GetWindowRect(shown);
    // Escape closes the menu with nothing chosen, ending Track.
    machine.PressKey(shown, VK_ESCAPE);
  });

  const plat::ColorRef menuText = plat::SystemColor(COLOR_MENUTEXT);
  EXPECT_EQ(TextDrawn(drawn, "Open").colors[0], menuText);
  EXPECT_EQ(TextDrawn(drawn, "Shared").colors[0], plat::SystemColor(COLOR_GRAYTEXT));
  EXPECT_EQ(TextDrawn(drawn, "WPA2").colors[0], menuText);

  // Pictures by image index or icon, each before its item's text.
  const auto images = CommandsOf(drawn, Kind::Image);
  // Two image commands: Open with index 1 and WPA-PSK with index 9; WPA's picture is an icon.
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].value, 1u);
  EXPECT_EQ(images[0].resource, kListImages);
  EXPECT_EQ(images[1].value, 9u);
  EXPECT_LT(images[1].rect.right, TextDrawn(drawn, "WPA-PSK").rect.left);
  const auto icons = CommandsOf(drawn, Kind::Icon);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].value, static_cast<std::uint32_t>(kProfileIcon));

  // The checked item's picture is framed; the separator is an etched line
  // in a short item of its own.
  const auto frames = CommandsOf(drawn, Kind::Frame);
  // Only WPA is both checked and pictured, so exactly one frame is drawn, round its icon.
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_TRUE(qe::test::Inside(icons[0].rect, frames[0].rect));
  const auto lines = CommandsOf(drawn, Kind::EtchedEdge);
  ASSERT_EQ(lines.size(), 1u);
  // The separator's line lies between Shared and WPA, allowing one pixel of overlap at each edge.
  EXPECT_GT(lines[0].rect.top, TextDrawn(drawn, "Shared").rect.bottom - 1);
  EXPECT_LT(lines[0].rect.bottom, TextDrawn(drawn, "WPA").rect.top + 1);

  // Every item as wide as the widest, and the menu window as big as its
  // items.
  const auto fills = CommandsOf(drawn, Kind::Fill);
  // One fill per item, the separator included, so six. The last fill reaching the window's height
  // means nothing is left below the items.
  ASSERT_EQ(fills.size(), 6u);
  for (const auto& fill : fills) EXPECT_EQ(fill.rect.Width(), window.Width());
  EXPECT_EQ(fills.back().rect.bottom, window.Height());
}

TEST_F(BitmapMenuTest, KeysMoveTheHighlightAndEnterChooses) {
  headless::DisplayList first;
  headless::DisplayList greyed;
  headless::DisplayList third;
  const int chosen = Track([&](plat::Hwnd shown) {
    // The first Down highlights Open, the first item.
    machine.PressKey(shown, VK_DOWN);
    first = machine.Drawn(shown);
    // The keys stop on the greyed item; the separator is passed over.
    machine.PressKey(shown, VK_DOWN);
    greyed = machine.Drawn(shown);
    // The third Down passes the separator and lands on WPA.
    machine.PressKey(shown, VK_DOWN);
    third = machine.Drawn(shown);
    machine.PressKey(shown, VK_RETURN);
  });
  // Enter on WPA returns its id and closes the menu window.
  EXPECT_EQ(chosen, 32812);
  EXPECT_TRUE(machine.WindowsOfClass("#32768").empty());

  const plat::ColorRef highlight = plat::SystemColor(COLOR_HIGHLIGHT);
  const plat::ColorRef highlightText = plat::SystemColor(COLOR_HIGHLIGHTTEXT);
  // The highlighted item: the highlight's colours, in one bar round its
  // text.
  const auto bars = [&](const headless::DisplayList& drawn) {
    std::vector<plat::Rect> found;
    for (const auto& fill : CommandsOf(drawn, Kind::Fill)) {
      // Only highlight-coloured fills count, which separates the highlight bar from the plain item
      // fills.
      if (fill.colors[0] == highlight) found.push_back(fill.rect);
    }
    return found;
  };
  EXPECT_EQ(TextDrawn(first, "Open").colors[0], highlightText);
  ASSERT_EQ(bars(first).size(), 1u);
  EXPECT_TRUE(qe::test::Inside(TextDrawn(first, "Open").rect, bars(first)[0]));

  // A greyed item keeps its grey text and is outlined instead.
  EXPECT_TRUE(bars(greyed).empty());
  EXPECT_EQ(TextDrawn(greyed, "Shared").colors[0], plat::SystemColor(COLOR_GRAYTEXT));
  EXPECT_EQ(TextDrawn(greyed, "Open").colors[0], plat::SystemColor(COLOR_MENUTEXT));
  bool outlined = false;
  for (const auto& frame : CommandsOf(greyed, Kind::Frame)) {
    outlined = outlined || (frame.colors[0] == highlight &&
                            qe::test::Inside(TextDrawn(greyed, "Shared").rect, frame.rect));
  }
  EXPECT_TRUE(outlined);

  EXPECT_EQ(TextDrawn(third, "WPA").colors[0], highlightText);
  ASSERT_EQ(bars(third).size(), 1u);
  EXPECT_TRUE(qe::test::Inside(TextDrawn(third, "WPA").rect, bars(third)[0]));
}

TEST_F(BitmapMenuTest, ItemsTheOwnerGreysAreDrawnGreyAndCannotBeChosen) {
  // Greys Open, ungreys Shared and unchecks WPA, so no frame should be drawn.
  menu.Menu().EnableItem(32810, false);
  menu.Menu().EnableItem(32811, true);
  menu.Menu().CheckItem(32812, false);
  headless::DisplayList drawn;
  // Enter on the greyed first item closes the menu with nothing chosen.
  const int chosen = Track([&](plat::Hwnd shown) {
    drawn = machine.Drawn(shown);
    // Down lands on Open, which is now greyed.
    machine.PressKey(shown, VK_DOWN);
    machine.PressKey(shown, VK_RETURN);
  });
  // Zero means nothing was chosen.
  EXPECT_EQ(chosen, 0);
  EXPECT_TRUE(machine.WindowsOfClass("#32768").empty());
  EXPECT_EQ(TextDrawn(drawn, "Open").colors[0], plat::SystemColor(COLOR_GRAYTEXT));
  EXPECT_EQ(TextDrawn(drawn, "Shared").colors[0], plat::SystemColor(COLOR_MENUTEXT));
  EXPECT_TRUE(CommandsOf(drawn, Kind::Frame).empty());
}

TEST_F(BitmapMenuTest, ACheckedItemWithoutAPictureShowsACheckMark) {
  menu.Menu().CheckItem(32814, true);
  headless::DisplayList drawn;
  Track([&](plat::Hwnd shown) {
    drawn = machine.Drawn(shown);
    machine.PressKey(shown, VK_ESCAPE);
  });
  const auto wpa2 = TextDrawn(drawn, "WPA2").rect;
  int markLines = 0;
  for (const auto& line : CommandsOf(drawn, Kind::Line)) {
    // Counts lines left of the WPA2 text and within its height, where the check mark is drawn.
    if (line.rect.top >= wpa2.top && line.rect.bottom <= wpa2.bottom &&
        line.rect.right <= wpa2.left)
      ++markLines;
  }
  EXPECT_GT(markLines, 0);
}

}  // namespace
