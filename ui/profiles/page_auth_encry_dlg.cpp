/*
 * Lays out the security tab from a fixed control table and routes its messages and commands. Setup
 * reads the OS generation, limits the pre-shared key, builds the menus, shows the kept values and
 * then applies the authentication rules, in that order. Each menu button sends a request message
 * just before it opens, and the page answers by greying items. Menu commands are mapped back to
 * authentication or encryption positions for the rule code; key-format commands go to the menu
 * code, and the rest go to the base page.
 */
#include "ui/profiles/page_auth_encry_dlg.h"

#include "app/language_table.h"
#include "driver/api.h"
#include "platform/controls/edit.h"
#include "ui/controls/menu_button.h"
#include "ui/controls/separator.h"
#include "ui/profiles/security_menus.h"

namespace {

using K = plat::ControlKind;
using P = CPageAuthEncryDlg;
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kMenu = &CMenuButton::kClass;

// Rows 15 units apart. Left: labels and their values. Right: one row per WEP key.
constexpr int kLabelX = 10, kLabelW = 80, kValueX = 94, kValueW = 130;
constexpr int kBoxW = 10, kBoxLabelX = 22, kBoxLabelW = 200;
constexpr int kRadioX = 250, kKeyLabelX = 262, kKeyLabelW = 40, kFormatX = 306, kFormatW = 50;
constexpr int kKeyX = 360, kKeyW = 134;
// Gives row n's top in dialog units: Row(0) is 8 and Row(4) is 68. Labels and boxes sit 2 lower to
// line up with the 13-unit menu buttons.
constexpr int Row(int n) { return 8 + 15 * n; }
// Every key edit, the pre-shared key included, starts masked until show-password changes it.
constexpr std::uint32_t kKeyStyle = ES_PASSWORD;

const plat::ControlTemplate kControls[] = {
    // id                          kind             x           y           cx          cy  text
    {P::IDC_AUTH_LABEL,            K::Static,       kLabelX,    Row(0) + 2, kLabelW,    9,
     &L.IDS_AUTHTYPE},
    {P::IDC_AUTH,                  K::Custom,       kValueX,    Row(0),     kValueW,    13, "",
     WS_TABSTOP, kMenu},
    {P::IDC_ENCRY_LABEL,           K::Static,       kLabelX,    Row(1) + 2, kLabelW,    9,
     &L.IDS_ENCRYP_TYPE},
    {P::IDC_ENCRY,                 K::Custom,       kValueX,    Row(1),     kValueW,    13, "",
     WS_TABSTOP, kMenu},
    {P::IDC_USE_8021X,             K::CheckBox,     kLabelX,    Row(2) + 2, kBoxW,      9},
    {P::IDC_USE_8021X_LABEL,       K::Static,       kBoxLabelX, Row(2) + 2, kBoxLabelW, 9,
     &L.IDS_USE8021X},
    {P::IDC_PSK_LABEL,             K::Static,       kLabelX,    Row(3) + 2, kLabelW,    9,
     &L.IDS_WPAWPAPSK},
    {P::IDC_PSK_FORMAT,            K::Custom,       kValueX,    Row(3),     50,         13,
     &L.IDS_ASCII, WS_TABSTOP, kMenu},
    {P::IDC_PSK,                   K::Edit,         148,        Row(3),     76,         12, "",
     kKeyStyle},
    {P::IDC_SHOW_PASSWORD,         K::CheckBox,     kLabelX,    Row(4) + 2, kBoxW,      9},
    {P::IDC_SHOW_PASSWORD_LABEL,   K::Static,       kBoxLabelX, Row(4) + 2, kBoxLabelW, 9,
     &L.IDS_SHOW_PASSWORD},
    {P::IDC_WEP_KEYS_CAPTION,      K::Custom,       kRadioX,    Row(0) + 2, 244,        10,
     &L.IDS_AUTH_WEPKEY, 0, &CSeparatorCtrl::kClass},
    {P::IDC_TX_KEY1,               K::RadioButton,  kRadioX,    Row(1) + 2, kBoxW,      9,  "",
     WS_GROUP | WS_TABSTOP},
    {P::IDC_KEY1_LABEL,            K::Static,       kKeyLabelX, Row(1) + 2, kKeyLabelW, 9,
     &L.IDS_AUTH_KEY1},
    {P::IDC_KEY1_FORMAT,           K::Custom,       kFormatX,   Row(1),     kFormatW,   13,
     &L.IDS_HEXA, WS_TABSTOP, kMenu},
    {P::IDC_KEY1,                  K::Edit,         kKeyX,      Row(1),     kKeyW,      12, "",
     kKeyStyle},
    {P::IDC_TX_KEY2,               K::RadioButton,  kRadioX,    Row(2) + 2, kBoxW,      9},
    {P::IDC_KEY2_LABEL,            K::Static,       kKeyLabelX, Row(2) + 2, kKeyLabelW, 9,
     &L.IDS_AUTH_KEY2},
    {P::IDC_KEY2_FORMAT,           K::Custom,       kFormatX,   Row(2),     kFormatW,   13,
     &L.IDS_HEXA, WS_TABSTOP, kMenu},
    {P::IDC_KEY2,                  K::Edit,         kKeyX,      Row(2),     kKeyW,      12, "",
     kKeyStyle},
    {P::IDC_TX_KEY3,               K::RadioButton,  kRadioX,    Row(3) + 2, kBoxW,      9},
    {P::IDC_KEY3_LABEL,            K::Static,       kKeyLabelX, Row(3) + 2, kKeyLabelW, 9,
     &L.IDS_AUTH_KEY3},
    {P::IDC_KEY3_FORMAT,           K::Custom,       kFormatX,   Row(3),     kFormatW,   13,
     &L.IDS_HEXA, WS_TABSTOP, kMenu},
    {P::IDC_KEY3,                  K::Edit,         kKeyX,      Row(3),     kKeyW,      12, "",
     kKeyStyle},
    {P::IDC_TX_KEY4,               K::RadioButton,  kRadioX,    Row(4) + 2, kBoxW,      9},
    {P::IDC_KEY4_LABEL,            K::Static,       kKeyLabelX, Row(4) + 2, kKeyLabelW, 9,
     &L.IDS_AUTH_KEY4},
    {P::IDC_KEY4_FORMAT,           K::Custom,       kFormatX,   Row(4),     kFormatW,   13,
     &L.IDS_HEXA, WS_TABSTOP, kMenu},
    {P::IDC_KEY4,                  K::Edit,         kKeyX,      Row(4),     kKeyW,      12, "",
     kKeyStyle},
};

// The page is 502 x 115 units. The widest row ends at 360+134 = 494 and the lowest at Row(4)+13 =
// 81, so all controls fit.
const plat::DialogTemplate kTemplate{P::IDD, 502, 115, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

}  // namespace

const ui::Command<CPageAuthEncryDlg> CPageAuthEncryDlg::kCommands[] = {
    {IDC_USE_8021X, BN_CLICKED, &CPageAuthEncryDlg::OnUse8021X},
    {IDC_SHOW_PASSWORD, BN_CLICKED, &CPageAuthEncryDlg::OnShowPassword},
};

CPageAuthEncryDlg::CPageAuthEncryDlg() : CPage(kTemplate, {kCommands}) {}

// The OS code is read before BuildMenus because the authentication menu depends on it. Values are
// shown before ApplyAuthentication so the rules act on them.
void CPageAuthEncryDlg::OnInitPage() {
  m_nOs = QEWL_GetWinOS();
  plat::Edit(Item(IDC_PSK)).LimitText(kMaxPsk);
  BuildMenus();
  ShowValues();
  ApplyAuthentication(m_values.authentication);
}

std::optional<plat::LResult> CPageAuthEncryDlg::OnMessage(std::uint32_t msg,
                                                          plat::WParam wParam,
                                                          plat::LParam lParam) {
  // Answers the request each time a menu is about to open, so greying follows the current
  // authentication and adapter state; returning 0 marks it handled.
  if (msg == MSG_AUTH_MENU) {
    GreyAuthMenu();
    return 0;
  }
  if (msg == MSG_ENCRY_MENU) {
    GreyEncryMenu();
    return 0;
  }
  return CPage::OnMessage(msg, wParam, lParam);
}

bool CPageAuthEncryDlg::OnCommand(int id, int code, plat::Hwnd control) {
  // LEAP is listed on the older systems without WAPI, but is no method of the page: choosing
  // it leaves the method that was chosen.
  if (id == ID_AUTH_LEAP) {
    ShowAuthChoice();
    return true;
  }
  // Walks every position, unused 2 included; a position whose command is 0 is skipped, so no id
  // can match it.
  for (int position = AUTH_OPEN; position <= AUTH_CCX; ++position) {
    if (const int command = AuthCommandOf(position); command != 0 && id == command) {
      OnAuthCommand(position);
      return true;
    }
  }
  // Encryption positions are matched the same way, after authentication, so an id is looked up in
  // at most one menu.
  for (int position = ENCRY_NONE; position <= ENCRY_AES_MFP; ++position) {
    if (const int command = EncryCommandOf(position); command != 0 && id == command) {
      OnEncryCommand(position);
      return true;
    }
  }
  // Format commands are tried last; anything unmatched falls to the base page.
  if (OnFormatCommand(id)) return true;
  return CPage::OnCommand(id, code, control);
}
