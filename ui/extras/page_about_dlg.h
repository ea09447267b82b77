// The About page (bar button About).
// A frameless child of the page host's upper frame, 529 x 130 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageAboutDlg : public CPage<CPageAboutDlg> {
 public:
  static constexpr int IDD = 120;

  CPageAboutDlg();
};
