// The Receive tab of the statistics page: one row per receive counter, each a label, an "="
// sign and the value.
// A frameless child of the statistics page's tab area, 502 x 118 dialog units.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageStatisticsRXDlg : public CPage<CPageStatisticsRXDlg> {
 public:
  enum {
    IDD = 116,
    IDC_RXOK_LABEL = 1069,
    IDC_RXCRC_LABEL = 1070,
    IDC_DROP_LABEL = 1071,
    IDC_RXDUPLI_LABEL = 1072,
    IDC_RXOK_EQUALS = 1073,
    IDC_RXCRC_EQUALS = 1074,
    IDC_DROP_EQUALS = 1075,
    IDC_RXDUPLI_EQUALS = 1076,
    IDC_RXOK = 1077,
    IDC_RXCRC = 1078,
    IDC_DROP = 1079,
    IDC_RXDUPLI = 1080,
  };

  CPageStatisticsRXDlg();
};
