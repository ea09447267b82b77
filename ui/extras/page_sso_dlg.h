// The single sign-on page (bar button SSO).
// A frameless child of the page host's upper frame, 529 x 130 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageSSODlg : public CPage<CPageSSODlg> {
 public:
  static constexpr int IDD = 435;

  CPageSSODlg();
};
