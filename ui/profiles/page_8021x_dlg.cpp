/*
 * Builds the 802.1X tab's controls and credential sub-tabs, and routes the commands of its two
 * menu buttons. OnInitPage reads the system's generation and fills the EAP menu for it. It then
 * creates the tab host over the placeholder area along with the five sub-page buttons, wires the
 * identity and EAP-FAST pages' listeners, and applies PEAP with its default inner methods. Menu
 * commands become method or inner positions by subtracting the first command id of their range;
 * ChooseEapMethod and ChooseInner act on them. OnDestroy tears down the sub-pages and buttons
 * before the base page.
 */
#include "ui/profiles/page_8021x_dlg.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "app/debug_log.h"
#include "app/language_table.h"
#include "driver/api.h"
#include "driver/shared_state.h"
#include "platform/layout.h"
#include "platform/window.h"
#include "ui/controls/menu_button.h"
#include "ui/window/tab_button.h"
#include "ui/window/tab_pages.h"

namespace {

using K = plat::ControlKind;
using P = CPage8021XDlg;
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kMenu = &CMenuButton::kClass;

// The sub-tab places, side by side over the sub-page area.
constexpr int kTabY = 36, kTabW = 78, kTabH = 12;
// The places sit side by side, 78 units apart: TabX(0) is 10 and TabX(3) is 244.
constexpr int TabX(int n) { return 10 + kTabW * n; }

// A hidden placeholder: a place only.
constexpr plat::ControlTemplate Place(int id, int x, int y, int cx, int cy, const char* text) {
  return {id, K::Static, x, y, cx, cy, text, 0, nullptr, 0, false};
}

const plat::ControlTemplate kControls[] = {
    // id                             kind         x    y   cx   cy  text, style, class
    {P::IDC_EAP_LABEL,                K::Static,   10,  10, 80,  9,  &L.IDS_AUTH_AUTH_TYPE},
    {P::IDC_EAP,                      K::Custom,   94,  8,  130, 13, "", WS_TABSTOP, kMenu},
    {P::IDC_INNER_LABEL,              K::Static,   240, 10, 80,  9,  &L.IDS_AUTHPROTOCOAL},
    {P::IDC_INNER,                    K::Custom,   324, 8,  130, 13, "", WS_TABSTOP, kMenu},
    {P::IDC_SESSION_RESUMPTION,       K::CheckBox, 10,  24, 10,  9},
    {P::IDC_SESSION_RESUMPTION_LABEL, K::Static,   22,  24, 200, 9,
     &L.IDS_8021X_SESSION_RESUMPTION},
    Place(P::IDC_TAB_IDENTITY, TabX(0), kTabY, kTabW, kTabH, "Static"),
    Place(P::IDC_TAB_CLIENT_CERT, TabX(1), kTabY, kTabW, kTabH, "Static"),
    Place(P::IDC_TAB_SERVER_CERT, TabX(2), kTabY, kTabW, kTabH, "Static"),
    Place(P::IDC_TAB_SSO, TabX(3), kTabY, kTabW, kTabH, "Static"),
    Place(P::IDC_TAB_AREA, 10, 48, 482, 64, "I'm TAB size."),
};

const plat::DialogTemplate kTemplate{P::IDD, 502, 115, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

// This is the height of the font given to every sub-tab button through CreateTabPages.
constexpr int kButtonFontHeight = 20;

CMenuButton& MenuOf(const CPage8021XDlg& page, int id) {
  return *plat::ControlObject<CMenuButton>(page.Item(id));
}

}  // namespace

CPage8021XDlg::CPage8021XDlg() : CPage(kTemplate, {}) {}

CPage8021XDlg::~CPage8021XDlg() = default;

void CPage8021XDlg::OnInitPage() {
  // The generation must be read before BuildEapMenu, because the menu and all later method choices
  // depend on it.
  m_nOs = QEWL_GetWinOS();
  BuildEapMenu();
  // The buttons send these messages before opening their menus; OnMessage answers them by marking
  // the current choice.
  MenuOf(*this, IDC_EAP).SetRequestMessage(MSG_EAP_MENU);
  MenuOf(*this, IDC_INNER).SetRequestMessage(MSG_INNER_MENU);
  m_font = plat::Font({g_Language.strFaceName, kButtonFontHeight, FW_NORMAL,
                       g_Language.nCharSet});
  m_pTabHost = std::make_unique<CPageHostDlg>();
  // If the host or sub-tabs cannot be created, initialisation stops here. The listeners are then
  // never wired and ApplyMethod never runs.
  if (!m_pTabHost->Create(GetHwnd())) return;
  // The placeholder's screen rectangle is converted to this page's client coordinates so the host
  // can cover exactly that area.
  const plat::Rect area =
      plat::ScreenToClient(GetHwnd(), plat::GetWindowRect(Item(IDC_TAB_AREA)));
  plat::MoveWindow(m_pTabHost->GetHwnd(), area);
  plat::ShowWindow(m_pTabHost->GetHwnd(), SW_SHOW);
  if (!CreateSubTabs()) return;
  // Each sub-page gets the host's whole client area at its origin, and the identity page is shown
  // first.
  m_pTabHost->PlacePages({0, 0, area.Width(), area.bottom - area.top}, SUBTAB_IDENTITY);
  m_identity.SetListeners([this] { OnIdentityMode(); }, [this] { OnPasswordMode(); });
  m_eapFast.SetInnerListener([this] { OnProvisioningChoice(); });
  // This runs last because it needs the menu buttons, the sub-tab buttons and the listeners
  // already in place.
  ApplyMethod(EAP_PEAP, INNER_PEAP_MSCHAP2, INNER_TTLS_CHAP);
}

void CPage8021XDlg::BuildEapMenu() {
  const LanguageTable& l = g_Language;
  std::vector<plat::MenuItem> items = {{ID_EAP_PEAP, l.IDS_8021X_EAP_PEAP.c_str()},
                                       {ID_EAP_TLS, l.IDS_8021X_EAP_TLS_SMART_CARD.c_str()}};
  // Every item's command is ID_EAP_PEAP plus its method position, so OnCommand maps a choice back
  // by subtraction whichever set is shown.
  if (m_nOs >= 10) {
    items.push_back({ID_EAP_FAST, l.IDS_8021X_EAP_EAP_FAST.c_str()});
    items.push_back({ID_EAP_LEAP, l.IDS_LEAP.c_str()});
  } else {
    items.push_back({ID_EAP_TTLS, l.IDS_8021X_EAP_TTLS.c_str()});
    items.push_back({ID_EAP_FAST, l.IDS_8021X_EAP_EAP_FAST.c_str()});
    items.push_back({ID_EAP_MD5, l.IDS_8021X_EAP_MD5.c_str()});
  }
  MenuOf(*this, IDC_EAP).SetMenu(items);
}

// The EAP-FAST button has no place of its own: it takes the client certificate's, or with the
// EAP-FAST enhancement (which keeps the certificate tabs) the single sign-on's, whose button
// then moves one place on.
bool CPage8021XDlg::CreateSubTabs() {
  const bool enhanced = DAZEDUD.EAPFastEnhancement == 1;
  const LanguageTable& l = g_Language;
  // The order must follow the SubTab enum, because m_buttons and the host's pages are indexed by
  // those values.
  const ui::TabPage tabs[kSubTabCount] = {
      {IDC_IDENTITY_BUTTON, IDC_TAB_IDENTITY, &l.IDS_ID_PASSWORD, &m_identity},
      {IDC_CLIENT_CERT_BUTTON, IDC_TAB_CLIENT_CERT, &l.IDS_TABAUTHENTICATION, &m_clientCert},
      {IDC_SERVER_CERT_BUTTON, IDC_TAB_SERVER_CERT, &l.IDS_TABCASERVER, &m_serverCert},
      {IDC_SSO_BUTTON, IDC_TAB_SSO, &l.IDS_TAB_SSO, &m_sso},
      {IDC_EAP_FAST_BUTTON, enhanced ? IDC_TAB_SSO : IDC_TAB_CLIENT_CERT,
       &l.IDS_8021X_EAP_EAP_FAST, &m_eapFast},
  };
  if (!ui::CreateTabPages(GetHwnd(), *m_pTabHost, tabs, m_font, m_buttons)) {
    DebugPrint("[QeUI] CPage8021XDlg: a credential page could not be created\n");
    return false;
  }
  // The SSO button moves right by its own width. A button from 100 to 150 goes to 150 to 200,
  // leaving its former place to the EAP-FAST button.
  if (enhanced) {
    const plat::Hwnd sso = m_buttons[SUBTAB_SSO];
    plat::Rect place = plat::ScreenToClient(GetHwnd(), plat::GetWindowRect(sso));
    const int width = place.Width();
    place.left += width;
    place.right += width;
    plat::MoveWindow(sso, place);
  }
  return true;
}

void CPage8021XDlg::OnDestroy() {
  CResizeDlg* const pages[] = {&m_identity, &m_clientCert, &m_serverCert, &m_sso, &m_eapFast};
  ui::DestroyTabPages(m_buttons, pages, m_pTabHost.get());
  CPage::OnDestroy();
}

bool CPage8021XDlg::OnCommand(int id, int code, plat::Hwnd control) {
  // The host is null when creation failed, so tab clicks are then forwarded with no window.
  const plat::Hwnd host = m_pTabHost ? m_pTabHost->GetHwnd() : nullptr;
  if (ui::ForwardTabClick(m_buttons, host, id, code, control)) return true;
  // EAP commands 32882 to 32887 become positions 0 to 5. PEAP inner commands 32891 to 32893 become
  // 0 to 2, and TTLS ones 32901 to 32905 become 0 to 4. For example, 32903 gives 2, which
  // ChooseInner reads against the chosen method.
  if (id >= ID_EAP_PEAP && id <= ID_EAP_LEAP) {
    ChooseEapMethod(id - ID_EAP_PEAP);
    return true;
  }
  if (id >= ID_PEAP_MSCHAP2 && id <= ID_PEAP_GTC) {
    ChooseInner(id - ID_PEAP_MSCHAP2);
    return true;
  }
  if (id >= ID_TTLS_CHAP && id <= ID_TTLS_EAP_MD5) {
    ChooseInner(id - ID_TTLS_CHAP);
    return true;
  }
  return CPage::OnCommand(id, code, control);
}

// Before a menu opens, the item chosen is marked.
std::optional<plat::LResult> CPage8021XDlg::OnMessage(std::uint32_t msg, plat::WParam wParam,
                                                      plat::LParam lParam) {
  // Each item is checked only if its command equals the button's current choice. All other items
  // are unchecked, so stale marks clear.
  if (msg == MSG_EAP_MENU || msg == MSG_INNER_MENU) {
    CMenuButton& button = MenuOf(*this, msg == MSG_EAP_MENU ? IDC_EAP : IDC_INNER);
    const int chosen = button.Choice();
    for (int i = 0; i < button.Menu().ItemCount(); ++i) {
      if (const auto item = button.Menu().ItemAt(i)) {
        button.Menu().CheckItem(item->command, item->command == chosen);
      }
    }
    return 0;
  }
  return CPage::OnMessage(msg, wParam, lParam);
}

void CPage8021XDlg::SelectSubTab(SubTab tab) {
  // Nothing happens unless all five pages were registered, so indexes never go past the host's
  // pages.
  if (m_pTabHost && m_pTabHost->PageCount() == kSubTabCount) m_pTabHost->SelectPage(tab);
}
