// The profile editor: lower view 4.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CProfileEditorDlg : public CPage<CProfileEditorDlg> {
 public:
  static constexpr int IDD = 179;

  CProfileEditorDlg();
};
