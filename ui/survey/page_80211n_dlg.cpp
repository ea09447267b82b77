#include "ui/survey/page_80211n_dlg.h"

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
  plat::ControlObject<CVirtualListCtrl>(Item(IDC_HT_LIST))->SetColumns(kColumns);
}
