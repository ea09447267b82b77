#include "ui/survey/ap_detail_info_dlg.h"

#include "app/language_table.h"
#include "ui/controls/shade_button.h"

namespace {

using K = plat::ControlKind;
using P = CAPDetailInfoDlg;

const plat::ControlTemplate kControls[] = {
    // id                kind       x    y    cx   cy   text, style, class
    {P::IDC_CLOSE,       K::Custom, 229, 134, 66,  13,  &g_Language.IDS_BTN_CLOSE,
     WS_TABSTOP, &CShadeButton::kClass},
    {P::IDC_TAB_GENERAL, K::Static, 13,  5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_WPS,     K::Static, 91,  5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_80211N,  K::Static, 169, 5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_CCX,     K::Static, 247, 5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_AREA,    K::Static, 14,  17,  502, 117, "I'm TAB size.", 0, nullptr, 0, false},
};

const plat::DialogTemplate kTemplate{P::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

}  // namespace

CAPDetailInfoDlg::CAPDetailInfoDlg() : CPage(kTemplate, {}) {}
