// The WMM page (bar button WMM): WMM, WMM power save per access category
// and direct links (DLS) to a peer station: their status, their switches,
// the peer's address and timeout, and the list of established links.
// A frameless child of the page host's upper frame, 529 x 130 dialog units.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageWMMDlg : public CPage<CPageWMMDlg> {
 public:
  enum {
    IDD = 117,
    IDC_STATUS_GROUP = 1081,
    IDC_WMM_STATUS_LABEL = 1082,
    IDC_WMM_STATUS = 1083,
    IDC_POWER_SAVE_STATUS_LABEL = 1084,
    IDC_POWER_SAVE_STATUS = 1085,
    IDC_DLS_STATUS_LABEL = 1086,
    IDC_DLS_STATUS = 1087,
    IDC_WMM_ENABLE = 1088,
    IDC_POWER_SAVE = 1089,
    IDC_AC_BK = 1090,
    IDC_AC_BE = 1091,
    IDC_AC_VI = 1092,
    IDC_AC_VO = 1093,
    IDC_DLS_ENABLE = 1094,
    // The peer's address: six edits of two hexadecimal digits, 1095-1100.
    IDC_MAC_1 = 1095,
    IDC_MAC_6 = 1100,
    IDC_TIMEOUT = 1101,
    IDC_DLS_LIST = 1102,
    IDC_SETUP = 1103,
    IDC_TEAR_DOWN = 1104,
    IDC_WMM_ENABLE_LABEL = 1105,
    IDC_POWER_SAVE_LABEL = 1106,
    IDC_AC_BK_LABEL = 1107,
    IDC_AC_BE_LABEL = 1108,
    IDC_AC_VI_LABEL = 1109,
    IDC_AC_VO_LABEL = 1110,
    IDC_DLS_ENABLE_LABEL = 1111,
    IDC_MAC_LABEL = 1112,
    IDC_TIMEOUT_LABEL = 1113,
    IDC_SECOND_LABEL = 1114,
  };

  CPageWMMDlg();

 private:
  static const plat::ControlTemplate kControls[];
  static const plat::DialogTemplate kTemplate;

  void OnInitPage() override;
};
