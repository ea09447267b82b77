// The 802.11n tab of the network detail view: one list of the decoded HT fields, a property
// and its value a row, the groups' header rows in bold.
// A frameless child of the detail view's tab area, 502 x 115 dialog units.
#pragma once

#include <vector>

#include "driver/records/information_elements.h"
#include "platform/graphics.h"
#include "ui/survey/bss_detail_texts.h"
#include "ui/window/resize_dlg.h"

class CPage80211nDlg : public CPage<CPage80211nDlg> {
 public:
  enum {
    IDD = 173,
    IDC_HT_LIST = 1371,
  };

  CPage80211nDlg();

  // Rebuilds the list from the network's parsed elements.
  void ShowNetwork(const PARSED_IE& parsed);

 private:
  void OnInitPage() override;
  void OnListCell(int list, ui::ListCell& cell) override;

  plat::Font m_font;
  std::vector<ui::HtRow> m_rows;
};
