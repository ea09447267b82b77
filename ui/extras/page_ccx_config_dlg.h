// The CCX configuration page (bar button CCX): the options of the CCX
// control word (CCX 2.0, radio measurement, non-serving channel
// measurement and its limit, RF roaming, voice rate; the others wait
// hidden), the call-admission commands, and the diagnostic-channel test
// against a chosen profile.
// A frameless child of the page host's upper frame, 529 x 130 dialog units.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageCCXConfigDlg : public CPage<CPageCCXConfigDlg> {
 public:
  enum {
    IDD = 437,
    IDC_APPLY = 1044,
    IDC_MEASURE_LIMIT = 1246,
    IDC_ENABLE = 1261,
    IDC_CCKM = 1262,
    IDC_RM = 1263,
    IDC_DCRM = 1264,
    IDC_CCKM_LABEL = 1293,
    IDC_RM_LABEL = 1294,
    IDC_DCRM_LABEL = 1295,
    IDC_MEASURE_LIMIT_LABEL = 1296,
    IDC_PROFILE = 1522,
    IDC_CAC_COMMAND = 1542,
    IDC_CAC_LABEL = 1563,
    IDC_NETWORK_EAP = 1568,
    IDC_RF_ROAM = 1569,
    IDC_CAC = 1570,
    IDC_ROTATE_PROFILE = 1571,
    IDC_MFP = 1572,
    IDC_CAC_APPLY = 1574,
    IDC_CONNECT = 1575,
    IDC_ENABLE_LABEL = 1577,
    IDC_NETWORK_EAP_LABEL = 1578,
    IDC_RF_ROAM_LABEL = 1579,
    IDC_CAC_ENABLE_LABEL = 1580,
    IDC_ROTATE_PROFILE_LABEL = 1581,
    IDC_MFP_LABEL = 1582,
    IDC_DIAGNOSTIC_LABEL = 1583,
    IDC_INFORMATION_GROUP = 1605,
    IDC_PROFILE_NAME_LABEL = 1606,
    IDC_SSID_LABEL = 1607,
    IDC_PROFILE_NAME = 1608,
    IDC_SSID = 1609,
    IDC_DIAGNOSTIC_CAPABLE = 1610,
    IDC_SELECT_PROFILE_LABEL = 1611,
    IDC_DIAGNOSTIC_CAPABLE_LABEL = 1612,
    IDC_VOICE_RATE = 1622,
    IDC_VOICE_RATE_LABEL = 1623,
    IDC_BUSY_SENSE = 1624,
    IDC_BUSY_SENSE_LABEL = 1625,
  };

  CPageCCXConfigDlg();

 private:
  static const plat::ControlTemplate kControls[];
  static const plat::DialogTemplate kTemplate;

  void OnInitPage() override;
};
