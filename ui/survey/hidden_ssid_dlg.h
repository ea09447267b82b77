// The hidden-SSID prompt: lower view 5.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units: the
// prompt, an edit for the network name (at most 32 characters), OK and Cancel.
// OK (with a name) and Cancel answer the configuration window with MSG_SHOW_HIDDENSSID
// wParam 0, lParam 1 and 0; the window then reads the name with Ssid().
#pragma once

#include <string>

#include "ui/window/resize_dlg.h"

class CHiddenSsidDlg : public CPage<CHiddenSsidDlg> {
 public:
  enum {
    IDD = 431,
    IDC_HIDDEN_TEXT = 1501,
    IDC_HIDDEN_SSID = 1502,
    IDC_OK = 1331,
    IDC_CANCEL = 1372,
  };
  static constexpr int kMaxSsid = 32;

  CHiddenSsidDlg();

  // The name typed, without white space around it.
  std::string Ssid() const;

 private:
  static const ui::Command<CHiddenSsidDlg> kCommands[];

  void OnInitPage() override;
  void OnShown() override;
  void OnOk();
  void OnCancel();
  void Answer(bool ok) const;
};
