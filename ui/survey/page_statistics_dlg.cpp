#include "ui/survey/page_statistics_dlg.h"

#include "app/language_table.h"
#include "ui/controls/shade_button.h"

namespace {

using K = plat::ControlKind;
using P = CPageStatisticsDlg;

const plat::ControlTemplate kControls[] = {
    // id                  kind       x   y    cx   cy  text, style, class
    {P::IDC_TAB_TX,        K::Static, 9,  10,  78,  12, "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_RX,        K::Static, 86, 10,  78,  12, "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_AREA,      K::Static, 11, 25,  502, 88, "I'm TAB size.", 0, nullptr, 0, false},
    {P::IDC_RESET_COUNTER, K::Custom, 14, 114, 72,  14, &g_Language.IDS_STA_RESETCOUNTER,
     WS_TABSTOP, &CShadeButton::kClass},
};

const plat::DialogTemplate kTemplate{P::IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

}  // namespace

CPageStatisticsDlg::CPageStatisticsDlg() : CPage(kTemplate, {}) {}
