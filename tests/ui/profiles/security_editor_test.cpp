// The security editor as the user meets it: Connect on a protected network of the every-security
// scenario opens it for that network; OK with the right keys or account connects, a check that
// fails keeps it open, Cancel connects nothing.
#include "ui/profiles/security_editor_dlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/debug_log.h"
#include "app/language_table.h"
#include "driver/profile_values.h"
#include "tests/ui/profiles/security_editor_fixture.h"
#include "ui/profiles/cert_page_controls.h"
#include "ui/survey/hidden_ssid_dlg.h"
#include "ui/window/window_messages.h"

namespace {

using E = CSecurityEditorDlg;
using A = CPageAuthEncryDlg;
using W = CPageWAPIDlg;

using qe::test::kLoadProfile;
using qe::test::SecurityEditorTest;

// The editor is reached only through ConnectTo, so everything checked here reflects the state the
// survey leaves behind when Connect is pressed on WPA2-Home.
TEST_F(SecurityEditorTest, ConnectOpensTheEditorForTheNetworkOnItsSecurityTab) {
  ASSERT_NO_FATAL_FAILURE(StartEverySecurity());
  // An answer left from an earlier connection is forgotten when the editor shows.
  page->Pending().answer.authentication = A::AUTH_WPA2;
  page->Pending().answer.use8021X = true;
  // Clearing the debug lines first means InOrder and HasDebugLine below see only what ConnectTo
  // produced, so a missing kLoadProfile shows that opening the editor alone loads no profile.
  machine.ClearDebugLines();
  ASSERT_NO_FATAL_FAILURE(ConnectTo("WPA2-Home"));
  // Two MSG_SHOW_SECURITYEDITOR lines must appear in this order, both with wParam 2, the first
  // with lParam 0 and the second with lParam 1.
  EXPECT_TRUE(InOrder({"[QeUI] Msg:MSG_SHOW_SECURITYEDITOR wParam: 2, lParam: 0\n",
                       "[QeUI] Msg:MSG_SHOW_SECURITYEDITOR wParam: 2, lParam: 1\n"}));
  // Both fields set before Connect read back as cleared (authentication 0, use8021X false), which
  // proves the leftover answer was reset when the editor showed.
  EXPECT_EQ(page->Pending().answer.authentication, 0);
  EXPECT_FALSE(page->Pending().answer.use8021X);
  EXPECT_FALSE(machine.HasDebugLine(kLoadProfile));

  E& editor = Editor();
  // The editor opens on the authentication and encryption tab, outside the profile editor, with
  // network type 1; the ad hoc network at the end of this test gives 0 instead.
  EXPECT_EQ(editor.SelectedTab(), E::TAB_AUTH_ENCRY);
  EXPECT_FALSE(editor.InProfileEditor());
  EXPECT_EQ(editor.NetworkType(), 1);
  EXPECT_EQ(ui->Text(editor.TabButton(E::TAB_AUTH_ENCRY)), g_Language.IDS_AUTH_ENCRY);
  EXPECT_EQ(ui->Text(editor.TabButton(E::TAB_8021X)), g_Language.IDS_TAB8021X);
  // For WPA2-Home the 802.1X tab is labelled but disabled, whereas the enterprise test below finds
  // it enabled for WPA, WPA2 and CCKM networks.
  EXPECT_FALSE(ui->Enabled(editor.TabButton(E::TAB_8021X)));
  // The setting SupportWAPI is 0: no WAPI tab.
  EXPECT_FALSE(ui->Visible(editor.TabButton(E::TAB_WAPI)));
  EXPECT_EQ(ui->Text(editor.Item(E::IDC_OK)), g_Language.IDS_OK);
  EXPECT_EQ(ui->Text(editor.Item(E::IDC_CANCEL)), g_Language.IDS_CANCEL);

  // An ad hoc network is the security page's network type the next time.
  window->ShowLowerView(0);
  // ShowLowerView(0) returns to the survey so ConnectTo can select another row, and the editor
  // reference taken above must still be view 6 for the new network type to be read through it.
  ASSERT_NO_FATAL_FAILURE(ConnectTo("WEP-AdHoc-Printer"));
  EXPECT_EQ(editor.NetworkType(), 0);
}

// SupportWAPI = 1 goes in through the settings' [AuthEncry] section; the tab becomes visible, but
// it stays disabled while a WPA2 network is chosen.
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
  // A key is typed before Cancel so the test can show that it never reaches the pending answer:
  // chPskKey stays empty.
  ui->TypeText(SecurityItem(A::IDC_PSK), "password");
  machine.ClearDebugLines();
  ui->Click(Editor().Item(E::IDC_CANCEL));
  // RunUntilIdle lets the work posted by Cancel run before the view and the debug lines are
  // checked.
  ui->RunUntilIdle();
  EXPECT_EQ(window->LowerView(), 0);
  // Cancel reports lParam 0, whereas a successful OK in the next test reports lParam 2.
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] Msg:MSG_SHOW_SECURITYEDITOR wParam: 0, lParam: 0\n"));
  EXPECT_FALSE(machine.HasDebugLine(kLoadProfile));
  EXPECT_EQ(page->Pending().answer.authentication, 0);
  EXPECT_EQ(page->Pending().answer.fields.chPskKey[0], '\0');
  // LinkedSsid waits up to 20000 for link status 3, so an empty result means no connection came up
  // in that time.
  EXPECT_EQ(LinkedSsid(), "");
}

TEST_F(SecurityEditorTest, TheRightKeyConnectsAndATooShortOneKeepsTheEditorOpen) {
  ASSERT_NO_FATAL_FAILURE(StartEverySecurity());
  ASSERT_NO_FATAL_FAILURE(ConnectTo("WPA2-Home"));
  // TakeValues reads what the page preselected from the scanned network: WPA2-PSK with AES.
  const A::Values& chosen = Editor().SecurityPage().TakeValues();
  EXPECT_EQ(chosen.authentication, A::AUTH_WPA2_PSK);
  EXPECT_EQ(chosen.encryption, A::ENCRY_AES);

  // Seven characters are refused where they were typed; nothing is connected.
  const plat::Hwnd psk = SecurityItem(A::IDC_PSK);
  ui->TypeText(psk, "passwor");
  machine.ClearDebugLines();
  ClickOk();
  EXPECT_EQ(window->LowerView(), 6);
  EXPECT_FALSE(machine.HasDebugLine(kLoadProfile));

  // Typing d after passwor leaves the eight characters password in the edit (the record below has
  // length 8), so TypeText adds to the existing text rather than replacing it.
  ui->TypeText(psk, "d");
  ClickOk();
  EXPECT_EQ(window->LowerView(), 0);
  // A successful OK reports lParam 2, and only after that is the profile loaded and an action
  // inserted.
  EXPECT_TRUE(InOrder({"[QeUI] Msg:MSG_SHOW_SECURITYEDITOR wParam: 0, lParam: 2\n", kLoadProfile,
                       "[QeUI] call InsertAction()\n"}));
  EXPECT_EQ(page->Pending().answer.authentication, A::AUTH_WPA2_PSK);
  // m_pActionProfile holds the driver codes (kAuthWpa2Psk, kEncryAes), not the page's menu
  // positions; the rules test checks how one maps to the other.
  const WLANPROFILE& record = *g_pHideDlg->m_pActionProfile;
  EXPECT_EQ(record.enumAuthenMode, kAuthWpa2Psk);
  EXPECT_EQ(record.enumEncryStatus, kEncryAes);
  // This is an ASSERT because comparing eight bytes of chPskKey below only makes sense when the
  // stored length is eight.
  ASSERT_EQ(record.nPskKeyLen, 8);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.chPskKey), 8), "password");
  // Typed as a pass phrase (the format the page starts with), not as hexadecimal digits.
  EXPECT_EQ(record.nPskKeyType, A::FORMAT_ASCII);
  EXPECT_EQ(record.b8021X, 0);
  EXPECT_EQ(LinkedSsid(), "WPA2-Home");
}

// A hidden protected network: the name typed in the hidden-SSID view, then the key in the editor.
TEST_F(SecurityEditorTest, AHiddenNetworkIsAskedForItsNameAndThenForItsKey) {
  ASSERT_NO_FATAL_FAILURE(StartEverySecurity());
  // Selecting the row with an empty name and pressing Connect leads to view 5, which asks for the
  // name, instead of to the editor.
  ASSERT_NO_FATAL_FAILURE(Select(""));
  ui->Click(Control(P::IDC_CONNECT));
  ASSERT_EQ(window->LowerView(), 5);
  const plat::Hwnd view = window->View(5).GetHwnd();
  ui->TypeText(plat::GetDlgItem(view, CHiddenSsidDlg::IDC_HIDDEN_SSID), "WPA2-Hidden");
  ui->Click(plat::GetDlgItem(view, CHiddenSsidDlg::IDC_OK));
  ASSERT_EQ(window->LowerView(), 6);
  // Once the typed name is accepted, the editor opens already set to WPA2-PSK.
  EXPECT_EQ(Editor().SecurityPage().TakeValues().authentication, A::AUTH_WPA2_PSK);
  ui->TypeText(SecurityItem(A::IDC_PSK), "hidden-but-not-secret");
  ClickOk();
  EXPECT_EQ(window->LowerView(), 0);
  const WLANPROFILE& record = *g_pHideDlg->m_pActionProfile;
  // For this join by name bBssid is 0, and the record's SSID, read using its stored length, is the
  // typed name.
  EXPECT_EQ(record.bBssid, 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.SSID.Ssid), record.SSID.SsidLength),
            "WPA2-Hidden");
  EXPECT_EQ(LinkedSsid(), "WPA2-Hidden");
}

TEST_F(SecurityEditorTest, AWepNetworkConnectsWithItsKey) {
  ASSERT_NO_FATAL_FAILURE(StartEverySecurity());
  ASSERT_NO_FATAL_FAILURE(ConnectTo("WEP-Storage"));
  const A::Values& chosen = Editor().SecurityPage().TakeValues();
  EXPECT_EQ(chosen.authentication, A::AUTH_OPEN);
  EXPECT_EQ(chosen.encryption, A::ENCRY_WEP);
  // Ten hexadecimal digits pass IsValidWepKey in hex format, as in the first WEP row of the rules
  // test.
  ui->TypeText(SecurityItem(A::IDC_KEY1), "1A2B3C4D5E");
  ClickOk();
  EXPECT_EQ(window->LowerView(), 0);
  const WLANPROFILE& record = *g_pHideDlg->m_pActionProfile;
  EXPECT_EQ(record.enumAuthenMode, kAuthOpenSystem);
  EXPECT_EQ(record.enumEncryStatus, kEncryWep);
  // The key typed into the first key edit is stored as wepDefaultKey 1.
  EXPECT_EQ(record.wepDefaultKey, 1);
  EXPECT_EQ(LinkedSsid(), "WEP-Storage");
}

// WPA, WPA2 and CCKM authenticate through 802.1X: without an account the 802.1X check refuses
// OK, and nothing is connected.
TEST_F(SecurityEditorTest, EnterpriseNetworksAreNotJoinedWithoutAnAccount) {
  ASSERT_NO_FATAL_FAILURE(StartEverySecurity());
  struct Case {
    const char* ssid;
    int authentication;
  };
  // Each case reopens the editor from the survey, which works because the Cancel at the end of
  // each pass returns to view 0.
  const Case cases[] = {
      {"Corp-WPA-Legacy", A::AUTH_WPA},
      {"Corp-Secure", A::AUTH_WPA2},
      {"Voice-CCKM", A::AUTH_CCKM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ssid);
    ASSERT_NO_FATAL_FAILURE(ConnectTo(c.ssid));
    EXPECT_EQ(Editor().SecurityPage().TakeValues().authentication, c.authentication);
    EXPECT_TRUE(ui->Enabled(Editor().TabButton(E::TAB_8021X)));
    messages.clear();
    machine.ClearDebugLines();
    // The handler must be armed before ClickOk, because the message box it reads and closes
    // appears during the OK click.
    AnswerMessage();
    ClickOk();
    // AllAnswered confirms the armed handler ran, meaning a QeUI message box was actually shown.
    EXPECT_TRUE(ui->AllAnswered());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], g_Language.IDS_IDREQUIRED);
    EXPECT_EQ(window->LowerView(), 6);
    EXPECT_FALSE(machine.HasDebugLine(kLoadProfile));
    ui->Click(Editor().Item(E::IDC_CANCEL));
    ui->RunUntilIdle();
  }
  EXPECT_EQ(LinkedSsid(), "");
}

TEST_F(SecurityEditorTest, AnEnterpriseNetworkConnectsWithAnAccountItsServerKnows) {
  ASSERT_NO_FATAL_FAILURE(StartEverySecurity());
  ASSERT_NO_FATAL_FAILURE(ConnectTo("Corp-Secure"));
  // TypeAccount leaves the EAP method at PEAP, where it starts, and the record reports this as
  // kEapPeap with the MS-CHAPv2 inner method.
  ASSERT_NO_FATAL_FAILURE(TypeAccount("alice", "Correct-Horse-7"));
  EXPECT_EQ(Editor().Dot1xPage().GetEapMethod(), CPage8021XDlg::EAP_PEAP);
  ClickOk();
  EXPECT_EQ(window->LowerView(), 0);
  const WLANPROFILE& record = *g_pHideDlg->m_pActionProfile;
  EXPECT_EQ(record.b8021X, 1);
  EXPECT_EQ(record.enumAuthenMode, kAuthWpa2);
  EXPECT_EQ(record.enumEncryStatus, kEncryAes);
  EXPECT_EQ(record.enumAuthenProtocol, kEapPeap);
  EXPECT_EQ(record.enumTunnel, kInnerMsChapV2);
  EXPECT_EQ(BoundedText(record.chID, sizeof record.chID), "alice");
  EXPECT_EQ(LinkedSsid(), "Corp-Secure");
}

// An adapter of a later kind offers WPA2 ciphers with management frame protection; the record
// gets the code of the one chosen.
TEST_F(SecurityEditorTest, AProtectedManagementCipherReachesTheRecordAsItsOwnCode) {
  // StartEverySecurity inserts kind = 4 directly after the [adapter] header, and this adapter line
  // is what makes the MFP ciphers available.
  ASSERT_NO_FATAL_FAILURE(StartEverySecurity("", "kind = 4\n"));
  ASSERT_NO_FATAL_FAILURE(ConnectTo("Corp-Secure"));
  // The menu answer is armed before the encryption button is clicked, so the popup that the click
  // opens picks the AES (MFP) item.
  ui->AnswerMenu(A::ID_ENCRY_AES_MFP);
  ui->Click(SecurityItem(A::IDC_ENCRY));
  ASSERT_EQ(Editor().SecurityPage().TakeValues().encryption, A::ENCRY_AES_MFP);
  ASSERT_NO_FATAL_FAILURE(TypeAccount("alice", "Correct-Horse-7"));
  ClickOk();
  EXPECT_EQ(window->LowerView(), 0);
  EXPECT_EQ(g_pHideDlg->m_pActionProfile->enumEncryStatus, kEncryAesMfp);
}

TEST_F(SecurityEditorTest, AWapiCertificateNetworkAsksForEachCertificateOnItsOwnPage) {
  // The copies under the machine's file root at C/Certs are the files the program sees at the
  // C:\Certs paths given in the file-dialog answers below.
  const std::filesystem::path folder = machine.FileRoot() / "C/Certs";
  std::filesystem::create_directories(folder);
  for (const char* name : {"wapi-user.cer", "wapi-as.cer"}) {
    std::filesystem::copy_file(std::string(QE_SOURCE_DIR) + "/dazedud/certificates/" + name,
                               folder / name, std::filesystem::copy_options::overwrite_existing);
  }
  ASSERT_NO_FATAL_FAILURE(StartEverySecurity("[AuthEncry]\nSupportWAPI = 1\n"));
  ASSERT_NO_FATAL_FAILURE(ConnectTo("WAPI-Cert-Gov"));
  E& editor = Editor();
  W& wapi = editor.WapiPage();
  EXPECT_EQ(editor.SecurityPage().TakeValues().authentication, A::AUTH_WAPI_CERT);
  // A missing certificate: its message, then the WAPI tab on that certificate's page.
  struct Step {
    const std::string& message;
    W::SubTab page;
    CResizeDlg& certPage;
    const char* file;
  };
  // The user certificate is checked first: the first OK shows its message, and only once its path
  // is filled does OK reach the AS certificate.
  const Step steps[] = {
      {g_Language.IDS_NO_USER_CERT, W::SUBTAB_USER_CERT, wapi.UserPage(),
       "C:\\Certs\\wapi-user.cer"},
      {g_Language.IDS_NO_AS_CERT, W::SUBTAB_AS_CERT, wapi.AsPage(), "C:\\Certs\\wapi-as.cer"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.message);
    // The security tab and the other certificate in front: OK brings this one.
    ui->Click(editor.TabButton(E::TAB_AUTH_ENCRY));
    wapi.SelectSubTab(step.page == W::SUBTAB_USER_CERT ? W::SUBTAB_AS_CERT : W::SUBTAB_USER_CERT);
    messages.clear();
    AnswerMessage();
    ClickOk();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], step.message);
    EXPECT_EQ(window->LowerView(), 6);
    EXPECT_EQ(editor.SelectedTab(), E::TAB_WAPI);
    EXPECT_EQ(wapi.SelectedSubTab(), step.page);
    // The file-dialog answer is armed before Browse so the chosen path fills this page;
    // AllAnswered then confirms the dialog really opened.
    ui->AnswerFileDialog(step.file);
    ui->Click(step.certPage.Item(cert_page::IDC_BROWSE));
    EXPECT_TRUE(ui->AllAnswered());
  }
  // With both paths filled, OK passes the check, and the record stores WAPI certificate
  // authentication with SMS4.
  ClickOk();
  EXPECT_EQ(window->LowerView(), 0);
  const WLANPROFILE& record = *g_pHideDlg->m_pActionProfile;
  EXPECT_EQ(record.enumAuthenMode, kAuthWapiCert);
  EXPECT_EQ(record.enumEncryStatus, kEncrySms4);
  EXPECT_EQ(BoundedText(record.chUserCertPath, sizeof record.chUserCertPath),
            "C:\\Certs\\wapi-user.cer");
  EXPECT_EQ(BoundedText(record.chASCertPath, sizeof record.chASCertPath),
            "C:\\Certs\\wapi-as.cer");
  EXPECT_EQ(LinkedSsid(), "WAPI-Cert-Gov");
}

}  // namespace
