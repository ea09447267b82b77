// The WAPI tab of the profile editor and the security editor: hidden placeholders that give
// the place of its own tab host, of the two certificate sub-tab buttons (user certificate,
// authentication server certificate) and of the area of their pages.
// A frameless child of its host's tab area, 502 x 115 dialog units.
//
// An editor prepares the page empty (ResetCertificates) or with a profile's stored paths
// (ShowProfile), and stores the chosen paths into the profile it saves (StoreProfile).
#pragma once

#include <array>
#include <memory>

#include "driver/records/profile.h"
#include "platform/graphics.h"
#include "ui/profiles/page_as_cert_dlg.h"
#include "ui/profiles/page_user_cert_dlg.h"
#include "ui/window/page_host_dlg.h"
#include "ui/window/resize_dlg.h"

class CPageWAPIDlg : public CPage<CPageWAPIDlg> {
 public:
  enum {
    IDD = 190,
    IDC_TAB_HOST = 1437,
    IDC_TAB_USER_CERT = 1442,
    IDC_TAB_AS_CERT = 1443,
    IDC_TAB_AREA = 1067,
  };
  // The sub-tab buttons' control ids.
  enum {
    IDC_USER_CERT_BUTTON = 444,
    IDC_AS_CERT_BUTTON = 445,
  };
  // The sub-tabs, in the order they are registered with the tab host.
  enum SubTab { SUBTAB_USER_CERT, SUBTAB_AS_CERT, kSubTabCount };

  CPageWAPIDlg();
  ~CPageWAPIDlg() override;

  // Empties both certificate pages and shows the user certificate's.
  void ResetCertificates();
  // Shows the profile's certificate paths (with the installed certificates' texts) and the
  // user certificate's page.
  void ShowProfile(const WLANPROFILE& profile);
  // Puts the chosen paths into the profile.
  void StoreProfile(WLANPROFILE& profile) const;

  // Shows a sub-tab's page, as its button does.
  void SelectSubTab(SubTab tab);
  // The sub-tab shown, -1 before the page exists.
  int SelectedSubTab() const { return m_pHost ? m_pHost->Selected() : -1; }
  plat::Hwnd SubTabButton(SubTab tab) const { return m_buttons[tab]; }
  CPageUserCertDlg& UserPage() { return m_userPage; }
  CPageASCertDlg& AsPage() { return m_asPage; }

 private:
  void OnInitPage() override;
  void OnDestroy() override;
  bool OnCommand(int id, int code, plat::Hwnd control) override;

  bool CreateSubTabs();

  plat::Font m_font;
  std::unique_ptr<CPageHostDlg> m_pHost;
  std::array<plat::Hwnd, kSubTabCount> m_buttons{};
  CPageUserCertDlg m_userPage;
  CPageASCertDlg m_asPage;
};
