// The 802.1X tab of the profile editor and the security editor: the EAP method and inner method
// menus with their labels and the session resumption check box at the top; under them the
// credential sub-tabs (identity, client certificate, server certificate, single sign-on and
// EAP-FAST), whose buttons lie on hidden placeholders and whose pages share the area below.
// A frameless child of its host's tab area, 502 x 115 dialog units.
//
// The EAP methods offered depend on the system's generation: PEAP, TLS / smart card, EAP-FAST
// and LEAP on a newer system (10 and above), PEAP, TLS / smart card, TTLS, EAP-FAST and
// MD5-Challenge on an older one. Each choice shows the sub-tabs the method needs and arranges
// the identity page.
//
// The host prepares the page (Init8021X for a new profile, InitEdit8021X for a stored one),
// checks it at OK (Validate8021X) and collects its values into the record it stores.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <span>
#include <vector>

#include "driver/records/certificates.h"
#include "driver/records/profile.h"
#include "platform/graphics.h"
#include "ui/profiles/page_client_cert_dlg.h"
#include "ui/profiles/page_eap_fast_dlg.h"
#include "ui/profiles/page_name_password_dlg.h"
#include "ui/profiles/page_profile_sso_dlg.h"
#include "ui/profiles/page_server_cert_dlg.h"
#include "ui/profiles/security_tabs.h"
#include "ui/window/page_host_dlg.h"
#include "ui/window/resize_dlg.h"

class CPage8021XDlg : public CPage<CPage8021XDlg> {
 public:
  enum {
    IDD = 189,
    IDC_EAP_LABEL = 1433,
    IDC_EAP = 1431,
    IDC_INNER_LABEL = 1434,
    IDC_INNER = 1432,
    IDC_SESSION_RESUMPTION = 1435,
    IDC_SESSION_RESUMPTION_LABEL = 1436,
    IDC_TAB_IDENTITY = 1438,
    IDC_TAB_CLIENT_CERT = 1439,
    IDC_TAB_SERVER_CERT = 1440,
    IDC_TAB_SSO = 1441,
    IDC_TAB_AREA = 1067,
  };

  // EAP method positions: the values of enumAuthenProtocol.
  enum EapMethod {
    EAP_PEAP = 0,
    EAP_TLS = 1,
    EAP_TTLS = 2,
    EAP_FAST = 3,
    EAP_MD5 = 4,
    EAP_LEAP = 5,
  };
  // Inner method positions of PEAP (also EAP-FAST's provisioning) and of TTLS.
  enum PeapInner { INNER_PEAP_MSCHAP2 = 0, INNER_PEAP_TLS = 1, INNER_PEAP_GTC = 2 };
  enum TtlsInner {
    INNER_TTLS_CHAP = 0,
    INNER_TTLS_MSCHAP = 1,
    INNER_TTLS_MSCHAP2 = 2,
    INNER_TTLS_PAP = 3,
    INNER_TTLS_MD5 = 4,
  };

  // Menu commands (the EAP methods in position order, the inner methods likewise) and the
  // messages the two menu buttons send before their menus open.
  enum {
    ID_EAP_PEAP = 32882,
    ID_EAP_TLS = 32883,
    ID_EAP_TTLS = 32884,
    ID_EAP_FAST = 32885,
    ID_EAP_MD5 = 32886,
    ID_EAP_LEAP = 32887,
    ID_PEAP_MSCHAP2 = 32891,
    ID_PEAP_TLS = 32892,
    ID_PEAP_GTC = 32893,
    ID_TTLS_CHAP = 32901,
    ID_TTLS_EAP_MD5 = 32905,
    MSG_EAP_MENU = 1130,
    MSG_INNER_MENU = 1132,
  };

  // The sub-tab buttons' control ids.
  enum {
    IDC_IDENTITY_BUTTON = 427,
    IDC_EAP_FAST_BUTTON = 428,
    IDC_CLIENT_CERT_BUTTON = 429,
    IDC_SERVER_CERT_BUTTON = 430,
    IDC_SSO_BUTTON = 447,
  };
  // The sub-tabs, in the order they are registered with the tab host.
  enum SubTab {
    SUBTAB_IDENTITY,
    SUBTAB_CLIENT_CERT,
    SUBTAB_SERVER_CERT,
    SUBTAB_SSO,
    SUBTAB_EAP_FAST,
    kSubTabCount
  };

  CPage8021XDlg();
  ~CPage8021XDlg() override;

  // The editor that hosts the page; set before the page is shown.
  void SetHost(ISecurityTabs* host) { m_pHost = host; }

  // A new profile: PEAP with EAP-MSCHAP v2 and the editor's defaults on every sub-page.
  void Init8021X();
  // A stored record's 802.1X values (and its PAC list) into the page and its sub-pages.
  void InitEdit8021X(const WLANPROFILE& record, std::span<const PAC_ENTRY> pacList);
  // The check at the host's OK: false (its message shown) at the first failure.
  bool Validate8021X();

  // Takes the values of the page and its sub-pages from their controls.
  void TakeValues();
  // Puts the 802.1X values into a record: the EAP method, the inner and provisioning codes,
  // session resumption, the identity page's, certificate pages', EAP-FAST page's and single
  // sign-on page's values; and the PAC list's rows.
  void Collect(WLANPROFILE& record, std::vector<PAC_ENTRY>& pacList) const;

  int GetEapMethod() const { return m_nEapMethod; }
  // Chooses an EAP method as its menu command does (arranging the sub-pages).
  void ChooseEapMethod(int method);
  // Chooses an inner method of the method chosen (PEAP or TTLS) as its menu command does.
  void ChooseInner(int position);
  int GetPeapInner() const { return m_nPeapInner; }
  int GetTtlsInner() const { return m_nTtlsInner; }

  // Shows a sub-tab's page, as its button does.
  void SelectSubTab(SubTab tab);
  // The sub-tab shown, -1 before the page exists.
  int SelectedSubTab() const { return m_pTabHost ? m_pTabHost->Selected() : -1; }
  plat::Hwnd SubTabButton(SubTab tab) const { return m_buttons[tab]; }
  CPageNamePasswordDlg& IdentityPage() { return m_identity; }
  CPageClientCertificationDlg& ClientCertPage() { return m_clientCert; }
  CPageServerCertificationDlg& ServerCertPage() { return m_serverCert; }
  CPageEAPFastDlg& EapFastPage() { return m_eapFast; }
  CPageProfileSSODlg& SsoPage() { return m_sso; }

 protected:
  void OnInitPage() override;
  void OnDestroy() override;
  bool OnCommand(int id, int code, plat::Hwnd control) override;
  std::optional<plat::LResult> OnMessage(std::uint32_t msg, plat::WParam wParam,
                                         plat::LParam lParam) override;

 private:
  bool CreateSubTabs();
  void BuildEapMenu();
  // The method with its inner positions, the sub-tabs it needs and the identity page's rules.
  void ApplyMethod(int method, int peapInner, int ttlsInner);
  void ShowSubTabs();
  // The identity page's arrangement of a newer system for the method and inner method chosen.
  void Arrange();
  // The user chose an identity mode: no unauthenticated provisioning, and the certificate
  // tabs follow the mode.
  void OnIdentityMode();
  void EnableCertificateTabs();
  void OnPasswordMode();
  void OnProvisioningChoice();
  bool Fail(const std::string& text, SubTab tab);
  bool ValidateNewer();
  bool ValidateOlder();
  bool ValidateServer();

  ISecurityTabs* m_pHost = nullptr;
  int m_nOs = 10;
  int m_nEapMethod = EAP_PEAP;
  int m_nPeapInner = INNER_PEAP_MSCHAP2;
  int m_nTtlsInner = INNER_TTLS_CHAP;
  bool m_bSessionResumption = false;
  plat::Font m_font;
  std::unique_ptr<CPageHostDlg> m_pTabHost;
  std::array<plat::Hwnd, kSubTabCount> m_buttons{};
  CPageNamePasswordDlg m_identity;
  CPageClientCertificationDlg m_clientCert;
  CPageServerCertificationDlg m_serverCert;
  CPageProfileSSODlg m_sso;
  CPageEAPFastDlg m_eapFast;
};
