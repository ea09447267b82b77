// The 802.11n settings page (bar button 802.11n): the adapter's Block Ack
// and aggregation capability (A-MSDU, spatial-multiplexing power save,
// MPDU aggregation with manual or automatic Block Ack set-up, MPDU
// density), and the Block Ack sessions the driver holds as originator and
// as recipient, with buttons that open the add and delete views.
// A frameless child of the page host's upper frame, 529 x 130 dialog units.
#pragma once

#include "ui/window/resize_dlg.h"

class CPage80211nSettingDlg : public CPage<CPage80211nSettingDlg> {
 public:
  enum {
    IDD = 118,
    IDC_ORIGINATOR_ADD = 112,
    IDC_ORIGINATOR_DELETE = 1043,
    IDC_AMSDU = 1115,
    IDC_MPDU_AGGREGATION = 1116,
    IDC_AMSDU_3839 = 1117,
    IDC_AMSDU_7935 = 1118,
    IDC_ORIGINATOR_TITLE = 1119,
    IDC_SM_ENABLE = 1120,
    IDC_SM_STATIC = 1121,
    IDC_SM_DYNAMIC = 1122,
    IDC_RECIPIENT_TITLE = 1123,
    IDC_BLOCKACK_MANUAL = 1124,
    IDC_BLOCKACK_AUTO = 1125,
    IDC_DENSITY = 1126,
    IDC_APPLY = 1127,
    IDC_ORIGINATOR_LIST = 1128,
    IDC_RECIPIENT_LIST = 1129,
    IDC_ORIGINATOR_DELETE_ALL = 1132,
    IDC_RECIPIENT_ADD = 1133,
    IDC_RECIPIENT_DELETE = 1134,
    IDC_RECIPIENT_DELETE_ALL = 1135,
    IDC_AMSDU_LABEL = 1136,
    IDC_AMSDU_3839_LABEL = 1137,
    IDC_AMSDU_7935_LABEL = 1138,
    IDC_SM_POWER_SAVE_TITLE = 1139,
    IDC_SM_ENABLE_LABEL = 1140,
    IDC_SM_STATIC_LABEL = 1141,
    IDC_SM_DYNAMIC_LABEL = 1142,
    IDC_MPDU_AGGREGATION_SEPARATOR = 1143,
    IDC_BLOCKACK_MANUAL_LABEL = 1144,
    IDC_BLOCKACK_AUTO_LABEL = 1145,
    IDC_DENSITY_LABEL = 1146,
    IDC_ORIGINATOR_MAC_CAPTION = 1147,
    IDC_ORIGINATOR_TID_CAPTION = 1148,
    IDC_RECIPIENT_MAC_CAPTION = 1149,
    IDC_RECIPIENT_TID_CAPTION = 1150,
  };

  CPage80211nSettingDlg();

 private:
  static const plat::ControlTemplate kControls[];
  static const plat::DialogTemplate kTemplate;

  void OnInitPage() override;
};
