// The site survey page (bar button Site Survey): the networks in range.
// A frameless child of the page host's upper frame, 529 x 130 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageSiteSurveyDlg : public CPage<CPageSiteSurveyDlg> {
 public:
  static constexpr int IDD = 113;

  CPageSiteSurveyDlg();
};
