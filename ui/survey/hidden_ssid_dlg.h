// The hidden-SSID prompt: lower view 5.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units: the
// prompt, an edit for the network name (at most 32 characters), OK and Cancel.
#pragma once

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

 private:
  void OnInitPage() override;
};
