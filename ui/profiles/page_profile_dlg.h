// The profile page (bar button Profile): the stored connection profiles.
// A frameless child of the page host's upper frame, 529 x 130 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageProfileDlg : public CPage<CPageProfileDlg> {
 public:
  static constexpr int IDD = 114;

  CPageProfileDlg();
};
