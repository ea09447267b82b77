// The authentication status view: lower view 8.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CAuthenStatusDlg : public CPage<CAuthenStatusDlg> {
 public:
  static constexpr int IDD = 432;

  CAuthenStatusDlg();
};
