/*
 * Builds the station table page from fixed control templates: a separator title across the top, a
 * virtual list of stations below it, and on the right a read-only BSSID field with its
 * right-aligned label. When the page starts, the list gets two centred columns.
 */
#include "ui/extras/ext_ap_mac_table_dlg.h"

#include "app/language_table.h"
#include "ui/controls/separator.h"
#include "ui/controls/virtual_list.h"

using K = plat::ControlKind;
using D = CExtAPMACTableDlg;

const plat::ControlTemplate CExtAPMACTableDlg::kControls[] = {
    {D::IDC_TITLE, K::Custom, 7, 6, 340, 9, &g_Language.IDS_MAC_TABLE, 0,
     &CSeparatorCtrl::kClass},
    {D::IDC_STATIONS, K::Custom, 7, 18, 340, 124, "", WS_TABSTOP, &CVirtualListCtrl::kClass},
    {D::IDC_BSSID_LABEL, K::Static, 355, 20, 50, 9, &g_Language.IDS_SITESUR_BSSID, SS_RIGHT},
    {D::IDC_BSSID, K::Edit, 408, 18, 114, 12, "", ES_READONLY},
};

const plat::DialogTemplate CExtAPMACTableDlg::kTemplate{
    IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, kControls, WS_EX_CONTROLPARENT};

CExtAPMACTableDlg::CExtAPMACTableDlg() : CPage(kTemplate, {}) {}

void CExtAPMACTableDlg::OnInitPage() {
  static constexpr ui::ListColumn kColumns[] = {{"MAC", 0.5, LVCFMT_CENTER},
                                                {"Auth State", 0.5, LVCFMT_CENTER}};
  CVirtualListCtrl& stations = *plat::ControlObject<CVirtualListCtrl>(Item(IDC_STATIONS));
  // SetColumns first deletes any columns the list has. Each 0.5 is half of the list's client width
  // less a vertical scroll bar's, so the two columns fill the list without needing a horizontal
  // scroll bar.
  stations.SetColumns(kColumns);
  stations.List().SetExtendedStyle(stations.List().GetExtendedStyle() | LVS_EX_FULLROWSELECT |
                                   LVS_EX_HEADERDRAGDROP);
}
