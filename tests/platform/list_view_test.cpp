// The headless "SysListView32" in report style with owner data, driven as a
// page drives it: columns and rows by message, the selection by keys and
// clicks, cells asked of the parent, painting through custom draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/list_view.h"
#include "platform/dialog.h"
#include "platform/graphics.h"
#include "platform/headless/harness.h"
#include "platform/window.h"

namespace {

// Control id of the list; OnNotify answers only notifications from this id.
constexpr int kList = 500;

// The list has owner data, so it stores no text: every cell shown or read is asked of the owner
// through LVN_GETDISPINFOA. The OK button gives the focus somewhere else to go.
const plat::ControlTemplate kControls[] = {
    {kList, plat::ControlKind::ListView, 5, 5, 150, 80, {}, LVS_OWNERDATA},
    {IDOK, plat::ControlKind::DefPushButton, 5, 90, 50, 14, "OK"},
};

const plat::DialogTemplate kTemplate{
    1, 200, 110, "List owner", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION, kControls};

// The owner of the list: answers each cell with "r<row>c<column>" and an
// image by row, and writes down what the list tells it.
class ListOwner : public plat::Dialog {
 public:
  ListOwner() : plat::Dialog(kTemplate) {}

  // Each notification the list sent, as a short line: "changed 1 0>3" gives row, old state and new
  // state, and "click 2 1" gives row and column. Heard clears this list before each act.
  std::vector<std::string> events;
  // The (row, column) of every cell request, in order, so tests see which cells were asked for and
  // which were skipped.
  std::vector<std::pair<int, int>> asked;
  // One line per custom-draw call: stage, row, column, item state, and bounds as
  // left,top,right,bottom.
  std::vector<std::string> stages;
  // When set, it chooses each custom-draw answer. When empty, every stage gets CDRF_DODEFAULT, and
  // no item or cell stages follow.
  std::function<plat::LResult(plat::CustomDraw&)> onCustomDraw;

 protected:
  std::optional<plat::LResult> OnNotify(const plat::Notify& notify) override {
    // Notifications from other controls go unanswered here.
    if (notify.id != kList) return std::nullopt;
    switch (notify.code) {
      case LVN_GETDISPINFOA: {
        // Row 2, column 1 answers "r2c1". The image index is row % 3, so row 500 gets 2.
        const plat::CellRequest cell(notify);
        asked.emplace_back(cell.Item(), cell.SubItem());
        cell.SetText("r" + std::to_string(cell.Item()) + "c" + std::to_string(cell.SubItem()));
        // An image is set only when the request asks for one.
        if (cell.WantsImage()) cell.SetImage(cell.Item() % 3);
        return 0;
      }
      case NM_CUSTOMDRAW: {
        plat::CustomDraw draw(notify);
        const plat::Rect r = draw.Bounds();
        stages.push_back(StageName(draw.Stage()) + " " + std::to_string(draw.Item()) + " " +
                         std::to_string(draw.SubItem()) + " state " +
                         std::to_string(draw.ItemState()) + " at " + std::to_string(r.left) + "," +
                         std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                         std::to_string(r.bottom));
        return onCustomDraw ? onCustomDraw(draw) : CDRF_DODEFAULT;
      }
      case LVN_ITEMCHANGED: {
        // oldState and newState are LVIS bits: 1 is focused and 2 is selected, so 3 is both. Item
        // -1 stands for all rows at once.
        const auto& change = notify.As<plat::ListViewNotifyRecord>();
        events.push_back("changed " + std::to_string(change.item) + " " +
                         std::to_string(change.oldState) + ">" + std::to_string(change.newState));
        return 0;
      }
      case LVN_KEYDOWN:
        events.push_back("keydown " + std::to_string(notify.As<plat::ListKeyDownRecord>().key));
        return 0;
      case NM_CLICK:
      case NM_DBLCLK:
      case NM_RCLICK: {
        // The row and column hit. Both are -1 beside the columns; below the rows, within the first
        // column, the column is 0.
        const auto& hit = notify.As<plat::ItemActivateRecord>();
        const char* name = notify.code == NM_CLICK    ? "click "
                           : notify.code == NM_DBLCLK ? "dblclk "
                                                      : "rclick ";
        events.push_back(name + std::to_string(hit.item) + " " + std::to_string(hit.subItem));
        return 0;
      }
      case NM_SETFOCUS:
        events.push_back("setfocus");
        return 0;
      case NM_KILLFOCUS:
        events.push_back("killfocus");
        return 0;
      default:
        return std::nullopt;
    }
  }

 private:
  // Names the three stages the tests expect; any other stage is written as its number.
  static std::string StageName(std::uint32_t stage) {
    if (stage == CDDS_PREPAINT) return "prepaint";
    if (stage == CDDS_ITEMPREPAINT) return "item";
    if (stage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) return "cell";
    return std::to_string(stage);
  }
};

// Text of each text command in drawing order, with the header captions first.
std::vector<std::string> TextsDrawn(const headless::DisplayList& drawn) {
  std::vector<std::string> texts;
  for (const headless::DrawCommand& command : drawn) {
    if (command.kind == headless::DrawCommand::Kind::Text) texts.push_back(command.text);
  }
  return texts;
}

// The first text command with exactly this text, or nullptr if there is none.
const headless::DrawCommand* FindText(const headless::DisplayList& drawn, const std::string& text) {
  for (const headless::DrawCommand& command : drawn) {
    if (command.kind == headless::DrawCommand::Kind::Text && command.text == text) return &command;
  }
  return nullptr;
}

using Events = std::vector<std::string>;

// Integer midpoint: {100,33,180,48} gives (140,40), which lies well inside the cell.
plat::Point Centre(const plat::Rect& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

class ListViewTest : public ::testing::Test {
 protected:
  // The list is attached only after the owner's controls exist. Columns of 100 and 80 make each
  // row 180 pixels wide, and the list holds rows 0 to 99.
  void SetUp() override {
    ASSERT_TRUE(owner.Create(nullptr));
    plat::ShowWindow(owner.GetHwnd(), SW_SHOW);
    list.Attach(owner.Item(kList));
    list.InsertColumn(0, "Name", 100);
    list.InsertColumn(1, "Value", 80);
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    list.SetItemCount(100);
    // Lets the messages queued during setup run, so each test starts with nothing pending.
    machine.RunUntilIdle();
  }

  // Runs `act` and returns what the owner heard meanwhile.
  Events Heard(const std::function<void()>& act) {
    owner.events.clear();
    act();
    // Posted messages and their notifications arrive only while the machine runs, so events are
    // read once it is idle.
    machine.RunUntilIdle();
    return owner.events;
  }
  // Presses a mouse button at a point of the list.
  Events Press(std::uint32_t msg, plat::Point at) {
    // Posted rather than sent, so the press goes through the queue like real input; the client
    // point is packed into lParam.
    return Heard([&] { machine.Post(list.GetHwnd(), msg, 0, plat::MakeLParam(at.x, at.y)); });
  }

  // Declared first, so it is built before the owner and the list and destroyed after them.
  headless::Harness machine;
  ListOwner owner;
  plat::ListView list;
};

TEST_F(ListViewTest, ColumnsKeepTheirWidthsAndOrder) {
  // Inserting at 1 moves "Value" to index 2.
  EXPECT_EQ(list.InsertColumn(1, "Middle", 30), 1);
  // An index past the end appends, so with three columns the new one lands at 3.
  EXPECT_EQ(list.InsertColumn(9, "Last", 20), 3);
  EXPECT_EQ(list.GetColumnWidth(0), 100);
  EXPECT_EQ(list.GetColumnWidth(1), 30);
  EXPECT_EQ(list.GetColumnWidth(2), 80);
  EXPECT_EQ(list.GetColumnOrder(4), (std::vector<int>{0, 1, 2, 3}));

  list.SetColumnWidth(2, 55);
  EXPECT_EQ(list.GetColumnWidth(2), 55);
  // Deleting "Middle" moves "Value", now 55 wide, back to 1. Column 7 does not exist, so that
  // delete fails.
  EXPECT_TRUE(list.DeleteColumn(1));
  EXPECT_FALSE(list.DeleteColumn(7));
  EXPECT_EQ(list.GetColumnWidth(1), 55);
  EXPECT_EQ(list.GetColumnOrder(3), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(plat::SendMessage(list.GetHwnd(), LVM_GETHEADER, 0, 0), 0);

  // Cells follow the columns left to right.
  EXPECT_EQ(list.GetSubItemRect(0, 1).left, 100);
  // "Last" starts after Name (100) and Value (55), at 155, and is 20 wide, so it ends at 175.
  EXPECT_EQ(list.GetSubItemRect(0, 2).left, 155);
  EXPECT_EQ(list.GetSubItemRect(0, 2).right, 175);
}

TEST_F(ListViewTest, RowsLieUnderTheHeaderAtTheHeightOfTheFontOrTheImages) {
  // The dialog's 8-point font is 11 pixels high.
  const plat::Rect client = plat::GetClientRect(list.GetHwnd());
  const plat::Rect first = list.GetSubItemRect(0, 0);
  // Row 0 sits under the 18-pixel header and is 15 pixels high; its first cell spans the whole
  // 180-pixel row.
  EXPECT_EQ(first, (plat::Rect{0, 18, 180, 33}));
  EXPECT_EQ(list.GetSubItemRect(1, 0).top, first.bottom);
  EXPECT_EQ(list.GetSubItemRect(1, 1), (plat::Rect{100, 33, 180, 48}));
  // LVIR_LABEL gives only the first column, 100 pixels wide.
  EXPECT_EQ(list.GetSubItemRect(1, 0, LVIR_LABEL), (plat::Rect{0, 33, 100, 48}));
  plat::RectRecord item{LVIR_BOUNDS, 0, 0, 0};
  EXPECT_EQ(
      plat::SendMessage(list.GetHwnd(), LVM_GETITEMRECT, 1, reinterpret_cast<plat::LParam>(&item)),
      1);
  EXPECT_EQ(plat::ToRect(item), (plat::Rect{0, 33, 180, 48}));
  // Row 100 is past the last of the 100 rows, so the message returns 0.
  EXPECT_EQ(plat::SendMessage(list.GetHwnd(), LVM_GETITEMRECT, 100,
                              reinterpret_cast<plat::LParam>(&item)),
            0);
  // Only whole rows count: the client height less the header, divided by the 15-pixel row height
  // and rounded down.
  EXPECT_EQ(list.GetCountPerPage(), (client.Height() - 18) / 15);

  plat::SetStyle(list.GetHwnd(), plat::GetStyle(list.GetHwnd()) | LVS_NOCOLUMNHEADER);
  EXPECT_EQ(list.GetSubItemRect(0, 0).top, 0);

  // Resource 258 with 16-pixel images. The rows become 24 high, and the label starts after the
  // image, at 16.
  const plat::ImageList images(258, 16, plat::Rgb(255, 255, 255));
  list.SetImageList(images);
  EXPECT_EQ(list.GetSubItemRect(0, 0).Height(), 24);
  EXPECT_EQ(list.GetSubItemRect(0, 0, LVIR_LABEL).left, 16);
  EXPECT_EQ(list.GetCountPerPage(), client.Height() / 24);
}

TEST_F(ListViewTest, KeysMoveTheFocusAndSelectionAfterTellingTheParentOfTheKey) {
  plat::SetFocus(list.GetHwnd());
  // No row has the focus yet, so Down focuses and selects row 0 (state 3). The key is reported
  // before the change.
  EXPECT_EQ(Heard([&] { machine.PressKey(list.GetHwnd(), VK_DOWN); }),
            (Events{"keydown 40", "changed 0 0>3"}));
  // Moving on, all rows are deselected together as item -1, row 0 loses the focus, and row 1 gains
  // both states.
  EXPECT_EQ(Heard([&] { machine.PressKey(list.GetHwnd(), VK_DOWN); }),
            (Events{"keydown 40", "changed -1 2>0", "changed 0 1>0", "changed 1 0>3"}));
  // Nothing to move to: only the key is told.
  machine.PressKey(list.GetHwnd(), VK_HOME);
  EXPECT_EQ(Heard([&] { machine.PressKey(list.GetHwnd(), VK_UP); }), (Events{"keydown 38"}));

  // The number of rows fully in view. With 5, Page Down goes from 1 to 4, then from 4 to 8 with
  // the top row at 4.
  const int page = list.GetCountPerPage();
  struct Case {
    std::uint32_t key;
    int focused;
    int top;
  };
  // Each case starts from where the previous one ended, beginning at row 0 after Home.
  const Case cases[] = {
      {VK_DOWN, 1, 0},
      {VK_NEXT, page - 1, 0},             // to the last row in view
      {VK_NEXT, 2 * page - 2, page - 1},  // then a page on
      {VK_UP, 2 * page - 3, page - 1},
      {VK_PRIOR, page - 1, page - 1},  // to the top row in view
      {VK_PRIOR, 0, 0},                // then a page back
      {VK_END, 99, 100 - page},
      {VK_HOME, 0, 0},
  };
  // After each key exactly one row is both focused and selected.
  for (const Case& c : cases) {
    machine.PressKey(list.GetHwnd(), c.key);
    EXPECT_EQ(list.GetFocusedItem(), c.focused) << "key " << c.key;
    EXPECT_EQ(list.GetSelectedItem(), c.focused) << "key " << c.key;
    EXPECT_EQ(list.GetSelectedCount(), 1) << "key " << c.key;
    EXPECT_EQ(list.GetTopIndex(), c.top) << "key " << c.key;
  }

  // Space selects the focused row again after the selection was cleared.
  list.SetItemState(-1, 0, LVIS_SELECTED);
  machine.PressKey(list.GetHwnd(), VK_SPACE);
  EXPECT_EQ(list.GetSelectedItem(), 0);
  // The list asks the dialog for the arrow keys, so dialog navigation leaves them to the list.
  EXPECT_EQ(plat::SendMessage(list.GetHwnd(), WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS,
            DLGC_WANTARROWS);
}

TEST_F(ListViewTest, ClicksSelectTheRowHitTakeTheFocusAndTellTheParent) {
  const plat::Hwnd hwnd = list.GetHwnd();
  // The focus starts on OK, so the click must move it to the list.
  plat::SetFocus(owner.Item(IDOK));
  // With full-row select, the second column hits row 2. The state change is reported before the
  // focus and the click.
  EXPECT_EQ(Press(WM_LBUTTONDOWN, Centre(list.GetSubItemRect(2, 1))),
            (Events{"changed 2 0>3", "setfocus", "click 2 1"}));
  EXPECT_EQ(machine.FocusOf(hwnd), hwnd);
  EXPECT_EQ(Press(WM_LBUTTONDOWN, Centre(list.GetSubItemRect(3, 0, LVIR_LABEL))),
            (Events{"changed -1 2>0", "changed 2 1>0", "changed 3 0>3", "click 3 0"}));
  // A double-click selects the row just as a single press does, before it is reported.
  EXPECT_EQ(Press(WM_LBUTTONDBLCLK, Centre(list.GetSubItemRect(4, 1))),
            (Events{"changed -1 2>0", "changed 3 1>0", "changed 4 0>3", "dblclk 4 1"}));
  // Row 4 is already focused and selected, so the right click changes no state.
  EXPECT_EQ(Press(WM_RBUTTONDOWN, Centre(list.GetSubItemRect(4, 1))), (Events{"rclick 4 1"}));

  // Beside the columns and below the rows nothing is hit: the selection
  // goes, the focused row stays.
  const plat::Rect row = list.GetSubItemRect(4, 0);
  // x is 185, past the 180 pixels of the columns: no row and no column are hit.
  EXPECT_EQ(Press(WM_LBUTTONDOWN, {row.right + 5, row.top + 2}),
            (Events{"changed -1 2>0", "click -1 -1"}));
  // Five rows end at y 93 (18 + 5 × 15). A point 20 pixels below row 4 is under all rows but
  // inside column 0.
  list.SetItemCount(5);
  list.SelectItem(1);
  EXPECT_EQ(Press(WM_RBUTTONDOWN, {10, row.bottom + 20}),
            (Events{"changed -1 2>0", "rclick -1 0"}));
  // The miss cleared the selection but left the focus on row 1.
  EXPECT_EQ(list.GetFocusedItem(), 1);
  EXPECT_EQ(Heard([&] { plat::SetFocus(owner.Item(IDOK)); }), (Events{"killfocus"}));

  // Without full-row selection only the first column hits its row.
  plat::SendMessage(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, 0);
  Press(WM_LBUTTONDOWN, Centre(list.GetSubItemRect(2, 1)));
  EXPECT_EQ(list.GetSelectedCount(), 0);
  Press(WM_LBUTTONDOWN, Centre(list.GetSubItemRect(2, 0, LVIR_LABEL)));
  EXPECT_EQ(list.GetSelectedItem(), 2);
}

TEST_F(ListViewTest, StatesSetByMessageAreToldOnlyWhenTheyChange) {
  EXPECT_EQ(Heard([&] {
              list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
              list.SetItemState(5, LVIS_SELECTED, LVIS_SELECTED);
              // Selecting row 5 again changes nothing and is not reported.
              list.SetItemState(5, LVIS_SELECTED, LVIS_SELECTED);
              list.SetItemState(7, LVIS_FOCUSED, LVIS_FOCUSED);
              // Only one row holds the focus, so focusing row 8 first takes it away from row 7.
              list.SetItemState(8, LVIS_FOCUSED, LVIS_FOCUSED);
            }),
            (Events{"changed 3 0>2", "changed 5 0>2", "changed 7 0>1", "changed 7 1>0",
                    "changed 8 0>1"}));
  EXPECT_EQ(list.GetSelectedCount(), 2);
  // The search starts after the given row; -1 starts at row 0, and past the last row the result is
  // -1.
  EXPECT_EQ(list.GetNextItem(3, LVNI_SELECTED), 5);
  EXPECT_EQ(list.GetNextItem(5, LVNI_SELECTED), -1);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_ALL), 0);
  EXPECT_EQ(list.GetNextItem(99, LVNI_ALL), -1);
  // Only the bits asked for come back; row 8 is focused but not selected.
  EXPECT_EQ(list.GetItemState(8, LVIS_SELECTED | LVIS_FOCUSED), LVIS_FOCUSED);

  // All rows at once: one notification for item -1, as for owner data.
  EXPECT_EQ(Heard([&] {
              list.SetItemState(-1, 0, LVIS_SELECTED);
              // The second clear finds nothing selected and is not reported.
              list.SetItemState(-1, 0, LVIS_SELECTED);
              list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
            }),
            (Events{"changed -1 2>0", "changed -1 0>2"}));
  EXPECT_EQ(list.GetSelectedCount(), 100);

  // A single-selection list deselects the others first and never selects
  // them all.
  plat::SetStyle(list.GetHwnd(), plat::GetStyle(list.GetHwnd()) | LVS_SINGLESEL);
  // Clear first, so the changes below start from no selection.
  list.SetItemState(-1, 0, LVIS_SELECTED);
  EXPECT_EQ(Heard([&] {
              list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
              list.SetItemState(5, LVIS_SELECTED, LVIS_SELECTED);
              // Selecting all rows is ignored in this style.
              list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
            }),
            (Events{"changed 3 0>2", "changed -1 2>0", "changed 5 0>2"}));
  EXPECT_EQ(list.GetSelectedCount(), 1);

  // Fewer rows drop the states of the rows gone; no rows, none.
  list.SetItemCount(6);
  // Row 5 is within the 6 rows left and keeps its selection. The focused row, 8, is gone, so no
  // row has the focus.
  EXPECT_EQ(list.GetSelectedItem(), 5);
  EXPECT_EQ(list.GetFocusedItem(), -1);
  list.DeleteAllItems();
  EXPECT_EQ(list.GetItemCount(), 0);
  EXPECT_EQ(list.GetSelectedCount(), 0);
}

TEST_F(ListViewTest, ItemTextIsAskedOfTheParent) {
  owner.asked.clear();
  // Each GetItemText sends exactly one request to the owner.
  EXPECT_EQ(list.GetItemText(2, 1), "r2c1");
  EXPECT_EQ(owner.asked, (std::vector<std::pair<int, int>>{{2, 1}}));

  char small[3] = "xx";
  plat::ListItemRecord record{};
  record.subItem = 0;
  record.text = small;
  record.textMax = sizeof small;
  // Row 12's first cell is "r12c0". It is cut to fit three bytes, the message returns the 2
  // characters copied, and the buffer holds "r1".
  EXPECT_EQ(plat::SendMessage(list.GetHwnd(), LVM_GETITEMTEXTA, 12,
                              reinterpret_cast<plat::LParam>(&record)),
            2);
  EXPECT_STREQ(small, "r1");

  owner.asked.clear();
  // Past the last row the text is empty and the owner is not asked.
  EXPECT_EQ(list.GetItemText(100, 0), "");
  EXPECT_TRUE(owner.asked.empty());
}

TEST_F(ListViewTest, PaintRunsTheCustomDrawStagesForEachRowAndCell) {
  list.SetItemCount(2);
  list.SelectItem(1);
  plat::SetFocus(list.GetHwnd());
  // Asking for item notifications and then cell notifications makes the list report every stage.
  owner.onCustomDraw = [](plat::CustomDraw& draw) -> plat::LResult {
    if (draw.Stage() == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (draw.Stage() == CDDS_ITEMPREPAINT) return CDRF_NOTIFYSUBITEMDRAW;
    return CDRF_DODEFAULT;
  };
  owner.stages.clear();
  plat::InvalidateWindow(list.GetHwnd());
  machine.RunUntilIdle();
  const plat::Rect client = plat::GetClientRect(list.GetHwnd());
  // The prepaint covers the whole client area. Each row gives one item stage followed by one cell
  // stage per column.
  EXPECT_EQ(owner.stages,
            (std::vector<std::string>{
                "prepaint 0 0 state 0 at 0,0," + std::to_string(client.right) + "," +
                    std::to_string(client.bottom),
                "item 0 0 state 0 at 0,18,180,33",
                "cell 0 0 state 0 at 0,18,180,33",  // the first cell carries the whole row
                "cell 0 1 state 0 at 100,18,180,33",
                "item 1 0 state 17 at 0,33,180,48",  // CDIS_SELECTED | CDIS_FOCUS
                "cell 1 0 state 17 at 0,33,180,48",
                "cell 1 1 state 17 at 100,33,180,48",
            }));
  const headless::DisplayList drawn = machine.Drawn(list.GetHwnd());
  EXPECT_EQ(TextsDrawn(drawn),
            (std::vector<std::string>{"Name", "Value", "r0c0", "r0c1", "r1c0", "r1c1"}));
  // The selected row in the system's selection colours.
  EXPECT_EQ(FindText(drawn, "r1c1")->colors[0], plat::SystemColor(COLOR_HIGHLIGHTTEXT));
  EXPECT_EQ(FindText(drawn, "r0c1")->colors[0], plat::SystemColor(COLOR_WINDOWTEXT));

  // Without the focus the row is still selected, not focused.
  plat::SetFocus(owner.Item(IDOK));
  owner.stages.clear();
  // The focus change alone repaints the list. Entry 4 is row 1's item stage, after the prepaint
  // and row 0's three lines.
  machine.RunUntilIdle();
  EXPECT_EQ(owner.stages[4], "item 1 0 state 1 at 0,33,180,48");
}

TEST_F(ListViewTest, CustomDrawAnswersSkipCellsChangeFontsAndLetTheParentPaint) {
  list.SetItemCount(3);
  const plat::Font bold(plat::FontDescription{"Tahoma", 11, FW_BOLD});
  // Row 1 is skipped entirely, the owner paints cell (0,1) itself, and cell (2,0) is drawn in
  // bold.
  owner.onCustomDraw = [&](plat::CustomDraw& draw) -> plat::LResult {
    if (draw.Stage() == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (draw.Stage() == CDDS_ITEMPREPAINT) {
      return draw.Item() == 1 ? CDRF_SKIPDEFAULT : CDRF_NOTIFYSUBITEMDRAW;
    }
    if (draw.Item() == 0 && draw.SubItem() == 1) {
      draw.painter().Fill(draw.Bounds(), plat::Rgb(1, 2, 3));
      return CDRF_SKIPDEFAULT;
    }
    if (draw.Item() == 2 && draw.SubItem() == 0) {
      draw.SetFont(bold);
      return CDRF_NEWFONT;
    }
    return CDRF_DODEFAULT;
  };
  owner.asked.clear();
  plat::InvalidateWindow(list.GetHwnd());
  machine.RunUntilIdle();

  const headless::DisplayList drawn = machine.Drawn(list.GetHwnd());
  // Row 1 and cell (0,1) draw no text, but the header captions are still drawn.
  EXPECT_EQ(TextsDrawn(drawn), (std::vector<std::string>{"Name", "Value", "r0c0", "r2c0", "r2c1"}));
  // Skipped cells are not even asked for.
  EXPECT_EQ(owner.asked, (std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {2, 1}}));
  EXPECT_EQ(FindText(drawn, "r2c0")->font.weight, FW_BOLD);
  // The new font lasts for that one cell, so the next cell is back to normal weight.
  EXPECT_EQ(FindText(drawn, "r2c1")->font.weight, FW_NORMAL);
  // The owner's fill must land exactly on the cell's rect, the one Bounds gave it.
  const bool parentPainted =
      std::any_of(drawn.begin(), drawn.end(), [&](const headless::DrawCommand& c) {
        return c.kind == headless::DrawCommand::Kind::Fill && c.colors[0] == plat::Rgb(1, 2, 3) &&
               c.rect == list.GetSubItemRect(0, 1);
      });
  EXPECT_TRUE(parentPainted);

  // Without item notifications every cell is drawn by the list.
  owner.onCustomDraw = nullptr;
  plat::InvalidateWindow(list.GetHwnd());
  machine.RunUntilIdle();
  // Two header captions plus three rows of two cells make 8 texts.
  EXPECT_EQ(TextsDrawn(machine.Drawn(list.GetHwnd())).size(), 2u + 6u);
}

TEST_F(ListViewTest, OnlyTheRowsInViewArePaintedAndAsked) {
  list.SetItemCount(1000);
  const plat::ImageList images(258, 16, plat::Rgb(255, 255, 255));
  // The images make rows 24 high, so fewer rows fit in view.
  list.SetImageList(images);
  const int page = list.GetCountPerPage();
  ASSERT_GT(page, 1);
  // Collapses consecutive requests for the same row into one entry, so a row asked for both its
  // columns counts once.
  const auto rowsAsked = [&] {
    std::vector<int> rows;
    for (const auto& [row, column] : owner.asked) {
      if (rows.empty() || rows.back() != row) rows.push_back(row);
    }
    return rows;
  };
  const auto expectedRows = [&](int top) {
    // The rows in view whole, and the one cut by the bottom edge.
    std::vector<int> rows;
    // With page 3 and top 498, this gives rows 498 to 501, never going past row 999.
    for (int row = top; row <= top + page && row < 1000; ++row) rows.push_back(row);
    return rows;
  };

  owner.asked.clear();
  list.EnsureVisible(500);
  machine.RunUntilIdle();
  // Row 500 lies below the view, so the list scrolls just far enough to make it the last whole
  // row: with page 3 the top is 498.
  const int top = 500 - page + 1;
  EXPECT_EQ(list.GetTopIndex(), top);
  EXPECT_EQ(rowsAsked(), expectedRows(top));
  const headless::DisplayList drawn = machine.Drawn(list.GetHwnd());
  EXPECT_NE(FindText(drawn, "r500c1"), nullptr);
  EXPECT_EQ(FindText(drawn, "r" + std::to_string(top - 1) + "c1"), nullptr);
  // Row top + page (501) is the row cut by the bottom edge; row 502 lies past it and is not drawn.
  EXPECT_EQ(FindText(drawn, "r502c1"), nullptr);
  // Each row shows its first column's image, its index asked of the parent.
  const auto image = std::find_if(drawn.begin(), drawn.end(), [](const headless::DrawCommand& c) {
    return c.kind == headless::DrawCommand::Kind::Image;
  });
  ASSERT_NE(image, drawn.end());
  EXPECT_EQ(image->resource, 258);
  // The first image drawn belongs to the top row, with index row % 3 as the owner answers.
  EXPECT_EQ(image->value, static_cast<std::uint32_t>(top % 3));

  // A row above the view scrolls it up just enough; the last rows end it.
  list.EnsureVisible(200);
  EXPECT_EQ(list.GetTopIndex(), 200);
  list.EnsureVisible(999);
  EXPECT_EQ(list.GetTopIndex(), 1000 - page);
  // The EnsureVisible calls above only scrolled. The repaint waits for this run, so only the final
  // view is asked for.
  owner.asked.clear();
  machine.RunUntilIdle();
  // At the end of the list no row is cut off, and the range stops at 999.
  EXPECT_EQ(rowsAsked(), expectedRows(1000 - page));
}

}  // namespace
