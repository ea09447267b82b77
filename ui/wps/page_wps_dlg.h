// The WPS page (bar button WPS): Wi-Fi Protected Setup runs. The access
// points that offer WPS and the credentials obtained, each in a list; PIN
// and PBC runs with their progress and status; the PIN, the role
// (enrollee or registrar) and the band preference; the credential buttons
// (details, connect, rotate, disconnect, import, delete).
// A frameless child of the page host's upper frame, 529 x 130 dialog units.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageWPSDlg : public CPage<CPageWPSDlg> {
 public:
  enum {
    IDD = 119,
    IDC_AP_LIST = 1151,
    IDC_CREDENTIAL_LIST = 1152,
    IDC_PIN = 1153,
    IDC_PBC = 1154,
    IDC_ASSOCIATE_IE = 1155,
    IDC_PROBE_IE = 1156,
    IDC_AUTO_SELECT = 1157,
    IDC_PROGRESS = 1158,
    IDC_STATUS = 1162,
    IDC_BAND = 1163,
    IDC_RESCAN = 1164,
    IDC_INFORMATION = 1165,
    IDC_DETAIL = 1166,
    IDC_CONNECT = 1167,
    IDC_ROTATE = 1168,
    IDC_DISCONNECT = 1169,
    IDC_IMPORT = 1170,
    IDC_DELETE = 1171,
    IDC_PIN_GROUP = 1172,
    IDC_ROLE_GROUP = 1173,
    IDC_PIN_CODE = 1174,
    IDC_RENEW = 1175,
    IDC_ROLE = 1176,
    IDC_AP_SEPARATOR = 1177,
    IDC_CREDENTIAL_SEPARATOR = 1178,
    IDC_ASSOCIATE_IE_LABEL = 1179,
    IDC_PROBE_IE_LABEL = 1180,
    IDC_AUTO_SELECT_LABEL = 1181,
    IDC_BAND_LABEL = 1182,
  };

  CPageWPSDlg();

 private:
  static const plat::ControlTemplate kControls[];
  static const plat::DialogTemplate kTemplate;

  void OnInitPage() override;
};
