// The network detail view: lower view 1.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units: hidden
// placeholders that give the places of the General, WPS, 802.11n and CCX tab buttons and the
// area of the tab pages, and the Close button under them.
#pragma once

#include "ui/window/resize_dlg.h"

class CAPDetailInfoDlg : public CPage<CAPDetailInfoDlg> {
 public:
  enum {
    IDD = 156,
    IDC_CLOSE = 1331,
    IDC_TAB_GENERAL = 1332,
    IDC_TAB_WPS = 1333,
    IDC_TAB_80211N = 1334,
    IDC_TAB_CCX = 1335,
    IDC_TAB_AREA = 1067,
  };

  CAPDetailInfoDlg();
};
