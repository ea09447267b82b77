// The WAPI tab of the profile editor and the security editor: hidden placeholders that give
// the place of its own tab host, of the two certificate sub-tab buttons (user certificate,
// authentication server certificate) and of the area of their pages.
// A frameless child of its host's tab area, 502 x 115 dialog units.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageWAPIDlg : public CPage<CPageWAPIDlg> {
 public:
  enum {
    IDD = 190,
    IDC_TAB_HOST = 1437,
    IDC_TAB_USER_CERT = 1442,
    IDC_TAB_AS_CERT = 1443,
    IDC_TAB_AREA = 1067,
  };

  CPageWAPIDlg();
};
