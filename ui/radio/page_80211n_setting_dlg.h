// The 802.11n settings page (bar button 802.11n): Block Ack and aggregation.
// A frameless child of the page host's upper frame, 529 x 130 dialog units; its controls
// are not built yet.
#pragma once

#include "ui/window/resize_dlg.h"

class CPage80211nSettingDlg : public CPage<CPage80211nSettingDlg> {
 public:
  static constexpr int IDD = 118;

  CPage80211nSettingDlg();
};
