// The gallery on the headless machine: every control is there and drew in
// the state the gallery puts it in, the template fits, and the program's
// options (open menu, time-out, ready line) work.
#include "tests/gallery/gallery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless/harness.h"
#include "platform/layout.h"
#include "platform/painter.h"
#include "tests/ui/controls/drawn.h"
#include "ui/controls/virtual_list.h"

namespace {

using G = CGalleryDlg;
using qe::test::CommandsOf;
using qe::test::Inside;
using qe::test::Kind;
using qe::test::TextDrawn;

// The resource number that every image drawn in the list and in the combo box must come from; the
// tests compare each Image command's resource against it.
constexpr int kListImages = 258;

// Each test builds its own headless machine and a modeless gallery on it; members are destroyed in
// reverse order, so the gallery goes while the machine it lives on still exists.
class GalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gallery.Create(nullptr));
    // Create runs no modal loop, so the virtual clock is moved a second on before any test reads
    // what the controls drew.
    machine.AdvanceBy(1000);
  }

  plat::Hwnd Item(int id) const { return gallery.Item(id); }
  headless::DisplayList Drawn(int id) const { return machine.Drawn(Item(id)); }
  // The label of the face bitmap a shaded button drew.
  std::string Face(int id) const {
    // Exactly one bitmap is expected; any other count comes back as text such as "(0 faces)" or
    // "(2 faces)", so a failing EXPECT_EQ prints the count instead of indexing an empty list.
    const auto faces = CommandsOf(Drawn(id), Kind::Bitmap);
    return faces.size() == 1 ? faces[0].text : "(" + std::to_string(faces.size()) + " faces)";
  }

  headless::Harness machine;
  CGalleryDlg gallery;
};

TEST_F(GalleryTest, ShadedButtonsShowTheirStates) {
  EXPECT_EQ(Face(G::IDC_BUTTON_NORMAL), "face:normal");
  EXPECT_EQ(Face(G::IDC_BUTTON_SELECTED), "face:selected");
  EXPECT_EQ(Face(G::IDC_BUTTON_DISABLED), "face:disabled");
  // A disabled button shows its state twice: in its face bitmap and in its caption, drawn in the
  // system gray-text colour.
  EXPECT_EQ(TextDrawn(Drawn(G::IDC_BUTTON_DISABLED), "Apply").colors[0],
            plat::SystemColor(COLOR_GRAYTEXT));

  const auto icons = CommandsOf(Drawn(G::IDC_BUTTON_ICON), Kind::Icon);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_NE(icons[0].value, 0u);
  EXPECT_EQ(TextDrawn(Drawn(G::IDC_BUTTON_ICON), "Profile").kind, Kind::Text);

  // The long caption is cut with an ellipsis, inside the button.
  const auto caption = CommandsOf(Drawn(G::IDC_BUTTON_LONG), Kind::Text);
  ASSERT_EQ(caption.size(), 1u);
  // kEndEllipsis is one bit of the text command's format value, so it is tested with & and other
  // format bits may be set as well.
  EXPECT_TRUE(caption[0].value & plat::text_format::kEndEllipsis);
  // The caption's rectangle and the button's client rectangle are both in the button's own
  // coordinates.
  EXPECT_TRUE(Inside(caption[0].rect, plat::GetClientRect(Item(G::IDC_BUTTON_LONG))));
}

TEST_F(GalleryTest, GradientBarsShowTheirPositionAndCaption) {
  struct Case {
    int id;
    const char* caption;
    bool filled;
  };
  // filled says whether a Gradient must be drawn: the 0% bar draws its caption but no fill, while
  // the others, the text-only "Connected" bar included, draw one.
  const Case cases[] = {
      {G::IDC_BAR_EMPTY, "0%", false},
      {G::IDC_BAR_HALF, "Link Quality 50%", true},
      {G::IDC_BAR_FULL, "Signal Strength 100%", true},
      {G::IDC_BAR_TEXT, "Connected", true},
  };
  for (const Case& c : cases) {
    const headless::DisplayList drawn = Drawn(c.id);
    EXPECT_EQ(TextDrawn(drawn, c.caption).kind, Kind::Text) << c.caption;
    EXPECT_EQ(!CommandsOf(drawn, Kind::Gradient).empty(), c.filled) << c.caption;
  }
  // The full bar may draw its fill in several gradient pieces, so the rightmost edge of any of
  // them counts; with a 200-pixel client area, a piece ending at 198 or later passes, leaving room
  // for the well's border.
  const int width = plat::GetClientRect(Item(G::IDC_BAR_FULL)).Width();
  int filled = 0;
  for (const auto& gradient : CommandsOf(Drawn(G::IDC_BAR_FULL), Kind::Gradient)) {
    filled = std::max(filled, gradient.rect.right);
  }
  EXPECT_GE(filled, width - 2) << "a full bar is filled to its well's edge";
}

TEST_F(GalleryTest, ListShowsSignalBarsInEveryBandBoldHeadersAndImages) {
  const headless::DisplayList drawn = Drawn(G::IDC_LIST);
  std::vector<plat::ColorRef> fills;
  // Only each fill's first colour is collected; each of 92, 68, 41 and 17 percent must find its
  // SignalBarColour there, so every band the list colours signal bars with shows at least once.
  for (const auto& fill : CommandsOf(drawn, Kind::Fill)) fills.push_back(fill.colors[0]);
  for (int percent : {92, 68, 41, 17}) {
    EXPECT_NE(std::find(fills.begin(), fills.end(), ui::SignalBarColour(percent)), fills.end())
        << "no bar in the colour of " << percent << "%";
  }
  // The group header is drawn bold and an item under it in normal weight.
  EXPECT_EQ(TextDrawn(drawn, "Access points").font.weight, FW_BOLD);
  EXPECT_EQ(TextDrawn(drawn, "Office").font.weight, FW_NORMAL);
  const auto images = CommandsOf(drawn, Kind::Image);
  EXPECT_GE(images.size(), 4u);
  for (const auto& image : images) EXPECT_EQ(image.resource, kListImages);
}

TEST_F(GalleryTest, ChartsEditsComboSeparatorsSliderAndMenuButtonDrew) {
  for (int id : {G::IDC_CHART_BARS, G::IDC_CHART_LINE}) {
    EXPECT_EQ(TextDrawn(Drawn(id), "Max").kind, Kind::Text) << id;
  }
  // Twenty or more fills and line segments show the series themselves drew, not only the axis
  // caption checked above.
  EXPECT_GE(CommandsOf(Drawn(G::IDC_CHART_BARS), Kind::Fill).size(), 20u);
  EXPECT_GE(CommandsOf(Drawn(G::IDC_CHART_LINE), Kind::Line).size(), 20u);

  const auto balloon = machine.Balloon(Item(G::IDC_EDIT_HINT));
  // Balloon gives nothing for an edit without one, so its presence is asserted before shown and
  // title are read.
  ASSERT_TRUE(balloon.has_value());
  EXPECT_TRUE(balloon->shown);
  EXPECT_EQ(balloon->title, "Network name");
  // The field is cleared first so only typed text remains; of "12G4x" the hex edit keeps 1, 2 and
  // 4 and drops G and x, which are not hexadecimal digits.
  plat::SetWindowText(Item(G::IDC_EDIT_HEX), "");
  machine.TypeText(Item(G::IDC_EDIT_HEX), "12G4x");
  EXPECT_EQ(machine.Text(Item(G::IDC_EDIT_HEX)), "124");

  const headless::DisplayList combo = Drawn(G::IDC_COMBO);
  EXPECT_EQ(TextDrawn(combo, "Infrastructure").kind, Kind::Text);
  ASSERT_EQ(CommandsOf(combo, Kind::Image).size(), 1u);
  EXPECT_EQ(CommandsOf(combo, Kind::Image)[0].resource, kListImages);

  EXPECT_NE(TextDrawn(Drawn(G::IDC_SEPARATOR_ENABLED), "Security").colors[0],
            plat::SystemColor(COLOR_GRAYTEXT));
  EXPECT_EQ(TextDrawn(Drawn(G::IDC_SEPARATOR_DISABLED), "Advanced").colors[0],
            plat::SystemColor(COLOR_GRAYTEXT));

  // The edit beside the slider reads 1500 without any input, so the pair's value is set while the
  // gallery is made.
  EXPECT_EQ(machine.Text(Item(G::IDC_SLIDER_EDIT)), "1500");
  EXPECT_FALSE(Drawn(G::IDC_SLIDER).empty());
  EXPECT_EQ(TextDrawn(Drawn(G::IDC_MENU_BUTTON), "WPA2-PSK").kind, Kind::Text);
}

// Every control inside the dialog and none on another: a layout mistake in
// the template shows here before anyone looks at a screenshot.
TEST_F(GalleryTest, NoControlOverlapsAnotherOrLeavesTheDialog) {
  const plat::Rect client = plat::GetClientRect(gallery.GetHwnd());
  struct Placed {
    int row;
    std::string text;
    plat::Rect rect;
  };
  std::vector<Placed> placed;
  // Template rows are in dialog units; DialogUnitsToPixels against the gallery window turns each
  // into the same client pixels as client, so both checks compare like with like, and failures
  // name a row by its index and text.
  const auto rows = gallery.Template().controls;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const plat::ControlTemplate& row = rows[i];
    const plat::Rect units{row.x, row.y, row.x + row.cx, row.y + row.cy};
    placed.push_back({static_cast<int>(i), row.text.Get(),
                      plat::DialogUnitsToPixels(gallery.GetHwnd(), units)});
  }
  for (const Placed& a : placed) {
    EXPECT_TRUE(Inside(a.rect, client)) << "row " << a.row << " \"" << a.text << "\" leaves";
    for (const Placed& b : placed) {
      // Skipping b.row <= a.row checks each pair once and never a control against itself.
      if (b.row <= a.row) continue;
      // Two rectangles are apart when one lies wholly left, right, above or below the other; edges
      // that only touch count as apart, since right and bottom lie outside a rectangle.
      const bool apart = a.rect.right <= b.rect.left || b.rect.right <= a.rect.left ||
                         a.rect.bottom <= b.rect.top || b.rect.bottom <= a.rect.top;
      EXPECT_TRUE(apart) << "rows " << a.row << " \"" << a.text << "\" and " << b.row << " \""
                         << b.text << "\" overlap";
    }
  }
}

TEST(GalleryOptionsTest, ReadsMenuAndSeconds) {
  struct Case {
    const char* arguments;
    bool valid;
    bool menu;
    int seconds;
  };
  // Surrounding spaces are accepted, an empty line gives the defaults, and "menus" or a negative
  // number of seconds makes the line invalid.
  const Case cases[] = {
      {"", true, false, 0},      {"menu", true, true, 0},  {"30", true, false, 30},
      {" menu 90 ", true, true, 90}, {"menus", false, false, 0}, {"-5", false, false, 0},
  };
  for (const Case& c : cases) {
    const auto options = CGalleryDlg::ParseArguments(c.arguments);
    ASSERT_EQ(options.has_value(), c.valid) << '"' << c.arguments << '"';
    if (!options) continue;
    EXPECT_EQ(options->openMenu, c.menu) << c.arguments;
    EXPECT_EQ(options->seconds, c.seconds) << c.arguments;
  }
}

// As gallery.exe runs it: modal, the menu opened with its pictures, the
// ready line written while the menu is up, and the end after its seconds.
TEST(GalleryProgramTest, OpensItsMenuSaysReadyAndEndsAfterItsSeconds) {
  headless::Harness machine;
  std::vector<plat::MenuItemState> items;
  bool readyWhileOpen = false;
  // While the modal loop idles, the hook records the items of the one open menu window ("#32768"
  // is the class Windows gives pop-up menus), only the first time, and returns true only then.
  machine.SetModalIdleHook([&] {
    const auto menus = machine.WindowsOfClass("#32768");
    if (menus.size() != 1 || !items.empty()) return false;
    items = machine.MenuItems(menus[0]);
    return true;
  });
  const headless::Process program = machine.StartProcess([] {
    // The gallery runs as its own headless process, modal and with a 3-second end, as gallery.exe
    // would run it.
    CGalleryDlg gallery({.openMenu = true, .seconds = 3});
    return gallery.DoModal(nullptr);
  });
  // At 1500 ms the menu must be up and the ready line written; rfind at 0 is a prefix test, and
  // the added space requires the client-area text after the line.
  machine.AdvanceBy(1500);
  for (const std::string& line : machine.DebugLines()) {
    if (line.rfind(std::string(CGalleryDlg::kReadyLine) + " ", 0) == 0) readyWhileOpen = true;
  }
  EXPECT_TRUE(readyWhileOpen);
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[1].text, "Shared");
  EXPECT_TRUE(items[1].Grayed());
  EXPECT_TRUE(items[3].Checked());
  // At 1500 ms the program still runs; 2000 ms more takes the clock to 3500, past its 3 seconds,
  // so by then it must have closed its menu and ended.
  EXPECT_FALSE(program.Exited());
  machine.AdvanceBy(2000);
  EXPECT_TRUE(program.Exited()) << "the menu closed and the gallery ended after its seconds";
}

}  // namespace
