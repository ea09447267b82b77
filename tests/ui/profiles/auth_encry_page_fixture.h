// The authentication and encryption page on its own, hosted by a small editor stand-in with a
// real 802.1X page, over fake driver entries for the OS generation, WPA capability and ad hoc
// WPA2-AES support. Every language text is its key's name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/language_table.h"
#include "driver/shared_state.h"
#include "platform/controls/edit.h"
#include "platform/headless/harness.h"
#include "platform/headless/ui_driver.h"
#include "tests/support/process_globals.h"
#include "ui/profiles/page_8021x_dlg.h"
#include "ui/profiles/page_auth_encry_dlg.h"
#include "ui/profiles/security_tabs.h"

namespace qe::test {

// What the driver entries answer.
struct FakeAdapter {
  std::int32_t os = 10;
  bool wpaCapable = true;
  bool adhocWpa2Aes = false;
};
inline FakeAdapter g_fakeAdapter;

inline const plat::DialogTemplate kHostTemplate{1, 520, 140, "Security host", "Trebuchet MS", 8,
                                                WS_POPUP | WS_CAPTION, {}};

class FakeSecurityHost : public ISecurityTabs {
 public:

  bool InProfileEditor() const override { return inProfileEditor; }
  std::int32_t NetworkType() const override { return networkType; }
  void Enable8021XTab(bool enable) override { dot1xTab = enable; }
  void EnableWapiTab(bool enable) override { wapiTab = enable; }
  void ShowSecurityTab() override { ++securityTabShown; }
  CPageAuthEncryDlg& SecurityPage() override { return *security; }
  CPage8021XDlg& Dot1xPage() override { return *dot1x; }

  bool inProfileEditor = true;
  std::int32_t networkType = 1;
  bool dot1xTab = false;
  bool wapiTab = false;
  int securityTabShown = 0;
  CPageAuthEncryDlg* security = nullptr;
  CPage8021XDlg* dot1x = nullptr;
};

class AuthEncryPageTest : public ::testing::Test {
 protected:
  using P = CPageAuthEncryDlg;

  void SetUp() override {
#define LANGUAGE_KEY(name) g_Language.name = #name;
#include "app/language_keys.inc"
#undef LANGUAGE_KEY
    g_fakeAdapter = {};
    DAZEDUD.QEWL_GetWinOS = [] { return g_fakeAdapter.os; };
    DAZEDUD.QEWL_IsWpaCapable = [] { return g_fakeAdapter.wpaCapable ? 1 : 0; };
    DAZEDUD.QEWL_WlanIsAdhocSupportWPA2AES = [] { return g_fakeAdapter.adhocWpa2Aes ? 1 : 0; };
    DAZEDUD.adapter.nAdapterKind = 4;
  }
  void TearDown() override {
    Close();
    g_Language = LanguageTable();
    FreshProcessGlobals();
  }

  // Creates the pages (afresh) with the settings and driver answers the test has set, and
  // shows the security page.
  void Open() {
    Close();
    hostWindow = std::make_unique<plat::Dialog>(kHostTemplate);
    security = std::make_unique<CPageAuthEncryDlg>();
    dot1x = std::make_unique<CPage8021XDlg>();
    host.dot1xTab = host.wapiTab = false;
    host.securityTabShown = 0;
    host.security = security.get();
    host.dot1x = dot1x.get();
    security->SetHost(&host);
    dot1x->SetHost(&host);
    ASSERT_TRUE(hostWindow->Create(nullptr));
    plat::ShowWindow(hostWindow->GetHwnd(), SW_SHOW);
    ASSERT_TRUE(dot1x->CreatePage(hostWindow->GetHwnd()));
    ASSERT_TRUE(security->CreatePage(hostWindow->GetHwnd()));
    plat::ShowWindow(security->GetHwnd(), SW_SHOW);
    ui->RunUntilIdle();
  }
  void Close() {
    if (hostWindow && hostWindow->GetHwnd()) plat::DestroyWindow(hostWindow->GetHwnd());
    security.reset();
    dot1x.reset();
    hostWindow.reset();
  }
  // Hides and shows the page, as the host does when its tab is chosen again.
  void ShowAgain() {
    plat::ShowWindow(security->GetHwnd(), SW_HIDE);
    plat::ShowWindow(security->GetHwnd(), SW_SHOW);
    ui->RunUntilIdle();
  }

  CPageAuthEncryDlg& Page() { return *security; }
  plat::Hwnd Item(int id) const { return security->Item(id); }
  std::string Text(int id) const { return ui->Text(Item(id)); }
  bool Visible(int id) const { return ui->Visible(Item(id)); }
  bool Enabled(int id) const { return ui->Enabled(Item(id)); }

  // Opens a menu button's menu and chooses `command` (0: dismisses it); returns the items the
  // menu showed.
  std::vector<plat::MenuItemState> Choose(int button, int command) {
    ui->AnswerMenu(command);
    ui->Click(Item(button));
    EXPECT_TRUE(ui->AllAnswered());
    return ui->MenusShown().empty() ? std::vector<plat::MenuItemState>{}
                                    : ui->MenusShown().back();
  }
  std::vector<plat::MenuItemState> MenuOf(int button) { return Choose(button, 0); }

  // A menu command that reaches the page without its menu (as a greyed item's would).
  void Command(int command) {
    plat::SendMessage(security->GetHwnd(), WM_COMMAND, plat::MakeWParam(command, 0), 0);
  }

  // Replaces an edit's text as the user would.
  void Retype(int id, const std::string& text) {
    plat::SetWindowText(Item(id), "");
    if (!text.empty()) ui->TypeText(Item(id), text);
  }

  bool WepControlsEnabled() const {
    return Enabled(P::IDC_KEY1) && Enabled(P::IDC_TX_KEY1) && Enabled(P::IDC_KEY4_FORMAT);
  }
  bool WepControlsDisabled() const {
    return !Enabled(P::IDC_KEY1) && !Enabled(P::IDC_TX_KEY1) && !Enabled(P::IDC_KEY4_FORMAT);
  }

  headless::Harness machine;
  std::unique_ptr<plat::UiDriver> ui = headless::MakeUiDriver(machine);
  std::unique_ptr<plat::Dialog> hostWindow;
  std::unique_ptr<CPageAuthEncryDlg> security;
  std::unique_ptr<CPage8021XDlg> dot1x;
  FakeSecurityHost host;
};

}  // namespace qe::test
