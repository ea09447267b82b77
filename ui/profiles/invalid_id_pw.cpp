/*
 * Builds and runs the prompt shown when a connection's identity or password was rejected or its
 * authentication timed out. The agent sets the reason (m_nMode) and a copy of the profile before
 * the view is shown. OnShown fills in the adapter and profile names, picks the message from the
 * reason and the copy's EAP method, and shows only the entries that method needs. After a
 * rejection, OK checks the entries and writes them into the copy and the library, then passes the
 * copy to the reconnect hook and the library and asks the top-level window to show the
 * authentication status. Cancel turns auto-connect off and sends the prompt message with 0.
 */
#include "ui/profiles/invalid_id_pw.h"

#include <cstring>

#include "agent/agent_globals.h"
#include "agent/agent_messages.h"
#include "app/debug_log.h"
#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "driver/api.h"
#include "driver/profile_values.h"
#include "platform/controls/edit.h"
#include "ui/controls/shade_button.h"
#include "ui/profiles/credential_text.h"

namespace {

using K = plat::ControlKind;
using P = CInvalidIDPW;
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kShade = &CShadeButton::kClass;

// Labels right-aligned in one column, values and entries after them.
constexpr int kLabelX = 7, kLabelW = 100, kValueX = 112;

// Positions are in dialog units. Each row's label sits right-aligned in the 100-wide column from x
// 7, and its value or entry starts at x 112.
const plat::ControlTemplate kControls[] = {
    // id                      kind       x        y    cx       cy  text, style, class
    {P::IDC_CARDNAME_LABEL,    K::Static, kLabelX, 6,   kLabelW, 9,  &L.IDS_STATIC_CARDNAME,
     SS_RIGHT},
    {P::IDC_CARDNAME,          K::Static, kValueX, 6,   410,     9},
    {P::IDC_PROFILENAME_LABEL, K::Static, kLabelX, 18,  kLabelW, 9,  &L.IDS_STATIC_PROFILENAME,
     SS_RIGHT},
    {P::IDC_PROFILENAME,       K::Static, kValueX, 18,  410,     9},
    {P::IDC_MESSAGE_LABEL,     K::Static, kLabelX, 30,  kLabelW, 9,  &L.IDS_STATIC_MESSAGE,
     SS_RIGHT},
    {P::IDC_MESSAGE,           K::Static, kValueX, 30,  410,     50},
    {P::IDC_IDENTITY_LABEL,    K::Static, kLabelX, 87,  kLabelW, 9,  &L.IDS_TUNNELID, SS_RIGHT},
    {P::IDC_IDENTITY,          K::Edit,   kValueX, 85,  180,     13},
    {P::IDC_PASSWORD_LABEL,    K::Static, kLabelX, 103, kLabelW, 9,  &L.IDS_TUNNELPASSWORD,
     SS_RIGHT},
    {P::IDC_PASSWORD,          K::Edit,   kValueX, 101, 180,     13, "", ES_PASSWORD},
    {P::IDC_DOMAIN_LABEL,      K::Static, kLabelX, 119, kLabelW, 9,  &L.IDS_DOMAIN_NAME, SS_RIGHT},
    {P::IDC_DOMAIN,            K::Edit,   kValueX, 117, 180,     13},
    {P::IDC_OK,                K::Custom, 374,     117, 66,      14, &L.IDS_OK, WS_TABSTOP, kShade},
    {P::IDC_CANCEL,            K::Custom, 456,     117, 66,      14, &L.IDS_CANCEL,
     WS_TABSTOP, kShade},
};

// The extended control-parent style lets tabbing move into the entries and buttons of this child
// page.
const plat::DialogTemplate kTemplate{P::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

// These three entries are always limited, cleared and read together.
constexpr int kEntries[] = {P::IDC_IDENTITY, P::IDC_PASSWORD, P::IDC_DOMAIN};

// The time-out message of an EAP method; null for a method without one.
const std::string* TimeoutMessage(std::int32_t method) {
  // OnShown uses this only when the reason is not 1. A method outside these six gives null, and
  // OnShown then leaves the message text as it was.
  switch (method) {
    case kEapPeap:
      return &g_Language.IDS_PEAP_TIMEOUT;
    case kEapTls:
      return &g_Language.IDS_TLS_TIMEOUT;
    case kEapTtls:
      return &g_Language.IDS_TTLS_TIMEOUT;
    case kEapFast:
      return &g_Language.IDS_EAP_FAST_TIMEOUT;
    case kEapMd5:
      return &g_Language.IDS_MD5_TIMEOUT;
    case kEapLeap:
      return &g_Language.IDS_LEAP_TIMEOUT;
    default:
      return nullptr;
  }
}

void Show(plat::Hwnd control, bool show) { plat::ShowWindow(control, show ? SW_SHOW : SW_HIDE); }

}  // namespace

const ui::Command<CInvalidIDPW> CInvalidIDPW::kCommands[] = {
    {IDC_OK, BN_CLICKED, &CInvalidIDPW::OnOk},
    {IDC_CANCEL, BN_CLICKED, &CInvalidIDPW::OnCancel},
};

// The profile copy exists from construction, so SetProfile can assign into it before the view is
// first shown.
CInvalidIDPW::CInvalidIDPW()
    : CPage(kTemplate, {kCommands}), m_pProfile(std::make_unique<WLANPROFILE>()) {}

std::string CInvalidIDPW::Identity() const {
  return std::string(BoundedText(m_pProfile->chID, sizeof m_pProfile->chID));
}

void CInvalidIDPW::OnInitPage() {
  // The limit of 127 characters keeps each entry within a 128-byte record field, with room for its
  // terminator.
  for (int id : kEntries) plat::Edit(Item(id)).LimitText(kMaxEntry);
}

void CInvalidIDPW::OnShown() {
  // The entries are emptied first so that a previous attempt's identity and password never
  // reappear.
  ClearEntries();
  char description[256] = {};
  QEWL_ReadDriverDesc(description, sizeof description);
  plat::SetWindowText(Item(IDC_CARDNAME), CredentialText(description, sizeof description).c_str());
  char profile[128] = {};
  QEWL_ReadActiveProfileName(profile);
  plat::SetWindowText(Item(IDC_PROFILENAME), CredentialText(profile, sizeof profile).c_str());
  // Reason 1 always shows the rejection text. Any other reason shows the method's time-out text,
  // for example the TLS one for kEapTls.
  const std::string* message =
      m_nMode == 1 ? &g_Language.IDS_INVALID_IDPW : TimeoutMessage(m_pProfile->enumAuthenProtocol);
  if (message) plat::SetWindowText(Item(IDC_MESSAGE), message->c_str());
  ShowEntries();
  plat::InvalidateWindow(GetHwnd());
}

// The entries are cleared on hiding too, so a typed password does not stay in the controls while
// the view is away.
void CInvalidIDPW::OnHidden() { ClearEntries(); }

void CInvalidIDPW::ClearEntries() const {
  for (int id : kEntries) plat::SetWindowText(Item(id), "");
}

// Only a rejection asks for credentials. With TLS only the identity is shown; with EAP-FAST or
// LEAP the identity, password and domain are shown; after a time-out every entry is hidden.
void CInvalidIDPW::ShowEntries() const {
  const std::int32_t method = m_pProfile->enumAuthenProtocol;
  const bool asks = m_nMode == 1;
  Show(Item(IDC_IDENTITY_LABEL), asks);
  Show(Item(IDC_IDENTITY), asks);
  Show(Item(IDC_PASSWORD_LABEL), asks && method != kEapTls);
  Show(Item(IDC_PASSWORD), asks && method != kEapTls);
  const bool domain = asks && (method == kEapFast || method == kEapLeap);
  Show(Item(IDC_DOMAIN_LABEL), domain);
  Show(Item(IDC_DOMAIN), domain);
}

void CInvalidIDPW::OnOk() {
  WLANPROFILE& profile = *m_pProfile;
  if (m_nMode == 1) {
    const std::string identity = plat::GetWindowText(Item(IDC_IDENTITY));
    const std::string password = plat::GetWindowText(Item(IDC_PASSWORD));
    const std::string domain = plat::GetWindowText(Item(IDC_DOMAIN));
    // A failed check returns with the prompt still shown and nothing written. The password may be
    // empty only for TLS, whose password entry is hidden.
    if (identity.empty()) {
      ShowMessageDialog("Must input Identity");
      return;
    }
    if (password.empty() && profile.enumAuthenProtocol != kEapTls) {
      ShowMessageDialog("Must input Password");
      return;
    }
    // The domain is copied even when its entry was hidden. Such an entry was emptied on show, so
    // the copy's domain becomes empty.
    CopyCredential(profile.chID, identity);
    CopyCredential(profile.chPassword, password);
    CopyCredential(profile.chDomainName, domain);
    QEWL_WriteIDnPasswd(profile.chID, profile.chPassword);
    QEWL_WriteDomainName(profile.chDomainName);
  }
  // After a time-out OK reaches this point with the credentials unchanged and retries the
  // connection with the same profile.
  G_bAllowAutoConnect = true;
  if (m_onReconnect) m_onReconnect(profile);
  QEWL_SetWLANProfile(&profile);
  const std::int32_t mode = profile.enumAuthenMode;
  // Status view 10 is requested when the profile uses 802.1X (flag 1) or a WPA or WPA2 mode;
  // otherwise 0 is sent.
  const bool authenticates = profile.b8021X == 1 || mode == kAuthWpa || mode == kAuthWpa2;
  SendToWindow(MSG_SHOW_AUTHSTATUS, authenticates ? 10 : 0);
}

void CInvalidIDPW::OnCancel() {
  G_bAllowAutoConnect = false;
  SendToWindow(MSG_SHOW_INVALIDIDPW, 0);
}

// The loop climbs parents for as long as the window has the child style. The message therefore
// goes to the first window without that style, which is the top-level window.
void CInvalidIDPW::SendToWindow(std::uint32_t msg, plat::WParam wParam) const {
  plat::Hwnd root = GetHwnd();
  while (plat::GetStyle(root) & WS_CHILD) root = plat::GetParent(root);
  plat::SendMessage(root, msg, wParam, 0);
}
