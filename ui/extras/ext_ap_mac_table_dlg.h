// The soft-AP station table: lower view 11.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CExtAPMACTableDlg : public CPage<CExtAPMACTableDlg> {
 public:
  static constexpr int IDD = 263;

  CExtAPMACTableDlg();
};
