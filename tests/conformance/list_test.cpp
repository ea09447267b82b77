// Lists as the user works them: a list box's choice by click, and a report
// list view with owner data: its rows, the cells it asks of its parent, the
// selection by click and by keys.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls/list_box.h"
#include "platform/controls/list_view.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "tests/conformance/conformance.h"
#include "tests/conformance/form.h"

namespace qe::conformance {
namespace {

using ListTest = Conformance;

TEST_F(ListTest, AClickedListBoxItemIsSelectedAndTheParentTold) {
  Form form;
  ASSERT_TRUE(form.Create(nullptr));
  plat::ShowWindow(form.GetHwnd(), SW_SHOW);
  const plat::ListBox list(form.Item(kList));
  for (const char* text : {"first", "second", "third"}) list.AddString(text);
  EXPECT_EQ(ui->Items(list.GetHwnd()), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(ui->Selection(list.GetHwnd()), -1);

  // The click gives the list the focus first.
  ui->ChooseItem(list.GetHwnd(), 2);
  EXPECT_EQ(ui->Selection(list.GetHwnd()), 2);
  EXPECT_EQ(form.HeardFrom(kList),
            (std::vector<Heard>{{kList, LBN_SETFOCUS}, {kList, LBN_SELCHANGE}}));
  // A click on the selected item tells again; leaving the list tells too.
  ui->ChooseItem(list.GetHwnd(), 2);
  ui->Click(form.Item(kCheck));
  EXPECT_EQ(form.HeardFrom(kList),
            (std::vector<Heard>{{kList, LBN_SETFOCUS},
                                {kList, LBN_SELCHANGE},
                                {kList, LBN_SELCHANGE},
                                {kList, LBN_KILLFOCUS}}));
}

constexpr int kRows = 500;

const plat::ControlTemplate kOwnerControls[] = {
    {kRows, plat::ControlKind::ListView, 5, 5, 150, 80, {}, LVS_OWNERDATA | LVS_SHOWSELALWAYS},
    {IDOK, plat::ControlKind::DefPushButton, 5, 90, 50, 14, "OK"},
};

const plat::DialogTemplate kOwner{
    1, 200, 110, "List owner", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION, kOwnerControls};

// Answers each cell with "r<row>c<column>" and writes down what it was
// asked and which rows became selected.
class ListOwner : public plat::Dialog {
 public:
  ListOwner() : plat::Dialog(kOwner) {}

  std::vector<std::pair<int, int>> asked;
  std::vector<int> selected;

 protected:
  std::optional<plat::LResult> OnNotify(const plat::Notify& notify) override {
    if (notify.id != kRows) return std::nullopt;
    if (notify.code == LVN_GETDISPINFOA) {
      const plat::CellRequest cell(notify);
      asked.emplace_back(cell.Item(), cell.SubItem());
      if (cell.WantsText()) {
        std::string text = "r";
        text += std::to_string(cell.Item());
        text += 'c';
        text += std::to_string(cell.SubItem());
        cell.SetText(text);
      }
      return 0;
    }
    if (notify.code == LVN_ITEMCHANGED) {
      const auto& change = notify.As<plat::ListViewNotifyRecord>();
      if (change.newState & LVIS_SELECTED) selected.push_back(change.item);
      return 0;
    }
    return std::nullopt;
  }
};

class ListViewTest : public Conformance {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner.Create(nullptr));
    plat::ShowWindow(owner.GetHwnd(), SW_SHOW);
    list.Attach(owner.Item(kRows));
    list.InsertColumn(0, "Name", 80);
    list.InsertColumn(1, "Value", 80);
    list.SetItemCount(5);
    ui->RunUntilIdle();
  }

  ListOwner owner;
  plat::ListView list;
};

TEST_F(ListViewTest, RowsAndCellsComeFromTheParent) {
  EXPECT_EQ(ui->RowCount(list.GetHwnd()), 5);
  owner.asked.clear();
  EXPECT_EQ(ui->Cell(list.GetHwnd(), 2, 1), "r2c1");
  EXPECT_EQ(ui->Cell(list.GetHwnd(), 4, 0), "r4c0");
  EXPECT_NE(std::find(owner.asked.begin(), owner.asked.end(), std::pair{2, 1}), owner.asked.end());
  EXPECT_EQ(ui->Selection(list.GetHwnd()), -1);
}

TEST_F(ListViewTest, ClicksAndKeysMoveTheSelection) {
  ui->ChooseItem(list.GetHwnd(), 3);
  EXPECT_EQ(ui->Selection(list.GetHwnd()), 3);
  EXPECT_EQ(ui->Focus(), list.GetHwnd());
  ui->PressKey(owner.GetHwnd(), VK_DOWN);
  EXPECT_EQ(ui->Selection(list.GetHwnd()), 4);
  // The last row stops the keys.
  ui->PressKey(owner.GetHwnd(), VK_DOWN);
  EXPECT_EQ(ui->Selection(list.GetHwnd()), 4);
  ui->PressKey(owner.GetHwnd(), VK_UP);
  ui->PressKey(owner.GetHwnd(), VK_UP);
  EXPECT_EQ(ui->Selection(list.GetHwnd()), 2);
  EXPECT_EQ(owner.selected, (std::vector<int>{3, 4, 3, 2}));
}

}  // namespace
}  // namespace qe::conformance
