#include "ui/profiles/page_wapi_dlg.h"

namespace {

using K = plat::ControlKind;
using P = CPageWAPIDlg;

const plat::ControlTemplate kControls[] = {
    // id                  kind       x   y   cx   cy   text, style, class, exStyle, visible
    {P::IDC_TAB_HOST,      K::Static, 5,  5,  492, 105, "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_USER_CERT, K::Static, 10, 8,  90,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_AS_CERT,   K::Static, 100, 8,  90,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_AREA,      K::Static, 10, 20, 482, 87,  "I'm TAB size.", 0, nullptr, 0, false},
};

const plat::DialogTemplate kTemplate{P::IDD, 502, 115, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

}  // namespace

CPageWAPIDlg::CPageWAPIDlg() : CPage(kTemplate, {}) {}
