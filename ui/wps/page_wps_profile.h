// The WPS credential detail view: lower view 9.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageWPSProfile : public CPage<CPageWPSProfile> {
 public:
  static constexpr int IDD = 433;

  CPageWPSProfile();
};
