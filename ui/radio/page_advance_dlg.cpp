/*
 * Lays out the advanced radio page from a control table and fills its lists when the page starts.
 * The left column holds wireless mode, the two country region lists, B/G protection as a menu
 * button, transmit rate and Apply. The right column holds check boxes with labels, and an HT panel
 * below them is created hidden. OnInitPage fills the region lists with fixed channel sets and the
 * MCS list with auto, 0 to 15 and 32. It also gives the protection button a three-item menu and
 * limits the fast roaming edit to signed digits.
 */
#include "ui/radio/page_advance_dlg.h"

#include "app/language_table.h"
#include "platform/controls/combo_box.h"
#include "platform/menu.h"
#include "ui/controls/menu_button.h"
#include "ui/controls/separator.h"
#include "ui/controls/smart_edit.h"

using K = plat::ControlKind;
using P = CPageAdvanceDlg;

namespace {

// A check box with its label on its right.
constexpr plat::ControlTemplate Box(int id, int y) { return {id, K::CheckBox, 230, y, 10, 10}; }
// Each label starts 12 units right of its box at x 230, sits 1 unit lower, and is 85 units wide.
constexpr plat::ControlTemplate BoxLabel(int id, int y, const std::string* key) {
  return {id, K::Static, 242, y + 1, 85, 9, key};
}
// The HT panel, hidden in the template: a row label, and radios each with
// a label on its right; a group's first radio starts the group.
constexpr plat::ControlTemplate HtLabel(int id, int x, int y, const char* text) {
  // Every HT piece is created hidden, and OnInitPage shows none of them.
  return {id, K::Static, x, y + 1, 44, 9, text, 0, nullptr, 0, false};
}
constexpr plat::ControlTemplate HtRadio(int id, int x, int y, bool first = false) {
  // Only a group's first radio gets WS_GROUP | WS_TABSTOP, so Tab reaches each group once and the
  // arrow keys move within it.
  return {id, K::RadioButton, x, y, 10, 10, "", first ? WS_GROUP | WS_TABSTOP : 0u, nullptr, 0,
          false};
}
constexpr plat::ControlTemplate HtRadioLabel(int id, int x, int y, const char* text) {
  return {id, K::Static, x + 12, y + 1, 20, 9, text, 0, nullptr, 0, false};
}

}  // namespace

// Left column controls start at x 7 or x 90, and the right column's boxes start at x 230. The fast
// roaming dBm edit and its label share the fast roaming box's row near y 36.
const plat::ControlTemplate CPageAdvanceDlg::kControls[] = {
    {P::IDC_WIRELESS_MODE_LABEL, K::Static, 7, 8, 80, 9, &g_Language.IDS_WIRELESS_MODE},
    {P::IDC_WIRELESS_MODE, K::ComboDropList, 90, 6, 130, 60},
    {P::IDC_COUNTRY_REGION, K::Custom, 7, 22, 213, 9, &g_Language.IDS_COUNTRY_REGION,
     0, &CSeparatorCtrl::kClass},
    {P::IDC_COUNTRY_REGION_11BG_LABEL, K::Static, 7, 36, 40, 9,
     &g_Language.IDS_STATIC_COUNTRY_REGION_11BG},
    {P::IDC_COUNTRY_REGION_11BG, K::ComboDropList, 50, 34, 170, 90},
    {P::IDC_COUNTRY_REGION_11A_LABEL, K::Static, 7, 52, 40, 9,
     &g_Language.IDS_STATIC_COUNTRY_REGION_11A},
    {P::IDC_COUNTRY_REGION_11A, K::ComboDropList, 50, 50, 170, 90},
    {P::IDC_BG_PROTECTION_LABEL, K::Static, 7, 70, 80, 9, &g_Language.IDS_BGPROTECTION},
    {P::IDC_BG_PROTECTION, K::Custom, 90, 68, 80, 14, "Auto",
     WS_TABSTOP, &CMenuButton::kClass},
    {P::IDC_TXRATE_LABEL, K::Static, 7, 88, 80, 9, &g_Language.IDS_TXRATE},
    {P::IDC_TXRATE, K::ComboDropList, 90, 86, 80, 80},
    {P::IDC_APPLY, K::PushButton, 90, 108, 60, 14, &g_Language.IDS_APPLY},
    Box(P::IDC_TX_BURST, 8),
    BoxLabel(P::IDC_TX_BURST_LABEL, 8, &g_Language.IDS_ENABLE_TX_BURST),
    Box(P::IDC_TCP_WINDOW, 22),
    BoxLabel(P::IDC_TCP_WINDOW_LABEL, 22, &g_Language.IDS_ENABLE_TCP_WINDOW),
    Box(P::IDC_FAST_ROAMING, 36),
    BoxLabel(P::IDC_FAST_ROAMING_LABEL, 36, &g_Language.IDS_FAST_ROAMING),
    {P::IDC_FAST_ROAMING_DBM, K::Custom, 330, 35, 30, 12, "", WS_TABSTOP,
     &CSmartEdit::kClass},
    {P::IDC_FAST_ROAMING_DBM_LABEL, K::Static, 364, 37, 24, 9, &g_Language.IDS_FAST_ROAMING_DBM},
    Box(P::IDC_SHOW_AUTH_STATUS, 50),
    BoxLabel(P::IDC_SHOW_AUTH_STATUS_LABEL, 50, &g_Language.IDS_SHOW_AUTH_STATUS),
    Box(P::IDC_ENABLE_11N, 64),
    BoxLabel(P::IDC_ENABLE_11N_LABEL, 64, &g_Language.IDS_ENABLE_11N_MODE),
    // The HT panel.
    {P::IDC_HT_SEPARATOR, K::Custom, 230, 78, 292, 9, "HT Physical Mode",
     0, &CSeparatorCtrl::kClass, 0, false},
    HtLabel(P::IDC_HT_MODE_LABEL, 230, 90, "HT Mode >>"),
    HtRadio(P::IDC_HT_MODE_MM, 278, 90, true),
    HtRadioLabel(P::IDC_HT_MODE_MM_LABEL, 278, 90, "MM"),
    HtRadio(P::IDC_HT_MODE_GF, 312, 90),
    HtRadioLabel(P::IDC_HT_MODE_GF_LABEL, 312, 90, "GF"),
    HtRadio(P::IDC_HT_MODE_11B, 346, 90),
    HtRadioLabel(P::IDC_HT_MODE_11B_LABEL, 346, 90, "11b"),
    HtRadio(P::IDC_HT_MODE_11G, 380, 90),
    HtRadioLabel(P::IDC_HT_MODE_11G_LABEL, 380, 90, "11g"),
    HtLabel(P::IDC_BW_LABEL, 230, 102, "BW >>"),
    HtRadio(P::IDC_BW_20, 278, 102, true),
    HtRadioLabel(P::IDC_BW_20_LABEL, 278, 102, "20"),
    HtRadio(P::IDC_BW_AUTO, 312, 102),
    HtRadioLabel(P::IDC_BW_AUTO_LABEL, 312, 102, "Auto"),
    HtLabel(P::IDC_GI_LABEL, 230, 114, "GI >>"),
    HtRadio(P::IDC_GI_LONG, 278, 114, true),
    HtRadioLabel(P::IDC_GI_LONG_LABEL, 278, 114, "long"),
    HtRadio(P::IDC_GI_AUTO, 312, 114),
    HtRadioLabel(P::IDC_GI_AUTO_LABEL, 312, 114, "Auto"),
    HtLabel(P::IDC_STBC_LABEL, 414, 90, "STBC >>"),
    HtRadio(P::IDC_STBC_NONE, 458, 90, true),
    HtRadioLabel(P::IDC_STBC_NONE_LABEL, 458, 90, "None"),
    HtRadio(P::IDC_STBC_AUTO, 492, 90),
    HtRadioLabel(P::IDC_STBC_AUTO_LABEL, 492, 90, "Auto"),
    HtLabel(P::IDC_MCS_LABEL, 414, 102, "MCS >>"),
    {P::IDC_MCS, K::ComboDropList, 458, 100, 64, 90, "", WS_GROUP, nullptr, 0,
     false},
    HtLabel(P::IDC_EXTCHA_LABEL, 346, 114, "Ext Channel >>"),
    HtRadio(P::IDC_EXTCHA_NONE, 392, 114, true),
    HtRadioLabel(P::IDC_EXTCHA_NONE_LABEL, 392, 114, "None"),
    HtRadio(P::IDC_EXTCHA_ABOVE, 436, 114),
    HtRadioLabel(P::IDC_EXTCHA_ABOVE_LABEL, 436, 114, "Above"),
    HtRadio(P::IDC_EXTCHA_BELOW, 480, 114),
    HtRadioLabel(P::IDC_EXTCHA_BELOW_LABEL, 480, 114, "Below"),
    {P::IDC_HT_TXRATE_LABEL, K::Static, 346, 102, 60, 9, "Tx Rate:", WS_GROUP,
     nullptr, 0, false},
};

const plat::DialogTemplate CPageAdvanceDlg::kTemplate{
    IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, kControls, WS_EX_CONTROLPARENT};

CPageAdvanceDlg::CPageAdvanceDlg() : CPage(kTemplate, {}) {}

void CPageAdvanceDlg::OnInitPage() {
  // Each entry starts with its index before the colon, so a selection index matches the region
  // number shown. The 11b/g list holds regions 0 to 7.
  static constexpr const char* kRegions24[] = {"0: CH1-11",  "1: CH1-13", "2: CH10-11",
                                               "3: CH10-13", "4: CH14",   "5: CH1-14",
                                               "6: CH3-9",   "7: CH5-13"};
  // The 11a list holds regions 0 to 10 in the same form. Entry 7 is split over two adjacent
  // literals that concatenate into one string.
  static constexpr const char* kRegions5[] = {
      "0: CH 36,40,44,48,52,56,60,64,149,153,157,161,165",
      "1: CH 36,40,44,48,52,56,60,64,100,104,108,112,116,120,124,128,132,136,140",
      "2: CH 36,40,44,48,52,56,60,64",
      "3: CH 52,56,60,64,149,153,157,161",
      "4: CH 149,153,157,161,165",
      "5: CH 149,153,157,161",
      "6: CH 36,40,44,48",
      "7: CH 36,40,44,48,52,56,60,64,100,104,108,112,116,120,124,128,132,136,140,"
      "149,153,157,161,165",
      "8: CH 52, 56, 60, 64",
      "9: CH 34, 38, 42, 46",
      "10: CH 34, 36, 38, 40, 42, 44, 46, 48, 52, 56, 60, 64",
  };
  plat::ComboBox regions24(Item(IDC_COUNTRY_REGION_11BG));
  for (const char* region : kRegions24) regions24.AddString(region);
  plat::ComboBox regions5(Item(IDC_COUNTRY_REGION_11A));
  for (const char* region : kRegions5) regions5.AddString(region);

  // Index 0 is auto, indexes 1 to 16 hold MCS 0 to 15, and index 17 holds 32. So past auto, the
  // index is the MCS plus one, except for the last entry.
  plat::ComboBox mcs(Item(IDC_MCS));
  mcs.AddString(g_Language.IDS_AUTO.c_str());
  for (int index = 0; index <= 15; ++index) mcs.AddString(std::to_string(index).c_str());
  mcs.AddString("32");

  // The three items, in order auto, on and off, go with the button's template caption Auto.
  const plat::MenuItem protection[] = {
      {ID_BG_AUTO, g_Language.IDS_AUTO.c_str()},
      {ID_BG_ON, g_Language.IDS_ON.c_str()},
      {ID_BG_OFF, g_Language.IDS_OFF.c_str()},
  };
  plat::ControlObject<CMenuButton>(Item(IDC_BG_PROTECTION))->SetMenu(protection);

  // The fast roaming threshold takes a sign and digits, so negative dBm values can be typed.
  plat::ControlObject<CSmartEdit>(Item(IDC_FAST_ROAMING_DBM))->SetFilter(EditFilter::SignedDigits);
}
