// The 802.1X tab of the profile editor and the security editor: the EAP method and inner method
// menus with their labels and the session resumption check box at the top; under them hidden
// placeholders that give the places of the credential sub-tab buttons (identity, client
// certificate, server certificate, single sign-on) and the area of their pages.
// A frameless child of its host's tab area, 502 x 115 dialog units.
#pragma once

#include "ui/window/resize_dlg.h"

class CPage8021XDlg : public CPage<CPage8021XDlg> {
 public:
  enum {
    IDD = 189,
    IDC_EAP_LABEL = 1433,
    IDC_EAP = 1431,
    IDC_INNER_LABEL = 1434,
    IDC_INNER = 1432,
    IDC_SESSION_RESUMPTION = 1435,
    IDC_SESSION_RESUMPTION_LABEL = 1436,
    IDC_TAB_IDENTITY = 1438,
    IDC_TAB_CLIENT_CERT = 1439,
    IDC_TAB_SERVER_CERT = 1440,
    IDC_TAB_SSO = 1441,
    IDC_TAB_AREA = 1067,
  };

  CPage8021XDlg();
};
