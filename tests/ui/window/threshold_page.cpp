/*
 * Defines the test page's tables and handlers. The control template lays out the page, the command
 * table routes clicks and edit changes to handlers, and the field table binds controls to members
 * for LoadValues and StoreValues. The constructor starts a refresh timer. OnInitPage fills the
 * network type list before loading values. Apply counts only successful stores, and the
 * fragmentation field uses its own rule.
 */
#include "tests/ui/window/threshold_page.h"

#include "app/language_table.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "ui/window/message_box_dlg.h"

using K = plat::ControlKind;

const plat::ControlTemplate CThresholdPage::kControls[] = {
    // id              kind             x    y    cx   cy  text                             style
    {IDC_SSID_LABEL,   K::Static,       7,   8,   60,  8,  &g_Language.IDS_PROF_SSID},
    {IDC_SSID,         K::Edit,         70,  6,   120, 12},
    {IDC_RTS_CHECK,    K::CheckBox,     7,   24,  60,  10, "RTS threshold"},
    {IDC_RTS,          K::Edit,         70,  22,  40,  12, "",                              ES_NUMBER},
    {IDC_FRAG,         K::Edit,         70,  38,  40,  12, "",                              ES_NUMBER},
    {IDC_NETWORK_TYPE, K::ComboDropList, 70, 54,  80,  40},
    {IDC_APPLY,        K::PushButton,   200, 6,   50,  14, &g_Language.IDS_APPLY},
    {IDC_DEFAULTS,     K::PushButton,   200, 24,  50,  14, "Defaults"},
};

const ui::Command<CThresholdPage> CThresholdPage::kCommands[] = {
    {IDC_APPLY, BN_CLICKED, &CThresholdPage::OnApply},
    {IDC_DEFAULTS, BN_CLICKED, &CThresholdPage::OnDefaults},
    {IDC_RTS_CHECK, BN_CLICKED, &CThresholdPage::OnRtsCheck},
    {IDC_RTS, EN_CHANGE, &CThresholdPage::OnRtsEdited},
};

// SSID takes up to 32 characters, and RTS must lie in 0 to 2347, otherwise it reports the
// invalid-RTS text.
const ui::Field<CThresholdPage> CThresholdPage::kFields[] = {
    ui::TextField(IDC_SSID, &CThresholdPage::m_strSsid, 32),
    ui::CheckField(IDC_RTS_CHECK, &CThresholdPage::m_bRts),
    ui::IntegerField(IDC_RTS, &CThresholdPage::m_nRts, 0, 2347, &g_Language.IDS_INVALIDRTSTHRE),
    ui::CustomField(IDC_FRAG, &CThresholdPage::FragmentationRule),
    ui::ChoiceField(IDC_NETWORK_TYPE, &CThresholdPage::m_nNetworkType),
};

const plat::DialogTemplate CThresholdPage::kTemplate{IDD, 260, 80, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                                     WS_EX_CONTROLPARENT};

CThresholdPage::CThresholdPage() : CPage(kTemplate, {kCommands, kFields}) {
  SetRefreshTimer(TIMER_REFRESH, kRefreshMs);
}

void CThresholdPage::OnInitPage() {
  plat::ComboBox types(Item(IDC_NETWORK_TYPE));
  // The list is filled before LoadValues so the choice field has entries to select.
  types.AddString("Ad hoc");
  types.AddString("Infrastructure");
  LoadValues();
  // The RTS edit is usable only while the check box's value is on.
  plat::EnableWindow(Item(IDC_RTS), m_bRts);
}

void CThresholdPage::OnApply() {
  // A field that fails leaves m_nApplied unchanged.
  if (StoreValues()) ++m_nApplied;
}

void CThresholdPage::OnDefaults() {
  m_bRts = false;
  m_nRts = 2347;
  m_nFrag = 2346;
  // Resets the members, then writes them back into the controls.
  LoadValues();
  plat::EnableWindow(Item(IDC_RTS), m_bRts);
}

void CThresholdPage::OnRtsCheck() {
  ++m_nRtsToggles;
  // Reads the check box itself, not m_bRts, which changes only when values are stored.
  plat::EnableWindow(Item(IDC_RTS), plat::Button(Item(IDC_RTS_CHECK)).IsChecked());
}

// With store false, writes m_nFrag into the edit. With store true, parses the edit and accepts
// only even values from 256 to 2346. Example: 1000 is kept; 1001 (odd) and 2348 (too large) fail.
bool CThresholdPage::FragmentationRule(bool store) {
  if (!store) {
    plat::SetWindowText(Item(IDC_FRAG), std::to_string(m_nFrag).c_str());
    return true;
  }
  const std::string text = plat::GetWindowText(Item(IDC_FRAG));
  // Empty or non-numeric text becomes 0, which is below 256 and so fails.
  const int value = text.empty() ? 0 : std::atoi(text.c_str());
  if (value < 256 || value > 2346 || value % 2) {
    // On failure m_nFrag keeps its old value.
    ui::field::Fail(Item(IDC_FRAG), &g_Language.IDS_INVALIDFRAGTHRE);
    return false;
  }
  m_nFrag = value;
  return true;
}
