/*
 * Shows three true-or-false values from a network's parsed elements beside right-aligned labels,
 * in the detail view's tab font. OnInitPage sets the font on all six controls from the same table
 * that creates them, so a control added to kControls gets the font too. ShowNetwork only rewrites
 * the three value texts.
 */
#include "ui/survey/page_ccx_dlg.h"

#include "ui/survey/bss_detail_texts.h"
#include "ui/survey/detail_tab_font.h"

namespace {

using K = plat::ControlKind;
using P = CPageCCXDlg;

// Labels end at x 110 and values start at x 114, which leaves a 4-unit gap.
constexpr int kLabelX = 10, kLabelW = 100, kValueX = 114, kValueW = 100;

const plat::ControlTemplate kControls[] = {
    // id               kind       x        y   cx       cy text, style, class
    {P::IDC_CCKM_LABEL, K::Static, kLabelX, 10, kLabelW, 11, "CCKM >>", SS_RIGHT},
    {P::IDC_CCKM,       K::Static, kValueX, 10, kValueW, 11},
    {P::IDC_CMIC_LABEL, K::Static, kLabelX, 24, kLabelW, 11, "Cmic >>", SS_RIGHT},
    {P::IDC_CMIC,       K::Static, kValueX, 24, kValueW, 11},
    {P::IDC_CKIP_LABEL, K::Static, kLabelX, 38, kLabelW, 11, "Ckip >>", SS_RIGHT},
    {P::IDC_CKIP,       K::Static, kValueX, 38, kValueW, 11},
};

const plat::DialogTemplate kTemplate{P::IDD, 502, 115, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

}  // namespace

CPageCCXDlg::CPageCCXDlg() : CPage(kTemplate, {}) {}

void CPageCCXDlg::OnInitPage() {
  m_font = ui::MakeDetailTabFont();
  for (const plat::ControlTemplate& control : kControls) {
    plat::SetWindowFont(Item(control.id), m_font, false);
  }
}

void CPageCCXDlg::ShowNetwork(const PARSED_IE& parsed) {
  plat::SetWindowText(Item(IDC_CCKM), ui::TrueFalse(parsed.cckm));
  plat::SetWindowText(Item(IDC_CMIC), ui::TrueFalse(parsed.cmic));
  plat::SetWindowText(Item(IDC_CKIP), ui::TrueFalse(parsed.ckip));
}
