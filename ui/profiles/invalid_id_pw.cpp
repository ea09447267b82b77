#include "ui/profiles/invalid_id_pw.h"

#include "app/language_table.h"
#include "ui/controls/shade_button.h"

namespace {

using K = plat::ControlKind;
using P = CInvalidIDPW;
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kShade = &CShadeButton::kClass;

// Labels right-aligned in one column, values and entries after them.
constexpr int kLabelX = 7, kLabelW = 100, kValueX = 112;

const plat::ControlTemplate kControls[] = {
    // id                      kind       x        y    cx       cy  text, style, class
    {P::IDC_CARDNAME_LABEL,    K::Static, kLabelX, 6,   kLabelW, 9,  &L.IDS_STATIC_CARDNAME,
     SS_RIGHT},
    {P::IDC_CARDNAME,          K::Static, kValueX, 6,   410,     9},
    {P::IDC_PROFILENAME_LABEL, K::Static, kLabelX, 18,  kLabelW, 9,  &L.IDS_STATIC_PROFILENAME,
     SS_RIGHT},
    {P::IDC_PROFILENAME,       K::Static, kValueX, 18,  410,     9},
    {P::IDC_MESSAGE_LABEL,     K::Static, kLabelX, 30,  kLabelW, 9,  &L.IDS_STATIC_MESSAGE,
     SS_RIGHT},
    {P::IDC_MESSAGE,           K::Static, kValueX, 30,  410,     50},
    {P::IDC_IDENTITY_LABEL,    K::Static, kLabelX, 87,  kLabelW, 9,  &L.IDS_TUNNELID, SS_RIGHT},
    {P::IDC_IDENTITY,          K::Edit,   kValueX, 85,  180,     13},
    {P::IDC_PASSWORD_LABEL,    K::Static, kLabelX, 103, kLabelW, 9,  &L.IDS_TUNNELPASSWORD,
     SS_RIGHT},
    {P::IDC_PASSWORD,          K::Edit,   kValueX, 101, 180,     13, "", ES_PASSWORD},
    {P::IDC_DOMAIN_LABEL,      K::Static, kLabelX, 119, kLabelW, 9,  &L.IDS_DOMAIN_NAME, SS_RIGHT},
    {P::IDC_DOMAIN,            K::Edit,   kValueX, 117, 180,     13},
    {P::IDC_OK,                K::Custom, 374,     117, 66,      14, &L.IDS_OK, WS_TABSTOP, kShade},
    {P::IDC_CANCEL,            K::Custom, 456,     117, 66,      14, &L.IDS_CANCEL,
     WS_TABSTOP, kShade},
};

const plat::DialogTemplate kTemplate{P::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

}  // namespace

CInvalidIDPW::CInvalidIDPW() : CPage(kTemplate, {}) {}
