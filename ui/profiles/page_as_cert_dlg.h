// The authentication server (AS) certificate sub-tab of the WAPI page: the shared certificate
// page controls (cert_page_controls.h) under the AS certificate heading.
// A frameless child of the WAPI page's sub-page area.
#pragma once

#include "ui/profiles/cert_page_controls.h"
#include "ui/window/resize_dlg.h"

class CPageASCertDlg : public CPage<CPageASCertDlg> {
 public:
  enum {
    IDD = 194,
    IDC_HEADING = 1448,
  };

  CPageASCertDlg();
};
