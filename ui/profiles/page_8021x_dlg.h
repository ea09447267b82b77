// The 802.1X tab of the profile editor and the security editor: the EAP method and inner method
// menus with their labels and the session resumption check box at the top; under them hidden
// placeholders that give the places of the credential sub-tab buttons (identity, client
// certificate, server certificate, single sign-on) and the area of their pages.
// A frameless child of its host's tab area, 502 x 115 dialog units.
//
// The host prepares the page (Init8021X for a new profile, InitEdit8021X for a stored one),
// checks it at OK (Validate8021X) and collects its values into the record it stores.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "driver/records/certificates.h"
#include "driver/records/profile.h"
#include "ui/profiles/security_tabs.h"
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
  enum EapMethod { EAP_PEAP = 0, EAP_TLS = 1, EAP_TTLS = 2, EAP_FAST = 3, EAP_MD5 = 4, EAP_LEAP = 5 };

  CPage8021XDlg();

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

 private:
  ISecurityTabs* m_pHost = nullptr;
  int m_nEapMethod = EAP_PEAP;
};
