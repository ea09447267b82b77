// The WMM page (bar button WMM): WMM, power save and direct link.
// A frameless child of the page host's upper frame, 529 x 130 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageWMMDlg : public CPage<CPageWMMDlg> {
 public:
  static constexpr int IDD = 117;

  CPageWMMDlg();
};
