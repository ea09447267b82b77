// The program's own message dialog: an icon, a text of two or three lines
// and an OK button.
#pragma once

#include <string>

#include "platform/dialog.h"
#include "platform/types.h"

class CMessageBoxDlg : public plat::Dialog {
 public:
  static constexpr int IDD = 125;
  static constexpr int IDC_MESSAGE = 1032;
  static constexpr int IDI_MESSAGE = 166;

  CMessageBoxDlg();

  // The text shown in the message label.
  std::string m_strMessage;

 protected:
  bool OnInitDialog() override;
};

// The dialog that ShowMessageDialog uses and the window that owns it: the
// agent's own, while the agent runs. Null for both when nobody hosts it.
void SetMessageDialogHost(CMessageBoxDlg* dialog, plat::Hwnd owner);

// Shows `text` in the message dialog, modally: in the host's dialog unless
// that one is showing already, else in a dialog of its own. Returns 1 when
// OK was pressed and 2 when the dialog was closed any other way.
int ShowMessageDialog(const char* text);

// Back to the start of a process: no host.
void ResetMessageDialogHost();
