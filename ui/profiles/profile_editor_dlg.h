// The profile editor: lower view 4.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units: hidden
// placeholders that give the places of the four tab buttons (system configuration,
// authentication and security, 802.1X, WAPI) and the area of their pages, and OK and Cancel
// under them.
#pragma once

#include "ui/window/resize_dlg.h"

class CProfileEditorDlg : public CPage<CProfileEditorDlg> {
 public:
  enum {
    IDD = 179,
    IDC_OK = 1331,
    IDC_CANCEL = 1372,
    IDC_TAB_SYSCONFIG = 1382,
    IDC_TAB_AUTH_ENCRY = 1383,
    IDC_TAB_8021X = 1384,
    IDC_TAB_WAPI = 1385,
    IDC_TAB_AREA = 1067,
  };

  CProfileEditorDlg();
};
