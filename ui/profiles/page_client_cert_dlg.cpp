/*
 * Runs the client certificate sub-tab: its controls come from a fixed template, and Prepare fills
 * the drop-down list from the certificate store, matches the chosen certificate by its identifier
 * blob and shows the rest of the values. The list is filled in the store's entry order, so a
 * selection index is an index into m_store.Entries(), which OnChoose relies on when it copies the
 * chosen entry. The use box enables or greys every other control through OnUse. The placement
 * radios are shown only from osGeneration 10 on. TakeValues reads the box and radios, while
 * OnChoose keeps the chosen certificate current.
 */
#include "ui/profiles/page_client_cert_dlg.h"

#include <cstring>
#include <string>

#include "app/language_table.h"
#include "driver/api.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"

namespace {

using K = plat::ControlKind;
using P = CPageClientCertificationDlg;
const LanguageTable& L = g_Language;

// Rows are 13 dialog units apart, starting at y = 2, so Row(2) is 28.
constexpr int Row(int n) { return 2 + 13 * n; }
constexpr int kLeftX = 16, kRightX = 246, kLabelW = 70, kTextW = 150;

const plat::ControlTemplate kControls[] = {
    // id                        kind              x             y           cx       cy  text
    {P::IDC_USE,                 K::CheckBox,      4,            Row(0) + 2, 10,      9,  "",
     WS_GROUP | WS_TABSTOP},
    {P::IDC_USE_LABEL,           K::Static,        kLeftX,       Row(0) + 2, 180,     9,
     &L.IDS_USECLIENT},
    {P::IDC_ON_COMPUTER,         K::RadioButton,   200,          Row(0) + 2, 10,      9,  "",
     WS_GROUP | WS_TABSTOP},
    {P::IDC_ON_COMPUTER_LABEL,   K::Static,        212,          Row(0) + 2, 150,     9,
     &L.IDS_CERT_DLG_USE_CERT_ON_MACHINE},
    {P::IDC_SMART_CARD,          K::RadioButton,   366,          Row(0) + 2, 10,      9},
    {P::IDC_SMART_CARD_LABEL,    K::Static,        378,          Row(0) + 2, 100,     9,
     &L.IDS_CERT_DLG_USE_CERT_ON_SMART_CARD},
    {P::IDC_LIST,                K::ComboDropList, kLeftX,       Row(1),     300,     80, "",
     WS_GROUP | WS_TABSTOP},
    {P::IDC_ISSUED_TO_LABEL,     K::Static,        kLeftX,       Row(2) + 2, kLabelW, 9,
     &L.IDS_ISSUETO},
    {P::IDC_ISSUED_TO,           K::Static,        kLeftX + 72,  Row(2) + 2, kTextW,  9},
    {P::IDC_ISSUED_BY_LABEL,     K::Static,        kRightX,      Row(2) + 2, kLabelW, 9,
     &L.IDS_ISSUEBY},
    {P::IDC_ISSUED_BY,           K::Static,        kRightX + 72, Row(2) + 2, kTextW,  9},
    {P::IDC_EXPIRATION_LABEL,    K::Static,        kLeftX,       Row(3) + 2, kLabelW, 9,
     &L.IDS_EXPIREON},
    {P::IDC_EXPIRATION,          K::Static,        kLeftX + 72,  Row(3) + 2, kTextW,  9},
    {P::IDC_FRIENDLY_NAME_LABEL, K::Static,        kRightX,      Row(3) + 2, kLabelW, 9,
     &L.IDS_FRIENDLYNAME},
    {P::IDC_FRIENDLY_NAME,       K::Static,        kRightX + 72, Row(3) + 2, kTextW,  9},
};

// A 482 by 64 frameless child page whose controls join the parent's tab order.
const plat::DialogTemplate kTemplate{P::IDD, 482, 64, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

template <std::size_t N>
std::string TextOf(const char (&field)[N]) {
  // Reads up to N bytes and stops at the first zero, so a field without a terminator still gives a
  // bounded string.
  return std::string(field, strnlen(field, N));
}

}  // namespace

const ui::Command<CPageClientCertificationDlg> CPageClientCertificationDlg::kCommands[] = {
    {IDC_USE, BN_CLICKED, &CPageClientCertificationDlg::OnUse},
    {IDC_LIST, CBN_SELCHANGE, &CPageClientCertificationDlg::OnChoose},
};

CPageClientCertificationDlg::CPageClientCertificationDlg() : CPage(kTemplate, {kCommands}) {}

// Makes the controls' enabled state match the use box as soon as the page exists.
void CPageClientCertificationDlg::OnInitPage() { OnUse(); }

void CPageClientCertificationDlg::Prepare(const Values& values, int osGeneration) {
  LoadingScope loading(*this);
  m_values = values;
  // The store is listed afresh on each Prepare, and the combo is refilled in the same order.
  m_store.Enumerate();
  const plat::ComboBox list(Item(IDC_LIST));
  list.ResetContent();
  for (const CERT_ENTRY& entry : m_store.Entries()) {
    list.AddString(TextOf(entry.chIssuedTo).c_str());
  }
  if (HasChosen()) {
    // A chosen certificate still in the store is replaced by the listed entry and selected in the
    // combo.
    if (const std::optional<int> at = m_store.Find(m_values.chosen.certKey)) {
      m_values.chosen = m_store.Entries()[static_cast<std::size_t>(*at)];
      list.SetCurSel(*at);
    } else {
      CERT_ENTRY read{};
      // Otherwise the driver library is asked for the certificate's texts; if the read fails, the
      // given values stay as they were.
      if (QEWL_Read8021XCert(&m_values.chosen.certKey, &read) == QEWL_ERROR_SUCCESS) {
        // The blob is set back so the choice keeps its identifier whatever the read leaves in that
        // field.
        read.certKey = m_values.chosen.certKey;
        m_values.chosen = read;
      }
    }
  }
  plat::Button(Item(IDC_USE)).SetCheck(m_values.use);
  plat::Button(Item(IDC_ON_COMPUTER)).SetCheck(!m_values.smartCard);
  plat::Button(Item(IDC_SMART_CARD)).SetCheck(m_values.smartCard);
  // The computer and smart card radios and their labels are shown only for osGeneration 10 and
  // above, though their checks are set either way.
  const int show = osGeneration >= 10 ? SW_SHOW : SW_HIDE;
  for (const int id : {IDC_ON_COMPUTER, IDC_ON_COMPUTER_LABEL, IDC_SMART_CARD,
                       IDC_SMART_CARD_LABEL}) {
    plat::ShowWindow(Item(id), show);
  }
  ShowChosen();
  // Runs after the use box is set so the enabled state matches the new value.
  OnUse();
}

const CPageClientCertificationDlg::Values& CPageClientCertificationDlg::TakeValues() {
  // The chosen certificate is not read here; OnChoose keeps it current.
  m_values.use = plat::Button(Item(IDC_USE)).IsChecked();
  m_values.smartCard = plat::Button(Item(IDC_SMART_CARD)).IsChecked();
  return m_values;
}

void CPageClientCertificationDlg::OnUse() {
  // Reads the box itself rather than m_values, so it also works before TakeValues runs.
  const bool use = plat::Button(Item(IDC_USE)).IsChecked();
  for (const int id : {IDC_LIST, IDC_ON_COMPUTER, IDC_ON_COMPUTER_LABEL, IDC_SMART_CARD,
                       IDC_SMART_CARD_LABEL, IDC_ISSUED_TO_LABEL, IDC_ISSUED_TO,
                       IDC_ISSUED_BY_LABEL, IDC_ISSUED_BY, IDC_EXPIRATION_LABEL, IDC_EXPIRATION,
                       IDC_FRIENDLY_NAME_LABEL, IDC_FRIENDLY_NAME}) {
    plat::EnableWindow(Item(id), use);
  }
}

void CPageClientCertificationDlg::OnChoose() {
  const int at = plat::ComboBox(Item(IDC_LIST)).GetCurSel();
  const auto& entries = m_store.Entries();
  // No selection (-1) or an index past the list gives an empty entry, which HasChosen reports as
  // no choice.
  m_values.chosen = at >= 0 && at < static_cast<int>(entries.size())
                        ? entries[static_cast<std::size_t>(at)]
                        : CERT_ENTRY{};
  ShowChosen();
}

void CPageClientCertificationDlg::ShowChosen() {
  const CERT_ENTRY& c = m_values.chosen;
  plat::SetWindowText(Item(IDC_ISSUED_TO), TextOf(c.chIssuedTo).c_str());
  plat::SetWindowText(Item(IDC_ISSUED_BY), TextOf(c.chIssuedBy).c_str());
  plat::SetWindowText(Item(IDC_EXPIRATION), TextOf(c.chExpiration).c_str());
  plat::SetWindowText(Item(IDC_FRIENDLY_NAME), TextOf(c.chFriendlyName).c_str());
}
