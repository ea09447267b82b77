// The security editor: lower view 6.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CSecurityEditorDlg : public CPage<CSecurityEditorDlg> {
 public:
  static constexpr int IDD = 426;

  CSecurityEditorDlg();
};
