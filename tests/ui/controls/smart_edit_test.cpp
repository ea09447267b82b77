/*
 * Tests the filtering edit control in a host dialog that records the commands it gets. Keys the
 * filter refuses are dropped as they are typed and send no EN_CHANGE. Text set by the program goes
 * in unfiltered, the text limit still holds, and a hint balloon shown on request closes at the
 * next key.
 */
#include "ui/controls/smart_edit.h"

#include <gtest/gtest.h>

#include "platform/controls/edit.h"
#include "platform/headless/harness.h"
#include "tests/ui/controls/host_dialog.h"

namespace {

constexpr int kKey = 1246;

const plat::ControlTemplate kRows[] = {
    {kKey, plat::ControlKind::Custom, 10, 10, 120, 14, {}, WS_TABSTOP, &CSmartEdit::kClass},
    {IDOK, plat::ControlKind::DefPushButton, 10, 40, 50, 14, "OK"},
};

class SmartEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dialog.Create(nullptr));
    edit = dialog.Item(kKey);
    smart = plat::ControlObject<CSmartEdit>(edit);
    ASSERT_NE(smart, nullptr);
    plat::SetFocus(edit);
    machine.RunUntilIdle();
  }

  headless::Harness machine;
  qe::test::HostDialog dialog{kRows};
  plat::Hwnd edit = nullptr;
  CSmartEdit* smart = nullptr;
};

TEST_F(SmartEditTest, RefusesWhatItsFilterDoesNotTakeAsItIsTyped) {
  struct Case {
    EditFilter filter;
    const char* typed;
    const char* kept;
  };
  // Traced: 1Z2\b3 keeps 1, drops Z, keeps 2, removes it at the backspace, then adds 3, giving 13;
  // SignedDigits keeps the minus sign and the digits but drops the letter and the point.
  const Case cases[] = {
      {EditFilter::HexDigits, "12G4", "124"},
      {EditFilter::HexDigits, "aF09 x-Bc", "aF09Bc"},
      // Backspace is editing, not text.
      {EditFilter::HexDigits, "1Z2\b3", "13"},
      {EditFilter::SignedDigits, "-7a5.0", "-750"},
      {EditFilter::AnyCharacter, "Key #1 g-!", "Key #1 g-!"},
  };
  for (const Case& c : cases) {
    // The text is cleared before the filter is set, so each case starts empty.
    plat::SetWindowText(edit, "");
    smart->SetFilter(c.filter);
    machine.TypeText(edit, c.typed);
    EXPECT_EQ(machine.Text(edit), c.kept) << c.typed;
  }
}

TEST_F(SmartEditTest, TellsTheParentOfTheKeysItTookOnly) {
  smart->SetFilter(EditFilter::HexDigits);
  dialog.commands.clear();
  machine.TypeText(edit, "1x2yz");
  const auto changes = dialog.CommandsWith(EN_CHANGE);
  // Of the five keys only 1 and 2 pass the hex filter, so there are two changes.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0], (qe::test::SentCommand{kKey, EN_CHANGE, edit}));
}

TEST_F(SmartEditTest, KeepsItsLimitAndTakesTextSetByProgramAsItIs) {
  smart->SetFilter(EditFilter::HexDigits);
  plat::Edit(edit).LimitText(4);
  // With a limit of 4, E and F pass the filter but are refused by the limit, which raises
  // EN_MAXTEXT.
  machine.TypeText(edit, "ABCDEF");
  EXPECT_EQ(machine.Text(edit), "ABCD");
  EXPECT_FALSE(dialog.CommandsWith(EN_MAXTEXT).empty());

  // A page puts a stored key back whatever it holds.
  plat::SetWindowText(edit, "k3y!");
  EXPECT_EQ(machine.Text(edit), "k3y!");
}

TEST_F(SmartEditTest, ShowsItsHintUntilTheNextKey) {
  smart->SetFilter(EditFilter::HexDigits);
  smart->SetHint("Key", "The key must have exactly 10 characters.", TTI_ERROR);
  // Setting a hint alone shows nothing.
  EXPECT_FALSE(machine.Balloon(edit));

  smart->ShowHint();
  const auto balloon = machine.Balloon(edit);
  ASSERT_TRUE(balloon);
  EXPECT_EQ(balloon->title, "Key");
  EXPECT_EQ(balloon->text, "The key must have exactly 10 characters.");
  EXPECT_EQ(balloon->icon, TTI_ERROR);

  // Any key ends it, one the filter refuses as well as one it takes.
  machine.TypeText(edit, "z");
  EXPECT_FALSE(machine.Balloon(edit));
  smart->ShowHint();
  machine.TypeText(edit, "1");
  EXPECT_FALSE(machine.Balloon(edit));
  // The refused z left no text, so only the 1 remains.
  EXPECT_EQ(machine.Text(edit), "1");
}

}  // namespace
