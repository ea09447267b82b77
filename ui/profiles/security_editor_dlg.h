// The security editor: lower view 6.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units: hidden
// placeholders that give the places of the three tab buttons (authentication and security,
// 802.1X, WAPI) and the area of their pages, and OK and Cancel under them.
#pragma once

#include "ui/window/resize_dlg.h"

class CSecurityEditorDlg : public CPage<CSecurityEditorDlg> {
 public:
  enum {
    IDD = 426,
    IDC_OK = 1331,
    IDC_CANCEL = 1372,
    IDC_TAB_AUTH_ENCRY = 1383,
    IDC_TAB_8021X = 1384,
    IDC_TAB_WAPI = 1385,
    IDC_TAB_AREA = 1067,
  };

  CSecurityEditorDlg();
};
