// The profile editor: lower view 4.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units: hidden
// placeholders that give the places of the four tab buttons (system configuration,
// authentication and security, 802.1X, WAPI) and the area of their pages, and OK and Cancel
// under them.
//
// The window prepares the editor when it shows it: a new profile (PrepareNew) or a stored one
// (PrepareEdit). OK checks the pages, builds the record and stores it in the library; Cancel
// stores nothing. Each show resets the values the editor collects (802.1X, PAC list, WAPI
// certificate paths) before the window's preparation loads a stored record's.
//
// The security tabs keep their own values; the editor hosts them (ISecurityTabs) and keeps the
// 802.1X values and WAPI paths it loaded or last collected, which it stores when OK does not
// collect them again.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driver/records/certificates.h"
#include "driver/records/profile.h"
#include "driver/records/scan_list.h"
#include "platform/graphics.h"
#include "ui/profiles/page_8021x_dlg.h"
#include "ui/profiles/page_auth_encry_dlg.h"
#include "ui/profiles/page_system_config_dlg.h"
#include "ui/profiles/page_wapi_dlg.h"
#include "ui/profiles/security_tabs.h"
#include "ui/window/page_host_dlg.h"
#include "ui/window/resize_dlg.h"

class CProfileEditorDlg : public CPage<CProfileEditorDlg>, public ISecurityTabs {
 public:
  enum {
    IDD = 179,
    IDC_OK = 1331,
    IDC_CANCEL = 1372,
    IDC_TAB_SYSCONFIG = 1382,
    IDC_TAB_AUTH_ENCRY = 1383,
    IDC_TAB_8021X = 1384,
    IDC_TAB_WAPI = 1385,
    IDC_TAB_AREA = 1067,
  };
  // The tab buttons' control ids.
  enum {
    IDC_SYSCONFIG_BUTTON = 422,
    IDC_AUTH_ENCRY_BUTTON = 423,
    IDC_8021X_BUTTON = 424,
    IDC_WAPI_BUTTON = 425,
  };
  enum Tab { TAB_SYSCONFIG, TAB_AUTH_ENCRY, TAB_8021X, TAB_WAPI, kTabCount };

  // Starts the library's EAP dialog for a stored profile on behalf of `asker`, which hears when
  // it ends.
  using EapDialogStarter = std::function<void(plat::Hwnd asker, const char* profileName)>;

  CProfileEditorDlg();
  ~CProfileEditorDlg() override;

  // A new profile, from the site survey's network `entry` with the security it needs (its
  // security class and the encryption position of its cipher) or from nothing.
  void PrepareNew(const BSS_ENTRY* entry, const std::string& name, const std::string& number,
                  int securityClass, int cipher, bool needsSecurity);
  // The stored profile `name` with its number.
  void PrepareEdit(const std::string& name, const std::string& number);

  plat::Hwnd TabButton(Tab tab) const { return m_tabButtons[tab]; }
  CResizeDlg* TabPage(Tab tab) const;
  CPageSystemConfigDlg& SystemPage() const { return *m_pSystem; }
  int SelectedTab() const { return m_pHost ? m_pHost->Selected() : -1; }
  bool IsNewProfile() const { return m_bNewProfile; }
  CPageWAPIDlg& WapiPage() const { return *m_pWapi; }

  void SetEapDialogStarter(EapDialogStarter starter) { m_startEapDialog = std::move(starter); }

  // ISecurityTabs.
  bool InProfileEditor() const override { return true; }
  std::int32_t NetworkType() const override;
  void Enable8021XTab(bool enable) override;
  void EnableWapiTab(bool enable) override;
  void ShowSecurityTab() override { SelectTab(TAB_AUTH_ENCRY); }
  CPageAuthEncryDlg& SecurityPage() override { return *m_pAuthEncry; }
  CPage8021XDlg& Dot1xPage() override { return *m_p8021x; }

 private:
  static const ui::Command<CProfileEditorDlg> kCommands[];

  void OnInitPage() override;
  void OnShown() override;
  void OnDestroy() override;
  bool OnCommand(int id, int code, plat::Hwnd control) override;
  void OnOk();
  void OnCancelButton();

  bool CreateTabs();
  void ResetCollected();
  void ReadProfileIntoPages();
  void OnAdhocChosen();
  void SelectTab(Tab tab);
  // The OK checks in their order; false at the first that fails (its message shown).
  bool CheckPages();
  bool SsidRequired() const;
  bool CheckWapiCertificates();
  // The 802.1X and security pages' checks, the 802.1X one where the security asks for it.
  bool CheckSecurityPages();
  // The security tabs' values into the editor, as far as the security asks for them.
  void CollectSecurity();
  void SaveProfile();
  void StartEapDialog(const char* profileName);
  void SendToWindow(std::uint32_t msg, plat::WParam wParam, plat::LParam lParam) const;

  plat::Font m_font;
  std::unique_ptr<CPageHostDlg> m_pHost;
  std::array<plat::Hwnd, kTabCount> m_tabButtons{};
  std::unique_ptr<CPageSystemConfigDlg> m_pSystem;
  std::unique_ptr<CPageAuthEncryDlg> m_pAuthEncry;
  std::unique_ptr<CPage8021XDlg> m_p8021x;
  std::unique_ptr<CPageWAPIDlg> m_pWapi;

  bool m_bNewProfile = false;
  std::string m_strPreviousNumber;
  // The 802.1X values and WAPI certificate paths in the fields of a record: the defaults after
  // a show, a stored profile's after its load, the tabs' after OK collected them.
  WLANPROFILE m_collected{};
  // The profile's EAP-FAST PAC list.
  std::vector<PAC_ENTRY> m_pacList;
  EapDialogStarter m_startEapDialog;
};
