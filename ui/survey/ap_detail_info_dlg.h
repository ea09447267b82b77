// The network detail view: lower view 1.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CAPDetailInfoDlg : public CPage<CAPDetailInfoDlg> {
 public:
  static constexpr int IDD = 156;

  CAPDetailInfoDlg();
};
