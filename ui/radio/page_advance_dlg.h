// The advanced page (bar button Advanced): the adapter's radio options:
// band, country region per band, B/G protection, TX rate, TX burst, TCP
// window size, fast roaming, the authentication status dialog, 11n, and a
// panel of HT parameters (hidden until 11n asks for it).
// A frameless child of the page host's upper frame, 529 x 130 dialog units.
#pragma once

#include <optional>

#include "agent/action_queue.h"
#include "ui/window/resize_dlg.h"

class CPageAdvanceDlg : public CPage<CPageAdvanceDlg> {
 public:
  enum {
    IDD = 123,
    IDC_APPLY = 1044,
    IDC_BW_LABEL = 1220,
    IDC_GI_LABEL = 1221,
    IDC_STBC_LABEL = 1222,
    IDC_MCS_LABEL = 1223,
    IDC_TXRATE_LABEL = 1234,
    IDC_FAST_ROAMING_DBM = 1245,
    IDC_WIRELESS_MODE = 1249,
    IDC_BG_PROTECTION = 1250,
    IDC_TXRATE = 1251,
    IDC_COUNTRY_REGION_11BG = 1252,
    IDC_COUNTRY_REGION_11A = 1253,
    IDC_MCS = 1255,
    IDC_TX_BURST = 1256,
    IDC_TCP_WINDOW = 1257,
    IDC_SHOW_AUTH_STATUS = 1260,
    IDC_HT_MODE_MM = 1271,
    IDC_HT_MODE_GF = 1272,
    IDC_BW_20 = 1273,
    IDC_BW_AUTO = 1274,
    IDC_GI_LONG = 1275,
    IDC_GI_AUTO = 1276,
    IDC_STBC_NONE = 1277,
    IDC_STBC_AUTO = 1278,
    IDC_EXTCHA_NONE = 1279,
    IDC_EXTCHA_ABOVE = 1280,
    IDC_EXTCHA_BELOW = 1281,
    IDC_WIRELESS_MODE_LABEL = 1282,
    IDC_BG_PROTECTION_LABEL = 1283,
    IDC_TX_BURST_LABEL = 1284,
    IDC_TCP_WINDOW_LABEL = 1285,
    IDC_FAST_ROAMING_LABEL = 1286,
    IDC_FAST_ROAMING_DBM_LABEL = 1287,
    IDC_SHOW_AUTH_STATUS_LABEL = 1288,
    IDC_COUNTRY_REGION = 1289,
    IDC_COUNTRY_REGION_11BG_LABEL = 1290,
    IDC_COUNTRY_REGION_11A_LABEL = 1291,
    IDC_HT_SEPARATOR = 1298,
    IDC_HT_MODE_LABEL = 1299,
    IDC_HT_MODE_MM_LABEL = 1300,
    IDC_HT_MODE_GF_LABEL = 1301,
    IDC_BW_20_LABEL = 1302,
    IDC_BW_AUTO_LABEL = 1303,
    IDC_GI_AUTO_LABEL = 1304,
    IDC_STBC_AUTO_LABEL = 1305,
    IDC_HT_TXRATE_LABEL = 1306,
    IDC_GI_LONG_LABEL = 1307,
    IDC_STBC_NONE_LABEL = 1308,
    IDC_EXTCHA_LABEL = 1309,
    IDC_EXTCHA_NONE_LABEL = 1310,
    IDC_EXTCHA_ABOVE_LABEL = 1311,
    IDC_EXTCHA_BELOW_LABEL = 1312,
    IDC_FAST_ROAMING = 1584,
    IDC_HT_MODE_11B = 1599,
    IDC_HT_MODE_11G = 1600,
    IDC_HT_MODE_11B_LABEL = 1601,
    IDC_HT_MODE_11G_LABEL = 1602,
    IDC_ENABLE_11N = 1628,
    IDC_ENABLE_11N_LABEL = 1629,
  };
  // The commands of the B/G protection button's menu.
  enum { ID_BG_AUTO = 32772, ID_BG_ON = 32773, ID_BG_OFF = 32774 };

  CPageAdvanceDlg();

  // Whether the last apply changed the band, a country region or the
  // 802.11n setting; the window then reconnects (DLG_MSG_EXCHANGE with
  // ON_APPLY_NOW_XP). False until an apply changes one of them.
  bool m_bAdvanceChanged = false;
  // The connection this page hands to the agent (ACTION_INSERT_EXEC from
  // SEND_BY_ADVANCE_DLG); empty while none waits.
  std::optional<ACTION_DATA> m_actionPending;

 private:
  static const plat::ControlTemplate kControls[];
  static const plat::DialogTemplate kTemplate;

  void OnInitPage() override;
};
