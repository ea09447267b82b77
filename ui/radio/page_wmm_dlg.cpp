/*
 * Lays out the WMM page as a static control template and prepares its controls once the window
 * exists. Box, BoxLabel and MacEdit build template rows at compile time, and kControls lists them.
 * kTemplate wraps them as a 529 x 130 frameless child. OnInitPage then gives the link list its
 * columns and limits what the address and timeout edits accept.
 */
#include "ui/radio/page_wmm_dlg.h"

#include "app/language_table.h"
#include "platform/controls/edit.h"
#include "ui/controls/smart_edit.h"

using K = plat::ControlKind;
using P = CPageWMMDlg;

namespace {

// A check box with its label on its right.
constexpr plat::ControlTemplate Box(int id, int x, int y) {
  // A 10 x 10 box at (x, y); BoxLabel takes the same point so that each pair stays aligned.
  return {id, K::CheckBox, x, y, 10, 10};
}
constexpr plat::ControlTemplate BoxLabel(int id, int x, int y, const std::string* key,
                                        int width = 80) {
  // The text starts 12 units right of the box and 1 unit lower, so it sits beside the box's
  // 10-unit square.
  return {id, K::Static, x + 12, y + 1, width, 9, key};
}
// One of the six edits of the peer's address.
constexpr plat::ControlTemplate MacEdit(int index) {
  // Index 0 gives IDC_MAC_1 at x 229, and each next edit is 18 units further right. Index 5 is
  // IDC_MAC_6 at x 319, which leaves 4 units between edits 14 wide.
  return {P::IDC_MAC_1 + index, K::Custom, 229 + 18 * index, 78, 14, 12, "", WS_TABSTOP,
          &CSmartEdit::kClass};
}

}  // namespace

const plat::ControlTemplate CPageWMMDlg::kControls[] = {
    {P::IDC_STATUS_GROUP, K::GroupBox, 7, 4, 150, 56, &g_Language.IDS_WMM_SETUP_STATUS},
    {P::IDC_WMM_STATUS_LABEL, K::Static, 13, 18, 70, 9, "WMM >>"},
    {P::IDC_WMM_STATUS, K::Static, 85, 18, 68, 9},
    {P::IDC_POWER_SAVE_STATUS_LABEL, K::Static, 13, 31, 70, 9, &g_Language.IDS_POWER_SAVE_STATUS},
    {P::IDC_POWER_SAVE_STATUS, K::Static, 85, 31, 68, 9},
    {P::IDC_DLS_STATUS_LABEL, K::Static, 13, 44, 70, 9, &g_Language.IDS_DL},
    {P::IDC_DLS_STATUS, K::Static, 85, 44, 68, 9},
    Box(P::IDC_WMM_ENABLE, 165, 6),
    BoxLabel(P::IDC_WMM_ENABLE_LABEL, 165, 6, &g_Language.IDS_WMM_Enable),
    Box(P::IDC_POWER_SAVE, 165, 20),
    BoxLabel(P::IDC_POWER_SAVE_LABEL, 165, 20, &g_Language.IDS_POWER_SAVE),
    Box(P::IDC_AC_BK, 177, 34),
    BoxLabel(P::IDC_AC_BK_LABEL, 177, 34, &g_Language.IDS_WMM_AC_BK, 66),
    Box(P::IDC_AC_BE, 263, 34),
    BoxLabel(P::IDC_AC_BE_LABEL, 263, 34, &g_Language.IDS_WMM_AC_BE, 66),
    Box(P::IDC_AC_VI, 177, 46),
    BoxLabel(P::IDC_AC_VI_LABEL, 177, 46, &g_Language.IDS_WMM_AC_VI, 66),
    Box(P::IDC_AC_VO, 263, 46),
    BoxLabel(P::IDC_AC_VO_LABEL, 263, 46, &g_Language.IDS_WMM_AC_VO, 66),
    Box(P::IDC_DLS_ENABLE, 165, 62),
    BoxLabel(P::IDC_DLS_ENABLE_LABEL, 165, 62, &g_Language.IDS_DLS_ENABLE),
    {P::IDC_MAC_LABEL, K::Static, 165, 80, 60, 9, &g_Language.IDS_MAC_ADDRESS},
    MacEdit(0), MacEdit(1), MacEdit(2), MacEdit(3), MacEdit(4), MacEdit(5),
    {P::IDC_TIMEOUT_LABEL, K::Static, 165, 96, 60, 9, &g_Language.IDS_TIMEOUT_VALUE},
    {P::IDC_TIMEOUT, K::Edit, 229, 94, 32, 12, "", ES_NUMBER},
    {P::IDC_SECOND_LABEL, K::Static, 265, 96, 40, 9, &g_Language.IDS_SECOND},
    {P::IDC_SETUP, K::PushButton, 229, 110, 50, 14, &g_Language.IDS_APPLY},
    {P::IDC_TEAR_DOWN, K::PushButton, 283, 110, 50, 14, &g_Language.IDS_TEAR_DOWN},
    {P::IDC_DLS_LIST, K::Custom, 345, 6, 177, 118, "", WS_TABSTOP, &CVirtualListCtrl::kClass},
};

// WS_EX_CONTROLPARENT lets dialog keyboard navigation step from the host into this child's
// controls.
const plat::DialogTemplate CPageWMMDlg::kTemplate{
    IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, kControls, WS_EX_CONTROLPARENT};

CPageWMMDlg::CPageWMMDlg() : CPage(kTemplate, {}) {}

void CPageWMMDlg::OnInitPage() {
  static constexpr ui::ListColumn kColumns[] = {{"MAC Address", 0.6}, {"Timeout", 0.4}};
  plat::ControlObject<CVirtualListCtrl>(Item(IDC_DLS_LIST))->SetColumns(kColumns);
  // Walks the ids that MacEdit gave, which run without gaps from IDC_MAC_1 to IDC_MAC_6. Each edit
  // takes two hexadecimal digits.
  for (int id = IDC_MAC_1; id <= IDC_MAC_6; ++id) {
    plat::ControlObject<CSmartEdit>(Item(id))->SetFilter(EditFilter::HexDigits);
    plat::Edit(Item(id)).LimitText(2);
  }
  // At most five characters; the edit's ES_NUMBER style keeps out anything but digits.
  plat::Edit(Item(IDC_TIMEOUT)).LimitText(5);
}
