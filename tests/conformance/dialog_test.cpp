// Dialogs: modal runs and their ends, message boxes, and the state the
// standard controls keep as the user works them.
#include "platform/controls/combo_box.h"
#include "platform/layout.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "tests/conformance/conformance.h"
#include "tests/conformance/form.h"

namespace qe::conformance {
namespace {

using DialogTest = Conformance;

// Each case arms a callback that runs once the form's caption is shown and acts as the user inside
// the modal run. A click on OK or Cancel gives that button's id. A posted WM_CLOSE and a destroyed
// window both give IDCANCEL.
TEST_F(DialogTest, AModalRunEndsWithTheButtonPressedOrCancelWhenClosed) {
  struct Case {
    const char* what;
    std::function<void(Form&)> user;
    int result;
  };
  const Case cases[] = {
      {"OK", [&](Form& f) { ui->Click(f.Item(IDOK)); }, IDOK},
      {"Cancel", [&](Form& f) { ui->Click(f.Item(IDCANCEL)); }, IDCANCEL},
      {"closed", [&](Form& f) { plat::PostMessage(f.GetHwnd(), WM_CLOSE, 0, 0); }, IDCANCEL},
      {"destroyed", [&](Form& f) { plat::DestroyWindow(f.GetHwnd()); }, IDCANCEL},
  };
  for (const Case& c : cases) {
    // Each case gets a new Form, because the run before it ended with the dialog's window gone.
    Form form;
    // The action is armed before DoModal, since DoModal does not return until the dialog ends.
    // TearDown fails the test if an armed answer goes unused.
    ui->WhenShown(kFormCaption, [&] { c.user(form); });
    EXPECT_EQ(form.DoModal(nullptr), c.result) << c.what;
    // Whatever way the run ended, no window may be left behind.
    EXPECT_FALSE(form.HasWindow()) << c.what;
  }
}

TEST_F(DialogTest, EndingDuringInitialisationReturnsAtOnce) {
  Form form;
  // EndDialog is called from inside OnInitDialog, before any user action. DoModal returns that
  // value and leaves no window.
  form.onInit = [&] { form.EndDialog(7); };
  EXPECT_EQ(form.DoModal(nullptr), 7);
  EXPECT_FALSE(form.HasWindow());
}

TEST_F(DialogTest, AMessageBoxIsAnsweredWithTheButtonChosen) {
  // Each answer is armed just before the box it is meant for, and the two are used in order. The
  // driver records the caption and text of each box it shows.
  ui->AnswerMessageBox(IDOK);
  EXPECT_EQ(plat::ShowMessageBox(nullptr, "C:\\x\\DaZEDUD.dll", "Load dll fail", MB_OK), IDOK);
  ui->AnswerMessageBox(IDNO);
  EXPECT_EQ(plat::ShowMessageBox(nullptr, "Replace it?", "Save", MB_YESNO), IDNO);
  ASSERT_EQ(ui->MessageBoxes().size(), 2u);
  EXPECT_EQ(ui->MessageBoxes()[0].caption, "Load dll fail");
  EXPECT_EQ(ui->MessageBoxes()[0].text, "C:\\x\\DaZEDUD.dll");
  EXPECT_EQ(ui->MessageBoxes()[1].caption, "Save");
  // Once answered, the box is gone, so no window is found by its title.
  EXPECT_EQ(plat::FindWindowByTitle("Load dll fail"), nullptr);
}

TEST_F(DialogTest, AMessageBoxOverAModalDialogIsAnsweredInsideIt) {
  Form form;
  int answer = 0;
  // The box is owned by the modal dialog and is answered inside its run. The click on OK then ends
  // the outer run with IDOK.
  ui->WhenShown(kFormCaption, [&] {
    ui->AnswerMessageBox(IDCANCEL);
    answer = plat::ShowMessageBox(form.GetHwnd(), "Go on?", "Question", MB_OKCANCEL);
    ui->Click(form.Item(IDOK));
  });
  EXPECT_EQ(form.DoModal(nullptr), IDOK);
  EXPECT_EQ(answer, IDCANCEL);
}

// Pages look their controls up again on every refresh: a control found
// once must never stand for one that was destroyed or for another dialog's.
TEST_F(DialogTest, AControlIsFoundByIdOnlyWhileItIsThere) {
  Form first;
  Form second;
  ASSERT_TRUE(first.Create(nullptr));
  ASSERT_TRUE(second.Create(nullptr));
  // Both forms come from the same template, so each has its own control with this id, and the two
  // handles differ.
  const plat::Hwnd edit = first.Item(kEdit);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(first.Item(kEdit), edit);
  EXPECT_NE(second.Item(kEdit), nullptr);
  EXPECT_NE(second.Item(kEdit), edit);

  // Once destroyed, the id finds nothing. A new control created with the same id on the same form
  // is found in its place, with the form as its parent.
  plat::DestroyWindow(edit);
  EXPECT_EQ(first.Item(kEdit), nullptr);
  const plat::Hwnd again =
      plat::CreateControl(first.GetHwnd(), {kEdit, plat::ControlKind::Edit, 5, 18, 100, 12, ""});
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(first.Item(kEdit), again);
  EXPECT_EQ(plat::GetParent(first.Item(kEdit)), first.GetHwnd());

  const plat::Hwnd gone = second.GetHwnd();
  plat::DestroyWindow(gone);
  // Asking a destroyed dialog's handle for a control gives null, not its former edit.
  EXPECT_EQ(plat::GetDlgItem(gone, kEdit), nullptr);
  plat::DestroyWindow(first.GetHwnd());
}

// Creates a modeless form, shows it and handles the pending messages before each test, so the
// controls can take clicks and keys from the start.
class ControlStateTest : public Conformance {
 protected:
  void SetUp() override {
    ASSERT_TRUE(form.Create(nullptr));
    // A modeless dialog starts hidden; the user sees it once shown.
    EXPECT_FALSE(ui->Visible(form.GetHwnd()));
    plat::ShowWindow(form.GetHwnd(), SW_SHOW);
    // The messages that showing the form caused are handled here, before the test's own actions
    // are checked.
    ui->RunUntilIdle();
  }

  Form form;
};

TEST_F(ControlStateTest, ComboBoxesKeepTheirItemsAndTellTheParentOfAChoice) {
  const plat::ComboBox combo(form.Item(kCombo));
  combo.AddString("first");
  combo.AddString("Second");
  EXPECT_EQ(ui->Items(combo.GetHwnd()), (std::vector<std::string>{"first", "Second"}));
  // -1 means that no item is chosen yet.
  EXPECT_EQ(ui->Selection(combo.GetHwnd()), -1);
  // The match ignores letter case, so "second" finds "Second" at index 1. An unknown string gives
  // CB_ERR.
  EXPECT_EQ(combo.FindStringExact("second"), 1);
  EXPECT_EQ(combo.FindStringExact("third"), CB_ERR);
  // Set by the program: no notification.
  combo.SetCurSel(1);
  EXPECT_EQ(ui->Text(combo.GetHwnd()), "Second");
  EXPECT_TRUE(form.HeardFrom(kCombo).empty());

  // A choice made as the user does send CBN_SELCHANGE. The search allows for other notices around
  // it.
  ui->ChooseItem(combo.GetHwnd(), 0);
  EXPECT_EQ(ui->Selection(combo.GetHwnd()), 0);
  EXPECT_EQ(ui->Text(combo.GetHwnd()), "first");
  const auto heard = form.HeardFrom(kCombo);
  EXPECT_NE(std::find(heard.begin(), heard.end(), Heard{kCombo, CBN_SELCHANGE}), heard.end());
}

TEST_F(ControlStateTest, CheckBoxesAndRadioGroupsFollowTheClicks) {
  const plat::Hwnd check = form.Item(kCheck);
  // Each click flips the check box. Setting it checked twice leaves it checked, since a set does
  // not flip it.
  ui->Click(check);
  EXPECT_TRUE(ui->Checked(check));
  ui->Click(check);
  EXPECT_FALSE(ui->Checked(check));
  ui->SetChecked(check, true);
  ui->SetChecked(check, true);
  EXPECT_TRUE(ui->Checked(check));

  // Auto radio buttons uncheck the others of their group only.
  ui->Click(form.Item(kRadioOther));
  ui->Click(form.Item(kRadioOne));
  ui->Click(form.Item(kRadioTwo));
  // The click on the second radio button unchecks the first one, its group mate. The button in the
  // other group, started by its own WS_GROUP, stays checked.
  EXPECT_FALSE(ui->Checked(form.Item(kRadioOne)));
  EXPECT_TRUE(ui->Checked(form.Item(kRadioTwo)));
  EXPECT_TRUE(ui->Checked(form.Item(kRadioOther)));
}

TEST_F(ControlStateTest, DisabledOrHiddenControlsTakeNoClick) {
  const plat::Hwnd check = form.Item(kCheck);
  plat::EnableWindow(check, false);
  ui->Click(check);
  EXPECT_FALSE(ui->Checked(check));
  EXPECT_FALSE(ui->Enabled(check));

  // Nor does a control on a disabled or hidden dialog.
  plat::EnableWindow(check, true);
  // The check box is enabled again, but its dialog is disabled, so the click still has no effect.
  plat::EnableWindow(form.GetHwnd(), false);
  ui->Click(check);
  EXPECT_FALSE(ui->Checked(check));
  plat::EnableWindow(form.GetHwnd(), true);
  plat::ShowWindow(form.GetHwnd(), SW_HIDE);
  ui->Click(check);
  EXPECT_FALSE(ui->Checked(check));
  // Hiding the dialog hides its controls as well. The kHidden row passes false in its last field
  // and is expected not to be visible at all.
  EXPECT_FALSE(ui->Visible(check));
  EXPECT_FALSE(ui->Visible(form.Item(kHidden)));
  // None of these clicks reached the check box, so it sent no notice.
  EXPECT_TRUE(form.HeardFrom(kCheck).empty());
}

}  // namespace
// The inner page is a visible child dialog of the form. Its static shares the id of the form's own
// hidden static, which the search passes over. kCheck is found directly on the form.
TEST_F(ControlStateTest, TheShownControlWithAnIdIsFoundAmongTheDescendants) {
  // A page on the form holds a shown control with the id of the form's
  // own hidden one.
  static const plat::ControlTemplate rows[] = {
      {kHidden, plat::ControlKind::Static, 5, 5, 30, 10, "inner"}};
  static const plat::DialogTemplate page{
      2, 60, 30, "", "MS Shell Dlg", 8, WS_CHILD | WS_VISIBLE, rows};
  Form inner(page);
  ASSERT_TRUE(inner.Create(form.GetHwnd()));
  ui->RunUntilIdle();
  EXPECT_EQ(plat::FindShownDescendant(form.GetHwnd(), kHidden), inner.Item(kHidden));
  EXPECT_EQ(plat::FindShownDescendant(form.GetHwnd(), kCheck), form.Item(kCheck));

  // Once the page is hidden, its control no longer counts as shown, and nothing else with that id
  // is. An id that no control has gives null.
  plat::ShowWindow(inner.GetHwnd(), SW_HIDE);
  EXPECT_EQ(plat::FindShownDescendant(form.GetHwnd(), kHidden), nullptr);
  EXPECT_EQ(plat::FindShownDescendant(form.GetHwnd(), 9999), nullptr);
}

}  // namespace qe::conformance
