// The credential prompt (PEAP setting): lower view 7.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units: a line
// that says what is asked, the identity and password with their labels, OK and Cancel.
#pragma once

#include "ui/window/resize_dlg.h"

class CPeapSettingDlg : public CPage<CPeapSettingDlg> {
 public:
  enum {
    IDD = 434,
    IDC_DESCRIPTION = 1515,
    IDC_IDENTITY_LABEL = 1516,
    IDC_IDENTITY = 1245,
    IDC_PASSWORD_LABEL = 1034,
    IDC_PASSWORD = 1037,
    IDC_OK = 1331,
    IDC_CANCEL = 1372,
  };

  CPeapSettingDlg();
};
