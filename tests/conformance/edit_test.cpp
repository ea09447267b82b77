// Edits as the user types into them: EN_CHANGE, the text limit, read-only,
// digits only and the password character.
#include "platform/controls/edit.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/window.h"
#include "tests/conformance/conformance.h"
#include "tests/conformance/form.h"

namespace qe::conformance {
namespace {

// The edit is attached to the form's kEdit control. The notices from creating and showing the form
// are cleared, so each test counts only what it causes.
class EditTest : public Conformance {
 protected:
  void SetUp() override {
    ASSERT_TRUE(form.Create(nullptr));
    edit.Attach(form.Item(kEdit));
    plat::ShowWindow(form.GetHwnd(), SW_SHOW);
    ui->RunUntilIdle();
    form.heard.clear();
  }

  // Counts the notices with this code from the edit alone. The edit's own id and code make the
  // pair that is searched for.
  std::size_t Heard(int code) const {
    const auto heard = form.HeardFrom(kEdit);
    const qe::conformance::Heard notice{kEdit, code};
    return static_cast<std::size_t>(std::count(heard.begin(), heard.end(), notice));
  }

  Form form;
  plat::Edit edit;
};

TEST_F(EditTest, EachTypedCharacterAndEachTextSetTellsOfTheChange) {
  ui->TypeText(edit.GetHwnd(), "ab 1");
  EXPECT_EQ(ui->Text(edit.GetHwnd()), "ab 1");
  EXPECT_EQ(ui->Focus(), edit.GetHwnd());
  // Each of the four typed characters, the blank included, sends one EN_CHANGE, and typing gives
  // the edit the focus.
  EXPECT_EQ(Heard(EN_CHANGE), 4u);

  edit.SetText("set");
  ui->RunUntilIdle();
  // Setting the text from code also counts as a change, making five once pending messages are
  // handled.
  EXPECT_EQ(Heard(EN_CHANGE), 5u);
}

TEST_F(EditTest, FiltersApplyToTypedText) {
  struct Case {
    const char* what;
    std::function<void()> set;
    const char* typed;
    const char* shown;
    std::size_t changes;
    // Wine also tells of each character the limit refused.
    std::optional<std::size_t> changesUnderWine = std::nullopt;
  };
  const Case cases[] = {
      {"limit", [&] { edit.LimitText(3); }, "abcdef", "abc", 3, 6},
      {"read-only", [&] { edit.SetReadOnly(true); }, "abc", "", 0},
      {"digits only", [&] { edit.SetDigitsOnly(true); }, "1a2-3", "123", 3},
      {"password", [&] { edit.SetPasswordChar('*'); }, "pw", "pw", 2},
  };
  // Every filter is reset before each case, so one case's setting does not carry into the next.
  // With a limit of 3, typing six characters keeps "abc". Windows reports 3 changes, Wine 6.
  for (const Case& c : cases) {
    edit.SetText("");
    edit.LimitText(0);
    edit.SetReadOnly(false);
    edit.SetDigitsOnly(false);
    edit.SetPasswordChar(0);
    c.set();
    ui->RunUntilIdle();
    // Notices from the reset and the setting are dropped, so only the typing is counted.
    form.heard.clear();
    ui->TypeText(edit.GetHwnd(), c.typed);
    EXPECT_EQ(ui->Text(edit.GetHwnd()), c.shown) << c.what;
    const std::size_t changes = UnderWine() ? c.changesUnderWine.value_or(c.changes) : c.changes;
    EXPECT_EQ(Heard(EN_CHANGE), changes) << c.what;
  }
  // The password character set by the last case is still there, because the resets run only before
  // each case.
  EXPECT_EQ(edit.GetPasswordChar(), '*');
}

TEST_F(EditTest, AFullEditSaysSo) {
  edit.LimitText(2);
  ui->TypeText(edit.GetHwnd(), "abc");
  EXPECT_EQ(ui->Text(edit.GetHwnd()), "ab");
  // With room for two characters, typing the third is refused, and the edit sends one EN_MAXTEXT.
  EXPECT_EQ(Heard(EN_MAXTEXT), 1u);
}

}  // namespace
}  // namespace qe::conformance
