// The WPS tab of the network detail view: the network's security and the fields of its WPS
// element, a label and a value each.
// A frameless child of the detail view's tab area, 502 x 115 dialog units.
#pragma once

#include <string>

#include "driver/records/information_elements.h"
#include "platform/graphics.h"
#include "ui/window/resize_dlg.h"

class CPageWPSStatusDlg : public CPage<CPageWPSStatusDlg> {
 public:
  enum {
    IDD = 161,
    IDC_AUTH_TYPE_LABEL = 1340,
    IDC_ENCRY_TYPE_LABEL = 1347,
    IDC_CONFIG_METH_LABEL = 1348,
    IDC_DEVICE_PW_ID_LABEL = 1349,
    IDC_SELECTED_REG_LABEL = 1350,
    IDC_STATE_LABEL = 1351,
    IDC_VERSION_LABEL = 1352,
    IDC_AP_SETUP_LOCKED_LABEL = 1353,
    IDC_UUID_E_LABEL = 1354,
    IDC_RF_BAND_LABEL = 1355,
    IDC_AUTH_TYPE = 1344,
    IDC_ENCRY_TYPE = 1356,
    IDC_CONFIG_METH = 1357,
    IDC_DEVICE_PW_ID = 1358,
    IDC_SELECTED_REG = 1359,
    IDC_STATE = 1360,
    IDC_VERSION = 1361,
    IDC_AP_SETUP_LOCKED = 1362,
    IDC_UUID_E = 1363,
    IDC_RF_BAND = 1364,
  };

  CPageWPSStatusDlg();

  // The network's security texts (as the General tab shows them) and the
  // WPS texts of its parsed elements.
  void ShowNetwork(const std::string& authentication, const std::string& encryption,
                   const PARSED_IE& parsed);

 private:
  void OnInitPage() override;

  plat::Font m_font;
};
