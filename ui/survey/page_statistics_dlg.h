// The statistics page (bar button Statistics): transmit and receive counters.
// A frameless child of the page host's upper frame, 529 x 130 dialog units: hidden
// placeholders that give the places of the Transmit and Receive tab buttons and the area of
// their pages, and the Reset Counter button under them.
//
// The Transmit and Receive tabs are two pages of an inner page host; both
// are refreshed every 2 seconds while the page is shown, whichever tab is
// selected.
#pragma once

#include <cstdint>

#include "platform/graphics.h"
#include "ui/survey/page_statistics_rx_dlg.h"
#include "ui/survey/page_statistics_tx_dlg.h"
#include "ui/window/page_host_dlg.h"
#include "ui/window/resize_dlg.h"

class CPageStatisticsDlg : public CPage<CPageStatisticsDlg> {
 public:
  enum {
    IDD = 115,
    IDC_TAB_TX = 1065,
    IDC_TAB_RX = 1066,
    IDC_TAB_AREA = 1067,
    IDC_RESET_COUNTER = 1068,
    // The tab buttons.
    IDC_TX_BUTTON = 127,
    IDC_RX_BUTTON = 128,
  };
  static constexpr std::uintptr_t kRefreshTimer = 1;
  static constexpr std::uint32_t kRefreshMs = 2000;

  CPageStatisticsDlg();

  CPageStatisticsTXDlg& TransmitPage() { return m_transmit; }
  CPageStatisticsRXDlg& ReceivePage() { return m_receive; }

 protected:
  void OnInitPage() override;
  void OnRefresh() override;

 private:
  friend class CPage<CPageStatisticsDlg>;
  static const ui::Command<CPageStatisticsDlg> kCommands[];

  // Creates a tab button on the place of `placeholder`; nullptr on failure.
  plat::Rect PlaceOf(int id) const;
  void OnTransmitTab() { m_host.SelectPage(0); }
  void OnReceiveTab() { m_host.SelectPage(1); }
  void OnResetCounter();

  plat::Font m_font;
  CPageHostDlg m_host;
  CPageStatisticsTXDlg m_transmit;
  CPageStatisticsRXDlg m_receive;
};
