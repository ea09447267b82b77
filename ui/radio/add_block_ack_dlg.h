// The add-Block-Ack view: lower view 2.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CAddBlockAckDlg : public CPage<CAddBlockAckDlg> {
 public:
  static constexpr int IDD = 175;

  CAddBlockAckDlg();
};
