/*
 * Lays out the CCX configuration page. Each option is a bare check box followed by a separate
 * label control, with a measurement-limit edit and an Apply button. There is a call-admission
 * combo with its own apply button, and for the diagnostic test a profile combo, a connect button
 * and an information group. Several options are created hidden. Once created, the page fills the
 * call-admission combo with its three commands.
 */
#include "ui/extras/page_ccx_config_dlg.h"

#include "app/language_table.h"
#include "platform/controls/combo_box.h"

using K = plat::ControlKind;
using P = CPageCCXConfigDlg;

namespace {

// An option: a check box with its label on its right. The options this
// adapter family does not offer wait hidden.
constexpr plat::ControlTemplate Box(int id, int x, int y, bool shown = true) {
  // The box has no text of its own and is only 10 units square; its caption is the separate label
  // control that BoxLabel makes.
  return {id, K::CheckBox, x, y, 10, 10, "", 0, nullptr, 0, shown};
}
constexpr plat::ControlTemplate BoxLabel(int id, int x, int y, int cx, plat::ControlText text,
                                         bool shown = true) {
  // The label sits 12 units right of its box (the 10-unit box plus a gap) and 1 unit lower, so its
  // 9-unit text lines up with the box. For example, a box at (7, 6) gets its label at (19, 7).
  return {id, K::Static, x + 12, y + 1, cx, 9, text, 0, nullptr, 0, shown};
}
// A caption of the profile information and its value.
constexpr plat::ControlTemplate InfoLabel(int id, int y, const std::string* key) {
  // Captions start at 269, inside the information group, which runs from 263 to 522.
  return {id, K::Static, 269, y, 80, 9, key};
}
constexpr plat::ControlTemplate InfoValue(int id, int y) {
  // Values start at 352, 3 units after a caption ends (269 + 80). They end at 516, within the
  // group's right edge.
  return {id, K::Static, 352, y, 164, 9};
}

}  // namespace

// Visible options sit 14 units apart, at y 6, 20, 34, 64 and 78. The second and third are indented
// 12 units at a time (x 7, 19, 31), and the limit edit at 43. The hidden options form two columns
// of three rows, 12 units apart.
const plat::ControlTemplate CPageCCXConfigDlg::kControls[] = {
    // The options.
    Box(P::IDC_ENABLE, 7, 6),
    BoxLabel(P::IDC_ENABLE_LABEL, 7, 6, 170, &g_Language.IDS_CCX20),
    Box(P::IDC_RM, 19, 20),
    BoxLabel(P::IDC_RM_LABEL, 19, 20, 160, &g_Language.IDS_RADIO_MEASURE),
    Box(P::IDC_DCRM, 31, 34),
    BoxLabel(P::IDC_DCRM_LABEL, 31, 34, 150, &g_Language.IDS_NON_SERVING_CHANNEL_MEASURE),
    {P::IDC_MEASURE_LIMIT, K::Edit, 43, 47, 30, 12, "", ES_NUMBER},
    {P::IDC_MEASURE_LIMIT_LABEL, K::Static, 77, 49, 110, 9,
     &g_Language.IDS_CCX_MEASURE_TIME_UNIT},
    Box(P::IDC_RF_ROAM, 7, 64),
    BoxLabel(P::IDC_RF_ROAM_LABEL, 7, 64, 170, &g_Language.IDS_RF_ROAM_ENABLE),
    Box(P::IDC_VOICE_RATE, 7, 78),
    BoxLabel(P::IDC_VOICE_RATE_LABEL, 7, 78, 170, &g_Language.IDS_VOICE_RATE),
    Box(P::IDC_CCKM, 100, 92, false),
    BoxLabel(P::IDC_CCKM_LABEL, 100, 92, 60, &g_Language.IDS_LEAP_CCKM, false),
    Box(P::IDC_NETWORK_EAP, 100, 104, false),
    BoxLabel(P::IDC_NETWORK_EAP_LABEL, 100, 104, 60, &g_Language.IDS_NETWORKEAP, false),
    Box(P::IDC_CAC, 100, 116, false),
    BoxLabel(P::IDC_CAC_ENABLE_LABEL, 100, 116, 60, &g_Language.IDS_ENABLE_CAC, false),
    Box(P::IDC_ROTATE_PROFILE, 180, 92, false),
    BoxLabel(P::IDC_ROTATE_PROFILE_LABEL, 180, 92, 60, &g_Language.IDS_ROTATE_PROFILE, false),
    Box(P::IDC_MFP, 180, 104, false),
    BoxLabel(P::IDC_MFP_LABEL, 180, 104, 60, &g_Language.IDS_ENABLE_MFP, false),
    Box(P::IDC_BUSY_SENSE, 180, 116, false),
    BoxLabel(P::IDC_BUSY_SENSE_LABEL, 180, 116, 60, "Busy Sense", false),
    {P::IDC_APPLY, K::PushButton, 7, 110, 60, 14, &g_Language.IDS_APPLY},
    // Call admission.
    {P::IDC_CAC_LABEL, K::Static, 200, 8, 60, 9, &g_Language.IDS_CAC},
    {P::IDC_CAC_COMMAND, K::ComboDropList, 263, 6, 110, 50},
    {P::IDC_CAC_APPLY, K::PushButton, 377, 5, 60, 14, &g_Language.IDS_CAC_APPLY},
    // The diagnostic-channel test.
    {P::IDC_DIAGNOSTIC_LABEL, K::Static, 200, 26, 60, 9, "Diagnostic >>"},
    {P::IDC_SELECT_PROFILE_LABEL, K::Static, 200, 40, 60, 9, &g_Language.IDS_CCX_SELECT_PROFILE},
    {P::IDC_PROFILE, K::ComboDropList, 263, 38, 150, 60},
    {P::IDC_CONNECT, K::PushButton, 417, 37, 60, 14, &g_Language.IDS_PROF_DIAGNOSTIC_CONNECT},
    {P::IDC_INFORMATION_GROUP, K::GroupBox, 263, 54, 259, 50,
     &g_Language.IDS_STATIC_PROFILE_INFORMATION},
    InfoLabel(P::IDC_PROFILE_NAME_LABEL, 66, &g_Language.IDS_STATIC_PROFILENAME),
    InfoValue(P::IDC_PROFILE_NAME, 66),
    InfoLabel(P::IDC_SSID_LABEL, 78, &g_Language.IDS_SSID),
    InfoValue(P::IDC_SSID, 78),
    InfoLabel(P::IDC_DIAGNOSTIC_CAPABLE_LABEL, 90, &g_Language.IDS_PROF_DIAGNOSTIC_CAP_HEADER),
    InfoValue(P::IDC_DIAGNOSTIC_CAPABLE, 90),
};

const plat::DialogTemplate CPageCCXConfigDlg::kTemplate{
    IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, kControls, WS_EX_CONTROLPARENT};

CPageCCXConfigDlg::CPageCCXConfigDlg() : CPage(kTemplate, {}) {}

void CPageCCXConfigDlg::OnInitPage() {
  plat::ComboBox commands(Item(IDC_CAC_COMMAND));
  // The commands are added in the order listed.
  for (const char* command : {"ADDTS(Directly send TS)", "DELTS", "RESET"}) {
    commands.AddString(command);
  }
}
