// Every security kind joined from the site survey as the user does it: Connect on the network,
// its key or account typed into the security editor, OK. The right key or account connects; a
// wrong one leaves the link down, or (open WEP) up with frames that do not decrypt. A rejected
// account brings no prompt when the connection names its access point, only the status line; on
// a hidden network, joined by its name alone, the invalid identity prompt asks again. On an older
// system the status view lists the library's progress in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/language_table.h"
#include "tests/ui/profiles/security_editor_fixture.h"
#include "ui/profiles/authen_status_dlg.h"
#include "ui/profiles/cert_page_controls.h"
#include "ui/profiles/invalid_id_pw.h"
#include "ui/survey/hidden_ssid_dlg.h"

namespace {

using A = CPageAuthEncryDlg;
using D = CPage8021XDlg;
using S = CAuthenStatusDlg;
using V = CInvalidIDPW;
using W = CPageWAPIDlg;
using Lines = std::vector<std::string>;

const std::string kCertificates = std::string(QE_SOURCE_DIR) + "/dazedud/certificates/";
const std::string kStart = "Starting network connection...";
const std::string kConnecting = "Network is connecting...";
const std::string kAuthenticated = "Wireless client is authenticated.";
const std::string kRejectedLine = "Authentication failed - Identity or password is invalid.";
constexpr const char* kAlice = "alice";
constexpr const char* kAlicePassword = "Correct-Horse-7";

// Open WEP with 802.1X (MD5-Challenge runs here), and an enterprise network that hides its name.
constexpr const char* kMoreNetworks = R"(
[network]
bssid = 0A:00:00:00:02:04
ssid = WEP-8021X-Lab
channel = 6
rssi = -60
security = wep
wep_auth = 802.1x

[network]
bssid = 0A:00:00:00:07:04
ssid = Corp-Hidden
hidden = yes
channel = 40
rssi = -54
security = wpa2-enterprise
)";

// What a wrong key or credential shows.
enum class Failure {
  kNoLink,    // the link does not come up
  kWepError,  // associated, but nothing decrypts: the WEP error watch
  kRejected,  // the server refuses the account: no link, and no prompt
};

class SurveyEverySecurityTest : public qe::test::SecurityEditorTest {
 public:
  using SecurityEditorTest::Editor;
  using SecurityEditorTest::SecurityItem;

  // Starts the program afresh on the scenario of generation `os`, with the client certificate
  // of the "MY" store, the dynamic WEP network and the WAPI certificates on disk.
  void StartOn(int os, const std::string& settings) {
    if (utility && !utility->Exited()) machine.Exit(*utility);
    std::string scenario = qe::test::EverySecurity();
    const std::string line = "os = 10\n";
    const std::size_t at = scenario.find(line);
    ASSERT_NE(at, std::string::npos);
    scenario.replace(at, line.size(),
                     "os = " + std::to_string(os) + "\nstate_folder = C:\\QeState" +
                         std::to_string(++starts) + "\ncertificate_my = " + kCertificates +
                         "alice.pem\n");
    const std::filesystem::path folder = machine.FileRoot() / "C/Certs";
    std::filesystem::create_directories(folder);
    for (const char* name : {"wapi-user.cer", "wapi-as.cer"}) {
      std::filesystem::copy_file(kCertificates + name, folder / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    ASSERT_NO_FATAL_FAILURE(Start(scenario + kMoreNetworks, settings));
    FirstScan();
  }

  // Chooses an item of a menu button as the user does.
  void Choose(plat::Hwnd button, int command) {
    ui->AnswerMenu(command);
    ui->Click(button);
  }
  // The EAP method, then the account on the identity page.
  void Account(int method, const std::string& identity, const std::string& password) {
    ui->Click(Editor().TabButton(E::TAB_8021X));
    if (method != D::EAP_PEAP) {
      Choose(Editor().Dot1xPage().Item(D::IDC_EAP), D::ID_EAP_PEAP + method);
    }
    ASSERT_EQ(Editor().Dot1xPage().GetEapMethod(), method);
    Editor().Dot1xPage().SelectSubTab(D::SUBTAB_IDENTITY);
    ASSERT_NO_FATAL_FAILURE(TypeAccount(identity, password));
  }
  void WapiCertificates(const char* user, const char* authority) {
    W& wapi = Editor().WapiPage();
    ui->Click(Editor().TabButton(E::TAB_WAPI));
    for (const auto& [tab, certPage, file] :
         {std::tuple<W::SubTab, CResizeDlg*, const char*>{W::SUBTAB_USER_CERT, &wapi.UserPage(),
                                                          user},
          {W::SUBTAB_AS_CERT, &wapi.AsPage(), authority}}) {
      wapi.SelectSubTab(tab);
      ui->AnswerFileDialog(file);
      ui->Click(certPage->Item(cert_page::IDC_BROWSE));
    }
  }

  plat::Hwnd Item(int view, int id) const { return window->View(view).Item(id); }
  bool Connected() const { return machine.LinkStatus().status == 3u; }
  // The status lines listed since `shownBefore`, oldest first, at most `count`.
  Lines Shown(std::size_t count) const {
    const plat::Hwnd statusList = Item(8, S::IDC_STATUS_LIST);
    Lines lines;
    for (int row = shownBefore; row < ui->RowCount(statusList) && lines.size() < count; ++row) {
      lines.push_back(ui->Cell(statusList, row, 1));
    }
    return lines;
  }

  int starts = 0;
  int shownBefore = 0;
};

using T = SurveyEverySecurityTest;

struct Kind {
  const char* name;
  const char* ssid;
  int os;
  std::string settings;
  // What the user does in the editor, with the right (true) or a wrong key or account.
  std::function<void(T&, bool)> fill;
  Failure failure;
  // The status lines of an older system with the right and the wrong values (EAP runs only).
  Lines rightLines;
  Lines wrongLines;
};

std::function<void(T&, bool)> Key(int edit, const char* right, const char* wrong) {
  return [=](T& t, bool ok) { t.ui->TypeText(t.SecurityItem(edit), ok ? right : wrong); };
}

std::function<void(T&, bool)> Eap(int method, const char* identity, const char* wrong) {
  return [=](T& t, bool ok) {
    ASSERT_NO_FATAL_FAILURE(t.Account(method, identity, ok ? kAlicePassword : wrong));
  };
}

std::vector<Kind> Kinds() {
  const std::string wapi = "[AuthEncry]\nSupportWAPI = 1\n";
  const auto eapLines = [](const char* method, const std::string& last) {
    return Lines{kStart, kConnecting, std::string(method) + " Authenticating ...", last};
  };
  return {
      {"WEP open", "WEP-Storage", 10, "", Key(A::IDC_KEY1, "1A2B3C4D5E", "0000000000"),
       Failure::kWepError, {}, {}},
      {"WEP shared", "WEP-Lab-5G", 10, "",
       [](T& t, bool ok) {
         t.Choose(t.SecurityItem(A::IDC_AUTH), A::ID_AUTH_SHARED);
         t.ui->Click(t.SecurityItem(A::IDC_TX_KEY3));
         t.Choose(t.SecurityItem(A::IDC_KEY3_FORMAT), A::ID_KEY3_ASCII);
         t.ui->TypeText(t.SecurityItem(A::IDC_KEY3), ok ? "Lab5G-Secret!" : "Lab5G-Wrong!!");
       },
       Failure::kNoLink, {}, {}},
      {"WPA-PSK", "WPA-PSK-TKIP", 10, "",
       Key(A::IDC_PSK, "tkip-only-network", "tkip-only-netwrk"), Failure::kNoLink, {}, {}},
      {"WPA2-PSK", "WPA2-Home", 10, "", Key(A::IDC_PSK, "password", "passw0rd"),
       Failure::kNoLink, {}, {}},
      {"PEAP", "Corp-Secure", 10, "", Eap(D::EAP_PEAP, kAlice, "Wrong-Horse-7"),
       Failure::kRejected, {}, {}},
      {"TLS", "Corp-Secure", 10, "",
       [](T& t, bool ok) {
         ASSERT_NO_FATAL_FAILURE(t.Account(
             D::EAP_TLS, ok ? "host/QN-DESK-04.corp.example" : "host/QN-DESK-99.corp.example",
             ""));
         t.Editor().Dot1xPage().SelectSubTab(D::SUBTAB_CLIENT_CERT);
         using C = CPageClientCertificationDlg;
         C& client = t.Editor().Dot1xPage().ClientCertPage();
         t.ui->SetChecked(client.Item(C::IDC_USE), true);
         t.ui->ChooseItem(client.Item(C::IDC_LIST), 0);
         ASSERT_TRUE(client.TakeValues().use);
       },
       Failure::kRejected, {}, {}},
      {"TTLS", "Corp-WPA-AES", 9, "", Eap(D::EAP_TTLS, kAlice, "Wrong-Horse-7"),
       Failure::kRejected, eapLines("TTLS", kAuthenticated), eapLines("TTLS", kRejectedLine)},
      {"EAP-FAST", "Corp-Secure", 10, "",
       [](T& t, bool ok) {
         ASSERT_NO_FATAL_FAILURE(t.Account(D::EAP_FAST, kAlice, ok ? kAlicePassword : "x"));
         ASSERT_TRUE(t.Editor().Dot1xPage().EapFastPage().GetValues().provision);
       },
       Failure::kRejected, {}, {}},
      {"LEAP", "Corp-WPA-Legacy", 10, "", Eap(D::EAP_LEAP, kAlice, "Wrong-Horse-7"),
       Failure::kRejected, {}, {}},
      {"MD5", "WEP-8021X-Lab", 9, "",
       [](T& t, bool ok) {
         // MD5-Challenge derives no keys: the WEP key is typed before the 802.1X box is checked
         // (which disables the key edits).
         t.ui->TypeText(t.SecurityItem(A::IDC_KEY1), "1A2B3C4D5E");
         t.ui->SetChecked(t.SecurityItem(A::IDC_USE_8021X), true);
         ASSERT_NO_FATAL_FAILURE(t.Account(D::EAP_MD5, kAlice, ok ? kAlicePassword : "x"));
       },
       Failure::kRejected, eapLines("MD5", kAuthenticated), eapLines("MD5", kRejectedLine)},
      {"CCKM", "Voice-CCKM", 10, "", Eap(D::EAP_LEAP, kAlice, "Wrong-1"),
       Failure::kRejected, {}, {}},
      {"WAPI-PSK", "WAPI-PSK-Office", 10, wapi,
       Key(A::IDC_PSK, "wapi-office-key", "wapi-home-key"), Failure::kNoLink, {}, {}},
      {"WAPI certificate", "WAPI-Cert-Gov", 10, wapi,
       [](T& t, bool ok) {
         const char* user = "C:\\Certs\\wapi-user.cer";
         const char* authority = "C:\\Certs\\wapi-as.cer";
         t.WapiCertificates(ok ? user : authority, ok ? authority : user);
       },
       Failure::kNoLink, {}, {}},
  };
}

TEST_F(SurveyEverySecurityTest, TheRightKeyOrAccountConnectsEveryKind) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    ASSERT_NO_FATAL_FAILURE(StartOn(kind.os, kind.settings));
    ASSERT_NO_FATAL_FAILURE(ConnectTo(kind.ssid));
    ASSERT_NO_FATAL_FAILURE(kind.fill(*this, true));
    shownBefore = ui->RowCount(Item(8, S::IDC_STATUS_LIST));
    ClickOk();
    ASSERT_EQ(window->LowerView(), 0);
    EXPECT_EQ(LinkedSsid(), kind.ssid);
    machine.AdvanceBy(3000);
    EXPECT_TRUE(Connected());
    EXPECT_FALSE(g_pHideDlg->G_bWepError);
    EXPECT_NE(window->LowerView(), 10);
    EXPECT_EQ(Shown(kind.rightLines.size()), kind.rightLines);
  }
}

TEST_F(SurveyEverySecurityTest, AWrongKeyOrAccountShowsWhatWentWrong) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    ASSERT_NO_FATAL_FAILURE(StartOn(kind.os, kind.settings));
    ASSERT_NO_FATAL_FAILURE(ConnectTo(kind.ssid));
    ASSERT_NO_FATAL_FAILURE(kind.fill(*this, false));
    shownBefore = ui->RowCount(Item(8, S::IDC_STATUS_LIST));
    ClickOk();
    ASSERT_EQ(window->LowerView(), 0);
    machine.AdvanceBy(30000);
    // Open WEP lets any key associate; its frames then fail to decrypt.
    EXPECT_EQ(Connected(), kind.failure == Failure::kWepError);
    EXPECT_EQ(g_pHideDlg->G_bWepError, kind.failure == Failure::kWepError);
    EXPECT_EQ(Shown(kind.wrongLines.size()), kind.wrongLines);
    EXPECT_NE(window->LowerView(), 10);
  }
}

// A hidden network is joined by its name alone: a rejected account brings the invalid identity
// prompt, whose right answer connects.
TEST_F(SurveyEverySecurityTest, ARejectedAccountOnAHiddenNetworkIsAskedForAgain) {
  ASSERT_NO_FATAL_FAILURE(StartOn(9, ""));
  ASSERT_NO_FATAL_FAILURE(Select(""));
  ui->Click(Control(P::IDC_CONNECT));
  ASSERT_EQ(window->LowerView(), 5);
  const plat::Hwnd view = window->View(5).GetHwnd();
  ui->TypeText(plat::GetDlgItem(view, CHiddenSsidDlg::IDC_HIDDEN_SSID), "Corp-Hidden");
  ui->Click(plat::GetDlgItem(view, CHiddenSsidDlg::IDC_OK));
  ASSERT_EQ(window->LowerView(), 6);
  Choose(SecurityItem(A::IDC_AUTH), A::ID_AUTH_WPA2);
  ASSERT_NO_FATAL_FAILURE(Account(D::EAP_PEAP, kAlice, "Wrong-Horse-7"));
  shownBefore = ui->RowCount(Item(8, S::IDC_STATUS_LIST));
  ClickOk();
  ASSERT_EQ(window->LowerView(), 0);
  EXPECT_EQ(g_pHideDlg->m_pActionProfile->bBssid, 0);
  ASSERT_TRUE(machine.AdvanceUntil([&] { return window->LowerView() == 10; }, 30000));
  EXPECT_EQ(Shown(4), (Lines{kStart, kConnecting, "PEAP Authenticating ...", kRejectedLine}));
  EXPECT_EQ(ui->Text(Item(10, V::IDC_MESSAGE)), g_Language.IDS_INVALID_IDPW);
  EXPECT_FALSE(Connected());
  ui->TypeText(Item(10, V::IDC_IDENTITY), kAlice);
  ui->TypeText(Item(10, V::IDC_PASSWORD), kAlicePassword);
  ui->Click(Item(10, V::IDC_OK));
  EXPECT_EQ(LinkedSsid(), "Corp-Hidden");
}

}  // namespace
