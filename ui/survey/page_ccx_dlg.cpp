#include "ui/survey/page_ccx_dlg.h"

namespace {

using K = plat::ControlKind;
using P = CPageCCXDlg;

constexpr int kLabelX = 10, kLabelW = 100, kValueX = 114, kValueW = 100;

const plat::ControlTemplate kControls[] = {
    // id               kind       x        y   cx       cy text, style, class
    {P::IDC_CCKM_LABEL, K::Static, kLabelX, 10, kLabelW, 9, "CCKM >>", SS_RIGHT},
    {P::IDC_CCKM,       K::Static, kValueX, 10, kValueW, 9},
    {P::IDC_CMIC_LABEL, K::Static, kLabelX, 24, kLabelW, 9, "Cmic >>", SS_RIGHT},
    {P::IDC_CMIC,       K::Static, kValueX, 24, kValueW, 9},
    {P::IDC_CKIP_LABEL, K::Static, kLabelX, 38, kLabelW, 9, "Ckip >>", SS_RIGHT},
    {P::IDC_CKIP,       K::Static, kValueX, 38, kValueW, 9},
};

const plat::DialogTemplate kTemplate{P::IDD, 502, 115, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

}  // namespace

CPageCCXDlg::CPageCCXDlg() : CPage(kTemplate, {}) {}
