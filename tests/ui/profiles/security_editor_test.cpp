// The security editor as the user meets it: Connect on a protected network of the every-security
// scenario opens it for that network; OK with the right keys or account connects, a check that
// fails keeps it open, Cancel connects nothing.
#include "ui/profiles/security_editor_dlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/debug_log.h"
#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "tests/ui/survey/site_survey_fixture.h"
#include "ui/profiles/cert_page_controls.h"
#include "ui/window/window_messages.h"

namespace {

using E = CSecurityEditorDlg;
using A = CPageAuthEncryDlg;
using W = CPageWAPIDlg;

constexpr const char* kLoadProfile = "[QeUI] --> CPageSiteSurveyDlg::LoadProfile\n";

std::string EverySecurity() {
  std::ifstream file(QE_SOURCE_DIR "/dazedud/scenarios/every-security.scenario");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class SecurityEditorTest : public qe::test::SiteSurveyTest {
 protected:
  void StartEverySecurity(const std::string& settings = "") {
    ASSERT_NO_FATAL_FAILURE(Start(EverySecurity(), settings));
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

  // The next program message dialog is read and closed with OK, on the program's thread.
  void AnswerMessage() {
    ui->WhenShown("QeUI", [this] {
      const plat::Hwnd box = plat::FindWindowByTitle("QeUI");
      messages.push_back(plat::GetWindowText(plat::GetDlgItem(box, CMessageBoxDlg::IDC_MESSAGE)));
      plat::PostMessage(box, WM_COMMAND, plat::MakeWParam(IDOK, BN_CLICKED),
                        reinterpret_cast<plat::LParam>(plat::GetDlgItem(box, IDOK)));
    });
  }

  // The SSID of the adapter's link once the connection has had time to come up; empty while
  // it is not connected.
  std::string LinkedSsid() {
    machine.AdvanceBy(8000);
    const WLAN_STATUS link = machine.LinkStatus();
    if (link.status != 3u) return "";
    return std::string(reinterpret_cast<const char*>(link.ssid), link.ssidLength);
  }

  std::vector<std::string> messages;
};

TEST_F(SecurityEditorTest, ConnectOpensTheEditorForTheNetworkOnItsSecurityTab) {
  ASSERT_NO_FATAL_FAILURE(StartEverySecurity());
  // An answer left from an earlier connection is forgotten when the editor shows.
  page->Pending().answer.authentication = A::AUTH_WPA2;
  page->Pending().answer.use8021X = true;
  machine.ClearDebugLines();
  ASSERT_NO_FATAL_FAILURE(ConnectTo("WPA2-Home"));
  EXPECT_TRUE(InOrder({"[QeUI] Msg:MSG_SHOW_SECURITYEDITOR wParam: 2, lParam: 0\n",
                       "[QeUI] Msg:MSG_SHOW_SECURITYEDITOR wParam: 2, lParam: 1\n"}));
  EXPECT_EQ(page->Pending().answer.authentication, 0);
  EXPECT_FALSE(page->Pending().answer.use8021X);
  EXPECT_FALSE(machine.HasDebugLine(kLoadProfile));

  E& editor = Editor();
  EXPECT_EQ(editor.SelectedTab(), E::TAB_AUTH_ENCRY);
  EXPECT_FALSE(editor.InProfileEditor());
  EXPECT_EQ(editor.NetworkType(), 1);
  EXPECT_EQ(ui->Text(editor.TabButton(E::TAB_AUTH_ENCRY)), g_Language.IDS_AUTH_ENCRY);
  EXPECT_EQ(ui->Text(editor.TabButton(E::TAB_8021X)), g_Language.IDS_TAB8021X);
  EXPECT_FALSE(ui->Enabled(editor.TabButton(E::TAB_8021X)));
  // The setting SupportWAPI is 0: no WAPI tab.
  EXPECT_FALSE(ui->Visible(editor.TabButton(E::TAB_WAPI)));
  EXPECT_EQ(ui->Text(editor.Item(E::IDC_OK)), g_Language.IDS_OK);
  EXPECT_EQ(ui->Text(editor.Item(E::IDC_CANCEL)), g_Language.IDS_CANCEL);

  // An ad hoc network is the security page's network type the next time.
  window->ShowLowerView(0);
  ASSERT_NO_FATAL_FAILURE(ConnectTo("WEP-AdHoc-Printer"));
  EXPECT_EQ(editor.NetworkType(), 0);
}

TEST_F(SecurityEditorTest, WithWapiTheWapiTabIsShownButStartsDisabled) {
  ASSERT_NO_FATAL_FAILURE(StartEverySecurity("[AuthEncry]\nSupportWAPI = 1\n"));
  ASSERT_NO_FATAL_FAILURE(ConnectTo("WPA2-Home"));
  const plat::Hwnd wapi = Editor().TabButton(E::TAB_WAPI);
  EXPECT_TRUE(ui->Visible(wapi));
  EXPECT_FALSE(ui->Enabled(wapi));
  EXPECT_EQ(ui->Text(wapi), g_Language.IDS_TAB_WAPI);
}

TEST_F(SecurityEditorTest, CancelConnectsNothingAndTheAnswerStaysCleared) {
  ASSERT_NO_FATAL_FAILURE(StartEverySecurity());
  ASSERT_NO_FATAL_FAILURE(ConnectTo("WPA2-Home"));
  ui->TypeText(SecurityItem(A::IDC_PSK), "password");
  machine.ClearDebugLines();
  ui->Click(Editor().Item(E::IDC_CANCEL));
  ui->RunUntilIdle();
  EXPECT_EQ(window->LowerView(), 0);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] Msg:MSG_SHOW_SECURITYEDITOR wParam: 0, lParam: 0\n"));
  EXPECT_FALSE(machine.HasDebugLine(kLoadProfile));
  EXPECT_EQ(page->Pending().answer.authentication, 0);
  EXPECT_EQ(page->Pending().answer.fields.chPskKey[0], '\0');
  EXPECT_EQ(LinkedSsid(), "");
}

}  // namespace
