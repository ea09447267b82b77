// The 802.1X page as a user meets it: the methods each generation offers and the sub-tabs each
// method shows, the identity page's rules, the check at OK for both generations, the
// certificate lists, the PAC list, and the values a stored record gives and takes back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "driver/api.h"
#include "platform/controls/edit.h"
#include "tests/ui/profiles/dot1x_page_fixture.h"
#include "ui/controls/menu_button.h"

namespace {

using P = CPage8021XDlg;
using N = CPageNamePasswordDlg;
using S = CPageServerCertificationDlg;
using C = CPageClientCertificationDlg;
using F = CPageEAPFastDlg;
using qe::test::Dot1xPageTest;

// Lists the command ids of a menu button's items in menu order, for comparing with the methods a
// generation offers.
std::vector<int> Commands(const CMenuButton& button) {
  std::vector<int> commands;
  for (int i = 0; i < button.Menu().ItemCount(); ++i) {
    commands.push_back(button.Menu().ItemAt(i)->command);
  }
  return commands;
}

TEST_F(Dot1xPageTest, EachGenerationOffersItsMethodsAndEachMethodItsSubTabs) {
  struct Case {
    int os;
    std::vector<int> methods;
  };
  // Generation 10 offers LEAP where generation 7 offers TTLS and MD5, so the fourth row of `shown`
  // picks LEAP or MD5 to match.
  for (const Case& c : {Case{10, {P::ID_EAP_PEAP, P::ID_EAP_TLS, P::ID_EAP_FAST, P::ID_EAP_LEAP}},
                        Case{7, {P::ID_EAP_PEAP, P::ID_EAP_TLS, P::ID_EAP_TTLS, P::ID_EAP_FAST,
                                 P::ID_EAP_MD5}}}) {
    SCOPED_TRACE(c.os);
    // Each case restarts on its own generation, so TearDown first undoes the page and library of
    // the previous Start.
    TearDown();
    Start(c.os);
    CMenuButton& eap = *plat::ControlObject<CMenuButton>(page.Item(P::IDC_EAP));
    EXPECT_EQ(Commands(eap), c.methods);
    // Identity, client certificate, server certificate, single sign-on, EAP-FAST.
    const std::vector<std::pair<int, std::vector<bool>>> shown = {
        {P::EAP_PEAP, {true, true, true, c.os >= 10, false}},
        {P::EAP_TLS, {true, true, true, c.os >= 10, false}},
        {P::EAP_FAST, {true, false, false, c.os >= 10, true}},
        {c.os >= 10 ? P::EAP_LEAP : P::EAP_MD5, {true, false, false, c.os >= 10, false}},
    };
    for (const auto& [method, visible] : shown) {
      // The menu commands follow the method values in order from ID_EAP_PEAP, so ID_EAP_PEAP plus
      // a method selects it and GetEapMethod gives the same method back.
      ChooseFromMenu(page.Item(P::IDC_EAP), P::ID_EAP_PEAP + method);
      EXPECT_EQ(page.GetEapMethod(), method);
      // The flags in `visible` are indexed by sub-tab in the order the comment above names them;
      // single sign-on shows only from generation 10 on.
      for (int tab = 0; tab < P::kSubTabCount; ++tab) {
        EXPECT_EQ(ui->Visible(page.SubTabButton(static_cast<P::SubTab>(tab))), visible[tab])
            << "method " << method << " tab " << tab;
      }
    }
    // Showing the EAP-FAST tab and then leaving EAP-FAST brings back the identity page.
    ChooseFromMenu(page.Item(P::IDC_EAP), P::ID_EAP_FAST);
    ui->Click(page.SubTabButton(P::SUBTAB_EAP_FAST));
    EXPECT_EQ(page.SelectedSubTab(), P::SUBTAB_EAP_FAST);
    ChooseFromMenu(page.Item(P::IDC_EAP), P::ID_EAP_TLS);
    EXPECT_EQ(page.SelectedSubTab(), P::SUBTAB_IDENTITY);
    // After leaving EAP-FAST for TLS the inner method button must be disabled.
    EXPECT_FALSE(ui->Enabled(page.Item(P::IDC_INNER)));
  }
}

// With the EAPFastEnhancement setting, EAP-FAST shows all five sub-tab buttons; the EAP-FAST
// button takes the left edge of the IDC_TAB_SSO item and the SSO button moves to its right.
TEST_F(Dot1xPageTest, TheEapFastEnhancementKeepsTheCertificateTabsBesideItsOwn) {
  Start(10, "[Advance]\nEAPFastEnhancement=1\n");
  ChooseFromMenu(page.Item(P::IDC_EAP), P::ID_EAP_FAST);
  for (const P::SubTab tab : {P::SUBTAB_IDENTITY, P::SUBTAB_CLIENT_CERT, P::SUBTAB_SERVER_CERT,
                              P::SUBTAB_SSO, P::SUBTAB_EAP_FAST}) {
    EXPECT_TRUE(ui->Visible(page.SubTabButton(tab))) << tab;
  }
  const plat::Rect fast = plat::GetWindowRect(page.SubTabButton(P::SUBTAB_EAP_FAST));
  const plat::Rect sso = plat::GetWindowRect(page.SubTabButton(P::SUBTAB_SSO));
  EXPECT_EQ(fast.left, plat::GetWindowRect(page.Item(P::IDC_TAB_SSO)).left);
  EXPECT_GE(sso.left, fast.right);
}

// Machine identity mode fills the identity as host/ plus the computer name, and disables the
// identity, token, domain and both certificate sub-tabs, with provisioning left off.
TEST_F(Dot1xPageTest, TheMachineIdentityNamesTheComputerAndLocksTheUsersChoices) {
  machine.SetComputerName("WS-17");
  Start(10);
  ChooseFromMenu(page.Item(P::IDC_EAP), P::ID_EAP_TLS);
  // The EAP-FAST values are prepared before the mode change, so the later check shows what machine
  // mode leaves in them.
  page.EapFastPage().PrepareNew({true, false, 0});
  ASSERT_TRUE(ui->Enabled(Identity(N::IDC_ID_MODE)));

  ui->ChooseItem(Identity(N::IDC_ID_MODE), N::ID_MACHINE);
  EXPECT_EQ(ui->Text(Identity(N::IDC_IDENTITY)), "host/WS-17");
  EXPECT_FALSE(ui->Enabled(Identity(N::IDC_IDENTITY)));
  EXPECT_TRUE(ui->Enabled(Identity(N::IDC_PASSWORD)));
  for (const int id : {N::IDC_SOFT_TOKEN, N::IDC_STATIC_PASSWORD, N::IDC_DOMAIN}) {
    EXPECT_FALSE(ui->Enabled(Identity(id))) << id;
  }
  EXPECT_FALSE(ui->Enabled(page.SubTabButton(P::SUBTAB_CLIENT_CERT)));
  EXPECT_FALSE(ui->Enabled(page.SubTabButton(P::SUBTAB_SERVER_CERT)));
  EXPECT_FALSE(page.EapFastPage().GetValues().provision);

  // The domain variable is read when machine mode is chosen, so setting it between the two choices
  // yields "host/WS-17.corp.example" only on the second.
  machine.SetEnvironmentVariable("USERDNSDOMAIN", "corp.example");
  ui->ChooseItem(Identity(N::IDC_ID_MODE), N::ID_USER);
  EXPECT_TRUE(ui->Enabled(Identity(N::IDC_IDENTITY)));
  EXPECT_TRUE(ui->Enabled(page.SubTabButton(P::SUBTAB_CLIENT_CERT)));
  ui->ChooseItem(Identity(N::IDC_ID_MODE), N::ID_MACHINE);
  EXPECT_EQ(ui->Text(Identity(N::IDC_IDENTITY)), "host/WS-17.corp.example");
}

// Soft token is checked first, so switching to LEAP on generation 10 must move the choice to
// static password, disable soft token and disable the identity mode list.
TEST_F(Dot1xPageTest, LeapOnANewerSystemOffersNoSoftToken) {
  Start(10);
  ui->Click(Identity(N::IDC_SOFT_TOKEN));
  ChooseFromMenu(page.Item(P::IDC_EAP), P::ID_EAP_LEAP);
  EXPECT_TRUE(ui->Checked(Identity(N::IDC_STATIC_PASSWORD)));
  EXPECT_FALSE(ui->Checked(Identity(N::IDC_SOFT_TOKEN)));
  EXPECT_FALSE(ui->Enabled(Identity(N::IDC_SOFT_TOKEN)));
  EXPECT_TRUE(ui->Visible(Identity(N::IDC_PROMPT_USER)));
  EXPECT_FALSE(ui->Enabled(Identity(N::IDC_ID_MODE)));
  // Windows logon: the identity and password come from the logon.
  page.SelectSubTab(P::SUBTAB_SERVER_CERT);
  page.SelectSubTab(P::SUBTAB_IDENTITY);
  ui->Click(Identity(N::IDC_WINDOWS_LOGON));
  EXPECT_FALSE(ui->Enabled(Identity(N::IDC_IDENTITY)));
  EXPECT_FALSE(ui->Enabled(Identity(N::IDC_PASSWORD)));
}

// Typing 200 characters leaves 127 in the identity and password boxes; the domain and server name
// boxes have the same limit set.
TEST_F(Dot1xPageTest, CredentialEditsKeepWhatAProfileCanHold) {
  Start(10);
  ChooseFromMenu(page.Item(P::IDC_EAP), P::ID_EAP_FAST);
  const std::string longText(200, 'x');
  for (const int id : {N::IDC_IDENTITY, N::IDC_PASSWORD}) {
    ui->TypeText(Identity(id), longText);
    EXPECT_EQ(ui->Text(Identity(id)).size(), 127u) << id;
  }
  EXPECT_EQ(plat::Edit(Identity(N::IDC_DOMAIN)).GetLimitText(), 127);
  EXPECT_EQ(plat::Edit(Server(S::IDC_SERVER_NAME)).GetLimitText(), 127);
}

// Declared ahead so CheckCase can hold an action that takes the check fixture.
class Dot1xCheckTest;

// A check case: what the user does before OK, and the message it gets ("" for none).
struct CheckCase {
  const char* name;
  std::function<void(Dot1xCheckTest&)> act;
  std::string message;
};

class Dot1xCheckTest : public Dot1xPageTest {
 public:
  // Takes a method value, not a menu command, and adds it to ID_EAP_PEAP as the menu numbering
  // needs.
  void Method(int method) { ChooseFromMenu(page.Item(P::IDC_EAP), P::ID_EAP_PEAP + method); }
  void Inner(int command) { ChooseFromMenu(page.Item(P::IDC_INNER), command); }
  void Type(int id, const std::string& text) {
    page.SelectSubTab(P::SUBTAB_IDENTITY);
    ui->TypeText(Identity(id), text);
  }
  // Rule 1 clicks the end-in-name rule and any other value the exact-match rule; the server box is
  // checked before the name is typed.
  void Server(int rule, const std::string& name) {
    page.SelectSubTab(P::SUBTAB_SERVER_CERT);
    ui->SetChecked(Dot1xPageTest::Server(S::IDC_USE), true);
    ui->Click(Dot1xPageTest::Server(rule == 1 ? S::IDC_END_IN_NAME : S::IDC_MATCH_EXACTLY));
    ui->TypeText(Dot1xPageTest::Server(S::IDC_SERVER_NAME), name);
  }
  // With `choose` false the certificate box is checked but nothing is picked from the list, which
  // the check rejects with IDS_CHECKRULE5.
  void ClientCert(bool choose) {
    page.SelectSubTab(P::SUBTAB_CLIENT_CERT);
    ui->SetChecked(Client(C::IDC_USE), true);
    if (choose) ui->ChooseItem(Client(C::IDC_LIST), 0);
  }
  // Each case restarts the page on generation `os`, so nothing one case types carries into the
  // next.
  void Run(int os, const std::vector<CheckCase>& cases) {
    for (const CheckCase& c : cases) {
      SCOPED_TRACE(c.name);
      TearDown();
      Start(os);
      c.act(*this);
      EXPECT_EQ(ValidateMessage(), c.message);
    }
  }
};

// On generation 10, PEAP needs an identity and a password unless GTC with a soft token is used;
// TLS and EAP-FAST need no password, LEAP does, and a checked server box needs a name.
TEST_F(Dot1xCheckTest, ANewerSystemAsksForWhatTheMethodNeeds) {
  using T = Dot1xCheckTest;
  const auto user = [](T& t) { t.Type(N::IDC_IDENTITY, "jsmith"); };
  Run(10, {
      {"PEAP with identity and password", [&](T& t) { user(t); t.Type(N::IDC_PASSWORD, "pw"); },
       ""},
      {"PEAP without password", user, "IDS_PWDREQUIRED"},
      {"PEAP without identity", [](T& t) { t.Type(N::IDC_PASSWORD, "pw"); }, "IDS_IDREQUIRED"},
      {"PEAP-TLS without a certificate",
       [&](T& t) { user(t); t.Inner(P::ID_PEAP_TLS); t.ClientCert(false); }, "IDS_CHECKRULE5"},
      {"PEAP-TLS with a certificate",
       [&](T& t) { user(t); t.Inner(P::ID_PEAP_TLS); t.ClientCert(true); }, ""},
      {"TLS without the certificate box", [&](T& t) { t.Method(P::EAP_TLS); user(t); }, ""},
      {"PEAP-GTC with a soft token needs neither",
       [](T& t) { t.Inner(P::ID_PEAP_GTC); t.ui->Click(t.Identity(N::IDC_SOFT_TOKEN)); }, ""},
      {"LEAP with a static password", [&](T& t) { t.Method(P::EAP_LEAP); user(t); },
       "IDS_PWDREQUIRED"},
      {"EAP-FAST needs no password", [&](T& t) { t.Method(P::EAP_FAST); user(t); }, ""},
      {"server box without a name",
       [&](T& t) { user(t); t.Type(N::IDC_PASSWORD, "pw"); t.Server(0, ""); },
       "IDS_SERVER_NAME_REQUIRED"},
  });
}

TEST_F(Dot1xCheckTest, AServerNameThatMustEndInADomainNeedsADotInside) {
  using T = Dot1xCheckTest;
  // Each action fills an identity and a password, so only the server name and its rule decide the
  // message.
  const auto with = [](int rule, std::string name) {
    return [rule, name](T& t) {
      t.Type(N::IDC_IDENTITY, "jsmith");
      t.Type(N::IDC_PASSWORD, "pw");
      t.Server(rule, name);
    };
  };
  // For the end-in-name rule a dot needs text on both sides: "corp." and ".corp" fail,
  // "radius.corp." passes through its first dot, and exact match takes a name with no dot.
  Run(10, {
      {"no dot", with(1, "corp"), "IDS_CHECKRULE7"},
      {"only dot last", with(1, "corp."), "IDS_CHECKRULE7"},
      {"only dot first", with(1, ".corp"), "IDS_CHECKRULE7"},
      {"dot inside", with(1, "radius.corp"), ""},
      {"two dots, one last", with(1, "radius.corp."), ""},
      {"exact match needs no dot", with(0, "radius"), ""},
  });
}

// On generation 7 a missing password gives IDS_PWDREQUIRED for PEAP and TTLS but IDS_CHECKRULE4
// for MD5; PEAP-TLS and TLS pass without one, and a soft token passes without an identity.
TEST_F(Dot1xCheckTest, AnOlderSystemAsksForThePasswordOfEveryMethodButTls) {
  using T = Dot1xCheckTest;
  const auto user = [](T& t) { t.Type(N::IDC_IDENTITY, "jsmith"); };
  Run(7, {
      {"PEAP without password", user, "IDS_PWDREQUIRED"},
      {"PEAP-TLS without password", [&](T& t) { user(t); t.Inner(P::ID_PEAP_TLS); }, ""},
      {"TTLS without password", [&](T& t) { t.Method(P::EAP_TTLS); user(t); },
       "IDS_PWDREQUIRED"},
      {"MD5-Challenge without password", [&](T& t) { t.Method(P::EAP_MD5); user(t); },
       "IDS_CHECKRULE4"},
      {"soft token without identity",
       [](T& t) { t.Method(P::EAP_TLS); t.ui->Click(t.Identity(N::IDC_SOFT_TOKEN)); }, ""},
      {"certificate box without a certificate",
       [&](T& t) { t.Method(P::EAP_TLS); user(t); t.ClientCert(false); }, "IDS_CHECKRULE5"},
      // The message names what is missing: the server name, not the identity.
      {"server box without a name",
       [&](T& t) { t.Method(P::EAP_TLS); user(t); t.Server(0, ""); },
       "IDS_SERVER_NAME_REQUIRED"},
      {"server name without a dot",
       [&](T& t) { t.Method(P::EAP_TLS); user(t); t.Server(1, "corp"); }, "IDS_CHECKRULE7"},
  });
}

// Init8021X runs twice more after Start and each time the lists hold each store entry once, so
// refilling does not duplicate; the authority list leads with the any-CA entry and then the two
// ROOT certificates of the scenario.
TEST_F(Dot1xPageTest, TheCertificateListsShowTheStoresOnceEachTimeTheyArePrepared) {
  Start(10);
  for (int round = 0; round < 2; ++round) {
    page.Init8021X();
    EXPECT_EQ(ui->Items(Client(C::IDC_LIST)), std::vector<std::string>({"alice"}));
    EXPECT_EQ(ui->Items(Server(S::IDC_AUTHORITY)),
              std::vector<std::string>({"- Any Trusted CA -", "Qentra Test Root CA",
                                        "Elsewhere Root CA"}));
  }
  EXPECT_EQ(ui->Selection(Server(S::IDC_AUTHORITY)), 0);
  // The controls follow their boxes; choosing a certificate shows its texts.
  EXPECT_FALSE(ui->Enabled(Server(S::IDC_SERVER_NAME)));
  page.SelectSubTab(P::SUBTAB_CLIENT_CERT);
  ui->SetChecked(Client(C::IDC_USE), true);
  // Choosing the first certificate fills the issued-to, issued-by, expiration and friendly-name
  // texts of the MY certificate.
  ui->ChooseItem(Client(C::IDC_LIST), 0);
  EXPECT_EQ(ui->Text(Client(C::IDC_ISSUED_TO)), "alice");
  EXPECT_EQ(ui->Text(Client(C::IDC_ISSUED_BY)), "Qentra Test Root CA");
  EXPECT_EQ(ui->Text(Client(C::IDC_EXPIRATION)), "2049/12/31");
  EXPECT_EQ(ui->Text(Client(C::IDC_FRIENDLY_NAME)), "CN=alice, O=Qentra Test");
  EXPECT_TRUE(ui->Visible(Client(C::IDC_SMART_CARD)));
}

// PAC tests start from .pac files in the current folder; a .txt file beside them and a .pac under
// C:\Import are written too, the latter for Import to add.
class Dot1xPacTest : public Dot1xPageTest {
 protected:
  // `count` PAC files in the current folder, and the EAP-FAST page shown.
  void StartWithFiles(int count) {
    machine.SetCurrentFolder("C:\\Pac");
    for (int i = 0; i < count; ++i) {
      // Names run from p100.pac upward with three digits, so text order and number order agree for
      // the first-row and last-row checks.
      machine.WriteFile("C:\\Pac\\p" + std::to_string(100 + i) + ".pac", "pac");
    }
    machine.WriteFile("C:\\Pac\\notes.txt", "");
    machine.WriteFile("C:\\Import\\extra.pac", "pac");
    Start(10);
    ChooseFromMenu(page.Item(P::IDC_EAP), P::ID_EAP_FAST);
    ui->Click(page.SubTabButton(P::SUBTAB_EAP_FAST));
  }
  void Import(const std::string& path) {
    messages.clear();
    // The file dialog answer is armed before the click; AllAnswered confirms the dialog opened and
    // took it.
    ui->AnswerFileDialog(path);
    ui->Click(Fast(F::IDC_IMPORT));
    EXPECT_TRUE(ui->AllAnswered());
  }
  int Rows() { return ui->RowCount(Fast(F::IDC_LIST)); }
  // Chooses a row with the keys, as the list's user does.
  void ChooseRow(int row) {
    const plat::Hwnd list = Fast(F::IDC_LIST);
    plat::SetFocus(list);
    ui->PressKey(list, VK_HOME);
    for (int i = 0; i < row; ++i) ui->PressKey(list, VK_DOWN);
  }
};

// 52 files give 50 rows, p100.pac to p149.pac; Import at that limit shows the formatted limit
// message and adds no row.
TEST_F(Dot1xPacTest, TheFolderFillsTheListUpToItsLimitAndImportStopsThere) {
  StartWithFiles(52);
  ASSERT_EQ(Rows(), 50);
  EXPECT_EQ(ui->Cell(Fast(F::IDC_LIST), 0, 0), "p100.pac");
  EXPECT_EQ(ui->Cell(Fast(F::IDC_LIST), 49, 0), "p149.pac");
  Import("C:\\Import\\extra.pac");
  EXPECT_EQ(messages, std::vector<std::string>({"At most 50 PAC files"}));
  EXPECT_EQ(Rows(), 50);
}

TEST_F(Dot1xPacTest, ImportAddsAPathOnceAndRemoveAsksBeforeDeletingTheFile) {
  StartWithFiles(2);
  Import("C:\\Import\\extra.pac");
  // The second path differs only in case and still adds no row, so the list stays at three.
  Import("c:\\import\\EXTRA.pac");
  ASSERT_EQ(Rows(), 3);
  EXPECT_EQ(ui->Cell(Fast(F::IDC_LIST), 2, 0), "extra.pac");

  messages.clear();
  // Remove with no row selected shows IDS_NOSELECTEDITEM.
  ui->Click(Fast(F::IDC_REMOVE));
  EXPECT_EQ(messages, std::vector<std::string>({"IDS_NOSELECTEDITEM"}));

  // Kept on the disk: only the list forgets it.
  ChooseRow(0);
  // Answering No removes row 0 from the list, but p100.pac stays on the disk and the rows then
  // start at p101.pac.
  ui->AnswerMessageBox(IDNO);
  ui->Click(Fast(F::IDC_REMOVE));
  EXPECT_EQ(Rows(), 2);
  EXPECT_EQ(ui->Cell(Fast(F::IDC_LIST), 0, 0), "p101.pac");
  EXPECT_TRUE(std::filesystem::exists(machine.FileRoot() / "C/Pac/p100.pac"));
  // Deleted when the user says so.
  ChooseRow(1);
  ui->AnswerMessageBox(IDYES);
  ui->Click(Fast(F::IDC_REMOVE));
  EXPECT_TRUE(ui->AllAnswered());
  EXPECT_EQ(Rows(), 1);
  EXPECT_FALSE(std::filesystem::exists(machine.FileRoot() / "C/Import/extra.pac"));
  EXPECT_EQ(ui->MessageBoxes().back().text, "IDS_PAC_DELETE_FILE\nC:\\Import\\extra.pac");
}

// A record with every 802.1X value set; the PAC list of two with the second selected.
WLANPROFILE FullRecord(std::int32_t method, std::int32_t tunnel, std::int32_t provisioning) {
  // Value-initialized, so fields not set below are zero in the byte-for-byte comparison of the
  // round trip.
  WLANPROFILE r{};
  r.enumAuthenProtocol = method;
  r.enumTunnel = tunnel;
  r.enumProvisioningTunnel = provisioning;
  r.nSessionResumption = 1;
  r.nIDModeIndex = 0;
  std::strcpy(r.chID, "jsmith");
  std::strcpy(r.chPassword, "Summer-2026");
  std::strcpy(r.chDomainName, "CORP");
  r.nPasswordMode = 1;
  r.bCacheUserInfo = 0;
  r.bClientCert = 1;
  r.bServerCert = 1;
  r.bIntermediateCert = 1;
  std::strcpy(r.chServerName, "radius.corp");
  r.nServerNameRule = 1;
  r.bProvision = 0;
  r.bPAC = 1;
  r.ssoInfo.SetbUseSSO(1);
  r.ssoInfo.SetnLogon(1);
  return r;
}

// Each case loads a full record with InitEdit8021X, takes it back with TakeValues and Collect, and
// expects the record and the PAC list to match byte for byte.
TEST_F(Dot1xPageTest, AStoredRecordComesBackAsItWasLoaded) {
  struct Case {
    int os;
    std::int32_t method, tunnel, provisioning;
  };
  for (const Case& c : {Case{10, P::EAP_PEAP, 6, 13}, Case{10, P::EAP_FAST, 26, 6},
                        Case{7, P::EAP_TTLS, 73, 26}, Case{7, P::EAP_PEAP, 13, 26}}) {
    SCOPED_TRACE(testing::Message() << "method " << c.method << " tunnel " << c.tunnel);
    TearDown();
    Start(c.os);
    WLANPROFILE stored = FullRecord(c.method, c.tunnel, c.provisioning);
    // Loading a record is not a choice of identity mode: it keeps unauthenticated provisioning.
    stored.bProvision = 1;
    std::int32_t count = 0;
    // The first call with a null buffer gets the count of MY certificates and the second fills
    // them; the first one becomes the user certificate.
    QEWL_EnumCert("MY", nullptr, &count);
    std::vector<CERT_ENTRY> my(static_cast<std::size_t>(count));
    QEWL_EnumCert("MY", my.data(), &count);
    stored.user_cert = my.at(0).certKey;
    // ROOT index 1 is chosen, and the authority list shows it at selection 2, behind the any-CA
    // entry.
    std::vector<CERT_ENTRY> root(3);
    count = 3;
    QEWL_EnumCert("ROOT", root.data(), &count);
    stored.CA_cert = root.at(1).certKey;
    std::vector<PAC_ENTRY> pacs(2);
    std::strcpy(pacs[0].chFileName, "a.pac");
    std::strcpy(pacs[0].chFilePath, "C:\\Keys\\a.pac");
    std::strcpy(pacs[1].chFileName, "b.pac");
    std::strcpy(pacs[1].chFilePath, "C:\\Keys\\b.pac");
    pacs[1].bSelected = 1;
    // Points at the second PAC entry, the one marked selected.
    std::strcpy(stored.chPACfilepath, "C:\\Keys\\b.pac");

    page.InitEdit8021X(stored, pacs);
    EXPECT_EQ(ui->Selection(Server(S::IDC_AUTHORITY)), 2);
    EXPECT_EQ(ui->Selection(Client(C::IDC_LIST)), 0);
    // TakeValues reads the controls before Collect copies the values into the record and the PAC
    // list.
    page.TakeValues();
    WLANPROFILE collected{};
    std::vector<PAC_ENTRY> collectedPacs;
    page.Collect(collected, collectedPacs);
    EXPECT_EQ(std::memcmp(&collected, &stored, sizeof stored), 0);
    ASSERT_EQ(collectedPacs.size(), 2u);
    EXPECT_EQ(std::memcmp(collectedPacs.data(), pacs.data(), 2 * sizeof(PAC_ENTRY)), 0);
  }
}

// On generation 7 each inner menu command maps to its tunnel code in the record; the TTLS commands
// after ID_TTLS_CHAP are reached by offset.
TEST_F(Dot1xPageTest, InnerChoicesBecomeTheRecordsCodes) {
  Start(7);
  struct Case {
    int method, command;
    std::int32_t code;
  };
  const Case cases[] = {
      {P::EAP_PEAP, P::ID_PEAP_MSCHAP2, 26}, {P::EAP_PEAP, P::ID_PEAP_TLS, 13},
      {P::EAP_PEAP, P::ID_PEAP_GTC, 6},      {P::EAP_TTLS, P::ID_TTLS_CHAP, 72},
      {P::EAP_TTLS, P::ID_TTLS_CHAP + 1, 71}, {P::EAP_TTLS, P::ID_TTLS_CHAP + 2, 26},
      {P::EAP_TTLS, P::ID_TTLS_CHAP + 3, 73}, {P::EAP_TTLS, P::ID_TTLS_EAP_MD5, 4},
  };
  for (const Case& c : cases) {
    ChooseFromMenu(page.Item(P::IDC_EAP), P::ID_EAP_PEAP + c.method);
    ChooseFromMenu(page.Item(P::IDC_INNER), c.command);
    WLANPROFILE record{};
    std::vector<PAC_ENTRY> pacs;
    page.TakeValues();
    page.Collect(record, pacs);
    EXPECT_EQ(record.enumTunnel, c.code) << c.command;
  }
}

// The texts here are the language keys' names, not "Generic Token Card" and "EAP-TLS/SmartCard".
TEST_F(Dot1xPageTest, TheProvisioningCodeFollowsTheCommandNotItsText) {
  // The EAP-FAST page's inner menu uses the PEAP command ids, and its choice lands in
  // enumProvisioningTunnel rather than enumTunnel.
  Start(10);
  ChooseFromMenu(page.Item(P::IDC_EAP), P::ID_EAP_FAST);
  ui->Click(page.SubTabButton(P::SUBTAB_EAP_FAST));
  for (const auto& [command, code] : {std::pair{P::ID_PEAP_GTC, 6}, std::pair{P::ID_PEAP_TLS, 13},
                                      std::pair{P::ID_PEAP_MSCHAP2, 26}}) {
    ChooseFromMenu(Fast(F::IDC_INNER), command);
    WLANPROFILE record{};
    std::vector<PAC_ENTRY> pacs;
    page.TakeValues();
    page.Collect(record, pacs);
    EXPECT_EQ(record.enumProvisioningTunnel, code) << command;
  }
}

}  // namespace
