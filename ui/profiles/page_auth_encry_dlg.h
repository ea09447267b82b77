// The authentication and encryption tab of the profile editor and the security editor: the
// authentication and encryption menus, the 802.1X check box, the pre-shared key with its format
// and the show-password check box on the left; the four WEP keys (transmit radio, label, format
// menu and key each) under their caption on the right. Keys start masked.
// A frameless child of its host's tab area, 502 x 115 dialog units.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageAuthEncryDlg : public CPage<CPageAuthEncryDlg> {
 public:
  enum {
    IDD = 185,
    IDC_AUTH_LABEL = 1047,
    IDC_AUTH = 1057,
    IDC_ENCRY_LABEL = 1048,
    IDC_ENCRY = 1058,
    IDC_USE_8021X = 1410,
    IDC_USE_8021X_LABEL = 1426,
    IDC_PSK_LABEL = 1424,
    IDC_PSK_FORMAT = 1411,
    IDC_PSK = 1245,
    IDC_SHOW_PASSWORD = 1418,
    IDC_SHOW_PASSWORD_LABEL = 1419,
    IDC_WEP_KEYS_CAPTION = 1425,
    IDC_TX_KEY1 = 1420,
    IDC_TX_KEY2 = 1421,
    IDC_TX_KEY3 = 1422,
    IDC_TX_KEY4 = 1423,
    IDC_KEY1_LABEL = 1427,
    IDC_KEY2_LABEL = 1428,
    IDC_KEY3_LABEL = 1429,
    IDC_KEY4_LABEL = 1430,
    IDC_KEY1_FORMAT = 1412,
    IDC_KEY2_FORMAT = 1413,
    IDC_KEY3_FORMAT = 1414,
    IDC_KEY4_FORMAT = 1415,
    IDC_KEY1 = 1246,
    IDC_KEY2 = 1416,
    IDC_KEY3 = 1248,
    IDC_KEY4 = 1417,
  };

  // The longest pre-shared key.
  static constexpr int kMaxPsk = 64;

  CPageAuthEncryDlg();

 protected:
  void OnInitPage() override;
};
