/*
 * Runs the name and password sub-tab, laid out by a fixed template: an identity-mode drop-down
 * (user or machine), identity, password and domain edits, a show-password box, four password-mode
 * radios and a cache box. ShowValues and TakeValues move Values between m_values and the controls,
 * and the other methods decide what is enabled or shown. SetMethod records the EAP method and
 * generation, re-enables the mode drop-down and applies the identity mode's rules. ApplyPeap,
 * ApplyOlderPeapInner and Arrange then narrow the controls for a method, so they must run after
 * SetMethod. Changes of identity mode and password mode are passed on through listeners.
 */
#include "ui/profiles/page_name_password_dlg.h"

#include "app/language_table.h"
#include "driver/shared_state.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "ui/profiles/machine_identity.h"
#include "ui/profiles/page_8021x_dlg.h"

namespace {

using K = plat::ControlKind;
using P = CPageNamePasswordDlg;
const LanguageTable& L = g_Language;

// Two columns of rows 12 units apart: identity mode and texts on the left, the password mode
// and the cache on the right.
constexpr int kLabelX = 4, kLabelW = 64, kValueX = 70, kValueW = 120;
constexpr int kRightX = 210, kRadioW = 10, kRadioLabelW = 100;
// Rows are 12 units apart, starting at y = 2, so Row(3) is 38.
constexpr int Row(int n) { return 2 + 12 * n; }
// The second radio column starts at x = 332, which is 122 units right of the first column.
constexpr int kSecondRadioX = kRightX + 122;

const plat::ControlTemplate kControls[] = {
    // id                          kind              x                  y           cx  cy  text
    {P::IDC_ID_MODE,               K::ComboDropList, kLabelX,           Row(0),     186, 40},
    {P::IDC_IDENTITY_LABEL,        K::Static,        kLabelX,           Row(1) + 2, kLabelW, 9,
     &L.IDS_TUNNELID},
    {P::IDC_IDENTITY,              K::Edit,          kValueX,           Row(1),     kValueW, 11,
     "", ES_AUTOHSCROLL | WS_TABSTOP},
    {P::IDC_PASSWORD_LABEL,        K::Static,        kLabelX,           Row(2) + 2, kLabelW, 9,
     &L.IDS_AUTH_PASSWORD},
    {P::IDC_PASSWORD,              K::Edit,          kValueX,           Row(2),     kValueW, 11,
     "", ES_PASSWORD | ES_AUTOHSCROLL | WS_TABSTOP},
    {P::IDC_DOMAIN_LABEL,          K::Static,        kLabelX,           Row(3) + 2, kLabelW, 9,
     &L.IDS_DOMAIN_NAME},
    {P::IDC_DOMAIN,                K::Edit,          kValueX,           Row(3),     kValueW, 11,
     "", ES_AUTOHSCROLL | WS_TABSTOP},
    {P::IDC_SHOW_PASSWORD,         K::CheckBox,      kLabelX,           Row(4) + 2, kRadioW, 9},
    {P::IDC_SHOW_PASSWORD_LABEL,   K::Static,        kLabelX + 12,      Row(4) + 2, 150, 9,
     &L.IDS_SHOW_PASSWORD},
    {P::IDC_MODE_LABEL,            K::Static,        kRightX,           Row(0) + 2, 200, 9,
     &L.IDS_8021X_PWD_MODE},
    {P::IDC_SOFT_TOKEN,            K::RadioButton,   kRightX,           Row(1) + 2, kRadioW, 9,
     "", WS_GROUP | WS_TABSTOP},
    {P::IDC_SOFT_TOKEN_LABEL,      K::Static,        kRightX + 12,      Row(1) + 2, kRadioLabelW,
     9, &L.IDS_8021X_PWD_TOKEN},
    {P::IDC_STATIC_PASSWORD,       K::RadioButton,   kSecondRadioX,     Row(1) + 2, kRadioW, 9},
    {P::IDC_STATIC_PASSWORD_LABEL, K::Static,        kSecondRadioX + 12, Row(1) + 2, kRadioLabelW,
     9, &L.IDS_8021X_PWD_STATIC},
    {P::IDC_WINDOWS_LOGON,         K::RadioButton,   kRightX,           Row(2) + 2, kRadioW, 9},
    {P::IDC_WINDOWS_LOGON_LABEL,   K::Static,        kRightX + 12,      Row(2) + 2, kRadioLabelW,
     9, &L.IDS_8021X_PWD_WINDOWS},
    {P::IDC_PROMPT_USER,           K::RadioButton,   kSecondRadioX,     Row(2) + 2, kRadioW, 9},
    {P::IDC_PROMPT_USER_LABEL,     K::Static,        kSecondRadioX + 12, Row(2) + 2, kRadioLabelW,
     9, &L.IDS_8021X_PWD_PROMPT},
    {P::IDC_CACHE,                 K::CheckBox,      kRightX,           Row(3) + 2, kRadioW, 9,
     "", WS_GROUP | WS_TABSTOP},
    {P::IDC_CACHE_LABEL,           K::Static,        kRightX + 12,      Row(3) + 2, 260, 9,
     &L.IDS_PROF_CACHE_USER_INFO},
};

const plat::DialogTemplate kTemplate{P::IDD, 482, 64, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

// The radios by password mode.
constexpr int kModeRadios[] = {P::IDC_SOFT_TOKEN, P::IDC_STATIC_PASSWORD, P::IDC_WINDOWS_LOGON,
                               P::IDC_PROMPT_USER};
}  // namespace

const ui::Command<CPageNamePasswordDlg> CPageNamePasswordDlg::kCommands[] = {
    {IDC_ID_MODE, CBN_SELCHANGE, &CPageNamePasswordDlg::OnIdModeChange},
    {IDC_SOFT_TOKEN, BN_CLICKED, &CPageNamePasswordDlg::OnPasswordModeClick},
    {IDC_STATIC_PASSWORD, BN_CLICKED, &CPageNamePasswordDlg::OnPasswordModeClick},
    {IDC_WINDOWS_LOGON, BN_CLICKED, &CPageNamePasswordDlg::OnPasswordModeClick},
    {IDC_PROMPT_USER, BN_CLICKED, &CPageNamePasswordDlg::OnPasswordModeClick},
    {IDC_SHOW_PASSWORD, BN_CLICKED, &CPageNamePasswordDlg::OnShowPassword},
};

CPageNamePasswordDlg::CPageNamePasswordDlg() : CPage(kTemplate, {kCommands}) {}

void CPageNamePasswordDlg::OnInitPage() {
  const plat::ComboBox mode(Item(IDC_ID_MODE));
  // Index 0 is the user identity and index 1 the machine identity; every SetCurSel and GetCurSel
  // test below relies on this order.
  mode.AddString(L.IDS_AUTH_ID.c_str());
  mode.AddString(L.IDS_MACHINE_ID.c_str());
  for (const int id : {IDC_IDENTITY, IDC_PASSWORD, IDC_DOMAIN}) {
    // The identity, password and domain edits share one length limit.
    plat::Edit(Item(id)).LimitText(kMaxCredentialText);
  }
  // With DAZEDUD.ShowPassword zero, the show-password box and its label are hidden, and nothing on
  // this page shows them again.
  if (DAZEDUD.ShowPassword == 0) Show({IDC_SHOW_PASSWORD, IDC_SHOW_PASSWORD_LABEL}, false);
  // Starts from default values so every control has a defined state.
  ShowValues(Values{});
}

void CPageNamePasswordDlg::ShowValues(const Values& values) {
  LoadingScope loading(*this);
  // m_values is replaced first because ApplyIdMode reads idMode from it.
  m_values = values;
  plat::ComboBox(Item(IDC_ID_MODE)).SetCurSel(values.idMode == ID_MACHINE ? 1 : 0);
  plat::SetWindowText(Item(IDC_IDENTITY), values.identity.c_str());
  plat::SetWindowText(Item(IDC_PASSWORD), values.password.c_str());
  plat::SetWindowText(Item(IDC_DOMAIN), values.domain.c_str());
  CheckMode(values.passwordMode);
  plat::Button(Item(IDC_CACHE)).SetCheck(values.cache);
  // The show-password box is cleared on every load, so OnShowPassword masks the password.
  plat::Button(Item(IDC_SHOW_PASSWORD)).SetCheck(false);
  OnShowPassword();
  // Runs last because machine mode overwrites the identity just written.
  ApplyIdMode();
}

const CPageNamePasswordDlg::Values& CPageNamePasswordDlg::TakeValues() {
  Values& v = m_values;
  // Index 1 is the machine identity; index 0 or no selection (-1) gives the user identity.
  v.idMode = plat::ComboBox(Item(IDC_ID_MODE)).GetCurSel() == 1 ? ID_MACHINE : ID_USER;
  v.identity = plat::GetWindowText(Item(IDC_IDENTITY));
  v.password = plat::GetWindowText(Item(IDC_PASSWORD));
  v.domain = plat::GetWindowText(Item(IDC_DOMAIN));
  // Gives kNoMode when no radio is checked.
  v.passwordMode = CheckedMode();
  v.cache = plat::Button(Item(IDC_CACHE)).IsChecked();
  return m_values;
}

// Each method starts from the identity mode's rules with the mode box enabled; PEAP and the
// arrangement of a newer system take from there what the method does not offer.
void CPageNamePasswordDlg::SetMethod(int method, int osGeneration) {
  // Both are stored first because ApplyIdMode reads m_nMethod for the domain edit.
  m_nMethod = method;
  m_nOs = osGeneration;
  // Windows logon and prompt user are a newer system's modes.
  if (m_nOs < 10) {
    // Below generation 10 the last two radios are hidden. From 10 on, this call leaves their
    // visibility as it was, and Arrange decides it.
    Show({IDC_WINDOWS_LOGON, IDC_WINDOWS_LOGON_LABEL, IDC_PROMPT_USER, IDC_PROMPT_USER_LABEL},
         false);
  }
  // The mode drop-down is enabled again because ApplyPeap or Arrange may have greyed it for an
  // earlier method.
  Enable({IDC_ID_MODE}, true);
  ApplyIdMode();
}

void CPageNamePasswordDlg::ChooseIdMode(int mode) {
  // Goes through OnIdModeChange so the listener hears a programmatic choice just as it hears a
  // user's.
  plat::ComboBox(Item(IDC_ID_MODE)).SetCurSel(mode == ID_MACHINE ? 1 : 0);
  OnIdModeChange();
}

void CPageNamePasswordDlg::OnIdModeChange() {
  m_values.idMode = plat::ComboBox(Item(IDC_ID_MODE)).GetCurSel() == 1 ? ID_MACHINE : ID_USER;
  ApplyIdMode();
  // The listener runs after the controls are updated, so it sees the new state.
  if (m_onIdMode) m_onIdMode();
}

void CPageNamePasswordDlg::ApplyIdMode() {
  const bool machine = m_values.idMode == ID_MACHINE;
  if (machine) {
    // Machine mode replaces the identity with MachineIdentity() and greys it along with the mode
    // radios and domain; the password stays enabled.
    m_values.identity = MachineIdentity();
    plat::SetWindowText(Item(IDC_IDENTITY), m_values.identity.c_str());
    Enable({IDC_IDENTITY, IDC_MODE_LABEL, IDC_SOFT_TOKEN, IDC_SOFT_TOKEN_LABEL,
            IDC_STATIC_PASSWORD, IDC_STATIC_PASSWORD_LABEL, IDC_DOMAIN_LABEL, IDC_DOMAIN},
           false);
    Enable({IDC_PASSWORD_LABEL, IDC_PASSWORD}, true);
    return;
  }
  Enable({IDC_IDENTITY, IDC_MODE_LABEL, IDC_SOFT_TOKEN, IDC_SOFT_TOKEN_LABEL,
          IDC_STATIC_PASSWORD, IDC_STATIC_PASSWORD_LABEL}, true);
  // In user mode the password is editable unless soft token is checked, and the domain only for
  // EAP-FAST. With EAP-FAST and static password, all three edits are enabled; with another method
  // and soft token, only the identity is.
  Enable({IDC_PASSWORD_LABEL, IDC_PASSWORD}, CheckedMode() != dot1x::kSoftToken);
  Enable({IDC_DOMAIN_LABEL, IDC_DOMAIN}, m_nMethod == CPage8021XDlg::EAP_FAST);
}

void CPageNamePasswordDlg::OnPasswordModeClick() {
  // All values are read first so the listener sees the new mode.
  TakeValues();
  if (m_onPasswordMode) m_onPasswordMode();
  if (m_nOs < 10) {
    // Below generation 10, soft token greys the identity and password, and any other mode enables
    // them.
    const bool typed = m_values.passwordMode != dot1x::kSoftToken;
    Enable({IDC_IDENTITY, IDC_PASSWORD_LABEL, IDC_PASSWORD}, typed);
  }
}

void CPageNamePasswordDlg::OnShowPassword() {
  // Plain text needs both DAZEDUD.ShowPassword nonzero and the box checked; a password char of
  // '\0' removes the mask.
  const bool shown = DAZEDUD.ShowPassword != 0 &&
                     plat::Button(Item(IDC_SHOW_PASSWORD)).IsChecked();
  plat::Edit(Item(IDC_PASSWORD)).SetPasswordChar(shown ? '\0' : '*');
}

void CPageNamePasswordDlg::ApplyPeap() {
  // PEAP forces user identity mode and greys the drop-down, password and domain. Unlike
  // OnIdModeChange, it calls neither ApplyIdMode nor the listener. The identity stays editable
  // only below generation 10.
  plat::ComboBox(Item(IDC_ID_MODE)).SetCurSel(0);
  m_values.idMode = ID_USER;
  Enable({IDC_ID_MODE}, false);
  Enable({IDC_PASSWORD_LABEL, IDC_PASSWORD, IDC_DOMAIN_LABEL, IDC_DOMAIN}, false);
  Enable({IDC_IDENTITY}, m_nOs < 10);
}

void CPageNamePasswordDlg::ApplyOlderPeapInner(bool passwordNeeded) {
  // For an older system's PEAP inner method, the identity is editable and the password only when
  // the inner method needs one.
  Enable({IDC_IDENTITY}, true);
  Enable({IDC_PASSWORD_LABEL, IDC_PASSWORD}, passwordNeeded);
}

void CPageNamePasswordDlg::Arrange(const dot1x::Arrangement& a) {
  using dot1x::ModeRadios;
  // Every arrangement greys the domain, and the mode drop-down only when asked; neither is
  // re-enabled here.
  Enable({IDC_DOMAIN_LABEL, IDC_DOMAIN}, false);
  if (a.disableIdentityMode) Enable({IDC_ID_MODE}, false);
  // kNoMode leaves the radios' checks as they are.
  if (a.checkMode != dot1x::kNoMode) CheckMode(a.checkMode);
  Enable({IDC_IDENTITY}, a.identity);
  Enable({IDC_PASSWORD_LABEL, IDC_PASSWORD}, a.password);
  // kHidden hides all the radios, any other value shows the first two, and kFourShown shows all
  // four. Shown radios are enabled, except soft token, which follows softTokenEnabled.
  const bool two = a.radios != ModeRadios::kHidden;
  const bool four = a.radios == ModeRadios::kFourShown;
  Show({IDC_MODE_LABEL, IDC_SOFT_TOKEN, IDC_SOFT_TOKEN_LABEL, IDC_STATIC_PASSWORD,
        IDC_STATIC_PASSWORD_LABEL}, two);
  Show({IDC_WINDOWS_LOGON, IDC_WINDOWS_LOGON_LABEL, IDC_PROMPT_USER, IDC_PROMPT_USER_LABEL},
       four);
  if (two) {
    Enable({IDC_MODE_LABEL, IDC_STATIC_PASSWORD, IDC_STATIC_PASSWORD_LABEL, IDC_WINDOWS_LOGON,
            IDC_WINDOWS_LOGON_LABEL, IDC_PROMPT_USER, IDC_PROMPT_USER_LABEL}, true);
    Enable({IDC_SOFT_TOKEN, IDC_SOFT_TOKEN_LABEL}, a.softTokenEnabled);
  }
  // Read back from the radios because CheckMode may have changed them.
  m_values.passwordMode = CheckedMode();
}

void CPageNamePasswordDlg::CheckMode(int mode) {
  // Checks only the radio at index mode; a mode outside 0 to 3 leaves all four clear.
  for (int m = 0; m < 4; ++m) plat::Button(Item(kModeRadios[m])).SetCheck(m == mode);
}

int CPageNamePasswordDlg::CheckedMode() const {
  for (int m = 0; m < 4; ++m) {
    // The first checked radio, in kModeRadios order, gives the mode.
    if (plat::Button(Item(kModeRadios[m])).IsChecked()) return m;
  }
  return dot1x::kNoMode;
}

void CPageNamePasswordDlg::Enable(std::initializer_list<int> ids, bool enable) {
  for (const int id : ids) plat::EnableWindow(Item(id), enable);
}

void CPageNamePasswordDlg::Show(std::initializer_list<int> ids, bool show) {
  for (const int id : ids) plat::ShowWindow(Item(id), show ? SW_SHOW : SW_HIDE);
}
