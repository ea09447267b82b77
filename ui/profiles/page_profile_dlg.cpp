#include "ui/profiles/page_profile_dlg.h"

#include "app/language_table.h"
#include "ui/controls/separator.h"
#include "ui/controls/shade_button.h"

namespace {

using K = plat::ControlKind;
using P = CPageProfileDlg;
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kShade = &CShadeButton::kClass;
constexpr std::uint32_t kTab = WS_TABSTOP;

// The details column: labels right-aligned, values after them, one row each 11 units.
constexpr int kLabelX = 345, kLabelW = 90, kValueX = 438, kValueW = 84;
constexpr int Row(int n) { return 5 + 11 * n; }

const plat::ControlTemplate kControls[] = {
    // id                       kind       x        y        cx       cy  text, style, class
    {P::IDC_PROFILE_LIST_TITLE, K::Custom, 7,       3,       330,     9,  &L.IDS_PROFILE_LIST,
     0, &CSeparatorCtrl::kClass},
    {P::IDC_PROFILE_LIST,       K::Custom, 7,       14,      330,     96, "",
     kTab, &CVirtualListCtrl::kClass},
    {P::IDC_ADD,                K::Custom, 7,       113,     50,      14, &L.IDS_PROF_ADD,
     kTab, kShade},
    {P::IDC_EDIT,               K::Custom, 63,      113,     50,      14, &L.IDS_PROF_EDIT,
     kTab, kShade},
    {P::IDC_DELETE,             K::Custom, 119,     113,     50,      14, &L.IDS_PROF_DEL,
     kTab, kShade},
    {P::IDC_ACTIVATE,           K::Custom, 175,     113,     50,      14, &L.IDS_PROF_ACTIVATE,
     kTab, kShade},
    {P::IDC_IMPORT,             K::Custom, 231,     113,     50,      14, &L.IDS_PROF_IMPORT,
     kTab, kShade},
    {P::IDC_EXPORT,             K::Custom, 287,     113,     50,      14, &L.IDS_PROF_EXPORT,
     kTab, kShade},
    {P::IDC_PROFILE_LABEL,      K::Static, kLabelX, Row(0),  kLabelW, 9,  &L.IDS_PROF_PROFILE,
     SS_RIGHT},
    {P::IDC_PROFILE,            K::Static, kValueX, Row(0),  kValueW, 9},
    {P::IDC_SSID_LABEL,         K::Static, kLabelX, Row(1),  kLabelW, 9,  &L.IDS_PROF_SSID,
     SS_RIGHT},
    {P::IDC_SSID,               K::Static, kValueX, Row(1),  kValueW, 9},
    {P::IDC_NETTYPE_LABEL,      K::Static, kLabelX, Row(2),  kLabelW, 9,  &L.IDS_PROF_NETTYPE,
     SS_RIGHT},
    {P::IDC_NETTYPE,            K::Static, kValueX, Row(2),  kValueW, 9},
    {P::IDC_AUTH_LABEL,         K::Static, kLabelX, Row(3),  kLabelW, 9,  &L.IDS_PROF_AUTH,
     SS_RIGHT},
    {P::IDC_AUTH,               K::Static, kValueX, Row(3),  kValueW, 9},
    {P::IDC_ENCRYP_LABEL,       K::Static, kLabelX, Row(4),  kLabelW, 9,  &L.IDS_PROF_ENCRYP,
     SS_RIGHT},
    {P::IDC_ENCRYP,             K::Static, kValueX, Row(4),  kValueW, 9},
    {P::IDC_USE8021X_LABEL,     K::Static, kLabelX, Row(5),  kLabelW, 9,  &L.IDS_PROF_USE8021X,
     SS_RIGHT},
    {P::IDC_USE8021X,           K::Static, kValueX, Row(5),  kValueW, 9},
    {P::IDC_CHANNEL_LABEL,      K::Static, kLabelX, Row(6),  kLabelW, 9,  &L.IDS_PROF_CHANNEL,
     SS_RIGHT},
    {P::IDC_CHANNEL,            K::Static, kValueX, Row(6),  kValueW, 9},
    {P::IDC_POWER_SAVE_LABEL,   K::Static, kLabelX, Row(7),  kLabelW, 9,
     &L.IDS_PROF_POWER_SAVE_MODE, SS_RIGHT},
    {P::IDC_POWER_SAVE,         K::Static, kValueX, Row(7),  kValueW, 9},
    {P::IDC_TX_POWER_LABEL,     K::Static, kLabelX, Row(8),  kLabelW, 9,  &L.IDS_PROF_TX_POWER,
     SS_RIGHT},
    {P::IDC_TX_POWER,           K::Static, kValueX, Row(8),  kValueW, 9},
    {P::IDC_RTS_LABEL,          K::Static, kLabelX, Row(9),  kLabelW, 9,  &L.IDS_PROF_RTS_THRESHOLD,
     SS_RIGHT},
    {P::IDC_RTS,                K::Static, kValueX, Row(9),  kValueW, 9},
    {P::IDC_FRAG_LABEL,         K::Static, kLabelX, Row(10), kLabelW, 9,
     &L.IDS_PROF_FRAG_THRESHOLD, SS_RIGHT},
    {P::IDC_FRAG,               K::Static, kValueX, Row(10), kValueW, 9},
};

const plat::DialogTemplate kTemplate{P::IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

// Active mark, number, name, SSID, security and network type.
constexpr ui::ListColumn kColumns[] = {
    {"", 0.04, LVCFMT_CENTER}, {"ID", 0.08}, {"NAME", 0.20}, {"SSID", 0.56},
    {"", 0.04, LVCFMT_CENTER}, {"", 0.04, LVCFMT_CENTER},
};

}  // namespace

CPageProfileDlg::CPageProfileDlg() : CPage(kTemplate, {}) {}

void CPageProfileDlg::OnInitPage() {
  plat::ControlObject<CVirtualListCtrl>(Item(IDC_PROFILE_LIST))->SetColumns(kColumns);
}
