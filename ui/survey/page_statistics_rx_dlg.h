// The Receive tab of the statistics page: one row per receive counter, each a label, an "="
// sign and the value.
// A frameless child of the statistics page's tab area, 502 x 118 dialog units.
#pragma once

#include <string>

#include "driver/records/status.h"
#include "platform/graphics.h"
#include "ui/window/resize_dlg.h"

class CPageStatisticsRXDlg : public CPage<CPageStatisticsRXDlg> {
 public:
  enum {
    IDD = 116,
    IDC_RXOK_LABEL = 1069,
    IDC_RXCRC_LABEL = 1070,
    IDC_DROP_LABEL = 1071,
    IDC_RXDUPLI_LABEL = 1072,
    IDC_RXOK_EQUALS = 1073,
    IDC_RXCRC_EQUALS = 1074,
    IDC_DROP_EQUALS = 1075,
    IDC_RXDUPLI_EQUALS = 1076,
    IDC_RXOK = 1077,
    IDC_RXCRC = 1078,
    IDC_DROP = 1079,
    IDC_RXDUPLI = 1080,
  };

  CPageStatisticsRXDlg();

  // Shows the receive counters of a status reading: frames received from
  // the 64-bit counter on newer systems, from the 32-bit one before them.
  void ShowCounters(const WLAN_STATUS& status, bool newerSystem);
  // Shows every value as 0 (the counters were reset).
  void ShowZeros();

 protected:
  void OnInitPage() override;

 private:
  friend class CPage<CPageStatisticsRXDlg>;
  static const ui::Field<CPageStatisticsRXDlg> kFields[];

  plat::Font m_font;
  std::string m_strRxOk = "0";
  std::string m_strRxCrc = "0";
  std::string m_strDrop = "0";
  std::string m_strRxDuplicate = "0";
};
