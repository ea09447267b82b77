#include "ui/survey/hidden_ssid_dlg.h"

#include "app/language_table.h"
#include "platform/controls/edit.h"
#include "ui/controls/shade_button.h"

namespace {

using K = plat::ControlKind;
using P = CHiddenSsidDlg;
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kShade = &CShadeButton::kClass;
constexpr std::uint32_t kTab = WS_TABSTOP;

const plat::ControlTemplate kControls[] = {
    // id                kind       x    y   cx   cy  text, style, class
    {P::IDC_HIDDEN_TEXT, K::Static, 94,  52, 150, 10, &L.IDS_HIDDEN_TEXT, SS_RIGHT},
    {P::IDC_HIDDEN_SSID, K::Edit,   250, 50, 170, 13},
    {P::IDC_OK,          K::Custom, 193, 80, 66,  14, &L.IDS_OK, kTab, kShade},
    {P::IDC_CANCEL,      K::Custom, 269, 80, 66,  14, &L.IDS_CANCEL, kTab, kShade},
};

const plat::DialogTemplate kTemplate{P::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

}  // namespace

CHiddenSsidDlg::CHiddenSsidDlg() : CPage(kTemplate, {}) {}

void CHiddenSsidDlg::OnInitPage() { plat::Edit(Item(IDC_HIDDEN_SSID)).LimitText(kMaxSsid); }
