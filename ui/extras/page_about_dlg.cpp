#include "ui/extras/page_about_dlg.h"

#include "app/language_table.h"
#include "ui/controls/shade_button.h"

using K = plat::ControlKind;
using A = CPageAboutDlg;

namespace {

// A label, right-aligned against its value, and a value; `shown` false for
// the firmware row, which the page shows only for the models that have it.
constexpr plat::ControlTemplate Label(int id, int x, int y, int cx, const std::string* key,
                                      bool shown = true) {
  // Labels are 10 units high and right-aligned, so their text ends against the value that follows.
  // The last argument says whether the control is shown at creation.
  return {id, K::Static, x, y, cx, 10, key, SS_RIGHT, nullptr, 0, shown};
}
constexpr plat::ControlTemplate Value(int id, int x, int y, int cx, const char* text,
                                      bool shown = true) {
  // A value has the same height as its label but no style bits, so it shows the static's default
  // left alignment.
  return {id, K::Static, x, y, cx, 10, text, 0, nullptr, 0, shown};
}

}  // namespace

// Each value starts 4 units after its label ends. For example, 7 + 200 = 207 against a value at
// 211, and 255 + 107 = 362 against a date at 366.
const plat::ControlTemplate CPageAboutDlg::kControls[] = {
    {A::IDC_GROUP, K::GroupBox, 99, 6, 333, 24},
    {A::IDC_COPYRIGHT, K::Static, 134, 14, 268, 12, &g_Language.IDS_LEGAL_COPYRIGHT, SS_CENTER},
    // Utility, driver and library: version and date.
    Label(A::IDC_QE_VERSION_LABEL, 7, 38, 200, &g_Language.IDS_ABOUT_QE_VERSION),
    Value(A::IDC_QE_VERSION, 211, 38, 42, "Version"),
    Label(A::IDC_QE_DATE_LABEL, 255, 38, 107, &g_Language.IDS_ABOUT_DATE),
    Value(A::IDC_QE_DATE, 366, 38, 100, "Date"),
    Label(A::IDC_DRIVER_VERSION_LABEL, 7, 52, 200, &g_Language.IDS_ABOUT_VERSION),
    Value(A::IDC_DRIVER_VERSION, 211, 52, 42, "Version"),
    Label(A::IDC_DRIVER_DATE_LABEL, 255, 52, 107, &g_Language.IDS_ABOUT_DATE),
    Value(A::IDC_DRIVER_DATE, 366, 52, 100, "Date"),
    Label(A::IDC_DLL_VERSION_LABEL, 7, 66, 200, &g_Language.IDS_ABOUT_DLL_VERSION),
    Value(A::IDC_DLL_VERSION, 211, 66, 42, "Version"),
    Label(A::IDC_DLL_DATE_LABEL, 255, 66, 107, &g_Language.IDS_ABOUT_DATE),
    Value(A::IDC_DLL_DATE, 366, 66, 100, "Date"),
    // The adapter: EEPROM and firmware versions, MAC address.
    Label(A::IDC_EEPROM_VERSION_LABEL, 7, 81, 200, &g_Language.IDS_EEPROMVERSION),
    Value(A::IDC_EEPROM_VERSION, 211, 81, 32, "Version"),
    Label(A::IDC_FW_VERSION_LABEL, 245, 81, 117, &g_Language.IDS_FW_VERSION_NAME, false),
    Value(A::IDC_FW_VERSION, 366, 81, 100, "Version", false),
    Label(A::IDC_MAC_ADDRESS_LABEL, 7, 96, 200, &g_Language.IDS_ABOUT_PHY_ADDR),
    Value(A::IDC_MAC_ADDRESS, 211, 96, 100, "00-00-00-00-00-00"),
    {A::IDC_WEB_SITE, K::Custom, 185, 112, 178, 16, A::kWebAddress, WS_TABSTOP,
     &CShadeButton::kClass},
};

// WS_EX_CONTROLPARENT lets dialog keyboard navigation tab into this child page's controls.
const plat::DialogTemplate CPageAboutDlg::kTemplate{
    IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, kControls, WS_EX_CONTROLPARENT};

CPageAboutDlg::CPageAboutDlg() : CPage(kTemplate, {}) {}

void CPageAboutDlg::OnInitPage() {
  static constexpr int kFontHeight = 16;
  // The font is kept in a member, not a local, because the controls go on drawing with it after
  // this method returns.
  m_font = plat::Font({g_Language.strFaceName, kFontHeight, FW_NORMAL, g_Language.nCharSet});
  // The loop covers every entry of the table, including the group box and the button.
  for (const plat::ControlTemplate& control : kControls) {
    // The false asks for no immediate redraw, since the page is still being set up.
    plat::SetWindowFont(Item(control.id), m_font, false);
  }
  ShadeStyle shade;
  shade.pattern = kShadeVertical;
  shade.granularity = 8;
  shade.highlight = 10;
  // The button's own object is fetched from its window so that its vertical shade pattern can be
  // set.
  plat::ControlObject<CShadeButton>(Item(IDC_WEB_SITE))->SetShade(shade);
}
