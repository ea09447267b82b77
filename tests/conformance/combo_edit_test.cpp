// Editable combo boxes (an edit field with a drop-down list) as a page uses
// them: what the user types, what the program sets and the item chosen all
// show in the field, and the parent hears of typing.
#include <string>
#include <vector>

#include "platform/controls/combo_box.h"
#include "platform/window.h"
#include "tests/conformance/conformance.h"
#include "tests/conformance/form.h"

namespace qe::conformance {
namespace {

inline const plat::ControlTemplate kComboForm[] = {
    {kCombo, plat::ControlKind::ComboEdit, 5, 5, 100, 60},
    {kEdit, plat::ControlKind::Edit, 5, 25, 100, 12, ""},
    {IDOK, plat::ControlKind::DefPushButton, 110, 90, 40, 14, "OK", WS_GROUP},
};

inline const plat::DialogTemplate kComboDialog{
    2, 200, 110, "Combo form", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU, kComboForm};

class ComboEditTest : public Conformance {
 protected:
  void SetUp() override {
    ASSERT_TRUE(form.Create(nullptr));
    combo.Attach(form.Item(kCombo));
    for (const char* item : {"home", "office", "lab"}) combo.AddString(item);
    plat::ShowWindow(form.GetHwnd(), SW_SHOW);
    ui->RunUntilIdle();
    form.heard.clear();
  }

  // The edit notifications the combo box sent, in order.
  std::vector<int> EditNotices() const {
    std::vector<int> codes;
    for (const Heard& each : form.HeardFrom(kCombo)) {
      if (each.second == static_cast<int>(CBN_EDITUPDATE) ||
          each.second == static_cast<int>(CBN_EDITCHANGE)) {
        codes.push_back(each.second);
      }
    }
    return codes;
  }

  Form form{kComboDialog};
  plat::ComboBox combo;
};

TEST_F(ComboEditTest, TypingFillsTheFieldTellsOfEachChangeAndLeavesNoItemChosen) {
  ui->ChooseItem(combo.GetHwnd(), 1);
  ui->TypeText(combo.GetHwnd(), "ab");
  // The chosen item's text is selected, so typing replaces it.
  EXPECT_EQ(combo.GetText(), "ab");
  EXPECT_EQ(combo.GetCurSel(), -1);
  const int update = static_cast<int>(CBN_EDITUPDATE);
  const int change = static_cast<int>(CBN_EDITCHANGE);
  EXPECT_EQ(EditNotices(), (std::vector<int>{update, change, update, change}));
}

TEST_F(ComboEditTest, TheFieldShowsTheChosenItemOrTheTextSet) {
  ui->ChooseItem(combo.GetHwnd(), 2);
  EXPECT_EQ(ui->Text(combo.GetHwnd()), "lab");
  EXPECT_EQ(combo.GetCurSel(), 2);
  EXPECT_TRUE(EditNotices().empty()) << "choosing an item is no edit";

  combo.SetText("guest net");
  EXPECT_EQ(combo.GetText(), "guest net");
  EXPECT_EQ(combo.GetCount(), 3) << "the text set is no item";

  combo.SetCurSel(0);
  EXPECT_EQ(combo.GetText(), "home");
}

TEST_F(ComboEditTest, TheLimitStopsTyping) {
  combo.LimitText(4);
  ui->TypeText(combo.GetHwnd(), "abcdef");
  EXPECT_EQ(combo.GetText(), "abcd");
}

}  // namespace
}  // namespace qe::conformance
