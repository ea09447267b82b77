// The CCX tab of the network detail view: whether the network offers CCKM, CMIC and CKIP.
// A frameless child of the detail view's tab area, 502 x 115 dialog units.
#pragma once

#include "driver/records/information_elements.h"
#include "platform/graphics.h"
#include "ui/window/resize_dlg.h"

class CPageCCXDlg : public CPage<CPageCCXDlg> {
 public:
  enum {
    IDD = 163,
    IDC_CCKM_LABEL = 1365,
    IDC_CMIC_LABEL = 1366,
    IDC_CKIP_LABEL = 1367,
    IDC_CCKM = 1368,
    IDC_CMIC = 1369,
    IDC_CKIP = 1370,
  };

  CPageCCXDlg();

  // TRUE or FALSE for the network's CCKM, CMIC and CKIP.
  void ShowNetwork(const PARSED_IE& parsed);

 private:
  void OnInitPage() override;

  plat::Font m_font;
};
