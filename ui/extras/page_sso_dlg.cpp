/*
 * Lays out the single sign-on page as a static table of controls. Small helpers place each check
 * box or radio and put its label just to its right, and a profile group with a drop list sits
 * beside a read-only information group, with Apply below. The page is built from this table with
 * an empty command list.
 */
#include "ui/extras/page_sso_dlg.h"

#include "app/language_table.h"

using K = plat::ControlKind;
using P = CPageSSODlg;

namespace {

// A check box or radio with its label on its right.
constexpr plat::ControlTemplate Choice(int id, K kind, int x, int y, std::uint32_t style = 0) {
  // Each choice box is 10 by 10 units and has no text of its own, so ChoiceLabel supplies the text
  // in a separate control.
  return {id, kind, x, y, 10, 10, "", style};
}
constexpr plat::ControlTemplate ChoiceLabel(int id, int x, int y, const std::string* key) {
  // The label starts 12 units right of the box and 1 unit lower, so box and label share a row at
  // any x and y.
  return {id, K::Static, x + 12, y + 1, 220, 9, key};
}
// A caption of the profile information and its value.
constexpr plat::ControlTemplate InfoLabel(int id, int y, const std::string* key) {
  // Captions sit at x 266 and values at 350; a value's width of 166 ends it at 516, inside the
  // information group that spans 260 to 522.
  return {id, K::Static, 266, y, 80, 9, key};
}
constexpr plat::ControlTemplate InfoValue(int id, int y) {
  return {id, K::Static, 350, y, 166, 9};
}

}  // namespace

const plat::ControlTemplate CPageSSODlg::kControls[] = {
    Choice(P::IDC_ENABLE, K::CheckBox, 7, 6),
    ChoiceLabel(P::IDC_ENABLE_LABEL, 7, 6, &g_Language.IDS_SSO_ENABLE_SSO_FEATURE),
    Choice(P::IDC_PERSISTENT, K::CheckBox, 7, 20),
    ChoiceLabel(P::IDC_PERSISTENT_LABEL, 7, 20, &g_Language.IDS_SSO_ENABLE_PERSISTENT_CONNECTION),
    // Where the user name and password come from.
    Choice(P::IDC_WINLOGON_CREDENTIALS, K::RadioButton, 19, 36, WS_GROUP | WS_TABSTOP),
    ChoiceLabel(P::IDC_WINLOGON_CREDENTIALS_LABEL, 19, 36,
                &g_Language.IDS_SSO_USE_ID_PASSWORD_IN_WINLOGON),
    Choice(P::IDC_PROFILE_CREDENTIALS, K::RadioButton, 19, 50),
    ChoiceLabel(P::IDC_PROFILE_CREDENTIALS_LABEL, 19, 50,
                &g_Language.IDS_SSO_USE_ID_PASSWORD_IN_PROFILE),
    Choice(P::IDC_PROMPT_CREDENTIALS, K::RadioButton, 19, 64),
    ChoiceLabel(P::IDC_PROMPT_CREDENTIALS_LABEL, 19, 64,
                &g_Language.IDS_SSO_PROMPT_ID_PASSWORD_DIALOG),
    // The profile and what it is.
    {P::IDC_PROFILE_GROUP, K::GroupBox, 260, 4, 262, 30, &g_Language.IDS_GROUP_SSO_PROFILE_LIST,
     WS_GROUP},
    {P::IDC_SELECT_PROFILE_LABEL, K::Static, 266, 17, 70, 9,
     &g_Language.IDS_STATIC_SELECT_PROFILE},
    {P::IDC_PROFILE, K::ComboDropList, 340, 15, 176, 60},
    {P::IDC_INFORMATION_GROUP, K::GroupBox, 260, 38, 262, 52,
     &g_Language.IDS_STATIC_PROFILE_INFORMATION},
    InfoLabel(P::IDC_PROFILE_NAME_LABEL, 50, &g_Language.IDS_STATIC_PROFILENAME),
    InfoValue(P::IDC_PROFILE_NAME, 50),
    InfoLabel(P::IDC_SSID_LABEL, 62, &g_Language.IDS_SSID),
    InfoValue(P::IDC_SSID, 62),
    InfoLabel(P::IDC_METHOD_LABEL, 74, &g_Language.IDS_LINK_AUTHEN),
    InfoValue(P::IDC_METHOD, 74),
    {P::IDC_APPLY, K::PushButton, 462, 96, 60, 14, &g_Language.IDS_APPLY},
};

const plat::DialogTemplate CPageSSODlg::kTemplate{
    IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, kControls, WS_EX_CONTROLPARENT};

CPageSSODlg::CPageSSODlg() : CPage(kTemplate, {}) {}
