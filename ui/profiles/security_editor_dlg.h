// The security editor: lower view 6.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units: hidden
// placeholders that give the places of the three tab buttons (authentication and security,
// 802.1X, WAPI) and the area of their pages, and OK and Cancel under them.
//
// The site survey opens it for a protected network that has no profile. The window prepares it
// for the network (Prepare) before it shows it; OK checks the pages, leaves the answer (Answer)
// and tells the window, which connects with it; Cancel connects nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/graphics.h"
#include "ui/profiles/page_8021x_dlg.h"
#include "ui/profiles/page_auth_encry_dlg.h"
#include "ui/profiles/page_wapi_dlg.h"
#include "ui/profiles/security_tabs.h"
#include "ui/survey/survey_connection.h"
#include "ui/window/page_host_dlg.h"
#include "ui/window/resize_dlg.h"

class CSecurityEditorDlg : public CPage<CSecurityEditorDlg>, public ISecurityTabs {
 public:
  enum {
    IDD = 426,
    IDC_OK = 1331,
    IDC_CANCEL = 1372,
    IDC_TAB_AUTH_ENCRY = 1383,
    IDC_TAB_8021X = 1384,
    IDC_TAB_WAPI = 1385,
    IDC_TAB_AREA = 1067,
  };
  // The tab buttons' control ids.
  enum {
    IDC_AUTH_ENCRY_BUTTON = 423,
    IDC_8021X_BUTTON = 424,
    IDC_WAPI_BUTTON = 425,
  };
  enum Tab { TAB_AUTH_ENCRY, TAB_8021X, TAB_WAPI, kTabCount };

  CSecurityEditorDlg();
  ~CSecurityEditorDlg() override;

  // Before the window shows the editor: the scanned network's type (1 infrastructure, 0 ad hoc),
  // its security class and cipher position for the security page, and the 802.1X and WAPI pages
  // afresh.
  void Prepare(std::int32_t networkType, int securityClass, int cipher, bool needsSecurity);
  // What the last OK answered: positions, keys, the 802.1X settings and the WAPI certificate
  // paths (the 802.1X settings keep their reset values until an OK collects them).
  const SecurityAnswer& Answer() const { return m_answer; }

  plat::Hwnd TabButton(Tab tab) const { return m_tabButtons[tab]; }
  CResizeDlg* TabPage(Tab tab) const;
  int SelectedTab() const { return m_pHost ? m_pHost->Selected() : -1; }
  CPageWAPIDlg& WapiPage() const { return *m_pWapi; }

  // ISecurityTabs.
  bool InProfileEditor() const override { return false; }
  std::int32_t NetworkType() const override { return m_nNetworkType; }
  void Enable8021XTab(bool enable) override;
  void EnableWapiTab(bool enable) override;
  void ShowSecurityTab() override { SelectTab(TAB_AUTH_ENCRY); }
  CPageAuthEncryDlg& SecurityPage() override { return *m_pAuthEncry; }
  CPage8021XDlg& Dot1xPage() override { return *m_p8021x; }

 private:
  static const ui::Command<CSecurityEditorDlg> kCommands[];

  void OnInitPage() override;
  void OnShown() override;
  void OnDestroy() override;
  bool OnCommand(int id, int code, plat::Hwnd control) override;
  void OnOk();
  void OnCancelButton();

  bool CreateTabs();
  void SelectTab(Tab tab);
  // The OK checks in their order; false at the first that fails (its message shown).
  bool CheckPages();
  // The answer from the pages.
  void TakeAnswer();

  plat::Font m_font;
  std::unique_ptr<CPageHostDlg> m_pHost;
  std::array<plat::Hwnd, kTabCount> m_tabButtons{};
  std::unique_ptr<CPageAuthEncryDlg> m_pAuthEncry;
  std::unique_ptr<CPage8021XDlg> m_p8021x;
  std::unique_ptr<CPageWAPIDlg> m_pWapi;

  std::int32_t m_nNetworkType = 1;
  SecurityAnswer m_answer;
};
