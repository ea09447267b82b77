#include "ui/profiles/security_editor_dlg.h"

#include "app/language_table.h"
#include "ui/controls/shade_button.h"

namespace {

using K = plat::ControlKind;
using P = CSecurityEditorDlg;
constexpr const plat::ControlClass* kShade = &CShadeButton::kClass;

const plat::ControlTemplate kControls[] = {
    // id                   kind       x    y    cx   cy   text, style, class
    {P::IDC_TAB_AUTH_ENCRY, K::Static, 13,  5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_8021X,      K::Static, 91,  5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_WAPI,       K::Static, 169, 5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_AREA,       K::Static, 14,  17,  502, 115, "I'm TAB size.", 0, nullptr, 0, false},
    {P::IDC_OK,             K::Custom, 190, 134, 66,  13,  &g_Language.IDS_OK, WS_TABSTOP, kShade},
    {P::IDC_CANCEL,         K::Custom, 272, 134, 66,  13,  &g_Language.IDS_CANCEL,
     WS_TABSTOP, kShade},
};

const plat::DialogTemplate kTemplate{P::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

}  // namespace

CSecurityEditorDlg::CSecurityEditorDlg() : CPage(kTemplate, {}) {}
