// The user certificate sub-tab of the WAPI page: the shared certificate page controls
// (cert_page_controls.h) under the user certificate heading.
// A frameless child of the WAPI page's sub-page area.
#pragma once

#include "ui/profiles/cert_page_controls.h"
#include "ui/window/resize_dlg.h"

class CPageUserCertDlg : public CPage<CPageUserCertDlg> {
 public:
  enum {
    IDD = 421,
    IDC_HEADING = 1491,
  };

  CPageUserCertDlg();
};
