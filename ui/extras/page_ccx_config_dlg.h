// The CCX configuration page (bar button CCX).
// A frameless child of the page host's upper frame, 529 x 130 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageCCXConfigDlg : public CPage<CPageCCXConfigDlg> {
 public:
  static constexpr int IDD = 437;

  CPageCCXConfigDlg();
};
