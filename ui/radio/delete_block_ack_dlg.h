// The delete-Block-Ack view: lower view 3.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CDeleteBlockAckDlg : public CPage<CDeleteBlockAckDlg> {
 public:
  static constexpr int IDD = 177;

  CDeleteBlockAckDlg();
};
