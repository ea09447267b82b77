// The WPS credential detail view: lower view 9. Shows one credential of the
// WPS page (SSID, BSSID, authentication, encryption, key length, key index
// and key); in the registrar role the four choices are drop-down lists and
// the registrar's credential can be edited. Each of the four pairs shows
// either its text or its list, at the same place.
// A frameless child of the configuration window's lower frame, 529 x 150
// dialog units.
#pragma once

#include "ui/window/resize_dlg.h"

class CPageWPSProfile : public CPage<CPageWPSProfile> {
 public:
  enum {
    IDD = 433,
    IDC_SSID_LABEL = 1045,
    IDC_SSID = 1055,
    IDC_KEY = 1246,
    IDC_OK = 1331,
    IDC_AUTH_LABEL = 1340,
    IDC_AUTH_TEXT = 1344,
    IDC_ENCRYPTION_LABEL = 1347,
    IDC_ENCRYPTION_TEXT = 1356,
    IDC_CANCEL = 1372,
    IDC_SHOW_PASSWORD = 1418,
    IDC_SHOW_PASSWORD_LABEL = 1419,
    IDC_KEY_LENGTH_TEXT = 1502,
    IDC_BSSID = 1503,
    IDC_AUTH = 1504,
    IDC_KEY_LENGTH = 1505,
    IDC_ENCRYPTION = 1506,
    IDC_KEY_INDEX = 1507,
    IDC_ASCII_FORMAT = 1509,
    IDC_BSSID_LABEL = 1510,
    IDC_KEY_LENGTH_LABEL = 1511,
    IDC_KEY_LABEL = 1512,
    IDC_KEY_INDEX_LABEL = 1513,
    IDC_ASCII_FORMAT_LABEL = 1514,
    IDC_KEY_INDEX_TEXT = 1590,
  };

  CPageWPSProfile();

 private:
  static const plat::ControlTemplate kControls[];
  static const plat::DialogTemplate kTemplate;

  void OnInitPage() override;
};
