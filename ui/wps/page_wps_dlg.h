// The WPS page (bar button WPS): Wi-Fi Protected Setup runs.
// A frameless child of the page host's upper frame, 529 x 130 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageWPSDlg : public CPage<CPageWPSDlg> {
 public:
  static constexpr int IDD = 119;

  CPageWPSDlg();
};
