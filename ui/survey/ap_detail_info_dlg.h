// The network detail view: lower view 1.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units: hidden
// placeholders that give the places of the General, WPS, 802.11n and CCX tab buttons and the
// area of the tab pages, and the Close button under them.
//
// A page asks the configuration window for the detail of its focused network
// (MSG_SHOW_WPSINFO); the window gives the view that network's scan entry (SetBssEntry) and
// shows it. Each
// show decodes the entry again and rewrites every tab; the view does not refresh while open.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "driver/records/information_elements.h"
#include "driver/records/scan_list.h"
#include "platform/graphics.h"
#include "ui/survey/page_80211n_dlg.h"
#include "ui/survey/page_ccx_dlg.h"
#include "ui/survey/page_general_dlg.h"
#include "ui/survey/page_wps_status_dlg.h"
#include "ui/window/page_host_dlg.h"
#include "ui/window/resize_dlg.h"

class CAPDetailInfoDlg : public CPage<CAPDetailInfoDlg> {
 public:
  enum {
    IDD = 156,
    IDC_CLOSE = 1331,
    IDC_TAB_GENERAL = 1332,
    IDC_TAB_WPS = 1333,
    IDC_TAB_80211N = 1334,
    IDC_TAB_CCX = 1335,
    IDC_TAB_AREA = 1067,
  };
  // The tab buttons' control ids.
  enum {
    IDC_GENERAL_BUTTON = 159,
    IDC_WPS_BUTTON = 164,
    IDC_CCX_BUTTON = 165,
    IDC_80211N_BUTTON = 174,
  };
  // The tabs, in the order they are registered with the inner host.
  enum Tab { TAB_GENERAL, TAB_WPS, TAB_CCX, TAB_80211N, kTabCount };

  CAPDetailInfoDlg();
  ~CAPDetailInfoDlg() override;

  // The network to show at the next show: the bytes of one scan entry, its
  // fixed part and its information elements. The view keeps a copy, so
  // the scan list may change afterwards. Bytes too few for the fixed part
  // leave the view without a network; it then keeps the texts it shows.
  void SetBssEntry(std::span<const std::uint8_t> entry);

  // The tab button and the page of a tab (nullptr before the view exists).
  plat::Hwnd TabButton(Tab tab) const { return m_tabButtons[tab]; }
  CResizeDlg* TabPage(Tab tab) const;
  // The tab shown, -1 before any is.
  int SelectedTab() const;

 private:
  static const ui::Command<CAPDetailInfoDlg> kCommands[];

  void OnInitPage() override;
  void OnShown() override;
  void OnDestroy() override;
  bool OnCommand(int id, int code, plat::Hwnd control) override;
  void OnCloseButton();

  bool CreateTabs();
  // Decodes the entry again and fills every tab.
  void ShowNetwork();
  const BSS_ENTRY& Entry() const;

  plat::Font m_font;
  std::unique_ptr<CPageHostDlg> m_pHost;
  std::array<plat::Hwnd, kTabCount> m_tabButtons{};
  std::unique_ptr<CPageGeneralDlg> m_pGeneral;
  std::unique_ptr<CPageWPSStatusDlg> m_pWps;
  std::unique_ptr<CPageCCXDlg> m_pCcx;
  std::unique_ptr<CPage80211nDlg> m_p80211n;
  // The entry's bytes, kept as whole fixed parts so that the fixed part is
  // aligned; empty while the view has no network.
  std::vector<BSS_ENTRY> m_entry;
};
