#include "ui/profiles/peap_setting_dlg.h"

#include "app/language_table.h"
#include "ui/controls/shade_button.h"

namespace {

using K = plat::ControlKind;
using P = CPeapSettingDlg;
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kShade = &CShadeButton::kClass;

const plat::ControlTemplate kControls[] = {
    // id                   kind       x    y   cx   cy  text, style, class
    {P::IDC_DESCRIPTION,    K::Static, 60,  22, 409, 10},
    {P::IDC_IDENTITY_LABEL, K::Static, 60,  47, 120, 10, &L.IDS_TUNNEL_ID, SS_RIGHT},
    {P::IDC_IDENTITY,       K::Edit,   186, 45, 180, 13},
    {P::IDC_PASSWORD_LABEL, K::Static, 60,  65, 120, 10, &L.IDS_TUNNEL_PASSWORD, SS_RIGHT},
    {P::IDC_PASSWORD,       K::Edit,   186, 63, 180, 13, "", ES_PASSWORD},
    {P::IDC_OK,             K::Custom, 190, 95, 66,  14, &L.IDS_OK, WS_TABSTOP, kShade},
    {P::IDC_CANCEL,         K::Custom, 272, 95, 66,  14, &L.IDS_CANCEL, WS_TABSTOP, kShade},
};

const plat::DialogTemplate kTemplate{P::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

}  // namespace

CPeapSettingDlg::CPeapSettingDlg() : CPage(kTemplate, {}) {}
