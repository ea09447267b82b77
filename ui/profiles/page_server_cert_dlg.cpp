/*
 * Shows and collects the server-certificate rules of an 802.1X profile. Prepare reads the
 * certificate store afresh into the authority drop list, with the any-authority entry first, and
 * then loads Values into the controls. TakeValues reads back the check boxes, the server name and
 * the rule. The chosen authority is stored only by OnChoose when the selection changes. OnUse
 * enables or greys every control except the use box and its label. Store entry i sits at list
 * index i+1, a mapping that both Prepare and OnChoose rely on.
 */
#include "ui/profiles/page_server_cert_dlg.h"

#include <cstring>
#include <optional>

#include "app/language_table.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "ui/profiles/machine_identity.h"

namespace {

using K = plat::ControlKind;
using P = CPageServerCertificationDlg;
const LanguageTable& L = g_Language;

constexpr int Row(int n) { return 2 + 13 * n; }
constexpr int kLabelX = 16, kLabelW = 84, kValueX = 102;

const plat::ControlTemplate kControls[] = {
    // id                        kind              x            y           cx       cy  text
    {P::IDC_USE,                 K::CheckBox,      4,           Row(0) + 2, 10,      9,  "",
     WS_GROUP | WS_TABSTOP},
    {P::IDC_USE_LABEL,           K::Static,        kLabelX,     Row(0) + 2, 200,     9,
     &L.IDS_VALIDATESER},
    {P::IDC_AUTHORITY_LABEL,     K::Static,        kLabelX,     Row(1) + 2, kLabelW, 9,
     &L.IDS_CERMUSTBE},
    {P::IDC_AUTHORITY,           K::ComboDropList, kValueX,     Row(1),     200,     80, "",
     WS_TABSTOP},
    {P::IDC_INTERMEDIATE,        K::CheckBox,      310,         Row(1) + 2, 10,      9,  "",
     WS_TABSTOP},
    {P::IDC_INTERMEDIATE_LABEL,  K::Static,        322,         Row(1) + 2, 156,     9,
     &L.IDS_ALLOWINTER},
    {P::IDC_SERVER_NAME_LABEL,   K::Static,        kLabelX,     Row(2) + 2, kLabelW, 9,
     &L.IDS_SERVERNAMEBE},
    {P::IDC_SERVER_NAME,         K::Edit,          kValueX,     Row(2),     200,     11, "",
     ES_AUTOHSCROLL | WS_TABSTOP},
    {P::IDC_MATCH_EXACTLY,       K::RadioButton,   kLabelX,     Row(3) + 2, 10,      9,  "",
     WS_GROUP | WS_TABSTOP},
    {P::IDC_MATCH_EXACTLY_LABEL, K::Static,        kLabelX + 12, Row(3) + 2, 200,    9,
     &L.IDS_SERVERMATCH},
    {P::IDC_END_IN_NAME,         K::RadioButton,   240,         Row(3) + 2, 10,      9},
    {P::IDC_END_IN_NAME_LABEL,   K::Static,        252,         Row(3) + 2, 226,     9,
     &L.IDS_DONAIMEND},
};

const plat::DialogTemplate kTemplate{P::IDD, 482, 64, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

constexpr const char* kAnyAuthority = "- Any Trusted CA -";

}  // namespace

const ui::Command<CPageServerCertificationDlg> CPageServerCertificationDlg::kCommands[] = {
    {IDC_USE, BN_CLICKED, &CPageServerCertificationDlg::OnUse},
    {IDC_AUTHORITY, CBN_SELCHANGE, &CPageServerCertificationDlg::OnChoose},
};

CPageServerCertificationDlg::CPageServerCertificationDlg() : CPage(kTemplate, {kCommands}) {}

void CPageServerCertificationDlg::OnInitPage() {
  // Caps the server name before any values are shown, and applies the enable rule to the initial
  // state of the box.
  plat::Edit(Item(IDC_SERVER_NAME)).LimitText(kMaxCredentialText);
  OnUse();
}

void CPageServerCertificationDlg::Prepare(const Values& values) {
  LoadingScope loading(*this);
  m_values = values;
  // The store is enumerated again on each Prepare, so the list reflects certificates added since
  // the page was last prepared.
  m_store.Enumerate();
  const plat::ComboBox list(Item(IDC_AUTHORITY));
  list.ResetContent();
  list.AddString(kAnyAuthority);
  for (const CERT_ENTRY& entry : m_store.Entries()) {
    // chIssuedTo may have no terminator, so at most 128 bytes are taken, stopping at the first
    // zero.
    list.AddString(std::string(entry.chIssuedTo, strnlen(entry.chIssuedTo, 128)).c_str());
  }
  const std::optional<int> at = m_store.Find(m_values.authority);
  // An empty key (BlobLength 0), or a key Find does not locate, selects the any-authority entry.
  // m_values.authority keeps the key unchanged in both cases, so an authority no longer listed
  // survives until the user picks another. If Find returns 2, list index 3 is selected.
  list.SetCurSel(m_values.authority.BlobLength != 0 && at ? *at + 1 : 0);
  plat::Button(Item(IDC_USE)).SetCheck(m_values.use);
  plat::Button(Item(IDC_INTERMEDIATE)).SetCheck(m_values.intermediate);
  plat::SetWindowText(Item(IDC_SERVER_NAME), m_values.serverName.c_str());
  // Any rule other than RULE_END_IN is shown as match exactly.
  plat::Button(Item(IDC_MATCH_EXACTLY)).SetCheck(m_values.rule != RULE_END_IN);
  plat::Button(Item(IDC_END_IN_NAME)).SetCheck(m_values.rule == RULE_END_IN);
  OnUse();
}

const CPageServerCertificationDlg::Values& CPageServerCertificationDlg::TakeValues() {
  Values& v = m_values;
  v.use = plat::Button(Item(IDC_USE)).IsChecked();
  v.intermediate = plat::Button(Item(IDC_INTERMEDIATE)).IsChecked();
  v.serverName = plat::GetWindowText(Item(IDC_SERVER_NAME));
  // The authority is not read here, because OnChoose has already stored it in m_values.
  v.rule = plat::Button(Item(IDC_END_IN_NAME)).IsChecked() ? RULE_END_IN : RULE_EXACT;
  return m_values;
}

void CPageServerCertificationDlg::OnUse() {
  const bool use = plat::Button(Item(IDC_USE)).IsChecked();
  for (const int id : {IDC_AUTHORITY_LABEL, IDC_AUTHORITY, IDC_INTERMEDIATE,
                       IDC_INTERMEDIATE_LABEL, IDC_SERVER_NAME_LABEL, IDC_SERVER_NAME,
                       IDC_MATCH_EXACTLY, IDC_MATCH_EXACTLY_LABEL, IDC_END_IN_NAME,
                       IDC_END_IN_NAME_LABEL}) {
    plat::EnableWindow(Item(id), use);
  }
}

void CPageServerCertificationDlg::OnChoose() {
  // Subtracting one undoes the any-authority offset. Selection 0 gives -1 and the empty key;
  // selection 3 gives store entry 2. No selection (-1) gives -2, which also yields the empty key.
  const int at = plat::ComboBox(Item(IDC_AUTHORITY)).GetCurSel() - 1;
  const auto& entries = m_store.Entries();
  m_values.authority = at >= 0 && at < static_cast<int>(entries.size())
                           ? entries[static_cast<std::size_t>(at)].certKey
                           : QN_BLOB_KEY{};
}
