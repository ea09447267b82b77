#include "ui/profiles/page_system_config_dlg.h"

#include "app/language_table.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "ui/controls/menu_button.h"
#include "ui/controls/slider.h"

namespace {

using K = plat::ControlKind;
using P = CPageSystemConfigDlg;
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kMenu = &CMenuButton::kClass;
constexpr const plat::ControlClass* kSlider = &CSliderCtrl::kClass;

// Two columns of rows 15 units apart: labels and their values on the left, the radio options
// on the right.
constexpr int kLabelX = 10, kLabelW = 80, kValueX = 94, kValueW = 130;
constexpr int kRightX = 250, kBoxX = 262, kBoxW = 200;
constexpr int Row(int n) { return 8 + 15 * n; }
// A threshold row: range label, slider, range label, edit.
constexpr int kMinX = 262, kMinW = 20, kSliderX = 284, kSliderW = 150, kMaxX = 436, kMaxW = 24;
constexpr int kEditX = 464, kEditW = 30;

const plat::ControlTemplate kControls[] = {
    // id                      kind              x         y            cx        cy  text, style
    {P::IDC_PROFILE_LABEL,     K::Static,        kLabelX,  Row(0) + 2,  kLabelW,  9,
     &L.IDS_PROF_PROFILE},
    {P::IDC_PROFILE_NAME,      K::Edit,          kValueX,  Row(0),      kValueW,  12},
    {P::IDC_SSID_LABEL,        K::Static,        kLabelX,  Row(1) + 2,  kLabelW,  9,
     &L.IDS_PROF_SSID},
    {P::IDC_SSID,              K::ComboEdit,     kValueX,  Row(1),      kValueW,  80},
    {P::IDC_NETTYPE_LABEL,     K::Static,        kLabelX,  Row(2) + 2,  kLabelW,  9,
     &L.IDS_PROF_NETTYPE},
    {P::IDC_NETTYPE,           K::Custom,        kValueX,  Row(2),      kValueW,  13, "",
     WS_TABSTOP, kMenu},
    {P::IDC_TX_POWER_LABEL,    K::Static,        kLabelX,  Row(3) + 2,  kLabelW,  9,
     &L.IDS_PROF_TX_POWER},
    {P::IDC_TX_POWER,          K::Custom,        kValueX,  Row(3),      kValueW,  13, "",
     WS_TABSTOP, kMenu},
    {P::IDC_PREAMBLE_LABEL,    K::Static,        kLabelX,  Row(4) + 2,  kLabelW,  9,
     &L.IDS_SYS_PREAMBLE},
    {P::IDC_PREAMBLE,          K::Custom,        kValueX,  Row(4),      kValueW,  13, "",
     WS_TABSTOP, kMenu},
    {P::IDC_CHANNEL_LABEL,     K::Static,        kLabelX,  Row(5) + 2,  kLabelW,  9,
     &L.IDS_PROF_CHANNEL},
    {P::IDC_CHANNEL,           K::ComboDropList, kValueX,  Row(5),      kValueW,  80},
    {P::IDC_PROFILE_ID_LABEL,  K::Static,        kLabelX,  Row(6) + 2,  kLabelW,  9,
     &L.IDS_PROF_PROFILE_ID, 0, nullptr, 0, false},
    {P::IDC_PROFILE_ID,        K::Edit,          kValueX,  Row(6),      kValueW,  12, "",
     ES_NUMBER, nullptr, 0, false},
    {P::IDC_POWER_SAVE_LABEL,  K::Static,        kRightX,  Row(0) + 2,  110,      9,
     &L.IDS_PROF_POWER_SAVE_MODE},
    {P::IDC_CAM,               K::RadioButton,   364,      Row(0) + 2,  10,       9,  "",
     WS_GROUP | WS_TABSTOP},
    {P::IDC_CAM_LABEL,         K::Static,        376,      Row(0) + 2,  40,       9,
     &L.IDS_SYS_CAM},
    {P::IDC_PSM,               K::RadioButton,   420,      Row(0) + 2,  10,       9},
    {P::IDC_PSM_LABEL,         K::Static,        432,      Row(0) + 2,  40,       9,
     &L.IDS_SYS_PSM},
    {P::IDC_USE_RTS,           K::CheckBox,      kRightX,  Row(1) + 2,  10,       9,  "",
     WS_GROUP},
    {P::IDC_USE_RTS_LABEL,     K::Static,        kBoxX,    Row(1) + 2,  kBoxW,    9,
     &L.IDS_SYS_CHECK_RTS},
    {P::IDC_RTS_MIN,           K::Static,        kMinX,    Row(2) + 2,  kMinW,    9,  "0",
     SS_RIGHT},
    {P::IDC_RTS_SLIDER,        K::Custom,        kSliderX, Row(2),      kSliderW, 13, "",
     WS_TABSTOP, kSlider},
    {P::IDC_RTS_MAX,           K::Static,        kMaxX,    Row(2) + 2,  kMaxW,    9,  "2347"},
    {P::IDC_RTS,               K::Edit,          kEditX,   Row(2),      kEditW,   12, "",
     ES_NUMBER},
    {P::IDC_USE_FRAG,          K::CheckBox,      kRightX,  Row(3) + 2,  10,       9},
    {P::IDC_USE_FRAG_LABEL,    K::Static,        kBoxX,    Row(3) + 2,  kBoxW,    9,
     &L.IDS_SYS_CHECK_FRAG},
    {P::IDC_FRAG_MIN,          K::Static,        kMinX,    Row(4) + 2,  kMinW,    9,  "256",
     SS_RIGHT},
    {P::IDC_FRAG_SLIDER,       K::Custom,        kSliderX, Row(4),      kSliderW, 13, "",
     WS_TABSTOP, kSlider},
    {P::IDC_FRAG_MAX,          K::Static,        kMaxX,    Row(4) + 2,  kMaxW,    9,  "2346"},
    {P::IDC_FRAG,              K::Edit,          kEditX,   Row(4),      kEditW,   12, "",
     ES_NUMBER},
    {P::IDC_DIAGNOSTIC,        K::CheckBox,      kRightX,  Row(5) + 2,  10,       9},
    {P::IDC_DIAGNOSTIC_LABEL,  K::Static,        kBoxX,    Row(5) + 2,  kBoxW,    9,
     &L.IDS_PROF_DIAGNOSTIC_CAP},
};

const plat::DialogTemplate kTemplate{P::IDD, 502, 115, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

}  // namespace

CPageSystemConfigDlg::CPageSystemConfigDlg() : CPage(kTemplate, {}) {}

void CPageSystemConfigDlg::OnInitPage() {
  plat::Edit(Item(IDC_PROFILE_NAME)).LimitText(kMaxName);
  plat::Edit(Item(IDC_PROFILE_ID)).LimitText(kIdDigits);
  plat::ComboBox(Item(IDC_SSID)).LimitText(kMaxSsid);
}
