// The hidden-SSID prompt: lower view 5.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CHiddenSsidDlg : public CPage<CHiddenSsidDlg> {
 public:
  static constexpr int IDD = 431;

  CHiddenSsidDlg();
};
