// The keyboard in dialogs: the first tab stop has the focus, Tab and
// Shift+Tab follow the tab order, Enter and Escape end the dialog, arrows
// move a list's selection.
#include "platform/controls/list_box.h"
#include "platform/window.h"
#include "tests/conformance/conformance.h"
#include "tests/conformance/form.h"

namespace qe::conformance {
namespace {

using KeyboardTest = Conformance;

TEST_F(KeyboardTest, FocusStartsOnTheFirstTabStopAndTabFollowsTheOrder) {
  Form form;
  std::vector<int> forward, backward;
  int first = 0;
  ui->WhenShown(kFormCaption, [&] {
    first = plat::GetDlgCtrlID(ui->Focus());
    for (int i = 0; i < 7; ++i) {
      ui->PressKey(form.GetHwnd(), VK_TAB);
      forward.push_back(plat::GetDlgCtrlID(ui->Focus()));
    }
    for (int i = 0; i < 3; ++i) {
      ui->PressKey(form.GetHwnd(), VK_TAB, true);
      backward.push_back(plat::GetDlgCtrlID(ui->Focus()));
    }
    form.EndDialog(IDOK);
  });
  ASSERT_EQ(form.DoModal(nullptr), IDOK);
  EXPECT_EQ(first, kEdit);
  // Each radio group is one stop; the order wraps round.
  EXPECT_EQ(forward,
            (std::vector<int>{kCombo, kCheck, kRadioOne, kRadioOther, kList, IDOK, IDCANCEL}));
  EXPECT_EQ(backward, (std::vector<int>{IDOK, kList, kRadioOther}));
}

TEST_F(KeyboardTest, EnterAndEscapeEndTheDialog) {
  struct Case {
    std::uint32_t key;
    int result;
  };
  for (const Case& c : {Case{VK_RETURN, IDOK}, Case{VK_ESCAPE, IDCANCEL}}) {
    Form form;
    ui->WhenShown(kFormCaption, [&] { ui->PressKey(form.GetHwnd(), c.key); });
    EXPECT_EQ(form.DoModal(nullptr), c.result) << "key " << c.key;
  }
}

TEST_F(KeyboardTest, UpAndDownMoveTheSelectionOfTheFocusedList) {
  Form form;
  std::vector<int> selections;
  std::size_t notices = 0;
  ui->WhenShown(kFormCaption, [&] {
    const plat::ListBox list(form.Item(kList));
    for (const char* text : {"a", "b", "c"}) list.AddString(text);
    ui->ChooseItem(list.GetHwnd(), 0);
    EXPECT_EQ(ui->Focus(), list.GetHwnd());
    form.heard.clear();
    for (const std::uint32_t key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_UP}) {
      ui->PressKey(form.GetHwnd(), key);
      selections.push_back(ui->Selection(list.GetHwnd()));
    }
    notices = form.HeardFrom(kList).size();
    form.EndDialog(IDOK);
  });
  ASSERT_EQ(form.DoModal(nullptr), IDOK);
  // The last row stops the list, but each key tells the parent.
  EXPECT_EQ(selections, (std::vector<int>{1, 2, 2, 1}));
  EXPECT_EQ(notices, 4u);
}

}  // namespace
}  // namespace qe::conformance
