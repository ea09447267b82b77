// The 802.1X page on its own, hosted by a small stand-in for the editors, over the substitute
// library with a client certificate ("MY": alice) and two authorities ("ROOT") in its stores.
// The program's message dialogs are read and closed with OK as they come.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/language_table.h"
#include "platform/headless/ui_driver.h"
#include "tests/support/app_machine.h"
#include "ui/profiles/page_8021x_dlg.h"
#include "ui/profiles/page_auth_encry_dlg.h"

namespace qe::test {

// What the 802.1X page asks of its editor.
class FakeSecurityTabs : public ISecurityTabs {
 public:
  explicit FakeSecurityTabs(CPage8021XDlg& page) : page_(page) {}
  bool InProfileEditor() const override { return true; }
  std::int32_t NetworkType() const override { return 1; }
  void Enable8021XTab(bool) override {}
  void EnableWapiTab(bool) override {}
  void ShowSecurityTab() override {}
  CPageAuthEncryDlg& SecurityPage() override { return security_; }
  CPage8021XDlg& Dot1xPage() override { return page_; }

 private:
  CPage8021XDlg& page_;
  CPageAuthEncryDlg security_;
};

class Dot1xPageTest : public ::testing::Test {
 public:
  // Starts the library on a system of generation `os` with `settings` and makes the page.
  void Start(int os, const std::string& settings = "");
  void TearDown() override;

  // Validate8021X and the message it showed ("" for none).
  std::string ValidateMessage();
  // The controls of a sub-page.
  plat::Hwnd Identity(int id) { return page.IdentityPage().Item(id); }
  plat::Hwnd Server(int id) { return page.ServerCertPage().Item(id); }
  plat::Hwnd Client(int id) { return page.ClientCertPage().Item(id); }
  plat::Hwnd Fast(int id) { return page.EapFastPage().Item(id); }
  // Chooses a menu item of one of the page's menu buttons as the user does.
  void ChooseFromMenu(plat::Hwnd button, int command);

  AppMachine machine;
  std::unique_ptr<plat::UiDriver> ui = headless::MakeUiDriver(machine);
  plat::Dialog host{kHostTemplate};
  CPage8021XDlg page;
  FakeSecurityTabs tabs{page};
  std::vector<std::string> messages;
  // The UI driver's own hook, which answers what the test arms.
  std::function<bool()> driverHook;

  static inline const plat::DialogTemplate kHostTemplate{
      1, 560, 200, "Page host", "Trebuchet MS", 8, WS_POPUP | WS_CAPTION, {}};
};

}  // namespace qe::test
