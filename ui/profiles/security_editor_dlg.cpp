/*
 * Builds the security editor from its in-code template. On init it creates a page host and the
 * three security pages as tabs, and places the host over the tab area. The window calls Prepare
 * before each show to reset the pages for a network. OK runs CheckPages, then TakeAnswer fills
 * m_answer from the pages, then the parent is told synchronously so it can read Answer at once.
 * The pages reach back through SetHost to enable the 802.1X and WAPI tabs and to read the network
 * type; Cancel only posts to the parent.
 */
#include "ui/profiles/security_editor_dlg.h"

#include <string>
#include <vector>

#include "app/debug_log.h"
#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "driver/api.h"
#include "driver/profile_values.h"
#include "driver/shared_state.h"
#include "platform/layout.h"
#include "ui/controls/shade_button.h"
#include "ui/window/tab_button.h"
#include "ui/window/tab_pages.h"
#include "ui/window/window_messages.h"

namespace {

using K = plat::ControlKind;
using P = CSecurityEditorDlg;
using A = CPageAuthEncryDlg;
constexpr const plat::ControlClass* kShade = &CShadeButton::kClass;

// The three tab statics give the places of the tab buttons. The tab area static gives the
// rectangle the page host is moved onto.
const plat::ControlTemplate kControls[] = {
    // id                   kind       x    y    cx   cy   text, style, class
    {P::IDC_TAB_AUTH_ENCRY, K::Static, 13,  5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_8021X,      K::Static, 91,  5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_WAPI,       K::Static, 169, 5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_AREA,       K::Static, 14,  17,  502, 115, "I'm TAB size.", 0, nullptr, 0, false},
    {P::IDC_OK,             K::Custom, 190, 134, 66,  13,  &g_Language.IDS_OK, WS_TABSTOP, kShade},
    {P::IDC_CANCEL,         K::Custom, 272, 134, 66,  13,  &g_Language.IDS_CANCEL,
     WS_TABSTOP, kShade},
};

// The dialog is 529 x 150 dialog units in size 8. WS_EX_CONTROLPARENT lets keyboard navigation
// move into the child pages' controls.
const plat::DialogTemplate kTemplate{P::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

// The view's font, on every desktop.
constexpr int kFontHeight = 16;
// The inner host lies this many pixels below the tab area's placeholder.
constexpr int kHostDrop = 2;

// The inner codes the 802.1X settings start with.
constexpr std::int32_t kDefaultInnerCode = 26;

// The 802.1X settings before any OK collects them: PEAP with the default inner codes, the
// password asked for and the user's details cached.
WLANPROFILE Reset8021XSettings() {
  // The record starts zeroed, so every field not set here is 0, empty text or false.
  WLANPROFILE s{};
  s.enumAuthenProtocol = CPage8021XDlg::EAP_PEAP;
  s.enumTunnel = kDefaultInnerCode;
  s.enumProvisioningTunnel = kDefaultInnerCode;
  s.nPasswordMode = 1;
  s.bCacheUserInfo = 1;
  return s;
}

bool OpenOrShared(int authentication) {
  return authentication == A::AUTH_OPEN || authentication == A::AUTH_SHARED;
}

// The enterprise methods that authenticate through 802.1X on an infrastructure network.
bool Enterprise(int authentication) {
  return authentication == A::AUTH_WPA || authentication == A::AUTH_WPA2 ||
         authentication == A::AUTH_CCKM;
}

}  // namespace

const ui::Command<CSecurityEditorDlg> CSecurityEditorDlg::kCommands[] = {
    {IDC_OK, BN_CLICKED, &CSecurityEditorDlg::OnOk},
    {IDC_CANCEL, BN_CLICKED, &CSecurityEditorDlg::OnCancelButton},
};

CSecurityEditorDlg::CSecurityEditorDlg() : CPage(kTemplate, {kCommands}) {
  // Answer's 802.1X settings hold these reset values until an OK collects others.
  m_answer.fields = Reset8021XSettings();
}

CSecurityEditorDlg::~CSecurityEditorDlg() {
  // While the tabs still exist: the destruction takes them down in order.
  if (HasWindow()) plat::DestroyWindow(GetHwnd());
}

CResizeDlg* CSecurityEditorDlg::TabPage(Tab tab) const {
  switch (tab) {
    case TAB_AUTH_ENCRY:
      return m_pAuthEncry.get();
    case TAB_8021X:
      return m_p8021x.get();
    case TAB_WAPI:
      return m_pWapi.get();
    default:
      // kTabCount, or any value outside the enum, has no page.
      return nullptr;
  }
}

void CSecurityEditorDlg::OnInitPage() {
  m_font = plat::Font({g_Language.strFaceName, kFontHeight, FW_NORMAL, g_Language.nCharSet});
  m_pHost = std::make_unique<CPageHostDlg>();
  const bool hosted = m_pHost->Create(GetHwnd());
  // CreateTabs needs the host, so the host's creation is checked first. Either failure destroys
  // the window.
  if (!hosted || !CreateTabs()) {
    // Without its pages the editor cannot answer: the window is not made at all.
    DebugPrint("[QeUI] CSecurityEditorDlg: a tab page could not be created\n");
    plat::DestroyWindow(GetHwnd());
    return;
  }
  // The host lies on the tab area, under the tab buttons.
  const plat::Rect area = plat::ScreenToClient(GetHwnd(), plat::GetWindowRect(Item(IDC_TAB_AREA)));
  // Top and bottom are both shifted down by kHostDrop pixels, so the host keeps the area's height.
  plat::MoveWindow(m_pHost->GetHwnd(), {area.left, area.top + kHostDrop, area.right,
                                        area.bottom + kHostDrop});
  plat::ShowWindow(m_pHost->GetHwnd(), SW_SHOW);
  // The pages are placed in the host's own coordinates, with the authentication page selected
  // first.
  m_pHost->PlacePages({0, 0, area.Width(), area.Height()}, TAB_AUTH_ENCRY);
  // The 802.1X and WAPI tabs start disabled. The pages can enable them later through
  // Enable8021XTab and EnableWapiTab.
  plat::EnableWindow(m_tabButtons[TAB_8021X], false);
  plat::EnableWindow(m_tabButtons[TAB_WAPI], false);
  // When SupportWAPI is 0, the WAPI tab is hidden as well.
  if (DAZEDUD.SupportWAPI == 0) plat::ShowWindow(m_tabButtons[TAB_WAPI], SW_HIDE);
  for (const int id : {IDC_OK, IDC_CANCEL}) plat::SetWindowFont(Item(id), m_font, false);
}

bool CSecurityEditorDlg::CreateTabs() {
  m_pAuthEncry = std::make_unique<CPageAuthEncryDlg>();
  m_p8021x = std::make_unique<CPage8021XDlg>();
  m_pWapi = std::make_unique<CPageWAPIDlg>();
  m_pAuthEncry->SetHost(this);
  m_p8021x->SetHost(this);
  const ui::TabPage tabs[kTabCount] = {
      {IDC_AUTH_ENCRY_BUTTON, IDC_TAB_AUTH_ENCRY, &g_Language.IDS_AUTH_ENCRY, m_pAuthEncry.get()},
      {IDC_8021X_BUTTON, IDC_TAB_8021X, &g_Language.IDS_TAB8021X, m_p8021x.get()},
      {IDC_WAPI_BUTTON, IDC_TAB_WAPI, &g_Language.IDS_TAB_WAPI, m_pWapi.get()},
  };
  return ui::CreateTabPages(GetHwnd(), *m_pHost, tabs, m_font, m_tabButtons);
}

bool CSecurityEditorDlg::OnCommand(int id, int code, plat::Hwnd control) {
  const plat::Hwnd host = m_pHost ? m_pHost->GetHwnd() : nullptr;
  // Tab button clicks are forwarded to the host first. Any other command, OK and Cancel among
  // them, goes to the kCommands table.
  if (ui::ForwardTabClick(m_tabButtons, host, id, code, control)) return true;
  return CPage::OnCommand(id, code, control);
}

void CSecurityEditorDlg::OnDestroy() {
  CResizeDlg* const pages[] = {m_pAuthEncry.get(), m_p8021x.get(), m_pWapi.get()};
  // The pages and the host are destroyed while the editor's window still exists, before the base
  // handling runs.
  ui::DestroyTabPages(m_tabButtons, pages, m_pHost.get());
  CPage::OnDestroy();
}

void CSecurityEditorDlg::Prepare(std::int32_t networkType, int securityClass, int cipher,
                                 bool needsSecurity) {
  // Prepare dereferences the pages, so it works only after OnInitPage has created them. The
  // network type is kept for CheckPages, TakeAnswer and NetworkType.
  m_nNetworkType = networkType;
  m_pAuthEncry->InitNewSecurity(securityClass, cipher, needsSecurity);
  m_p8021x->Init8021X();
  m_pWapi->ResetCertificates();
}

void CSecurityEditorDlg::OnShown() {
  // On every show the parent hears MSG_SHOW_SECURITYEDITOR with 2 and 1, and the authentication
  // tab comes to the front.
  plat::SendMessage(plat::GetParent(GetHwnd()), MSG_SHOW_SECURITYEDITOR, 2, 1);
  SelectTab(TAB_AUTH_ENCRY);
}

void CSecurityEditorDlg::SelectTab(Tab tab) {
  // A selection is ignored until the host holds all three pages.
  if (m_pHost && m_pHost->PageCount() == kTabCount) m_pHost->SelectPage(tab);
}

void CSecurityEditorDlg::Enable8021XTab(bool enable) {
  plat::EnableWindow(m_tabButtons[TAB_8021X], enable);
}

void CSecurityEditorDlg::EnableWapiTab(bool enable) {
  plat::EnableWindow(m_tabButtons[TAB_WAPI], enable);
}

bool CSecurityEditorDlg::CheckPages() {
  // Both pages' values are taken before any check, so each check reads what the user typed.
  const A::Values& v = m_pAuthEncry->TakeValues();
  m_p8021x->TakeValues();
  const int a = v.authentication;
  // Only the infrastructure type counts as infrastructure; any other value follows the ad hoc
  // rules for 802.1X.
  const bool infrastructure = m_nNetworkType == kNetworkInfrastructure;
  if (a == A::AUTH_WAPI_CERT) {
    // A missing certificate: its message, then the WAPI tab on the certificate's page.
    const auto missing = [this](const std::string& text, CPageWAPIDlg::SubTab page) {
      ShowMessageDialog(text.c_str());
      SelectTab(TAB_WAPI);
      m_pWapi->SelectSubTab(page);
      return false;
    };
    if (m_pWapi->UserPage().Path().empty()) {
      return missing(g_Language.IDS_NO_USER_CERT, CPageWAPIDlg::SUBTAB_USER_CERT);
    }
    if (m_pWapi->AsPage().Path().empty()) {
      return missing(g_Language.IDS_NO_AS_CERT, CPageWAPIDlg::SUBTAB_AS_CERT);
    }
  }
  // CCKM authenticates through 802.1X as WPA and WPA2 do: its settings are checked alike.
  const bool dot1x = (OpenOrShared(a) && v.use8021X) || (infrastructure && Enterprise(a));
  if (dot1x && !m_p8021x->Validate8021X()) return false;
  return m_pAuthEncry->ValidateSecurity();
}

void CSecurityEditorDlg::TakeAnswer() {
  const A::Values& v = m_pAuthEncry->GetValues();
  const int a = v.authentication;
  const bool infrastructure = m_nNetworkType == kNetworkInfrastructure;
  m_answer.authentication = a;
  m_answer.encryption = v.encryption;
  m_answer.use8021X = v.use8021X;
  // The keys: the page's texts as the record holds them, the default key its transmit key + 1.
  m_pAuthEncry->StoreRecord(m_answer.fields);
  // For example, a transmit key at position 0 stores default key 1.
  m_answer.fields.wepDefaultKey = v.transmitKey + 1;
  const bool wpaCapable = QEWL_IsWpaCapable() != 0;
  // The PAC list that Collect fills is local and dropped afterwards, so the answer carries no PAC
  // list.
  std::vector<PAC_ENTRY> pacList;
  if (wpaCapable && ((infrastructure && Enterprise(a)) || (OpenOrShared(a) && v.use8021X))) {
    m_p8021x->Collect(m_answer.fields, pacList);
  }
  // The WAPI paths are taken only on a WPA-capable adapter and an infrastructure network.
  if (wpaCapable && infrastructure && a == A::AUTH_WAPI_CERT) {
    m_pWapi->StoreProfile(m_answer.fields);
  }
}

void CSecurityEditorDlg::OnOk() {
  if (!CheckPages()) return;
  TakeAnswer();
  // SendMessage returns only after the window has handled the message, so the window reads a
  // complete Answer. OK sends 0 and 2, where Cancel posts 0 and 0.
  plat::SendMessage(plat::GetParent(GetHwnd()), MSG_SHOW_SECURITYEDITOR, 0, 2);
}

void CSecurityEditorDlg::OnCancelButton() {
  // The message is posted, so the window handles Cancel after this returns, and m_answer stays as
  // the last OK left it.
  plat::PostMessage(plat::GetParent(GetHwnd()), MSG_SHOW_SECURITYEDITOR, 0, 0);
}
