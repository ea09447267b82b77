// The site survey page (bar button Site Survey): the networks in range.
// A frameless child of the page host's upper frame, 529 x 130 dialog units: the sort
// choice and the dBm check box on top, the network list, and Rescan, Add To Profile
// and Connect under it.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageSiteSurveyDlg : public CPage<CPageSiteSurveyDlg> {
 public:
  enum {
    IDD = 113,
    IDC_SORTBY = 1013,
    IDC_AP_LIST_TITLE = 1014,
    IDC_SORT_SSID = 1015,
    IDC_SORT_CHANNEL = 1016,
    IDC_SORT_SIGNAL = 1017,
    IDC_SORT_SSID_TEXT = 1018,
    IDC_SORT_CHANNEL_TEXT = 1019,
    IDC_SORT_SIGNAL_TEXT = 1020,
    IDC_SHOW_DBM = 1021,
    IDC_SHOW_DBM_TEXT = 1022,
    IDC_AP_LIST = 1023,
    IDC_RESCAN = 1024,
    IDC_ADD_PROFILE = 1025,
    IDC_CONNECT = 1026,
  };

  CPageSiteSurveyDlg();

 private:
  void OnInitPage() override;
};
