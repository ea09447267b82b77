#include "ui/profiles/page_8021x_dlg.h"

#include "app/language_table.h"
#include "ui/controls/menu_button.h"

namespace {

using K = plat::ControlKind;
using P = CPage8021XDlg;
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kMenu = &CMenuButton::kClass;

// The sub-tab places, side by side over the sub-page area.
constexpr int kTabY = 36, kTabW = 78, kTabH = 12;
constexpr int TabX(int n) { return 10 + kTabW * n; }

// A hidden placeholder: a place only.
constexpr plat::ControlTemplate Place(int id, int x, int y, int cx, int cy, const char* text) {
  return {id, K::Static, x, y, cx, cy, text, 0, nullptr, 0, false};
}

const plat::ControlTemplate kControls[] = {
    // id                             kind         x    y   cx   cy  text, style, class
    {P::IDC_EAP_LABEL,                K::Static,   10,  10, 80,  9,  &L.IDS_AUTH_AUTH_TYPE},
    {P::IDC_EAP,                      K::Custom,   94,  8,  130, 13, "", WS_TABSTOP, kMenu},
    {P::IDC_INNER_LABEL,              K::Static,   240, 10, 80,  9,  &L.IDS_AUTHPROTOCOAL},
    {P::IDC_INNER,                    K::Custom,   324, 8,  130, 13, "", WS_TABSTOP, kMenu},
    {P::IDC_SESSION_RESUMPTION,       K::CheckBox, 10,  24, 10,  9},
    {P::IDC_SESSION_RESUMPTION_LABEL, K::Static,   22,  24, 200, 9,
     &L.IDS_8021X_SESSION_RESUMPTION},
    Place(P::IDC_TAB_IDENTITY, TabX(0), kTabY, kTabW, kTabH, "Static"),
    Place(P::IDC_TAB_CLIENT_CERT, TabX(1), kTabY, kTabW, kTabH, "Static"),
    Place(P::IDC_TAB_SERVER_CERT, TabX(2), kTabY, kTabW, kTabH, "Static"),
    Place(P::IDC_TAB_SSO, TabX(3), kTabY, kTabW, kTabH, "Static"),
    Place(P::IDC_TAB_AREA, 10, 48, 482, 64, "I'm TAB size."),
};

const plat::DialogTemplate kTemplate{P::IDD, 502, 115, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

}  // namespace

CPage8021XDlg::CPage8021XDlg() : CPage(kTemplate, {}) {}
