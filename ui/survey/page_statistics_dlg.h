// The statistics page (bar button Statistics): transmit and receive counters.
// A frameless child of the page host's upper frame, 529 x 130 dialog units: hidden
// placeholders that give the places of the Transmit and Receive tab buttons and the area of
// their pages, and the Reset Counter button under them.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageStatisticsDlg : public CPage<CPageStatisticsDlg> {
 public:
  enum {
    IDD = 115,
    IDC_TAB_TX = 1065,
    IDC_TAB_RX = 1066,
    IDC_TAB_AREA = 1067,
    IDC_RESET_COUNTER = 1068,
  };

  CPageStatisticsDlg();
};
