// The profile page (bar button Profile): the stored connection profiles.
// A frameless child of the page host's upper frame, 529 x 130 dialog units: the profile list
// with Add, Edit, Delete, Activate, Import and Export under it, and on the right the details
// of the selected profile.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageProfileDlg : public CPage<CPageProfileDlg> {
 public:
  enum {
    IDD = 114,
    IDC_PROFILE_LIST_TITLE = 1039,
    IDC_PROFILE_LIST = 1040,
    IDC_ADD = 112,
    IDC_EDIT = 1042,
    IDC_DELETE = 1043,
    IDC_ACTIVATE = 1044,
    IDC_IMPORT = 1380,
    IDC_EXPORT = 1381,
    // Details: a label and a value each.
    IDC_PROFILE_LABEL = 1028,
    IDC_PROFILE = 1031,
    IDC_SSID_LABEL = 1045,
    IDC_SSID = 1055,
    IDC_NETTYPE_LABEL = 1046,
    IDC_NETTYPE = 1056,
    IDC_AUTH_LABEL = 1047,
    IDC_AUTH = 1057,
    IDC_ENCRYP_LABEL = 1048,
    IDC_ENCRYP = 1058,
    IDC_USE8021X_LABEL = 1049,
    IDC_USE8021X = 1059,
    IDC_CHANNEL_LABEL = 1051,
    IDC_CHANNEL = 1061,
    IDC_POWER_SAVE_LABEL = 1052,
    IDC_POWER_SAVE = 1062,
    IDC_TX_POWER_LABEL = 1050,
    IDC_TX_POWER = 1060,
    IDC_RTS_LABEL = 1053,
    IDC_RTS = 1063,
    IDC_FRAG_LABEL = 1054,
    IDC_FRAG = 1064,
  };

  CPageProfileDlg();

 private:
  void OnInitPage() override;
};
