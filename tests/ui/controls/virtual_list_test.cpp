// The virtual report list: set up on creation, asking its owner for every
// cell it shows, and drawing signal bars, bold header rows and images.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/headless/harness.h"
#include "platform/layout.h"
#include "ui/controls/virtual_list.h"

namespace {

using headless::DrawCommand;

// The list's control id; the owner's cell requests carry it as wParam.
constexpr int kList = 1023;

const plat::ControlTemplate kControls[] = {
    {kList, plat::ControlKind::Custom, 5, 5, 200, 80, {}, WS_TABSTOP, &CVirtualListCtrl::kClass},
    {IDOK, plat::ControlKind::DefPushButton, 5, 90, 50, 14, "OK"},
};

// Template for the owner dialog: the list and an OK button that can take the focus away from the
// list.
const plat::DialogTemplate kTemplate{
    1, 220, 110, "Networks", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION, kControls};

// A row as the owner keeps it: a name with an image, a signal shown as a
// text and as a bar, and a badge: an image alone in a centred column.
struct Row {
  std::string name;
  // -1 gives the cell no image, as the header and office rows show.
  int image = -1;
  int signal = 0;
  // -1, as for image, leaves the badge column empty.
  int badge = -1;
  bool header = false;
  // Unset, the row's text is drawn in the system window-text colour.
  std::optional<plat::ColorRef> colour = std::nullopt;
};

// The owner: answers the list's cell requests from its rows and notes which
// rows were asked for and what else the list told it.
class ListOwner : public plat::Dialog {
 public:
  ListOwner() : plat::Dialog(kTemplate) {}

  // Valid only once the dialog is created, since it dereferences the control object of the list's
  // window.
  CVirtualListCtrl& List() { return *plat::ControlObject<CVirtualListCtrl>(Item(kList)); }

  std::vector<Row> rows;
  // Rows asked for, each entered once for every run of back-to-back requests for it.
  std::vector<int> rowsAsked;
  // The wParam of every cell request.
  std::vector<plat::WParam> listIds;
  std::vector<std::uint32_t> notifications;

 protected:
  // Four columns taking 40, 10 right-aligned, 40 and 10 centred per cent of the width, matching
  // the mapping in OnMessage: name and image, signal text, signal bar, badge.
  bool OnInitDialog() override {
    static constexpr ui::ListColumn kColumns[] = {
        {"SSID", 0.4}, {"", 0.1, LVCFMT_RIGHT}, {"Signal", 0.4}, {"", 0.1, LVCFMT_CENTER}};
    List().SetColumns(kColumns);
    List().UseListImages();
    return true;
  }

  std::optional<plat::LResult> OnMessage(std::uint32_t msg, plat::WParam wParam,
                                         plat::LParam lParam) override {
    // Any other message is left unanswered.
    if (msg != MSG_LIST_CELL) return std::nullopt;
    auto& cell = *reinterpret_cast<ui::ListCell*>(lParam);
    listIds.push_back(wParam);
    if (rowsAsked.empty() || rowsAsked.back() != cell.row) rowsAsked.push_back(cell.row);
    // rows.at throws for a row outside the owner's rows.
    const Row& row = rows.at(static_cast<std::size_t>(cell.row));
    cell.boldRow = row.header;
    cell.textColor = row.colour;
    switch (cell.column) {
      case 0:
        cell.text = row.name;
        cell.image = row.image;
        break;
      case 1:
        cell.text = std::to_string(row.signal) + "%";
        break;
      case 2:
        cell.signalPercent = row.signal;
        break;
      case 3:
        cell.image = row.badge;
        break;
      default:
        break;
    }
    return 1;
  }

  // Records every notification code and leaves each unanswered.
  std::optional<plat::LResult> OnNotify(const plat::Notify& notify) override {
    notifications.push_back(notify.code);
    return std::nullopt;
  }
};

class VirtualListTest : public ::testing::Test {
 protected:
  // The list pointer is taken after Create, since it points into the owner's control; showing the
  // owner lets the list paint into the display list.
  void SetUp() override {
    ASSERT_TRUE(owner.Create(nullptr));
    plat::ShowWindow(owner.GetHwnd(), SW_SHOW);
    list = &owner.List();
  }

  // Rows are stored before the row count is set, since the list asks the owner for the cells it
  // shows; RunUntilIdle lets the redraw finish.
  void Show(std::vector<Row> rows) {
    owner.rows = std::move(rows);
    list->SetRowCount(static_cast<int>(owner.rows.size()));
    list->RedrawVisibleRows();
    machine.RunUntilIdle();
  }

  // What the list drew inside a cell.
  std::vector<DrawCommand> DrawnIn(int row, int column, DrawCommand::Kind kind) const {
    plat::Rect cell = list->List().GetSubItemRect(row, column);
    // The first column's bounds are the whole row's.
    if (column == 0) cell.right = cell.left + list->List().GetColumnWidth(0);
    std::vector<DrawCommand> found;
    for (const DrawCommand& command : machine.Drawn(list->GetHwnd())) {
      // A command counts only when its rectangle lies wholly inside the cell.
      const bool inside = command.rect.left >= cell.left && command.rect.right <= cell.right &&
                          command.rect.top >= cell.top && command.rect.bottom <= cell.bottom;
      if (command.kind == kind && inside) found.push_back(command);
    }
    return found;
  }

  headless::Harness machine;
  ListOwner owner;
  CVirtualListCtrl* list = nullptr;
};

TEST(SignalBarColourTest, FollowsThePercentInFourBands) {
  struct Case {
    int percent;
    plat::ColorRef colour;
  };
  // Each band boundary is tried from both sides: 25 and 26, 50 and 51, 75 and 76, with 0 and 100
  // at the ends.
  for (const Case& c :
       {Case{0, 0x2828F0}, Case{25, 0x2828F0}, Case{26, 0x32E6FA}, Case{50, 0x32E6FA},
        Case{51, 0x46F064}, Case{75, 0x46F064}, Case{76, 0xC87814}, Case{100, 0xC87814}}) {
    EXPECT_EQ(ui::SignalBarColour(c.percent), c.colour) << c.percent;
  }
}

TEST_F(VirtualListTest, SetsItselfUpWithColumnsAsFractionsOfItsWidth) {
  const plat::Hwnd hwnd = list->GetHwnd();
  // Styles are checked by mask, so other bits may be set as well.
  EXPECT_EQ(plat::GetStyle(hwnd) & (LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS),
            LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS);
  const std::uint32_t wanted = LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_DOUBLEBUFFER;
  EXPECT_EQ(list->List().GetExtendedStyle() & wanted, wanted);

  // The columns leave room for a vertical scroll bar.
  const int width = plat::GetClientRect(hwnd).Width() - plat::VerticalScrollBarWidth();
  EXPECT_EQ(list->List().GetColumnWidth(0), static_cast<int>(0.4 * width));
  EXPECT_EQ(list->List().GetColumnWidth(1), static_cast<int>(0.1 * width));
  EXPECT_EQ(list->List().GetColumnWidth(2), static_cast<int>(0.4 * width));
  EXPECT_EQ(list->List().GetColumnWidth(3), static_cast<int>(0.1 * width));

  // Columns set again replace the old ones; a column in pixels goes last.
  static constexpr ui::ListColumn kTwo[] = {{"Time", 0.3, LVCFMT_RIGHT}, {"Description", 0.7}};
  list->SetColumns(kTwo);
  list->AddColumn("Extra", 25);
  // Three columns remain: the two from the new set and the pixel one after them.
  EXPECT_EQ(list->List().GetColumnOrder(3), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(list->List().GetColumnWidth(1), static_cast<int>(0.7 * width));
  EXPECT_EQ(list->List().GetColumnWidth(2), 25);

  list->ShowHeader(false);
  list->SetSingleSelection(true);
  EXPECT_EQ(plat::GetStyle(hwnd) & (LVS_NOCOLUMNHEADER | LVS_SINGLESEL),
            LVS_NOCOLUMNHEADER | LVS_SINGLESEL);
  list->ShowHeader(true);
  // Showing the header again clears the no-header bit.
  EXPECT_EQ(plat::GetStyle(hwnd) & LVS_NOCOLUMNHEADER, 0u);
}

TEST_F(VirtualListTest, SignalBarsAreFilledAndColouredByPercent) {
  struct Case {
    int percent;
    plat::ColorRef colour;
  };
  const Case cases[] = {{20, 0x2828F0}, {50, 0x32E6FA}, {90, 0xC87814}};
  std::vector<Row> rows;
  for (const Case& c : cases) rows.push_back({.name = "net", .image = 1, .signal = c.percent});
  Show(rows);

  for (int row = 0; row < 3; ++row) {
    const Case& c = cases[row];
    // The bar's frame; its fill sits one pixel inside it.
    const auto frames = DrawnIn(row, 2, DrawCommand::Kind::Frame);
    ASSERT_EQ(frames.size(), 1u) << c.percent;
    const plat::Rect inside = frames[0].rect.Inflate(-1, -1);
    const auto fills = DrawnIn(row, 2, DrawCommand::Kind::Fill);
    const auto bar = std::find_if(fills.begin(), fills.end(),
                                  [&](const DrawCommand& f) { return f.colors[0] == c.colour; });
    ASSERT_NE(bar, fills.end()) << c.percent;
    EXPECT_EQ(bar->rect.left, inside.left) << c.percent;
    // The width scales and truncates: an inside width of 50 gives 45 at 90 per cent and 10 at 20.
    EXPECT_EQ(bar->rect.Width(), inside.Width() * c.percent / 100) << c.percent;
    EXPECT_EQ(bar->rect.Height(), inside.Height()) << c.percent;
    // The bar takes the place of the cell's text; the text column beside it
    // shows the number.
    EXPECT_TRUE(DrawnIn(row, 2, DrawCommand::Kind::Text).empty());
    ASSERT_EQ(DrawnIn(row, 1, DrawCommand::Kind::Text).size(), 1u);
    EXPECT_EQ(DrawnIn(row, 1, DrawCommand::Kind::Text)[0].text, std::to_string(c.percent) + "%");
  }
}

TEST_F(VirtualListTest, HeaderRowsAreBoldAndCellsShowTheirImagesAndColours) {
  Show({{.name = "HT Capabilities element", .header = true},
        {.name = "Greenfield", .image = 6, .signal = 40},
        {.name = "Fail", .image = 10, .signal = 40, .colour = plat::Rgb(255, 0, 0)}});

  const auto header = DrawnIn(0, 0, DrawCommand::Kind::Text);
  ASSERT_EQ(header.size(), 1u);
  EXPECT_EQ(header[0].text, "HT Capabilities element");
  EXPECT_EQ(header[0].font.weight, FW_BOLD);
  // Bold keeps the height of the list's font.
  EXPECT_EQ(header[0].font.height, machine.FontOf(list->GetHwnd()).height);
  // Bold covers the whole header row, not just its first cell.
  EXPECT_EQ(DrawnIn(0, 1, DrawCommand::Kind::Text)[0].font.weight, FW_BOLD);
  EXPECT_EQ(DrawnIn(1, 0, DrawCommand::Kind::Text)[0].font.weight, FW_NORMAL);

  // Row 0 sets no image, so none is drawn.
  EXPECT_TRUE(DrawnIn(0, 0, DrawCommand::Kind::Image).empty());
  for (const auto& [row, image] : {std::pair{1, 6u}, std::pair{2, 10u}}) {
    const auto images = DrawnIn(row, 0, DrawCommand::Kind::Image);
    ASSERT_EQ(images.size(), 1u) << row;
    EXPECT_EQ(images[0].value, image);
    // Both images come from the same image resource, picked by index.
    EXPECT_EQ(images[0].resource, 258);
  }

  // A row's colour holds for each of its text cells.
  EXPECT_EQ(DrawnIn(2, 0, DrawCommand::Kind::Text)[0].colors[0], plat::Rgb(255, 0, 0));
  EXPECT_EQ(DrawnIn(2, 1, DrawCommand::Kind::Text)[0].colors[0], plat::Rgb(255, 0, 0));
  EXPECT_EQ(DrawnIn(1, 1, DrawCommand::Kind::Text)[0].colors[0],
            plat::SystemColor(COLOR_WINDOWTEXT));
}

// The list draws its images itself: on the selection's colours in a selected
// row, in the cells that have one, in place where the column aligns them;
// and the focus of the row whose first cell it draws.
TEST_F(VirtualListTest, ImagesAreDrawnOnTheCellsOwnBackgroundAndOnlyWhereCellsHaveThem) {
  // Each case sets the focus and the selection, and gives the background every cell of row 0
  // should get and how many focus rectangles are drawn.
  struct Case {
    const char* name;
    bool listFocused;
    int selected;
    plat::ColorRef fill;
    std::size_t focusRects;
  };
  // The first row keeps the focus when the selection is cleared.
  const Case cases[] = {
      {"focused list", true, 0, plat::SystemColor(COLOR_HIGHLIGHT), 1},
      {"list without the focus", false, 0, plat::SystemColor(COLOR_BTNFACE), 0},
      {"no selection", true, -1, plat::SystemColor(COLOR_WINDOW), 1},
  };
  for (const Case& c : cases) {
    Show({{.name = "home", .image = 1, .signal = 70, .badge = 8},
          {.name = "office", .signal = 35}});
    // Moving the focus to OK leaves the list unfocused.
    plat::SetFocus(c.listFocused ? list->GetHwnd() : owner.Item(IDOK));
    // -1 clears the selection.
    list->SelectRow(c.selected);
    list->RedrawVisibleRows();
    machine.RunUntilIdle();

    const std::vector<DrawCommand> drawn = machine.Drawn(list->GetHwnd());
    const auto focus = [&] {
      std::vector<plat::Rect> rects;
      for (const DrawCommand& each : drawn) {
        if (each.kind == DrawCommand::Kind::FocusRect) rects.push_back(each.rect);
      }
      return rects;
    }();
    ASSERT_EQ(focus.size(), c.focusRects) << c.name;
    if (!focus.empty()) {
      // The focus rectangle spans row 0's first cell, which holds the whole row's bounds.
      EXPECT_EQ(focus[0], list->List().GetSubItemRect(0, 0)) << c.name;
    }
    for (int column = 0; column < 4; ++column) {
      // The system leaves the text cell of a row not selected on the list's background.
      if (column == 1 && c.selected < 0) continue;
      plat::Rect cell = list->List().GetSubItemRect(0, column);
      if (column == 0) cell.right = cell.left + list->List().GetColumnWidth(0);
      // The background is a fill of exactly the cell's rectangle, with column 0 narrowed to its
      // width.
      const auto fill = std::find_if(drawn.begin(), drawn.end(), [&](const DrawCommand& each) {
        return each.kind == DrawCommand::Kind::Fill && each.rect == cell;
      });
      ASSERT_NE(fill, drawn.end()) << c.name << ", column " << column;
      EXPECT_EQ(fill->colors[0], c.fill) << c.name << ", column " << column;
      // An image comes after its cell's background, never under it.
      for (auto at = drawn.begin(); at != drawn.end(); ++at) {
        const bool inCell = at->rect.left >= cell.left && at->rect.right <= cell.right &&
                            at->rect.top >= cell.top && at->rect.bottom <= cell.bottom;
        if (at->kind == DrawCommand::Kind::Image && inCell) {
          // Display-list order is drawing order, so an image before the fill would be painted
          // over.
          EXPECT_GT(at, fill) << c.name << ", column " << column;
        }
      }
    }

    const plat::Rect badgeCell = list->List().GetSubItemRect(0, 3);
    const auto badge = DrawnIn(0, 3, DrawCommand::Kind::Image);
    ASSERT_EQ(badge.size(), 1u) << c.name;
    EXPECT_EQ(badge[0].value, 8u);
    // Centred within a pixel: the left and right margins differ by at most one.
    EXPECT_LE(std::abs((badge[0].rect.left - badgeCell.left) -
                       (badgeCell.right - badge[0].rect.right)), 1)
        << c.name << ": the badge column centres its images";
    EXPECT_TRUE(DrawnIn(1, 0, DrawCommand::Kind::Image).empty()) << c.name;
    EXPECT_TRUE(DrawnIn(1, 3, DrawCommand::Kind::Image).empty()) << c.name;

    // The first column keeps the image's room on every row; a text column
    // keeps none.
    const auto home = DrawnIn(0, 0, DrawCommand::Kind::Text);
    const auto office = DrawnIn(1, 0, DrawCommand::Kind::Text);
    ASSERT_EQ(home.size(), 1u) << c.name;
    ASSERT_EQ(office.size(), 1u) << c.name;
    EXPECT_GE(home[0].rect.left, DrawnIn(0, 0, DrawCommand::Kind::Image).at(0).rect.right);
    // The office row has no image, yet its text starts where home's does.
    EXPECT_EQ(office[0].rect.left, home[0].rect.left) << c.name;
    const auto signal = DrawnIn(0, 1, DrawCommand::Kind::Text);
    ASSERT_EQ(signal.size(), 1u) << c.name;
    // The signal text starts within 16 pixels of its cell's left edge, so no room for an image is
    // kept there.
    EXPECT_LT(signal[0].rect.left - list->List().GetSubItemRect(0, 1).left, 16) << c.name;
  }
}

TEST_F(VirtualListTest, CellTextsComeFromTheOwnerAndTheOwnerHearsTheList) {
  Show({{.name = "home", .image = 1, .signal = 70}, {.name = "office", .image = 0, .signal = 35}});
  owner.listIds.clear();
  EXPECT_EQ(list->List().GetItemText(1, 0), "office");
  EXPECT_EQ(list->List().GetItemText(0, 1), "70%");
  // Each GetItemText reaches the owner as a cell request whose wParam is the list's id.
  EXPECT_EQ(owner.listIds, (std::vector<plat::WParam>{kList, kList}));

  // Keys and clicks are the system list's; the owner still hears them.
  plat::SetFocus(list->GetHwnd());
  owner.notifications.clear();
  machine.PressKey(list->GetHwnd(), VK_DOWN);
  machine.PressKey(list->GetHwnd(), VK_DOWN);
  EXPECT_EQ(list->GetSelectedRow(), 1);
  EXPECT_EQ(list->GetFocusedRow(), 1);
  // The keys reach the owner as item-change and key-down notifications.
  EXPECT_NE(std::find(owner.notifications.begin(), owner.notifications.end(), LVN_ITEMCHANGED),
            owner.notifications.end());
  EXPECT_NE(std::find(owner.notifications.begin(), owner.notifications.end(), LVN_KEYDOWN),
            owner.notifications.end());
  list->SelectRow(0);
  EXPECT_EQ(list->GetSelectedRow(), 0);
}

TEST_F(VirtualListTest, TheOwnerIsAskedOnlyForTheRowsInView) {
  Show(std::vector<Row>(1000, Row{.name = "net", .image = 1, .signal = 60}));
  const int page = list->List().GetCountPerPage();
  ASSERT_GT(page, 1);
  EXPECT_EQ(owner.rowsAsked.front(), 0);
  // At first only one page of rows is asked for, the last of them possibly partly shown.
  EXPECT_LE(owner.rowsAsked.back(), page);

  owner.rowsAsked.clear();
  list->EnsureVisible(700);
  machine.RunUntilIdle();
  const int top = list->List().GetTopIndex();
  // EnsureVisible brings row 700 to the bottom row: with a page of 5, the top is 696.
  EXPECT_EQ(top, 700 - page + 1);
  ASSERT_FALSE(owner.rowsAsked.empty());
  EXPECT_EQ(*std::min_element(owner.rowsAsked.begin(), owner.rowsAsked.end()), top);
  // After scrolling, requests run from the top row to at most one page below it.
  EXPECT_LE(*std::max_element(owner.rowsAsked.begin(), owner.rowsAsked.end()), top + page);
}

}  // namespace
