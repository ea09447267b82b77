// The profile editor with its security tabs: what they are prepared with for a new or a stored
// profile, where their checks come among the editor's, and what reaches the stored record.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "agent/agent_messages.h"
#include "app/language_table.h"
#include "driver/profile_values.h"
#include "tests/ui/pages/profile_editor_fixture.h"
#include "ui/profiles/cert_page_controls.h"

namespace {

using qe::test::Open;
using qe::test::PutText;
using A = CPageAuthEncryDlg;
using E = CProfileEditorDlg;
using N = CPageNamePasswordDlg;
using S = CPageSystemConfigDlg;
using V = CPageServerCertificationDlg;
using X = CPage8021XDlg;
using ProfileEditorTest = qe::test::ProfileEditorTest;

constexpr const char* kUserCert = "C:\\Certs\\user.cer";
constexpr const char* kAsCert = "C:\\Certs\\as.cer";

std::string PskOf(const WLANPROFILE& record) {
  return {reinterpret_cast<const char*>(record.chPskKey),
          static_cast<std::size_t>(record.nPskKeyLen)};
}

TEST_F(ProfileEditorTest, AddWpa2PskStoresTheChosenSecurityAndKey) {
  ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1)}));
  Click(P::IDC_ADD);
  ASSERT_TRUE(EditorShown());
  ui->TypeText(Sys(S::IDC_SSID), "Office");
  const std::string name = ui->Text(Sys(S::IDC_PROFILE_NAME));
  ui->Click(Editor().TabButton(E::TAB_AUTH_ENCRY));
  EXPECT_EQ(ui->Text(Sec(A::IDC_AUTH)), g_Language.IDS_OPENSYSTEM);
  ChooseFromMenu(Sec(A::IDC_AUTH), A::ID_AUTH_WPA2_PSK);
  ChooseFromMenu(Sec(A::IDC_ENCRY), A::ID_ENCRY_AES);
  ui->TypeText(Sec(A::IDC_PSK), "Office-Key-2026");
  ClickOk();

  ASSERT_FALSE(EditorShown());
  const WLANPROFILE stored = Stored(name);
  EXPECT_EQ(stored.enumAuthenMode, kAuthWpa2Psk);
  EXPECT_EQ(stored.enumEncryStatus, kEncryAes);
  EXPECT_EQ(PskOf(stored), "Office-Key-2026");
  EXPECT_EQ(stored.nPskKeyType, A::FORMAT_ASCII);
  EXPECT_EQ(stored.b8021X, 0);
}

// A stored WPA2 profile with PEAP: every value comes back into the tabs, and OK without a
// change stores the record as it was.
TEST_F(ProfileEditorTest, EditingAPeapProfileStoresItUnchanged) {
  WLANPROFILE peap = Open("Corp", "Office", 7);
  peap.enumAuthenMode = kAuthWpa2;
  peap.enumEncryStatus = kEncryAes;
  peap.b8021X = 1;
  peap.enumAuthenProtocol = kEapPeap;
  peap.enumTunnel = 26;
  peap.enumProvisioningTunnel = 26;
  PutText(peap.chID, "alice");
  PutText(peap.chPassword, "secret");
  PutText(peap.chDomainName, "CORP");
  peap.nPasswordMode = 1;
  peap.bCacheUserInfo = 1;
  peap.bServerCert = 1;
  PutText(peap.chServerName, "radius.corp");
  peap.nServerNameRule = 1;
  peap.nSessionResumption = 1;
  // Values as the system tab keeps them, so that the whole record comes back as it was.
  peap.lRtsThre = 2347;
  peap.lFragThre = 2346;
  peap.lFreq = 2412000;
  Machine m;
  m.os = 10;
  ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1), peap}, "", m));
  const WLANPROFILE before = Stored("Corp");
  ASSERT_NO_FATAL_FAILURE(EditRow(1));

  EXPECT_EQ(ui->Text(Sec(A::IDC_AUTH)), g_Language.IDS_WPA2);
  EXPECT_EQ(ui->Text(Sec(A::IDC_ENCRY)), g_Language.IDS_AES);
  EXPECT_TRUE(ui->Enabled(Editor().TabButton(E::TAB_8021X)));
  CPageNamePasswordDlg& identity = Editor().Dot1xPage().IdentityPage();
  EXPECT_EQ(ui->Text(identity.Item(N::IDC_IDENTITY)), "alice");
  EXPECT_EQ(ui->Text(identity.Item(N::IDC_PASSWORD)), "secret");
  EXPECT_EQ(ui->Text(identity.Item(N::IDC_DOMAIN)), "CORP");
  EXPECT_EQ(ui->Text(Editor().Dot1xPage().ServerCertPage().Item(V::IDC_SERVER_NAME)),
            "radius.corp");
  EXPECT_TRUE(ui->Checked(Editor().Dot1xPage().Item(X::IDC_SESSION_RESUMPTION)));
  ClickOk();

  ASSERT_FALSE(EditorShown());
  const WLANPROFILE after = Stored("Corp");
  EXPECT_EQ(after.enumAuthenMode, kAuthWpa2);
  EXPECT_EQ(after.enumEncryStatus, kEncryAes);
  EXPECT_EQ(after.b8021X, 1);
  EXPECT_EQ(after.enumAuthenProtocol, kEapPeap);
  EXPECT_STREQ(after.chID, "alice");
  EXPECT_STREQ(after.chPassword, "secret");
  EXPECT_STREQ(after.chServerName, "radius.corp");
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << "the stored record changed";
}

// A stored WAPI certificate profile shows its certificate paths and keeps them on OK.
TEST_F(ProfileEditorTest, EditingAWapiCertificateProfileShowsAndKeepsItsPaths) {
  WLANPROFILE wapi = Open("Branch", "WAPI-Branch", 3);
  wapi.enumAuthenMode = kAuthWapiCert;
  wapi.enumEncryStatus = kEncrySms4;
  PutText(wapi.chUserCertPath, kUserCert);
  PutText(wapi.chASCertPath, kAsCert);
  Machine m;
  m.settings = "[AuthEncry]\nSupportWAPI = 1\n";
  ASSERT_NO_FATAL_FAILURE(Start({wapi}, "", m));
  ASSERT_NO_FATAL_FAILURE(EditRow(0));
  CPageWAPIDlg& wapiPage = Editor().WapiPage();
  EXPECT_TRUE(ui->Visible(Editor().TabButton(E::TAB_WAPI)));
  EXPECT_EQ(ui->Text(wapiPage.UserPage().Item(cert_page::IDC_PATH)), kUserCert);
  EXPECT_EQ(ui->Text(wapiPage.AsPage().Item(cert_page::IDC_PATH)), kAsCert);
  AnswerMessages();
  ClickOk();

  EXPECT_TRUE(messages.empty());
  ASSERT_FALSE(EditorShown());
  const WLANPROFILE stored = Stored("Branch");
  EXPECT_EQ(stored.enumAuthenMode, kAuthWapiCert);
  EXPECT_STREQ(stored.chUserCertPath, kUserCert);
  EXPECT_STREQ(stored.chASCertPath, kAsCert);
}

// The security tabs' checks come after the system tab's and the WAPI certificates', each
// failure leaving the editor open on the tab it concerns with nothing stored.
TEST_F(ProfileEditorTest, SecurityChecksInTheirOrder) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    const std::string* message;  // null: a note beside the field, no message
    E::Tab tab;
  };
  const Case cases[] = {
      {"number taken before the certificates", [this] {
         ChooseFromMenu(Sec(A::IDC_AUTH), A::ID_AUTH_WAPI_CERT);
         plat::SetWindowText(Sys(S::IDC_PROFILE_ID), "1");
       }, &g_Language.IDS_DUPLIPROFID, E::TAB_SYSCONFIG},
      {"no user certificate", [this] {
         ChooseFromMenu(Sec(A::IDC_AUTH), A::ID_AUTH_WAPI_CERT);
       }, &g_Language.IDS_NO_USER_CERT, E::TAB_WAPI},
      {"no identity for WPA2", [this] {
         ChooseFromMenu(Sec(A::IDC_AUTH), A::ID_AUTH_WPA2);
       }, &g_Language.IDS_IDREQUIRED, E::TAB_8021X},
      {"pre-shared key too short", [this] {
         ChooseFromMenu(Sec(A::IDC_AUTH), A::ID_AUTH_WPA2_PSK);
         ui->TypeText(Sec(A::IDC_PSK), "short");
       }, nullptr, E::TAB_AUTH_ENCRY},
  };
  Machine m;
  m.os = 10;
  m.settings = "[AuthEncry]\nSupportWAPI = 1\n";
  ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1)}, "", m));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Click(P::IDC_ADD);
    ASSERT_TRUE(EditorShown());
    ui->TypeText(Sys(S::IDC_SSID), "Office");
    ui->Click(Editor().TabButton(E::TAB_AUTH_ENCRY));
    c.spoil();
    ui->Click(Editor().TabButton(E::TAB_SYSCONFIG));
    messages.clear();
    if (c.message) AnswerMessages();
    ClickOk();
    EXPECT_EQ(messages, c.message ? std::vector<std::string>{*c.message}
                                  : std::vector<std::string>{});
    EXPECT_TRUE(EditorShown());
    EXPECT_EQ(Editor().SelectedTab(), c.tab);
    if (c.tab == E::TAB_WAPI) {
      EXPECT_EQ(Editor().WapiPage().SelectedSubTab(), CPageWAPIDlg::SUBTAB_USER_CERT);
    }
    EXPECT_EQ(machine.Balloon(Sec(A::IDC_PSK)).has_value(), c.message == nullptr);
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Home"});
    ui->Click(Editor().Item(E::IDC_CANCEL));
  }
}

// On a newer system an EAP-FAST profile's save opens the library's EAP dialog with the window
// disabled; its end enables the window and goes to the editor, not to the site survey.
TEST_F(ProfileEditorTest, SavingAnEapFastProfileOpensTheEapDialog) {
  WLANPROFILE fast = Open("Fast", "Office", 4);
  fast.enumAuthenMode = kAuthWpa2;
  fast.enumEncryStatus = kEncryAes;
  fast.b8021X = 1;
  fast.enumAuthenProtocol = kEapFast;
  fast.enumTunnel = 26;
  fast.enumProvisioningTunnel = 26;
  fast.bProvision = 1;
  fast.bCacheUserInfo = 1;
  PutText(fast.chID, "bob");
  PutText(fast.chPassword, "secret");
  Machine m;
  m.os = 10;
  ASSERT_NO_FATAL_FAILURE(Start({fast}, "", m));
  const plat::Hwnd hwnd = window->GetHwnd();
  const plat::Hwnd survey = window->SiteSurvey()->GetHwnd();
  ASSERT_NO_FATAL_FAILURE(EditRow(0));
  ClickOk();
  machine.RunUntilIdle();

  ASSERT_FALSE(EditorShown());
  EXPECT_EQ(machine.CountCalls("QEWL_WritePACList"), 1u);
  EXPECT_EQ(machine.CountCalls("QEWL_StartEapHostPeerInvokeConfigUI"), 1u);
  EXPECT_FALSE(ui->Enabled(hwnd));
  machine.AdvanceBy(2000);
  EXPECT_TRUE(ui->Enabled(hwnd));
  EXPECT_EQ(machine.Received(Editor().GetHwnd(), WM_EAP_CONFIG_DONE).size(), 1u);
  EXPECT_TRUE(machine.Received(survey, WM_EAP_CONFIG_DONE).empty());
}

}  // namespace
