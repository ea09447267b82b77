#include <gtest/gtest.h>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/dialog.h"
#include "platform/headless/harness.h"
#include "platform/message_box.h"
#include "tests/platform/test_dialog.h"

namespace {

using qe::test::TestDialog;

class DialogTest : public ::testing::Test {
 protected:
  headless::Harness machine;
};

TEST_F(DialogTest, ModalRunEndsWithTheButtonPressed) {
  struct Case {
    int button;
    int result;
  };
  for (const Case& c : {Case{IDOK, IDOK}, Case{IDCANCEL, IDCANCEL}}) {
    TestDialog dialog;
    machine.SetModalIdleHook([&] {
      machine.Click(machine.Item(dialog.GetHwnd(), c.button));
      return true;
    });
    EXPECT_EQ(dialog.DoModal(nullptr), c.result);
    EXPECT_FALSE(dialog.HasWindow());
  }
}

TEST_F(DialogTest, ClosingOrDestroyingAModalDialogEndsItWithCancel) {
  TestDialog closed;
  machine.SetModalIdleHook([&] {
    machine.Post(closed.GetHwnd(), WM_CLOSE, 0, 0);
    return true;
  });
  EXPECT_EQ(closed.DoModal(nullptr), IDCANCEL);

  TestDialog destroyed;
  machine.SetModalIdleHook([&] {
    plat::DestroyWindow(destroyed.GetHwnd());
    return true;
  });
  EXPECT_EQ(destroyed.DoModal(nullptr), IDCANCEL);
}

TEST_F(DialogTest, EndingDuringInitialisationReturnsAtOnce) {
  TestDialog dialog;
  dialog.onInit = [&] { dialog.EndDialog(1); };
  machine.SetModalIdleHook([] {
    ADD_FAILURE() << "the dialog should not have waited";
    return false;
  });
  EXPECT_EQ(dialog.DoModal(nullptr), 1);
  EXPECT_FALSE(dialog.HasWindow());
}

TEST_F(DialogTest, ModalLoopOnAnExistingWindow) {
  TestDialog owner;
  ASSERT_TRUE(owner.Create(nullptr));
  TestDialog view;
  ASSERT_TRUE(view.Create(owner.GetHwnd()));
  machine.SetModalIdleHook([&] {
    view.EndModalLoop(7);
    return true;
  });
  EXPECT_EQ(view.RunModalLoop(), 7);
  EXPECT_TRUE(view.HasWindow());

  machine.SetModalIdleHook([&] {
    plat::DestroyWindow(view.GetHwnd());
    return true;
  });
  EXPECT_EQ(view.RunModalLoop(), IDCANCEL);
  EXPECT_FALSE(view.InModalLoop());
}

TEST_F(DialogTest, MessageBoxIsFoundByItsCaptionAndAnswered) {
  machine.SetModalIdleHook([&] {
    const plat::Hwnd box = machine.FindWindow("Load dll fail");
    EXPECT_EQ(machine.Text(machine.Item(box, 0xFFFF)), "C:\\x\\DaZEDUD.dll");
    machine.Click(machine.Item(box, IDOK));
    return true;
  });
  EXPECT_EQ(plat::ShowMessageBox(nullptr, "C:\\x\\DaZEDUD.dll", "Load dll fail", MB_OK), IDOK);
  EXPECT_EQ(machine.FindWindow("Load dll fail"), nullptr);
}

TEST_F(DialogTest, ControlsKeepTheirState) {
  TestDialog dialog;
  ASSERT_TRUE(dialog.Create(nullptr));
  const plat::Hwnd hwnd = dialog.GetHwnd();
  // A modeless dialog starts hidden; the user sees it once shown.
  EXPECT_FALSE(machine.Visible(hwnd));
  plat::ShowWindow(hwnd, SW_SHOW);

  plat::ComboBox combo(dialog.Item(200));
  combo.AddString("first");
  combo.AddString("Second");
  EXPECT_EQ(combo.GetCount(), 2);
  EXPECT_EQ(combo.GetCurSel(), -1);
  combo.SetCurSel(1);
  EXPECT_EQ(combo.GetItemText(1), "Second");
  EXPECT_EQ(combo.FindStringExact("second"), 1);
  EXPECT_EQ(combo.FindStringExact("third"), CB_ERR);
  EXPECT_EQ(combo.GetText(), "Second");
  machine.SelectComboItem(combo.GetHwnd(), 0);
  EXPECT_EQ(combo.GetCurSel(), 0);
  EXPECT_EQ(dialog.commands, std::vector<int>{200});

  plat::Button check(dialog.Item(300));
  machine.Click(check.GetHwnd());
  EXPECT_TRUE(check.IsChecked());
  machine.Click(check.GetHwnd());
  EXPECT_FALSE(check.IsChecked());

  // Auto radio buttons uncheck the others of their group only.
  machine.Click(dialog.Item(303));
  machine.Click(dialog.Item(301));
  machine.Click(dialog.Item(302));
  EXPECT_FALSE(machine.Checked(dialog.Item(301)));
  EXPECT_TRUE(machine.Checked(dialog.Item(302)));
  EXPECT_TRUE(machine.Checked(dialog.Item(303)));

  // Disabled and hidden controls do not take clicks.
  plat::EnableWindow(check.GetHwnd(), false);
  machine.Click(check.GetHwnd());
  EXPECT_FALSE(check.IsChecked());
  EXPECT_FALSE(machine.Visible(dialog.Item(400)));
}

}  // namespace
