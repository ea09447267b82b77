#include "ui/profiles/authen_status_dlg.h"

#include "app/language_table.h"
#include "ui/controls/shade_button.h"

namespace {

using K = plat::ControlKind;
using P = CAuthenStatusDlg;
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kShade = &CShadeButton::kClass;

const plat::ControlTemplate kControls[] = {
    // id                kind       x    y    cx   cy  text, style, class
    {P::IDC_HEADING,     K::Static, 7,   4,   515, 9,  &L.IDS_AUTHEN_STATUS},
    {P::IDC_CARD,        K::Static, 7,   15,  515, 9},
    {P::IDC_PROFILE,     K::Static, 7,   25,  515, 9},
    {P::IDC_STATUS_LIST, K::Custom, 7,   36,  515, 94, "", WS_TABSTOP, &CVirtualListCtrl::kClass},
    {P::IDC_OK,          K::Custom, 300, 133, 66,  14, &L.IDS_OK, WS_TABSTOP, kShade, 0, false},
    {P::IDC_CANCEL,      K::Custom, 231, 133, 66,  14, &L.IDS_CANCEL, WS_TABSTOP, kShade},
};

const plat::DialogTemplate kTemplate{P::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

constexpr ui::ListColumn kColumns[] = {{"Time", 0.30, LVCFMT_RIGHT}, {"Description", 0.70}};

}  // namespace

CAuthenStatusDlg::CAuthenStatusDlg() : CPage(kTemplate, {}) {}

void CAuthenStatusDlg::OnInitPage() {
  plat::ControlObject<CVirtualListCtrl>(Item(IDC_STATUS_LIST))->SetColumns(kColumns);
}
