/*
 * Shows the WPS tab as ten right-aligned labels, each followed by a value control, built from a
 * static template. OnInitPage sets the shared detail-tab font on every control. ShowNetwork then
 * writes all ten values straight into their controls, with no field table and no LoadValues step.
 * The values come from the two security strings the caller passes and from PARSED_IE text fields,
 * each of which FieldText cuts at its first null or at the end of its array.
 */
#include "ui/survey/page_wps_status_dlg.h"

#include <cstring>

#include "app/language_table.h"
#include "ui/survey/detail_tab_font.h"

namespace {

using K = plat::ControlKind;
using P = CPageWPSStatusDlg;
const LanguageTable& L = g_Language;

// Labels right-aligned in one column, values after them, one row each 11 units.
constexpr int kLabelX = 10, kLabelW = 130, kValueX = 144, kValueW = 350;
// Row(0) is 5 and Row(9) is 104; a 10-unit control there ends at 114, inside the 115-unit page.
constexpr int Row(int n) { return 5 + 11 * n; }

// A text the library laid down, never read past its field.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  // strnlen stops at N, so a full array without a terminator yields all N characters and no more:
  // a char[8] holding eight letters gives an 8-character string.
  return std::string(field, strnlen(field, N));
}

// The value entries carry no text, so they stay empty until ShowNetwork runs.
const plat::ControlTemplate kControls[] = {
    // id                          kind       x        y       cx       cy text, style, class
    {P::IDC_AUTH_TYPE_LABEL,       K::Static, kLabelX, Row(0), kLabelW, 10, &L.IDS_AUTH_TYPE,
     SS_RIGHT},
    {P::IDC_AUTH_TYPE,             K::Static, kValueX, Row(0), kValueW, 10},
    {P::IDC_ENCRY_TYPE_LABEL,      K::Static, kLabelX, Row(1), kLabelW, 10, &L.IDS_ENCRY_TYPE,
     SS_RIGHT},
    {P::IDC_ENCRY_TYPE,            K::Static, kValueX, Row(1), kValueW, 10},
    {P::IDC_CONFIG_METH_LABEL,     K::Static, kLabelX, Row(2), kLabelW, 10, &L.IDS_WPS_CONFIG_METH,
     SS_RIGHT},
    {P::IDC_CONFIG_METH,           K::Static, kValueX, Row(2), kValueW, 10},
    {P::IDC_DEVICE_PW_ID_LABEL,    K::Static, kLabelX, Row(3), kLabelW, 10, &L.IDS_WPS_DEVICE_PW_ID,
     SS_RIGHT},
    {P::IDC_DEVICE_PW_ID,          K::Static, kValueX, Row(3), kValueW, 10},
    {P::IDC_SELECTED_REG_LABEL,    K::Static, kLabelX, Row(4), kLabelW, 10, &L.IDS_WPS_SELECTED_REG,
     SS_RIGHT},
    {P::IDC_SELECTED_REG,          K::Static, kValueX, Row(4), kValueW, 10},
    {P::IDC_STATE_LABEL,           K::Static, kLabelX, Row(5), kLabelW, 10, &L.IDS_WPS_STATE,
     SS_RIGHT},
    {P::IDC_STATE,                 K::Static, kValueX, Row(5), kValueW, 10},
    {P::IDC_VERSION_LABEL,         K::Static, kLabelX, Row(6), kLabelW, 10, &L.IDS_WPS_VERSION,
     SS_RIGHT},
    {P::IDC_VERSION,               K::Static, kValueX, Row(6), kValueW, 10},
    {P::IDC_AP_SETUP_LOCKED_LABEL, K::Static, kLabelX, Row(7), kLabelW, 10,
     &L.IDS_WPS_AP_SETUP_LOCKED, SS_RIGHT},
    {P::IDC_AP_SETUP_LOCKED,       K::Static, kValueX, Row(7), kValueW, 10},
    {P::IDC_UUID_E_LABEL,          K::Static, kLabelX, Row(8), kLabelW, 10, &L.IDS_WPS_UUID_E,
     SS_RIGHT},
    {P::IDC_UUID_E,                K::Static, kValueX, Row(8), kValueW, 10},
    {P::IDC_RF_BAND_LABEL,         K::Static, kLabelX, Row(9), kLabelW, 10, &L.IDS_WPS_RF_BAND,
     SS_RIGHT},
    {P::IDC_RF_BAND,               K::Static, kValueX, Row(9), kValueW, 10},
};

const plat::DialogTemplate kTemplate{P::IDD, 502, 115, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

}  // namespace

// The binding is empty because this page has neither commands nor fields.
CPageWPSStatusDlg::CPageWPSStatusDlg() : CPage(kTemplate, {}) {}

void CPageWPSStatusDlg::OnInitPage() {
  m_font = ui::MakeDetailTabFont();
  for (const plat::ControlTemplate& control : kControls) {
    plat::SetWindowFont(Item(control.id), m_font, false);
  }
}

void CPageWPSStatusDlg::ShowNetwork(const std::string& authentication,
                                    const std::string& encryption, const PARSED_IE& parsed) {
  std::string passwordId = FieldText(parsed.wpsDevicePasswordId);
  // Only an exact "Unknown" is blanked; any other spelling shows as the library wrote it.
  if (passwordId == "Unknown") passwordId.clear();
  // The record has no field of its own for the RF bands: the row stays
  // empty rather than showing another field.
  const std::pair<int, std::string> texts[] = {
      {IDC_AUTH_TYPE, authentication},
      {IDC_ENCRY_TYPE, encryption},
      {IDC_CONFIG_METH, FieldText(parsed.wpsConfigMethods)},
      {IDC_DEVICE_PW_ID, passwordId},
      {IDC_SELECTED_REG, FieldText(parsed.wpsSelectedRegistrar)},
      {IDC_STATE, FieldText(parsed.wpsState)},
      {IDC_VERSION, FieldText(parsed.wpsVersion)},
      {IDC_AP_SETUP_LOCKED, FieldText(parsed.wpsApSetupLocked)},
      {IDC_UUID_E, FieldText(parsed.wpsUuidE)},
      {IDC_RF_BAND, ""},
  };
  // Every call writes all ten values, so no text from a network shown earlier lingers.
  for (const auto& [id, text] : texts) plat::SetWindowText(Item(id), text.c_str());
}
