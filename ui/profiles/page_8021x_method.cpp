// The EAP method and inner method choices of the 802.1X page: the inner menu, the sub-tabs the
// method needs and the identity page's rules.
#include <initializer_list>

#include "app/language_table.h"
#include "driver/shared_state.h"
#include "platform/window.h"
#include "ui/controls/menu_button.h"
#include "ui/profiles/dot1x_arrangement.h"
#include "ui/profiles/page_8021x_dlg.h"

namespace {

using P = CPage8021XDlg;

CMenuButton& MenuOf(const CPage8021XDlg& page, int id) {
  return *plat::ControlObject<CMenuButton>(page.Item(id));
}

// The items' commands follow the PEAP inner positions, so OnCommand's subtraction returns those
// positions.
void SetPeapMenu(CMenuButton& button) {
  const LanguageTable& l = g_Language;
  const plat::MenuItem items[] = {
      {P::ID_PEAP_MSCHAP2, l.IDS_8021X_PEAP_TUNNEL_MSCHAP2.c_str()},
      {P::ID_PEAP_TLS, l.IDS_8021X_PEAP_TUNNEL_TLS_SMART_CARD.c_str()},
      {P::ID_PEAP_GTC, l.IDS_8021X_PEAP_TUNNEL_TLS_GTC.c_str()},
  };
  button.SetMenu(items);
}

// The ids run consecutively from ID_TTLS_CHAP to ID_TTLS_EAP_MD5. Position 3, for example, is
// ID_TTLS_CHAP + 3, which is PAP.
void SetTtlsMenu(CMenuButton& button) {
  const LanguageTable& l = g_Language;
  const plat::MenuItem items[] = {
      {P::ID_TTLS_CHAP, l.IDS_8021X_TTLS_TUNNEL_CHAP.c_str()},
      {P::ID_TTLS_CHAP + 1, l.IDS_8021X_TTLS_TUNNEL_MS_CHAP.c_str()},
      {P::ID_TTLS_CHAP + 2, l.IDS_8021X_TTLS_TUNNEL_MS_CHAP_V2.c_str()},
      {P::ID_TTLS_CHAP + 3, l.IDS_8021X_TTLS_TUNNEL_PAP.c_str()},
      {P::ID_TTLS_EAP_MD5, l.IDS_8021X_TTLS_TUNNEL_EAP_MD5.c_str()},
  };
  button.SetMenu(items);
}

}  // namespace

void CPage8021XDlg::ChooseEapMethod(int method) {
  // Choosing a method from the menu always resets both inner methods to their first positions.
  ApplyMethod(method, INNER_PEAP_MSCHAP2, INNER_TTLS_CHAP);
}

void CPage8021XDlg::ApplyMethod(int method, int peapInner, int ttlsInner) {
  m_nEapMethod = method;
  // Before the page's window exists, only the method is stored.
  if (!GetHwnd()) return;
  MenuOf(*this, IDC_EAP).SetChoice(ID_EAP_PEAP + method);
  m_identity.SetMethod(method, m_nOs);
  const bool inner = method == EAP_PEAP || method == EAP_TTLS;
  // The inner menu and its label are enabled only for PEAP and TTLS.
  for (const int id : {IDC_INNER, IDC_INNER_LABEL}) plat::EnableWindow(Item(id), inner);
  CMenuButton& innerButton = MenuOf(*this, IDC_INNER);
  ShowSubTabs();
  // For PEAP, ChooseInner does the arranging itself: Arrange on a newer system, the older inner
  // rule otherwise. The function therefore returns before the Arrange below.
  if (method == EAP_PEAP) {
    SetPeapMenu(innerButton);
    m_identity.ApplyPeap();
    ChooseInner(peapInner);
    return;
  }
  // For TTLS, ChooseInner only sets the choice, so Arrange below still runs; on an older system it
  // returns at once.
  if (method == EAP_TTLS) {
    SetTtlsMenu(innerButton);
    ChooseInner(ttlsInner);
  } else {
    innerButton.SetMenu(std::span<const plat::MenuItem>{});
  }
  Arrange();
}

void CPage8021XDlg::ChooseInner(int position) {
  CMenuButton& button = MenuOf(*this, IDC_INNER);
  if (m_nEapMethod == EAP_TTLS) {
    // An out-of-range position falls back to the first one, so 7 gives CHAP.
    m_nTtlsInner = position >= 0 && position <= INNER_TTLS_MD5 ? position : INNER_TTLS_CHAP;
    button.SetChoice(ID_TTLS_CHAP + m_nTtlsInner);
    return;
  }
  // Methods without an inner menu, such as TLS or LEAP, ignore the call.
  if (m_nEapMethod != EAP_PEAP) return;
  m_nPeapInner = position >= 0 && position <= INNER_PEAP_GTC ? position : INNER_PEAP_MSCHAP2;
  button.SetChoice(ID_PEAP_MSCHAP2 + m_nPeapInner);
  if (m_nOs >= 10) {
    Arrange();
  } else {
    // On an older system, only the TLS / smart card inner method passes false.
    m_identity.ApplyOlderPeapInner(m_nPeapInner != INNER_PEAP_TLS);
  }
}

// PEAP, TLS and TTLS use certificates; EAP-FAST its own tab (and the certificate tabs too with
// the EAP-FAST enhancement, for provisioning with EAP-TLS); MD5-Challenge and LEAP only an
// identity. Single sign-on is a newer system's.
void CPage8021XDlg::ShowSubTabs() {
  const int method = m_nEapMethod;
  const bool fast = method == EAP_FAST;
  const bool certificates = method == EAP_PEAP || method == EAP_TLS || method == EAP_TTLS ||
                            (fast && DAZEDUD.EAPFastEnhancement == 1);
  // With EAP-FAST and no enhancement on a newer system, the identity, single sign-on and EAP-FAST
  // buttons are shown and both certificate buttons are hidden.
  const bool shown[kSubTabCount] = {true, certificates, certificates, m_nOs >= 10, fast};
  for (int tab = 0; tab < kSubTabCount; ++tab) {
    if (m_buttons[tab]) plat::ShowWindow(m_buttons[tab], shown[tab] ? SW_SHOW : SW_HIDE);
  }
  const int selected = SelectedSubTab();
  // A hidden sub-tab's page must not stay in view, so the identity page replaces it.
  if (selected >= 0 && !shown[selected]) SelectSubTab(SUBTAB_IDENTITY);
}

void CPage8021XDlg::Arrange() {
  if (m_nOs < 10 || !GetHwnd()) return;
  // For EAP-FAST, the inner value is the provisioning choice read from the EAP-FAST page's
  // controls. For other methods it is the PEAP inner, which Arrange ignores except under PEAP.
  const int inner = m_nEapMethod == EAP_FAST ? m_eapFast.TakeValues().inner : m_nPeapInner;
  const int mode = m_identity.TakeValues().passwordMode;
  m_identity.Arrange(dot1x::Arrange(m_nEapMethod, inner, mode));
}

void CPage8021XDlg::OnIdentityMode() {
  m_eapFast.ClearProvision();
  EnableCertificateTabs();
}

void CPage8021XDlg::EnableCertificateTabs() {
  // Both certificate buttons are enabled only while the identity mode is ID_USER.
  const bool user = m_identity.GetValues().idMode == CPageNamePasswordDlg::ID_USER;
  for (const SubTab tab : {SUBTAB_CLIENT_CERT, SUBTAB_SERVER_CERT}) {
    plat::EnableWindow(m_buttons[tab], user);
  }
}

void CPage8021XDlg::OnPasswordMode() {
  // The identity page comes to the front first, so the arrangement change from the new mode is
  // visible.
  SelectSubTab(SUBTAB_IDENTITY);
  Arrange();
}

void CPage8021XDlg::OnProvisioningChoice() { Arrange(); }
