// The credential prompt (PEAP setting): lower view 7.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CPeapSettingDlg : public CPage<CPeapSettingDlg> {
 public:
  static constexpr int IDD = 434;

  CPeapSettingDlg();
};
