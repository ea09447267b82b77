/*
 * Checks ShowMessageDialog: it shows a modal "QeUI" dialog with the message and an OK button
 * labelled from g_Language, and returns 1 for OK and 2 when the dialog is closed or destroyed. The
 * modal idle hook plays the user while the dialog's loop runs.
 */
#include <gtest/gtest.h>

#include "app/language_table.h"
#include "platform/headless/harness.h"
#include "app/message_box_dlg.h"

namespace {

class MessageDialogTest : public ::testing::Test {
 protected:
  // The OK button's text comes from the global language table, which is empty by default, so it is
  // set here and cleared after each test.
  void SetUp() override { g_Language.IDS_OK = "OK"; }
  void TearDown() override { g_Language.IDS_OK.clear(); }

  headless::Harness machine;
};

TEST_F(MessageDialogTest, ShowsTheTextAndAnswersOneForOk) {
  std::string label;
  std::string button;
  // The hook runs while the modal loop is idle; it reads the label and button, then clicks OK to
  // end the loop.
  machine.SetModalIdleHook([&] {
    const plat::Hwnd dialog = machine.FindWindow("QeUI");
    label = machine.Text(machine.Item(dialog, CMessageBoxDlg::IDC_MESSAGE));
    button = machine.Text(machine.Item(dialog, IDOK));
    machine.Click(machine.Item(dialog, IDOK));
    return true;
  });
  EXPECT_EQ(ShowMessageDialog("The radio could not be switched."), 1);
  EXPECT_EQ(label, "The radio could not be switched.");
  EXPECT_EQ(button, "OK");
  // After returning, the dialog window no longer exists.
  EXPECT_EQ(machine.FindWindow("QeUI"), nullptr);
}

TEST_F(MessageDialogTest, AnswersTwoWhenClosedOrDestroyed) {
  machine.SetModalIdleHook([&] {
    machine.Post(machine.FindWindow("QeUI"), WM_CLOSE, 0, 0);
    return true;
  });
  EXPECT_EQ(ShowMessageDialog("closed"), 2);

  machine.SetModalIdleHook([&] {
    plat::DestroyWindow(machine.FindWindow("QeUI"));
    return true;
  });
  EXPECT_EQ(ShowMessageDialog("destroyed"), 2);
}

}  // namespace
