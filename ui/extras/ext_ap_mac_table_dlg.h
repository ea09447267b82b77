// The soft-AP station table: lower view 11, shown with the soft-AP page:
// the stations associated with the hosted network and its BSSID.
// A frameless child of the configuration window's lower frame, 529 x 150
// dialog units.
#pragma once

#include "ui/window/resize_dlg.h"

class CExtAPMACTableDlg : public CPage<CExtAPMACTableDlg> {
 public:
  enum {
    IDD = 263,
    IDC_TITLE = 1629,
    IDC_STATIONS = 1630,
    IDC_BSSID_LABEL = 1631,
    IDC_BSSID = 1632,
  };

  CExtAPMACTableDlg();

 private:
  static const plat::ControlTemplate kControls[];
  static const plat::DialogTemplate kTemplate;

  void OnInitPage() override;
};
