// The security editor's tests: the program on the every-security scenario with the site survey
// shown; a network is selected and Connect opens the security editor (view 6) for it, where the
// user types keys and accounts and presses OK.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/message_box_dlg.h"
#include "tests/ui/survey/site_survey_fixture.h"
#include "ui/profiles/security_editor_dlg.h"

namespace qe::test {

inline constexpr const char* kLoadProfile = "[QeUI] --> CPageSiteSurveyDlg::LoadProfile\n";
// The identity page's identity and password edits, under the 802.1X tab.
inline constexpr int kIdentityEdit = 1245;
inline constexpr int kPasswordEdit = 1472;

inline std::string EverySecurity() {
  std::ifstream file(QE_SOURCE_DIR "/dazedud/scenarios/every-security.scenario");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class SecurityEditorTest : public SiteSurveyTest {
 protected:
  using E = CSecurityEditorDlg;

  // The scenario, with `adapterLines` added to its adapter.
  void StartEverySecurity(const std::string& settings = "", const std::string& adapterLines = "") {
    std::string scenario = EverySecurity();
    scenario.insert(scenario.find("[adapter]\n") + 10, adapterLines);
    ASSERT_NO_FATAL_FAILURE(Start(scenario, settings));
    FirstScan();
  }
  void TearDown() override {
    machine.SetModalIdleHook({});
    SiteSurveyTest::TearDown();
  }

  E& Editor() const { return dynamic_cast<E&>(window->View(6)); }
  plat::Hwnd SecurityItem(int id) const { return Editor().SecurityPage().Item(id); }

  // Selects the network and presses Connect; the editor comes up.
  void ConnectTo(const std::string& ssid) {
    ASSERT_NO_FATAL_FAILURE(Select(ssid));
    ui->Click(Control(P::IDC_CONNECT));
    ASSERT_EQ(window->LowerView(), 6) << ssid;
  }
  void ClickOk() { ui->Click(Editor().Item(E::IDC_OK)); }
  // Types the account into the identity page of the 802.1X tab (no password: that edit is left
  // alone, as for TLS, which shows none).
  void TypeAccount(const std::string& identity, const std::string& password) {
    ui->Click(Editor().TabButton(E::TAB_8021X));
    ASSERT_EQ(Editor().SelectedTab(), E::TAB_8021X);
    const plat::Hwnd dot1x = Editor().Dot1xPage().GetHwnd();
    ui->TypeText(plat::FindShownDescendant(dot1x, kIdentityEdit), identity);
    if (!password.empty()) ui->TypeText(plat::FindShownDescendant(dot1x, kPasswordEdit), password);
  }

  // The next program message dialog is read and closed with OK, on the program's thread.
  void AnswerMessage() {
    ui->WhenShown("QeUI", [this] {
      const plat::Hwnd box = plat::FindWindowByTitle("QeUI");
      messages.push_back(plat::GetWindowText(plat::GetDlgItem(box, CMessageBoxDlg::IDC_MESSAGE)));
      plat::PostMessage(box, WM_COMMAND, plat::MakeWParam(IDOK, BN_CLICKED),
                        reinterpret_cast<plat::LParam>(plat::GetDlgItem(box, IDOK)));
    });
  }

  // The SSID of the adapter's link once the connection has had time to come up (an 802.1X
  // exchange takes some seconds); empty while it is not connected.
  std::string LinkedSsid() {
    machine.AdvanceUntil([this] { return machine.LinkStatus().status == 3u; }, 20000);
    const WLAN_STATUS link = machine.LinkStatus();
    if (link.status != 3u) return "";
    return std::string(reinterpret_cast<const char*>(link.ssid), link.ssidLength);
  }

  std::vector<std::string> messages;
};

}  // namespace qe::test
