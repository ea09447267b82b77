#include "ui/survey/page_site_survey_dlg.h"

#include "app/language_table.h"
#include "ui/controls/separator.h"
#include "ui/controls/shade_button.h"

namespace {

using K = plat::ControlKind;
using P = CPageSiteSurveyDlg;
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kShade = &CShadeButton::kClass;
constexpr std::uint32_t kTab = WS_TABSTOP;

const plat::ControlTemplate kControls[] = {
    // id                      kind            x    y    cx   cy  text, style, class
    {P::IDC_SORTBY,            K::Static,      7,   5,   60,  9,  &L.IDS_SITESUR_SORTBY},
    {P::IDC_SORT_SSID,         K::RadioButton, 70,  4,   10,  10, "", WS_GROUP | WS_TABSTOP},
    {P::IDC_SORT_SSID_TEXT,    K::Static,      82,  5,   45,  9,  &L.IDS_SITESUR_SSID},
    {P::IDC_SORT_CHANNEL,      K::RadioButton, 130, 4,   10,  10},
    {P::IDC_SORT_CHANNEL_TEXT, K::Static,      142, 5,   45,  9,  &L.IDS_SITESUR_CHANNEL},
    {P::IDC_SORT_SIGNAL,       K::RadioButton, 190, 4,   10,  10},
    {P::IDC_SORT_SIGNAL_TEXT,  K::Static,      202, 5,   45,  9,  &L.IDS_SITESUR_SIGNAL},
    {P::IDC_SHOW_DBM,          K::CheckBox,    400, 4,   10,  10, "", WS_GROUP},
    {P::IDC_SHOW_DBM_TEXT,     K::Static,      412, 5,   110, 9,  &L.IDS_SHOW_DBM},
    {P::IDC_AP_LIST_TITLE,     K::Custom,      7,   17,  515, 9,  &L.IDS_SITESUR_AP_LIST,
     0, &CSeparatorCtrl::kClass},
    {P::IDC_AP_LIST,           K::Custom,      7,   28,  515, 82, "",
     kTab, &CVirtualListCtrl::kClass},
    {P::IDC_RESCAN,            K::Custom,      7,   113, 80,  14, &L.IDS_SITESUR_RESCAN,
     kTab, kShade},
    {P::IDC_ADD_PROFILE,       K::Custom,      352, 113, 80,  14, &L.IDS_SITESUR_ADDPRO,
     kTab, kShade},
    {P::IDC_CONNECT,           K::Custom,      442, 113, 80,  14, &L.IDS_SITESUR_CONNECT,
     kTab, kShade},
};

const plat::DialogTemplate kTemplate{P::IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

// Connected, SSID, network type, channel, the a, b, g and n bands, security, signal text and bar.
constexpr ui::ListColumn kColumns[] = {
    {"Connected Icon", 0.04}, {"SSID", 0.27},   {"Network Type", 0.03}, {"Channel", 0.04},
    {"a Icon", 0.02},         {"b Icon", 0.03}, {"g Icon", 0.03},       {"n Icon", 0.03},
    {"Security Icon", 0.04},  {"", 0.08},       {"Signal", 0.37},
};

}  // namespace

CPageSiteSurveyDlg::CPageSiteSurveyDlg() : CPage(kTemplate, {}) {}

void CPageSiteSurveyDlg::OnInitPage() {
  CVirtualListCtrl& list = *plat::ControlObject<CVirtualListCtrl>(Item(IDC_AP_LIST));
  list.SetColumns(kColumns);
  list.UseListImages();
}
