// The advanced page (bar button Advanced): the adapter's radio options.
// A frameless child of the page host's upper frame, 529 x 130 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageAdvanceDlg : public CPage<CPageAdvanceDlg> {
 public:
  static constexpr int IDD = 123;

  CPageAdvanceDlg();
};
