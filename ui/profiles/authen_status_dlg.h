// The authentication status view: lower view 8.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units: a
// heading, the adapter and profile lines, the time-stamped list of status lines and a centred
// Cancel (the template's OK stays hidden).
#pragma once

#include "ui/window/resize_dlg.h"

class CAuthenStatusDlg : public CPage<CAuthenStatusDlg> {
 public:
  enum {
    IDD = 432,
    IDC_HEADING = 1498,
    IDC_CARD = 1027,
    IDC_PROFILE = 1499,
    IDC_STATUS_LIST = 1497,
    IDC_OK = 1331,
    IDC_CANCEL = 1372,
  };

  CAuthenStatusDlg();

 private:
  void OnInitPage() override;
};
