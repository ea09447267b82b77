/*
 * Lays out the add-Block-Ack view as a fixed control table and fills it when the page starts. The
 * TID drop list gets the values 0 to 7 with 0 selected, and the peer list gets a single BSSID
 * column.
 */
#include "ui/radio/add_block_ack_dlg.h"

#include <string>

#include "app/language_table.h"
#include "platform/controls/combo_box.h"
#include "ui/controls/virtual_list.h"

using K = plat::ControlKind;
using D = CAddBlockAckDlg;

// Coordinates are dialog units. Each static label is right-aligned against the field to its right,
// and the window size edit takes digits only through ES_NUMBER.
const plat::ControlTemplate CAddBlockAckDlg::kControls[] = {
    {D::IDC_TID_LABEL, K::Static, 7, 10, 100, 9, &g_Language.IDS_ADD_BLOCKACK_TID, SS_RIGHT},
    {D::IDC_TID, K::ComboDropList, 110, 8, 40, 90},
    {D::IDC_WINDOW_SIZE_LABEL, K::Static, 7, 28, 100, 9, &g_Language.IDS_ADD_BLOCKACK_WINDOW_SIZE,
     SS_RIGHT},
    {D::IDC_WINDOW_SIZE, K::Edit, 110, 26, 40, 12, "", ES_NUMBER},
    {D::IDC_PEERS_TITLE, K::Static, 170, 8, 200, 9, &g_Language.IDS_ADD_BLOCKACK_AVAIL_BSSID},
    {D::IDC_PEERS, K::Custom, 170, 20, 250, 100, "", WS_TABSTOP, &CVirtualListCtrl::kClass},
    {D::IDC_OK, K::PushButton, 170, 128, 60, 14, &g_Language.IDS_ADD_BLOCKACK_CONFIRM},
    {D::IDC_CANCEL, K::PushButton, 236, 128, 60, 14, &g_Language.IDS_ADD_BLOCKACK_CANCEL},
};

const plat::DialogTemplate CAddBlockAckDlg::kTemplate{
    IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, kControls, WS_EX_CONTROLPARENT};

CAddBlockAckDlg::CAddBlockAckDlg() : CPage(kTemplate, {}) {}

void CAddBlockAckDlg::OnInitPage() {
  plat::ComboBox tids(Item(IDC_TID));
  for (int tid = 0; tid <= 7; ++tid) tids.AddString(std::to_string(tid).c_str());
  tids.SetCurSel(0);
  // The single column's width is a share of the list, not a pixel count.
  static constexpr ui::ListColumn kColumns[] = {{"BSSID", 0.9}};
  plat::ControlObject<CVirtualListCtrl>(Item(IDC_PEERS))->SetColumns(kColumns);
}
