// The invalid identity or password prompt: lower view 10.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CInvalidIDPW : public CPage<CInvalidIDPW> {
 public:
  static constexpr int IDD = 150;

  CInvalidIDPW();
};
