// The system configuration tab of the profile editor: the profile's name and SSID, network
// type, transmit power, preamble and ad hoc channel on the left; power save mode, the RTS and
// fragmentation thresholds (a check box, a slider between its range labels and an edit each)
// and the diagnostic capability on the right. The profile number and its label are hidden.
// A frameless child of the editor's tab area, 502 x 115 dialog units.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageSystemConfigDlg : public CPage<CPageSystemConfigDlg> {
 public:
  enum {
    IDD = 180,
    IDC_PROFILE_LABEL = 1028,
    IDC_PROFILE_NAME = 1245,
    IDC_PROFILE_ID_LABEL = 1398,
    IDC_PROFILE_ID = 1246,
    IDC_SSID_LABEL = 1045,
    IDC_SSID = 1386,
    IDC_NETTYPE_LABEL = 1046,
    IDC_NETTYPE = 1393,
    IDC_TX_POWER_LABEL = 1050,
    IDC_TX_POWER = 1060,
    IDC_PREAMBLE_LABEL = 1407,
    IDC_PREAMBLE = 1395,
    IDC_CHANNEL_LABEL = 1051,
    IDC_CHANNEL = 1396,
    IDC_POWER_SAVE_LABEL = 1052,
    IDC_CAM = 1387,
    IDC_CAM_LABEL = 1399,
    IDC_PSM = 1388,
    IDC_PSM_LABEL = 1400,
    IDC_USE_RTS = 1389,
    IDC_USE_RTS_LABEL = 1401,
    IDC_RTS_MIN = 1403,
    IDC_RTS_SLIDER = 1391,
    IDC_RTS_MAX = 1404,
    IDC_RTS = 1397,
    IDC_USE_FRAG = 1390,
    IDC_USE_FRAG_LABEL = 1402,
    IDC_FRAG_MIN = 1405,
    IDC_FRAG_SLIDER = 1392,
    IDC_FRAG_MAX = 1406,
    IDC_FRAG = 1248,
    IDC_DIAGNOSTIC = 1591,
    IDC_DIAGNOSTIC_LABEL = 1592,
  };

  // The longest profile name and SSID, and the profile number's digits.
  static constexpr int kMaxName = 32;
  static constexpr int kMaxSsid = 32;
  static constexpr int kIdDigits = 3;

  CPageSystemConfigDlg();

 protected:
  void OnInitPage() override;
};
