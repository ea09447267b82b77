// The soft-AP page (bar button Soft AP), on OS generation 12 and later: the
// hosted network's SSID, channel, most peers, key and IP address;
// authentication and encryption are fixed (WPA2-PSK, AES).
// A frameless child of the page host's upper frame, 529 x 130 dialog units.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageExtAPDlg : public CPage<CPageExtAPDlg> {
 public:
  enum {
    IDD = 261,
    IDC_APPLY = 1044,
    IDC_CHANNEL_LABEL = 1051,
    IDC_KEY = 1245,
    IDC_CHANNEL = 1396,
    IDC_SHOW_PASSWORD = 1418,
    IDC_SHOW_PASSWORD_LABEL = 1419,
    IDC_KEY_LABEL = 1424,
    IDC_SSID_LABEL = 1627,
    IDC_SSID = 1628,
    IDC_MAX_PEERS = 1629,
    IDC_MAX_PEERS_LABEL = 1630,
    IDC_AUTH = 1631,
    IDC_AUTH_LABEL = 1632,
    IDC_ENCRYPTION = 1633,
    IDC_ENCRYPTION_LABEL = 1634,
    IDC_IP_LABEL = 1635,
    IDC_IP = 1636,
  };

  CPageExtAPDlg();

 private:
  static const plat::ControlTemplate kControls[];
  static const plat::DialogTemplate kTemplate;

  void OnInitPage() override;
};
