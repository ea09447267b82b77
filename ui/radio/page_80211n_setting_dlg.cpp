/*
 * Lays out the 802.11n settings page from a control table that small constexpr helpers build, each
 * fixing one kind of control's size and row, and finishes the page in OnInitPage. The A-MSDU and
 * power-save controls are created hidden and shown there. Density gets the values 0 to 7, and both
 * session lists get the same nine centred columns with full-row selection and draggable headers.
 * Each radio group starts at the control marked WS_GROUP.
 */
#include "ui/radio/page_80211n_setting_dlg.h"

#include <string>

#include "app/language_table.h"
#include "platform/controls/combo_box.h"
#include "ui/controls/separator.h"
#include "ui/controls/virtual_list.h"

using K = plat::ControlKind;
using P = CPage80211nSettingDlg;

namespace {

// A check box or radio with its label on its right; the A-MSDU and
// power-save groups wait hidden until the page is set up.
constexpr plat::ControlTemplate Choice(int id, K kind, int x, int y, std::uint32_t style = 0,
                                       bool shown = true) {
  // Every choice is a 10 x 10 box, and the shown argument decides whether it is created visible.
  return {id, kind, x, y, 10, 10, "", style, nullptr, 0, shown};
}
constexpr plat::ControlTemplate ChoiceLabel(int id, int x, int y, int cx, plat::ControlText text,
                                            bool shown = true) {
  // The label sits 12 units right of its box and 1 unit lower, so a box at (7, 6) gets its label
  // at (19, 7).
  return {id, K::Static, x + 12, y + 1, cx, 9, text, 0, nullptr, 0, shown};
}
// A session list with its title and column captions, and its buttons.
constexpr plat::ControlTemplate Title(int id, int x, const std::string* key) {
  // The list pieces stack at fixed rows: the title at 6, captions at 17, the 80-unit list from 28
  // to 108, and the buttons at 111 just below it.
  return {id, K::Static, x, 6, 142, 9, key};
}
constexpr plat::ControlTemplate Caption(int id, int x, int cx, plat::ControlText text) {
  return {id, K::Static, x, 17, cx, 9, text};
}
constexpr plat::ControlTemplate SessionList(int id, int x) {
  return {id, K::Custom, x, 28, 142, 80, "", WS_TABSTOP, &CVirtualListCtrl::kClass};
}
constexpr plat::ControlTemplate ListButton(int id, int x, int cx, const char* text,
                                           bool shown = true) {
  return {id, K::PushButton, x, 111, cx, 14, text, 0, nullptr, 0, shown};
}

}  // namespace

// The originator block starts at x 230 and the recipient block at x 380, and each uses the same
// helpers so the two line up row for row.
const plat::ControlTemplate CPage80211nSettingDlg::kControls[] = {
    // A-MSDU and its size.
    Choice(P::IDC_AMSDU, K::CheckBox, 7, 6, 0, false),
    ChoiceLabel(P::IDC_AMSDU_LABEL, 7, 6, 50, "A-MSDU", false),
    Choice(P::IDC_AMSDU_3839, K::RadioButton, 75, 6, WS_GROUP | WS_TABSTOP, false),
    ChoiceLabel(P::IDC_AMSDU_3839_LABEL, 75, 6, 45, "Max: 3839", false),
    Choice(P::IDC_AMSDU_7935, K::RadioButton, 140, 6, 0, false),
    ChoiceLabel(P::IDC_AMSDU_7935_LABEL, 140, 6, 45, "Max: 7935", false),
    // Spatial-multiplexing power save.
    {P::IDC_SM_POWER_SAVE_TITLE, K::Static, 7, 22, 150, 9, "Spatial Multiplexing Power Save", 0,
     nullptr, 0, false},
    Choice(P::IDC_SM_ENABLE, K::RadioButton, 13, 34, WS_GROUP | WS_TABSTOP, false),
    ChoiceLabel(P::IDC_SM_ENABLE_LABEL, 13, 34, 50, "SM enable", false),
    Choice(P::IDC_SM_STATIC, K::RadioButton, 80, 34, 0, false),
    ChoiceLabel(P::IDC_SM_STATIC_LABEL, 80, 34, 52, "Static SMPS", false),
    Choice(P::IDC_SM_DYNAMIC, K::RadioButton, 147, 34, 0, false),
    ChoiceLabel(P::IDC_SM_DYNAMIC_LABEL, 147, 34, 58, "Dynamic SMPS", false),
    // MPDU aggregation: Block Ack set-up and density.
    Choice(P::IDC_MPDU_AGGREGATION, K::CheckBox, 7, 50, WS_GROUP),
    {P::IDC_MPDU_AGGREGATION_SEPARATOR, K::Custom, 19, 50, 198, 9, "MPDU Aggregation", 0,
     &CSeparatorCtrl::kClass},
    Choice(P::IDC_BLOCKACK_MANUAL, K::RadioButton, 13, 64, WS_GROUP | WS_TABSTOP),
    ChoiceLabel(P::IDC_BLOCKACK_MANUAL_LABEL, 13, 64, 50, &g_Language.IDS_BLOCKACK_MANUAL),
    Choice(P::IDC_BLOCKACK_AUTO, K::RadioButton, 80, 64),
    ChoiceLabel(P::IDC_BLOCKACK_AUTO_LABEL, 80, 64, 50, &g_Language.IDS_BLOCKACK_AUTO),
    {P::IDC_DENSITY_LABEL, K::Static, 13, 81, 64, 9, &g_Language.IDS_BLOCKACK_DENSITY},
    {P::IDC_DENSITY, K::ComboDropList, 80, 79, 40, 80, "", WS_GROUP},
    {P::IDC_APPLY, K::PushButton, 80, 108, 60, 14, &g_Language.IDS_APPLY},
    // Originator sessions.
    Title(P::IDC_ORIGINATOR_TITLE, 230, &g_Language.IDS_BLOCKACK_ORIGINATOR),
    Caption(P::IDC_ORIGINATOR_MAC_CAPTION, 230, 66, &g_Language.IDS_MAC_ADDR),
    Caption(P::IDC_ORIGINATOR_TID_CAPTION, 300, 72, "TID"),
    SessionList(P::IDC_ORIGINATOR_LIST, 230),
    ListButton(P::IDC_ORIGINATOR_ADD, 230, 20, "+"),
    ListButton(P::IDC_ORIGINATOR_DELETE, 254, 20, "-"),
    ListButton(P::IDC_ORIGINATOR_DELETE_ALL, 278, 28, "-All", false),
    // Recipient sessions.
    Title(P::IDC_RECIPIENT_TITLE, 380, &g_Language.IDS_BLOCKACK_RECIPIENT),
    Caption(P::IDC_RECIPIENT_MAC_CAPTION, 380, 66, &g_Language.IDS_MAC_ADDR),
    Caption(P::IDC_RECIPIENT_TID_CAPTION, 450, 72, "TID"),
    SessionList(P::IDC_RECIPIENT_LIST, 380),
    ListButton(P::IDC_RECIPIENT_ADD, 380, 20, "+", false),
    ListButton(P::IDC_RECIPIENT_DELETE, 404, 20, "-"),
    ListButton(P::IDC_RECIPIENT_DELETE_ALL, 428, 28, "-All", false),
};

const plat::DialogTemplate CPage80211nSettingDlg::kTemplate{
    IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, kControls, WS_EX_CONTROLPARENT};

CPage80211nSettingDlg::CPage80211nSettingDlg() : CPage(kTemplate, {}) {}

void CPage80211nSettingDlg::OnInitPage() {
  // Shows A-MSDU with its 3839 choice and the whole power-save group. The 7935 pair, both -All
  // buttons and the recipient + button are absent from this list and stay hidden.
  for (int id : {IDC_AMSDU, IDC_AMSDU_LABEL, IDC_AMSDU_3839, IDC_AMSDU_3839_LABEL,
                 IDC_SM_POWER_SAVE_TITLE, IDC_SM_ENABLE, IDC_SM_ENABLE_LABEL, IDC_SM_STATIC,
                 IDC_SM_STATIC_LABEL, IDC_SM_DYNAMIC, IDC_SM_DYNAMIC_LABEL}) {
    plat::ShowWindow(Item(id), SW_SHOW);
  }
  plat::ComboBox density(Item(IDC_DENSITY));
  // The density strings 0 to 7 are added in order, so each index equals its value. No selection is
  // set here.
  for (int value = 0; value <= 7; ++value) density.AddString(std::to_string(value).c_str());

  // A column for the peer, then one for each TID, all centred.
  static constexpr double kTidWidth = 1.0 / 15;
  // Widths are shares of the list: 14/30 for the address plus eight TIDs at 1/15, which is 2/30
  // each, gives 14/30 + 16/30 = 1.
  static constexpr ui::ListColumn kColumns[] = {
      {"MAC Address", 14.0 / 30, LVCFMT_CENTER}, {"0", kTidWidth, LVCFMT_CENTER},
      {"1", kTidWidth, LVCFMT_CENTER},           {"2", kTidWidth, LVCFMT_CENTER},
      {"3", kTidWidth, LVCFMT_CENTER},           {"4", kTidWidth, LVCFMT_CENTER},
      {"5", kTidWidth, LVCFMT_CENTER},           {"6", kTidWidth, LVCFMT_CENTER},
      {"7", kTidWidth, LVCFMT_CENTER},
  };
  // Both lists share one column set. The extended style is read and ORed, so the styles the
  // control already has are kept.
  for (int id : {IDC_ORIGINATOR_LIST, IDC_RECIPIENT_LIST}) {
    CVirtualListCtrl& list = *plat::ControlObject<CVirtualListCtrl>(Item(id));
    list.SetColumns(kColumns);
    list.List().SetExtendedStyle(list.List().GetExtendedStyle() | LVS_EX_FULLROWSELECT |
                                 LVS_EX_HEADERDRAGDROP);
  }
}
