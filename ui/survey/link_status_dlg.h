// The link status view: lower view 0, the lower frame's usual content.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CLinkStatusDlg : public CPage<CLinkStatusDlg> {
 public:
  static constexpr int IDD = 122;

  CLinkStatusDlg();
};
