// The About page (bar button About): the copyright line, the versions and
// dates of the utility, the driver and the driver API library, the
// adapter's EEPROM and firmware versions and its MAC address, and a button
// with the vendor's web address.
// A frameless child of the page host's upper frame, 529 x 130 dialog units.
#pragma once

#include "platform/graphics.h"
#include "ui/window/resize_dlg.h"

class CPageAboutDlg : public CPage<CPageAboutDlg> {
 public:
  enum {
    IDD = 120,
    IDC_GROUP = 1183,
    IDC_WEB_SITE = 1184,
    IDC_COPYRIGHT = 1185,
    IDC_QE_VERSION_LABEL = 1186,
    IDC_DRIVER_VERSION_LABEL = 1187,
    IDC_EEPROM_VERSION_LABEL = 1188,
    IDC_MAC_ADDRESS_LABEL = 1189,
    IDC_QE_VERSION = 1190,
    IDC_DRIVER_VERSION = 1191,
    IDC_EEPROM_VERSION = 1192,
    IDC_MAC_ADDRESS = 1193,
    IDC_QE_DATE_LABEL = 1194,
    IDC_DRIVER_DATE_LABEL = 1195,
    IDC_FW_VERSION_LABEL = 1196,
    IDC_QE_DATE = 1197,
    IDC_DRIVER_DATE = 1198,
    IDC_FW_VERSION = 1199,
    IDC_DLL_VERSION = 1617,
    IDC_DLL_DATE = 1618,
    IDC_DLL_VERSION_LABEL = 1619,
    IDC_DLL_DATE_LABEL = 1620,
  };
  // The vendor's web site: the button's caption and the address it opens.
  static constexpr const char* kWebAddress = "https://www.qentra.example/";

  CPageAboutDlg();

 private:
  static const plat::ControlTemplate kControls[];
  static const plat::DialogTemplate kTemplate;

  void OnInitPage() override;

  // The font of every control: 16 pixels high, of the language table's face
  // and character set.
  plat::Font m_font;
};
