// The Transmit tab of the statistics page: one row per transmit counter, each a label, an
// "=" sign and the value.
// A frameless child of the statistics page's tab area, 502 x 118 dialog units. The sixth row
// (frames sent without retry) stays hidden; a hidden row leaves its place empty.
#pragma once

#include <string>

#include "driver/records/status.h"
#include "platform/graphics.h"
#include "ui/window/resize_dlg.h"

class CPageStatisticsTXDlg : public CPage<CPageStatisticsTXDlg> {
 public:
  enum {
    IDD = 126,
    IDC_TXOK_LABEL = 1313,
    IDC_TXOKRETRY_LABEL = 1314,
    IDC_TXOKALLRETRY_LABEL = 1315,
    IDC_RTSOK_LABEL = 1316,
    IDC_RTSFAIL_LABEL = 1317,
    IDC_TXOKNORETRY_LABEL = 1318,
    IDC_TXOK_EQUALS = 1319,
    IDC_TXOKRETRY_EQUALS = 1320,
    IDC_TXOKALLRETRY_EQUALS = 1321,
    IDC_RTSOK_EQUALS = 1322,
    IDC_RTSFAIL_EQUALS = 1323,
    IDC_TXOKNORETRY_EQUALS = 1324,
    IDC_TXOK = 1325,
    IDC_TXOKRETRY = 1326,
    IDC_TXOKALLRETRY = 1327,
    IDC_RTSOK = 1328,
    IDC_RTSFAIL = 1329,
    IDC_TXOKNORETRY = 1330,
  };

  CPageStatisticsTXDlg();

  // Shows the transmit counters of the 802.11 statistics.
  void ShowCounters(const STATISTICS_BLOCK& statistics);
  // Shows every value as 0 (the counters were reset).
  void ShowZeros();

 protected:
  void OnInitPage() override;

 private:
  friend class CPage<CPageStatisticsTXDlg>;
  static const ui::Field<CPageStatisticsTXDlg> kFields[];

  plat::Font m_font;
  std::string m_strTxOk = "0";
  std::string m_strTxOkRetry = "0";
  std::string m_strTxOkAllRetry = "0";
  std::string m_strRtsOk = "0";
  std::string m_strRtsFail = "0";
  std::string m_strTxOkNoRetry = "0";
};
