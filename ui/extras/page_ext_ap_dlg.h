// The soft-AP page (bar button Soft AP), on OS generation 12 and later.
// A frameless child of the page host's upper frame, 529 x 130 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageExtAPDlg : public CPage<CPageExtAPDlg> {
 public:
  static constexpr int IDD = 261;

  CPageExtAPDlg();
};
