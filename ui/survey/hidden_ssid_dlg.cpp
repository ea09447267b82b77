/*
 * Builds a frameless child page whose template holds a right-aligned prompt, a single-line edit,
 * and OK and Cancel shade buttons, and binds both button clicks through kCommands. On each show
 * the edit is cleared and focused. OK with an empty edit shows the prompt text in a message box
 * and stays put. OK with text, or Cancel, walks up to the nearest non-child window and sends it
 * MSG_SHOW_HIDDENSSID with lParam 1 or 0. That window can then call Ssid(), which returns the
 * edit's text trimmed.
 */
#include "ui/survey/hidden_ssid_dlg.h"

#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "platform/controls/edit.h"
#include "ui/controls/shade_button.h"
#include "ui/window/window_messages.h"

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

// The same six characters isspace() accepts in the C locale. Ssid() strips any of them from both
// ends of the name.
constexpr const char* kWhiteSpace = " \t\r\n\v\f";

}  // namespace

const ui::Command<CHiddenSsidDlg> CHiddenSsidDlg::kCommands[] = {
    {IDC_OK, BN_CLICKED, &CHiddenSsidDlg::OnOk},
    {IDC_CANCEL, BN_CLICKED, &CHiddenSsidDlg::OnCancel},
};

CHiddenSsidDlg::CHiddenSsidDlg() : CPage(kTemplate, {kCommands}) {}

// The limit is set on the control itself, so the edit refuses typing beyond kMaxSsid (32)
// characters rather than the name being cut later.
void CHiddenSsidDlg::OnInitPage() { plat::Edit(Item(IDC_HIDDEN_SSID)).LimitText(kMaxSsid); }

void CHiddenSsidDlg::OnShown() {
  plat::SetWindowText(Item(IDC_HIDDEN_SSID), "");
  plat::SetFocus(Item(IDC_HIDDEN_SSID));
}

std::string CHiddenSsidDlg::Ssid() const {
  const std::string text = plat::GetWindowText(Item(IDC_HIDDEN_SSID));
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string::npos) return {};
  // Example: "  Home \n" gives first 2 and last 5, so substr(2, 4) returns "Home". An edit holding
  // only white space returns an empty string through the npos branch.
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

void CHiddenSsidDlg::OnOk() {
  if (plat::GetWindowText(Item(IDC_HIDDEN_SSID)).empty()) {
    ShowMessageDialog(g_Language.IDS_HIDDEN_TEXT.c_str());
    return;
  }
  Answer(true);
}

void CHiddenSsidDlg::OnCancel() { Answer(false); }

// Answer is sent to the top window rather than the direct parent, because the page sits inside
// nested child frames. Each WS_CHILD window is skipped until one without that style is reached.
void CHiddenSsidDlg::Answer(bool ok) const {
  plat::Hwnd root = GetHwnd();
  while (plat::GetStyle(root) & WS_CHILD) root = plat::GetParent(root);
  plat::SendMessage(root, MSG_SHOW_HIDDENSSID, 0, ok ? 1 : 0);
}
