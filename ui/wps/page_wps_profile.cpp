/*
 * Lays out the WPS credential detail view from a static control table and fills its choice lists
 * when the view starts. Authentication, encryption, key length and key index each have a static
 * text and a hidden drop list at the same place. OnInitPage fills the authentication, key length
 * and key index lists and limits the SSID and key edits.
 */
#include "ui/wps/page_wps_profile.h"

#include "app/language_table.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "ui/controls/smart_edit.h"

using K = plat::ControlKind;
using V = CPageWPSProfile;

namespace {

// Two columns of rows, each a right-aligned label and its value.
constexpr int kLeftLabel = 7, kLeftValue = 100, kRightLabel = 260, kRightValue = 353;

constexpr plat::ControlTemplate Label(int id, int x, int y, const std::string* key) {
  // Labels are 90 wide and right-aligned: a label at x 7 ends at 97, 3 units before its value at
  // 100. Labels and texts sit 2 units below y, level with the 12-high edits in the same row.
  return {id, K::Static, x, y + 2, 90, 9, key, SS_RIGHT};
}
constexpr plat::ControlTemplate Text(int id, int x, int y) {
  return {id, K::Static, x, y + 2, 150, 9};
}
// The list that stands in for a text in the registrar's edit mode.
constexpr plat::ControlTemplate List(int id, int x, int y) {
  // Created hidden, and at y itself rather than y + 2, since a drop list is as tall as an edit. In
  // a combo box template the height of 70 includes the opened list.
  return {id, K::ComboDropList, x, y, 150, 70, "", 0, nullptr, 0, false};
}

}  // namespace

const plat::ControlTemplate CPageWPSProfile::kControls[] = {
    Label(V::IDC_SSID_LABEL, kLeftLabel, 6, &g_Language.IDS_SSID),
    {V::IDC_SSID, K::Custom, kLeftValue, 6, 150, 12, "", WS_TABSTOP | ES_READONLY,
     &CSmartEdit::kClass},
    Label(V::IDC_BSSID_LABEL, kLeftLabel, 22, &g_Language.IDS_SITESUR_BSSID),
    Text(V::IDC_BSSID, kLeftValue, 22),
    Label(V::IDC_AUTH_LABEL, kLeftLabel, 38, &g_Language.IDS_AUTH_TYPE),
    Text(V::IDC_AUTH_TEXT, kLeftValue, 38),
    List(V::IDC_AUTH, kLeftValue, 38),
    Label(V::IDC_ENCRYPTION_LABEL, kLeftLabel, 54, &g_Language.IDS_ENCRY_TYPE),
    Text(V::IDC_ENCRYPTION_TEXT, kLeftValue, 54),
    List(V::IDC_ENCRYPTION, kLeftValue, 54),
    Label(V::IDC_KEY_LENGTH_LABEL, kRightLabel, 6, &g_Language.IDS_KEY_LENGTH),
    Text(V::IDC_KEY_LENGTH_TEXT, kRightValue, 6),
    List(V::IDC_KEY_LENGTH, kRightValue, 6),
    Label(V::IDC_KEY_INDEX_LABEL, kRightLabel, 22, &g_Language.IDS_KEY_INDEX),
    Text(V::IDC_KEY_INDEX_TEXT, kRightValue, 22),
    List(V::IDC_KEY_INDEX, kRightValue, 22),
    Label(V::IDC_KEY_LABEL, kRightLabel, 38, &g_Language.IDS_KEY_MATERIAL),
    {V::IDC_KEY, K::Custom, kRightValue, 38, 160, 12, "", WS_TABSTOP | ES_READONLY | ES_PASSWORD,
     &CSmartEdit::kClass},
    {V::IDC_SHOW_PASSWORD, K::CheckBox, kRightValue, 56, 10, 10},
    {V::IDC_SHOW_PASSWORD_LABEL, K::Static, kRightValue + 12, 57, 120, 9,
     &g_Language.IDS_SHOW_PASSWORD},
    {V::IDC_ASCII_FORMAT, K::CheckBox, kRightValue, 70, 10, 10, "", 0, nullptr, 0, false},
    {V::IDC_ASCII_FORMAT_LABEL, K::Static, kRightValue + 12, 71, 120, 9,
     &g_Language.IDS_ASCII_FORMAT, 0, nullptr, 0, false},
    {V::IDC_OK, K::PushButton, 200, 124, 60, 14, &g_Language.IDS_OK},
    {V::IDC_CANCEL, K::PushButton, 266, 124, 60, 14, &g_Language.IDS_CANCEL},
};

const plat::DialogTemplate CPageWPSProfile::kTemplate{
    IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, kControls, WS_EX_CONTROLPARENT};

CPageWPSProfile::CPageWPSProfile() : CPage(kTemplate, {}) {}

void CPageWPSProfile::OnInitPage() {
  plat::ComboBox auth(Item(IDC_AUTH));
  auth.AddString(g_Language.IDS_OPENSYSTEM.c_str());
  auth.AddString("WPA-PSK");
  auth.AddString("WPA2-PSK");
  plat::ComboBox lengths(Item(IDC_KEY_LENGTH));
  for (const char* length : {"5", "10", "13", "26"}) lengths.AddString(length);
  plat::ComboBox indexes(Item(IDC_KEY_INDEX));
  for (const char* index : {"1", "2", "3", "4"}) indexes.AddString(index);
  // 32 is the longest SSID 802.11 allows; 64 is the longest WPA-PSK key, written as hex digits.
  plat::Edit(Item(IDC_SSID)).LimitText(32);
  plat::Edit(Item(IDC_KEY)).LimitText(64);
  plat::Edit(Item(IDC_KEY)).SetPasswordChar('*');
}
