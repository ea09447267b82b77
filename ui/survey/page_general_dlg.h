// The General tab of the network detail view: the network's name, address, security, channel,
// type and beacon interval on the left; its signal bar and its rates on the right.
// A frameless child of the detail view's tab area, 502 x 115 dialog units.
#pragma once

#include <string>

#include "platform/graphics.h"
#include "ui/window/resize_dlg.h"

class CPageGeneralDlg : public CPage<CPageGeneralDlg> {
 public:
  enum {
    IDD = 158,
    IDC_SSID_LABEL = 1045,
    IDC_SSID = 1055,
    IDC_MAC_ADDRESS_LABEL = 1339,
    IDC_MAC_ADDRESS = 1343,
    IDC_AUTH_TYPE_LABEL = 1340,
    IDC_AUTH_TYPE = 1344,
    IDC_ENCRY_TYPE_LABEL = 1341,
    IDC_ENCRY_TYPE = 1345,
    IDC_CHANNEL_LABEL = 1051,
    IDC_CHANNEL = 1061,
    IDC_NETWORK_TYPE_LABEL = 1046,
    IDC_NETWORK_TYPE = 1056,
    IDC_BEACON_INTERVAL_LABEL = 1342,
    IDC_BEACON_INTERVAL = 1346,
    IDC_SIGNAL = 1336,
    IDC_RATES_GROUP = 1337,
    IDC_RATES = 1338,
  };

  // What the tab shows of one network.
  struct Values {
    std::string ssid;
    std::string bssid;
    std::string authentication;
    std::string encryption;
    std::string channel;
    std::string networkType;
    std::string beaconInterval;
    std::string rates;
  };

  CPageGeneralDlg();

  void ShowValues(const Values& values);
  // The signal bar at `percent`, in the colour of that strength.
  void ShowSignal(int percent);

 private:
  void OnInitPage() override;

  plat::Font m_font;
};
