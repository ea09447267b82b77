/*
 * Shows and collects a profile's single sign-on settings through an enable box, a
 * machine-authentication box and a pre-logon/post-logon radio pair. ShowValues loads a PROF_SSO
 * into the controls and then applies the enable rule. TakeValues builds a new record from the
 * controls alone. OnEnable is bound to the enable box's click and enables or greys every dependent
 * control, so they follow the box. m_values holds the record last shown or taken.
 */
#include "ui/profiles/page_profile_sso_dlg.h"

#include "app/language_table.h"
#include "platform/controls/button.h"

namespace {

using K = plat::ControlKind;
using P = CPageProfileSSODlg;
const LanguageTable& L = g_Language;

// Rows are 13 dialog units apart, starting at 2: row 2 is at y 28, and its controls sit 2 lower at
// 30.
constexpr int Row(int n) { return 2 + 13 * n; }

const plat::ControlTemplate kControls[] = {
    // id                        kind             x    y           cx   cy  text, style
    {P::IDC_ENABLE,              K::CheckBox,     4,   Row(0) + 2, 10,  9,  "",
     WS_GROUP | WS_TABSTOP},
    {P::IDC_ENABLE_LABEL,        K::Static,       16,  Row(0) + 2, 300, 9,
     &L.IDS_PROF_SSO_ENABLE_SSO},
    {P::IDC_ALLOW_MACHINE,       K::CheckBox,     16,  Row(1) + 2, 10,  9,  "", WS_TABSTOP},
    {P::IDC_ALLOW_MACHINE_LABEL, K::Static,       28,  Row(1) + 2, 300, 9,
     &L.IDS_PROF_SSO_ALLOW_MACHINE},
    {P::IDC_LOGON_LABEL,         K::Static,       16,  Row(2) + 2, 100, 9,
     &L.IDS_PROF_SSO_LOGON_TYPE},
    {P::IDC_PRE_LOGON,           K::RadioButton,  120, Row(2) + 2, 10,  9,  "",
     WS_GROUP | WS_TABSTOP},
    {P::IDC_PRE_LOGON_LABEL,     K::Static,       132, Row(2) + 2, 100, 9,
     &L.IDS_PROF_SSO_PRE_LOGON},
    {P::IDC_POST_LOGON,          K::RadioButton,  240, Row(2) + 2, 10,  9},
    {P::IDC_POST_LOGON_LABEL,    K::Static,       252, Row(2) + 2, 100, 9,
     &L.IDS_PROF_SSO_POST_LOGON},
};

const plat::DialogTemplate kTemplate{P::IDD, 482, 64, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

}  // namespace

const ui::Command<CPageProfileSSODlg> CPageProfileSSODlg::kCommands[] = {
    {IDC_ENABLE, BN_CLICKED, &CPageProfileSSODlg::OnEnable},
};

CPageProfileSSODlg::CPageProfileSSODlg() : CPage(kTemplate, {kCommands}) {}

void CPageProfileSSODlg::OnInitPage() { ShowValues(PROF_SSO{}); }

void CPageProfileSSODlg::ShowValues(PROF_SSO values) {
  LoadingScope loading(*this);
  m_values = values;
  // The logon type is shown as a pair of radios: nLogon 0 checks pre-logon, and any other value
  // checks post-logon, so exactly one of them is checked.
  plat::Button(Item(IDC_ENABLE)).SetCheck(values.bUseSSO() != 0);
  plat::Button(Item(IDC_ALLOW_MACHINE)).SetCheck(values.bAllowMachine() != 0);
  plat::Button(Item(IDC_PRE_LOGON)).SetCheck(values.nLogon() == 0);
  plat::Button(Item(IDC_POST_LOGON)).SetCheck(values.nLogon() != 0);
  // Applies the enable rule so the dependent controls match the enable bit just loaded.
  OnEnable();
}

PROF_SSO CPageProfileSSODlg::TakeValues() {
  // Starts from a fresh record, so a PROF_SSO field these controls do not cover is reset rather
  // than carried over from the last ShowValues.
  m_values = PROF_SSO{};
  m_values.SetbUseSSO(plat::Button(Item(IDC_ENABLE)).IsChecked() ? 1 : 0);
  m_values.SetbAllowMachine(plat::Button(Item(IDC_ALLOW_MACHINE)).IsChecked() ? 1 : 0);
  // Only the post-logon radio is read; if neither radio is checked, nLogon becomes 0, the
  // pre-logon value.
  m_values.SetnLogon(plat::Button(Item(IDC_POST_LOGON)).IsChecked() ? 1 : 0);
  return m_values;
}

void CPageProfileSSODlg::OnEnable() {
  const bool on = plat::Button(Item(IDC_ENABLE)).IsChecked();
  for (const int id : {IDC_ALLOW_MACHINE, IDC_ALLOW_MACHINE_LABEL, IDC_LOGON_LABEL, IDC_PRE_LOGON,
                       IDC_PRE_LOGON_LABEL, IDC_POST_LOGON, IDC_POST_LOGON_LABEL}) {
    plat::EnableWindow(Item(id), on);
  }
}
