/*
 * Lays out the soft-AP settings page as rows, each a right-aligned label and a value placed from
 * its row number. A show-password check box sits beside the key, and an Apply button sits at the
 * bottom. Once created, the page limits the SSID and key lengths and masks the key.
 */
#include "ui/extras/page_ext_ap_dlg.h"

#include "app/language_table.h"
#include "platform/controls/edit.h"

using K = plat::ControlKind;
using P = CPageExtAPDlg;

namespace {

// Rows of a right-aligned label and its value, 15 dialog units apart.
constexpr int kValueX = 120;
// For example, row 0 is at y 6, row 5 at 81 and row 6 at 96.
constexpr int RowY(int row) { return 6 + 15 * row; }

constexpr plat::ControlTemplate Label(int id, int row, const std::string* key) {
  // The label sits 2 units below its 12-unit field, so its 9-unit text lines up with the field. It
  // ends at 117, 3 units before the values begin at 120.
  return {id, K::Static, 7, RowY(row) + 2, 110, 9, key, SS_RIGHT};
}
constexpr plat::ControlTemplate Field(int id, int row, int cx, std::uint32_t style = 0) {
  return {id, K::Edit, kValueX, RowY(row), cx, 12, "", style};
}

}  // namespace

// The check box starts at 276, 6 units past the end of the 150-unit key field at 270. The Apply
// button at 112 is below row 6's text, which ends at 107.
const plat::ControlTemplate CPageExtAPDlg::kControls[] = {
    Label(P::IDC_SSID_LABEL, 0, &g_Language.IDS_PROF_SSID),
    Field(P::IDC_SSID, 0, 150),
    Label(P::IDC_CHANNEL_LABEL, 1, &g_Language.IDS_PROF_CHANNEL),
    {P::IDC_CHANNEL, K::ComboDropList, kValueX, RowY(1), 60, 90},
    Label(P::IDC_MAX_PEERS_LABEL, 2, &g_Language.IDS_EXTAP_MAX_CLIENT),
    Field(P::IDC_MAX_PEERS, 2, 40, ES_NUMBER),
    Label(P::IDC_AUTH_LABEL, 3, &g_Language.IDS_AUTHTYPE),
    Field(P::IDC_AUTH, 3, 150, ES_READONLY),
    Label(P::IDC_ENCRYPTION_LABEL, 4, &g_Language.IDS_ENCRYP_TYPE),
    Field(P::IDC_ENCRYPTION, 4, 150, ES_READONLY),
    Label(P::IDC_KEY_LABEL, 5, &g_Language.IDS_KEY_MATERIAL),
    Field(P::IDC_KEY, 5, 150, ES_PASSWORD),
    {P::IDC_SHOW_PASSWORD, K::CheckBox, kValueX + 156, RowY(5) + 1, 10, 10},
    {P::IDC_SHOW_PASSWORD_LABEL, K::Static, kValueX + 168, RowY(5) + 2, 100, 9,
     &g_Language.IDS_SHOW_PASSWORD},
    Label(P::IDC_IP_LABEL, 6, &g_Language.IDS_LINK_IP_ADDR),
    {P::IDC_IP, K::Static, kValueX, RowY(6) + 2, 150, 9},
    {P::IDC_APPLY, K::PushButton, kValueX, 112, 60, 14, &g_Language.IDS_APPLY},
};

const plat::DialogTemplate CPageExtAPDlg::kTemplate{
    IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, kControls, WS_EX_CONTROLPARENT};

CPageExtAPDlg::CPageExtAPDlg() : CPage(kTemplate, {}) {}

void CPageExtAPDlg::OnInitPage() {
  plat::Edit(Item(IDC_SSID)).LimitText(32);
  plat::Edit(Item(IDC_KEY)).LimitText(64);
  // An ES_PASSWORD edit masks its text. This call makes the mask character '*'.
  plat::Edit(Item(IDC_KEY)).SetPasswordChar('*');
}
