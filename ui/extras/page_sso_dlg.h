// The single sign-on page (bar button SSO): whether the feature is on,
// whether the connection persists after logon, where the user name and
// password come from, and which LEAP or EAP-FAST profile is used.
// A frameless child of the page host's upper frame, 529 x 130 dialog units.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageSSODlg : public CPage<CPageSSODlg> {
 public:
  enum {
    IDD = 435,
    IDC_APPLY = 1044,
    IDC_ENABLE = 1517,
    IDC_PERSISTENT = 1518,
    IDC_WINLOGON_CREDENTIALS = 1519,
    IDC_PROFILE_CREDENTIALS = 1520,
    IDC_PROMPT_CREDENTIALS = 1521,
    IDC_PROFILE = 1522,
    IDC_ENABLE_LABEL = 1523,
    IDC_PERSISTENT_LABEL = 1524,
    IDC_WINLOGON_CREDENTIALS_LABEL = 1525,
    IDC_PROFILE_CREDENTIALS_LABEL = 1526,
    IDC_PROMPT_CREDENTIALS_LABEL = 1527,
    IDC_PROFILE_GROUP = 1528,
    IDC_INFORMATION_GROUP = 1529,
    IDC_SELECT_PROFILE_LABEL = 1530,
    IDC_PROFILE_NAME_LABEL = 1531,
    IDC_SSID_LABEL = 1532,
    IDC_METHOD_LABEL = 1533,
    IDC_PROFILE_NAME = 1534,
    IDC_SSID = 1535,
    IDC_METHOD = 1536,
  };

  CPageSSODlg();

 private:
  static const plat::ControlTemplate kControls[];
  static const plat::DialogTemplate kTemplate;
};
