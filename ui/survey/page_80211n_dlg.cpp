/*
 * Hosts one virtual list whose cells are fetched on demand. ShowNetwork replaces m_rows from the
 * parsed elements and sets the row count, and OnListCell answers each cell from that copy.
 * OnInitPage must have run first, since both reach the list through its control object.
 */
#include "ui/survey/page_80211n_dlg.h"

#include "ui/survey/detail_tab_font.h"

namespace {

using K = plat::ControlKind;
using P = CPage80211nDlg;

const plat::ControlTemplate kControls[] = {
    // id            kind       x   y  cx   cy  text, style, class
    {P::IDC_HT_LIST, K::Custom, 19, 9, 461, 98, "",
     WS_TABSTOP | LVS_SINGLESEL | LVS_NOCOLUMNHEADER, &CVirtualListCtrl::kClass},
};

const plat::DialogTemplate kTemplate{P::IDD, 502, 115, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

constexpr ui::ListColumn kColumns[] = {{"Property", 5.0 / 9}, {"Value", 3.0 / 9}};

}  // namespace

CPage80211nDlg::CPage80211nDlg() : CPage(kTemplate, {}) {}

void CPage80211nDlg::OnInitPage() {
  m_font = ui::MakeDetailTabFont();
  plat::SetWindowFont(Item(IDC_HT_LIST), m_font, false);
  auto* list = plat::ControlObject<CVirtualListCtrl>(Item(IDC_HT_LIST));
  list->SetColumns(kColumns);
  list->SetSingleSelection(true);
}

void CPage80211nDlg::ShowNetwork(const PARSED_IE& parsed) {
  m_rows = ui::HtRows(parsed);
  auto* list = plat::ControlObject<CVirtualListCtrl>(Item(IDC_HT_LIST));
  list->SetRowCount(static_cast<int>(m_rows.size()));
  list->RedrawVisibleRows();
}

void CPage80211nDlg::OnListCell(int list, ui::ListCell& cell) {
  // A request for another list, or for a row outside m_rows, leaves the cell untouched.
  if (list != IDC_HT_LIST || cell.row < 0 || cell.row >= static_cast<int>(m_rows.size())) return;
  const ui::HtRow& row = m_rows[static_cast<std::size_t>(cell.row)];
  // Column 0 takes the label; every other column takes the value.
  cell.text = cell.column == 0 ? row.label : row.value;
  cell.boldRow = row.header;
}
