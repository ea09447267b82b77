/*
 * Builds the credential prompt that the agent drives through CredentialPromptPort. Prepare stores
 * a copy of the profile and the identity, and empties the password. Run enters the modal loop.
 * OnShown words the labels for the profile's EAP method and fills the entries. OK checks both
 * entries, writes them into the profile copy and passes them to QEWL_WriteIDnPasswd. Answer then
 * ends the loop and sends MSG_SHOW_PEAPSETTING to the top-level window.
 */
#include "ui/profiles/peap_setting_dlg.h"

#include "agent/agent_messages.h"
#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "driver/api.h"
#include "driver/profile_values.h"
#include "platform/controls/edit.h"
#include "ui/controls/shade_button.h"
#include "ui/profiles/credential_text.h"

namespace {

using K = plat::ControlKind;
using P = CPeapSettingDlg;
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kShade = &CShadeButton::kClass;

const plat::ControlTemplate kControls[] = {
    // id                   kind       x    y   cx   cy  text, style, class
    {P::IDC_DESCRIPTION,    K::Static, 60,  22, 409, 10},
    {P::IDC_IDENTITY_LABEL, K::Static, 60,  47, 120, 10, &L.IDS_TUNNEL_ID, SS_RIGHT},
    {P::IDC_IDENTITY,       K::Edit,   186, 45, 180, 13},
    {P::IDC_PASSWORD_LABEL, K::Static, 60,  65, 120, 10, &L.IDS_TUNNEL_PASSWORD, SS_RIGHT},
    {P::IDC_PASSWORD,       K::Edit,   186, 63, 180, 13, "", ES_PASSWORD},
    {P::IDC_OK,             K::Custom, 190, 95, 66,  14, &L.IDS_OK, WS_TABSTOP, kShade},
    {P::IDC_CANCEL,         K::Custom, 272, 95, 66,  14, &L.IDS_CANCEL, WS_TABSTOP, kShade},
};

const plat::DialogTemplate kTemplate{P::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

// What the prompt asks for, by EAP method.
struct Wording {
  const char* title;
  const char* identity;
  const char* password;
  bool identityFixed;
};

// PEAP and EAP-FAST ask for a tunnel identity and password, and both may change. Any other method
// asks only for a new password for a fixed identity. For example, a method that is neither gets
// the title "Enter your new password" and a disabled identity edit.
Wording WordingFor(std::int32_t method) {
  if (method == kEapPeap) {
    return {"Peap Setting - One Time Password", "Tunnel Identity", "Tunnel Password", false};
  }
  if (method == kEapFast) {
    return {"EapFast Setting - One Time Password", "Tunnel Identity", "Tunnel Password", false};
  }
  return {"Enter your new password", "Identity", "Password", true};
}

}  // namespace

const ui::Command<CPeapSettingDlg> CPeapSettingDlg::kCommands[] = {
    {IDC_OK, BN_CLICKED, &CPeapSettingDlg::OnOk},
    {IDC_CANCEL, BN_CLICKED, &CPeapSettingDlg::OnCancel},
};

CPeapSettingDlg::CPeapSettingDlg()
    : CPage(kTemplate, {kCommands}), m_pProfile(std::make_unique<WLANPROFILE>()) {}

void CPeapSettingDlg::OnInitPage() {
  // Limits each edit to kMaxEntry characters, so an entry plus its terminator fits the 128-byte
  // record fields and the local copies made on OK.
  plat::Edit(Item(IDC_IDENTITY)).LimitText(kMaxEntry);
  plat::Edit(Item(IDC_PASSWORD)).LimitText(kMaxEntry);
  // This title is replaced by the method's title each time OnShown runs.
  plat::SetWindowText(GetHwnd(), "PeapSettingDlg");
}

bool CPeapSettingDlg::Visible() const { return plat::IsWindowVisible(GetHwnd()); }

// The profile is copied into the owned record, so OK writes into the copy and not into the
// caller's profile. Clearing the password keeps Password() empty until an OK succeeds.
void CPeapSettingDlg::Prepare(std::string_view identity, const WLANPROFILE& profile) {
  *m_pProfile = profile;
  m_strIdentity = std::string(identity);
  m_strPassword.clear();
}

int CPeapSettingDlg::Run() { return RunModalLoop(); }

void CPeapSettingDlg::OnShown() {
  // Reads the profile copy from Prepare, so Prepare has to run before the prompt is shown.
  const Wording wording = WordingFor(m_pProfile->enumAuthenProtocol);
  plat::SetWindowText(GetHwnd(), wording.title);
  const std::string description = std::string("Description : ") + wording.title;
  plat::SetWindowText(Item(IDC_DESCRIPTION), description.c_str());
  plat::SetWindowText(Item(IDC_IDENTITY_LABEL), wording.identity);
  plat::SetWindowText(Item(IDC_PASSWORD_LABEL), wording.password);
  plat::SetWindowText(Item(IDC_IDENTITY), m_strIdentity.c_str());
  plat::SetWindowText(Item(IDC_PASSWORD), "");
  // With a fixed identity, the edit is disabled and focus goes straight to the password.
  plat::EnableWindow(Item(IDC_IDENTITY), !wording.identityFixed);
  if (wording.identityFixed) plat::SetFocus(Item(IDC_PASSWORD));
}

void CPeapSettingDlg::OnOk() {
  const std::string identity = plat::GetWindowText(Item(IDC_IDENTITY));
  const std::string password = plat::GetWindowText(Item(IDC_PASSWORD));
  // An empty entry keeps the prompt open with a message, and nothing is stored or sent.
  if (identity.empty()) {
    ShowMessageDialog("Must input Identity");
    return;
  }
  if (password.empty()) {
    ShowMessageDialog("Must input Password");
    return;
  }
  m_strIdentity = identity;
  m_strPassword = password;
  // When nIDModeIndex is 1, the stored identity in the copy is left as it was and only the
  // password is replaced.
  if (m_pProfile->nIDModeIndex != 1) CopyCredential(m_pProfile->chID, identity);
  CopyCredential(m_pProfile->chPassword, password);
  // Zero-filled 128-byte buffers hold the copies handed to the driver, separate from the profile
  // copy.
  char identityCopy[128] = {};
  char passwordCopy[128] = {};
  CopyCredential(identityCopy, identity);
  CopyCredential(passwordCopy, password);
  QEWL_WriteIDnPasswd(identityCopy, passwordCopy);
  // Answers only after the driver call, so a caller returning from Run finds Identity and Password
  // already set.
  Answer(1);
}

void CPeapSettingDlg::OnCancel() { Answer(2); }

// Ends the modal loop only if one is running; the view message is sent in either case.
void CPeapSettingDlg::Answer(int result) {
  if (InModalLoop()) EndModalLoop(result);
  // Climbs the parent chain while the window has the child style, so the message reaches the
  // top-level window rather than the lower frame.
  plat::Hwnd root = GetHwnd();
  while (plat::GetStyle(root) & WS_CHILD) root = plat::GetParent(root);
  plat::SendMessage(root, MSG_SHOW_PEAPSETTING, 0, 0);
}
