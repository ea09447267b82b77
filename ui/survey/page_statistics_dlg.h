// The statistics page (bar button Statistics): transmit and receive counters.
// A frameless child of the page host's upper frame, 529 x 130 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageStatisticsDlg : public CPage<CPageStatisticsDlg> {
 public:
  static constexpr int IDD = 115;

  CPageStatisticsDlg();
};
