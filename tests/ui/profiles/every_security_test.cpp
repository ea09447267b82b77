// Every security kind the adapter knows, on the floor of networks of every kind, as an older
// system runs it: a stored profile activated on the profile page goes through the agent to the
// library; with the right key or credentials the link comes up, with a wrong one the user sees
// why, and the status view lists the library's progress in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "agent/agent_globals.h"
#include "agent/hide_dlg.h"
#include "app/debug_log.h"
#include "app/language_table.h"
#include "driver/api_types.h"
#include "driver/profile_values.h"
#include "driver/records/certificates.h"
#include "platform/headless/ui_driver.h"
#include "tests/support/app_machine.h"
#include "tests/support/profiles.h"
#include "ui/profiles/authen_status_dlg.h"
#include "ui/profiles/invalid_id_pw.h"
#include "ui/profiles/page_profile_dlg.h"
#include "ui/profiles/peap_setting_dlg.h"
#include "ui/window/qeui_dlg.h"

namespace {

using qe::test::AppMachine;
using qe::test::PutText;
using Q = CQeUI2008Dlg;
using Lines = std::vector<std::string>;

const std::string kStart = "Starting network connection...";
const std::string kConnecting = "Network is connecting...";
const std::string kLinkDown = "Network Link is NOT connected.";
const std::string kAuthenticated = "Wireless client is authenticated.";
const std::string kRejected = "Authentication failed - Identity or password is invalid.";

// Dynamic WEP: open association, then 802.1X hands out the keys (MD5-Challenge runs here).
constexpr const char* kDynamicWep = R"(
bssid = 0A:00:00:00:02:04
ssid = WEP-8021X-Lab
channel = 6
rssi = -60
security = wep
wep_auth = 802.1x
)";

// The floor of every security kind, on an older system (the status view, the one-time
// password and the EAP methods of older systems are offered there), with stores of its own.
std::string OlderFloor(int start) {
  std::ifstream file(std::string(QE_SOURCE_DIR) + "/dazedud/scenarios/every-security.scenario");
  std::stringstream text;
  text << file.rdbuf();
  std::string scenario = text.str();
  const std::string os = "os = 10\n";
  const std::size_t at = scenario.find(os);
  if (at == std::string::npos) return {};
  scenario.replace(at, os.size(),
                   "os = 9\nstate_folder = C:\\QeState" + std::to_string(start) + "\n");
  return scenario;
}

// Every profile of the table is stored under this name.
WLANPROFILE Named(std::string_view ssid) { return qe::test::OpenProfile("Kind", ssid); }

WLANPROFILE Wep(std::string_view ssid, std::string_view key, int index, bool shared) {
  return qe::test::WepProfile("Kind", ssid, key, index, shared);
}

WLANPROFILE Psk(std::string_view ssid, std::int32_t mode, std::int32_t encryption,
                std::string_view passphrase) {
  WLANPROFILE p = Named(ssid);
  p.enumAuthenMode = mode;
  p.enumEncryStatus = encryption;
  std::memcpy(p.chPskKey, passphrase.data(), passphrase.size());
  p.nPskKeyLen = static_cast<std::int32_t>(passphrase.size());
  p.nPskKeyType = 1;
  return p;
}

WLANPROFILE Eap(std::string_view ssid, std::int32_t mode, std::int32_t encryption,
                std::int32_t method, std::string_view identity, std::string_view password) {
  WLANPROFILE p = qe::test::PeapProfile("Kind", ssid, identity, password);
  p.enumAuthenMode = mode;
  p.enumEncryStatus = encryption;
  p.enumAuthenProtocol = method;
  p.enumTunnel = method == kEapTtls || method == kEapPeap ? kInnerMsChapV2 : 0;
  if (method == kEapTls) p.bClientCert = 1;
  if (method == kEapFast) {
    p.bPAC = 1;
    p.bProvision = 1;
    p.enumProvisioningTunnel = kInnerMsChapV2;
  }
  return p;
}

WLANPROFILE WapiCert(std::string_view user, std::string_view authority) {
  WLANPROFILE p = Named("WAPI-Cert-Gov");
  p.enumAuthenMode = kAuthWapiCert;
  p.enumEncryStatus = kEncrySms4;
  PutText(p.chUserCertPath, user);
  PutText(p.chASCertPath, authority);
  return p;
}

constexpr const char* kUserCert = "C:\\Certs\\wapi-user.cer";
constexpr const char* kAsCert = "C:\\Certs\\wapi-as.cer";

// What a wrong key or credential shows.
enum class Failure {
  kNoLink,           // the link does not come up
  kWepError,         // associated, but nothing decrypts: the WEP error watch
  kInvalidIdentity,  // the invalid identity prompt asks again
};

struct Kind {
  const char* name;
  WLANPROFILE right;
  WLANPROFILE wrong;
  Failure failure;
  Lines rightLines;  // the first status lines of each run
  Lines wrongLines;
};

std::string Authenticating(std::int32_t method) {
  const char* names[] = {"PEAP", "TLS", "TTLS", "EAP-FAST", "MD5", "LEAP"};
  return std::string(names[method]) + " Authenticating ...";
}

Lines EapRight(std::int32_t method) {
  return {kStart, kConnecting, Authenticating(method), kAuthenticated};
}
Lines EapWrong(std::int32_t method) {
  return {kStart, kConnecting, Authenticating(method), kRejected};
}

std::vector<Kind> Kinds() {
  constexpr const char* kAlice = "alice";
  constexpr const char* kAlicePassword = "Correct-Horse-7";
  constexpr const char* kHost = "host/QN-DESK-04.corp.example";
  const Lines keyed = {kStart, kConnecting};
  const Lines keyRefused = {kStart, kConnecting, kLinkDown};
  WLANPROFILE cckm = Eap("Voice-CCKM", kAuthCckm, kEncryAes, kEapLeap, kAlice, kAlicePassword);
  WLANPROFILE cckmWrong = Eap("Voice-CCKM", kAuthCckm, kEncryAes, kEapLeap, kAlice, "Wrong-1");
  WLANPROFILE md5 = Eap("WEP-8021X-Lab", kAuthOpenSystem, kEncryWep, kEapMd5, kAlice,
                        kAlicePassword);
  WLANPROFILE md5Wrong = Eap("WEP-8021X-Lab", kAuthOpenSystem, kEncryWep, kEapMd5, kAlice, "x");
  return {
      {"WEP open", Wep("WEP-Storage", "1A2B3C4D5E", 1, false),
       Wep("WEP-Storage", "0000000000", 1, false), Failure::kWepError, keyed, keyed},
      {"WEP shared", Wep("WEP-Lab-5G", "Lab5G-Secret!", 3, true),
       Wep("WEP-Lab-5G", "Lab5G-Wrong!!", 3, true), Failure::kNoLink, keyed, {kStart, kLinkDown}},
      {"WPA-PSK", Psk("WPA-PSK-TKIP", kAuthWpaPsk, kEncryTkip, "tkip-only-network"),
       Psk("WPA-PSK-TKIP", kAuthWpaPsk, kEncryTkip, "tkip-only-netwrk"), Failure::kNoLink, keyed,
       keyRefused},
      {"WPA2-PSK", Psk("WPA2-Home", kAuthWpa2Psk, kEncryAes, "password"),
       Psk("WPA2-Home", kAuthWpa2Psk, kEncryAes, "passw0rd"), Failure::kNoLink, keyed,
       keyRefused},
      {"PEAP", Eap("Corp-Secure", kAuthWpa2, kEncryAes, kEapPeap, kAlice, kAlicePassword),
       Eap("Corp-Secure", kAuthWpa2, kEncryAes, kEapPeap, kAlice, "Wrong-Horse-7"),
       Failure::kInvalidIdentity, EapRight(kEapPeap), EapWrong(kEapPeap)},
      {"TLS", Eap("Corp-Secure", kAuthWpa2, kEncryAes, kEapTls, kHost, ""),
       Eap("Corp-Secure", kAuthWpa2, kEncryAes, kEapTls, "host/QN-DESK-99.corp.example", ""),
       Failure::kInvalidIdentity, EapRight(kEapTls), EapWrong(kEapTls)},
      {"TTLS", Eap("Corp-WPA-AES", kAuthWpa, kEncryAes, kEapTtls, kAlice, kAlicePassword),
       Eap("Corp-WPA-AES", kAuthWpa, kEncryAes, kEapTtls, kAlice, "Wrong-Horse-7"),
       Failure::kInvalidIdentity, EapRight(kEapTtls), EapWrong(kEapTtls)},
      {"EAP-FAST", Eap("Corp-Secure", kAuthWpa2, kEncryAes, kEapFast, kAlice, kAlicePassword),
       Eap("Corp-Secure", kAuthWpa2, kEncryAes, kEapFast, kAlice, "Wrong-Horse-7"),
       Failure::kInvalidIdentity,
       {kStart, kConnecting, Authenticating(kEapFast), "EAP-FAST Provisioning is successful.",
        kAuthenticated},
       EapWrong(kEapFast)},
      {"LEAP", Eap("Corp-WPA-Legacy", kAuthWpa, kEncryTkip, kEapLeap, kAlice, kAlicePassword),
       Eap("Corp-WPA-Legacy", kAuthWpa, kEncryTkip, kEapLeap, kAlice, "Wrong-Horse-7"),
       Failure::kInvalidIdentity, EapRight(kEapLeap), EapWrong(kEapLeap)},
      {"MD5", md5, md5Wrong, Failure::kInvalidIdentity, EapRight(kEapMd5), EapWrong(kEapMd5)},
      {"CCKM", cckm, cckmWrong, Failure::kInvalidIdentity, EapRight(kEapLeap),
       EapWrong(kEapLeap)},
      {"WAPI-PSK", Psk("WAPI-PSK-Office", kAuthWapiPsk, kEncrySms4, "wapi-office-key"),
       Psk("WAPI-PSK-Office", kAuthWapiPsk, kEncrySms4, "wapi-home-key"), Failure::kNoLink,
       keyed, keyRefused},
      {"WAPI certificate", WapiCert(kUserCert, kAsCert), WapiCert(kAsCert, kUserCert),
       Failure::kNoLink, keyed, keyRefused},
  };
}

class EverySecurityTest : public ::testing::Test {
 protected:
  using P = CPageProfileDlg;
  using S = CAuthenStatusDlg;
  using V = CInvalidIDPW;
  using C = CPeapSettingDlg;

  void TearDown() override {
    machine.SetModalIdleHook({});
    if (utility && !utility->Exited()) machine.Exit(*utility);
  }

  // Starts the program on the floor with `profile` stored (not active), the WAPI
  // certificates installed, and shows the profile page.
  void Start(const WLANPROFILE& profile) {
    if (utility && !utility->Exited()) machine.Exit(*utility);
    const std::string scenario = OlderFloor(++starts);
    ASSERT_FALSE(scenario.empty());
    machine.LoadScenario(scenario);
    machine.SetNetwork(kDynamicWep);
    InstallWapiCertificates();
    machine.WriteSettings("[Settings]\nDebugMode=1\n[UI Button]\nButton Sequence = 0,1,9\n");
    machine.StoreProfile(profile, false);
    utility = machine.Start();
    machine.RunStartUp();
    ASSERT_NE(g_pHideDlg, nullptr);
    window = dynamic_cast<Q*>(g_pHideDlg->m_pQeUI.get());
    ASSERT_NE(window, nullptr);
    page = dynamic_cast<P*>(window->PageOf(Q::BTN_PROFILE));
    ASSERT_NE(page, nullptr);
    ui->Click(window->ButtonOf(Q::BTN_PROFILE));
    machine.AdvanceBy(1000);
    shownBefore = ui->RowCount(Item(8, S::IDC_STATUS_LIST));
  }

  void InstallWapiCertificates() {
    const std::filesystem::path folder = machine.FileRoot() / "C/Certs";
    std::filesystem::create_directories(folder);
    for (const char* name : {"wapi-user.cer", "wapi-as.cer"}) {
      std::filesystem::copy_file(std::string(QE_SOURCE_DIR) + "/dazedud/certificates/" + name,
                                 folder / name, std::filesystem::copy_options::overwrite_existing);
    }
    using Call = std::int32_t (*)(const char*, WAPI_CERT_RECORD*, char*);
    auto record = std::make_unique<WAPI_CERT_RECORD>();
    char buffer[260] = {};
    ASSERT_EQ(machine.Entry<Call>("QEWL_LoadX509UserCertificate")(kUserCert, record.get(), buffer),
              0);
    ASSERT_EQ(machine.Entry<Call>("QEWL_SetupX509UserCertificate")(kUserCert, record.get(),
                                                                   buffer),
              0);
  }

  // Activate on the profile page, for the only stored profile.
  void Activate() {
    const plat::Hwnd list = page->Item(P::IDC_PROFILE_LIST);
    plat::SetFocus(list);
    ui->PressKey(list, VK_HOME);
    ui->Click(page->Item(P::IDC_ACTIVATE));
  }

  plat::Hwnd Item(int view, int id) const { return window->View(view).Item(id); }
  bool Connected() const { return machine.LinkStatus().status == 3u; }

  // The status lines the status view listed since the start, oldest first.
  Lines Shown() const {
    const plat::Hwnd list = Item(8, S::IDC_STATUS_LIST);
    Lines lines;
    for (int row = shownBefore; row < ui->RowCount(list); ++row) {
      lines.push_back(ui->Cell(list, row, 1));
    }
    return lines;
  }
  static Lines Head(const Lines& lines, std::size_t count) {
    return Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(
                                                    std::min(count, lines.size())));
  }

  // The password of the stored profile, as the library keeps it.
  std::string StoredPassword() const {
    WLANPROFILE stored{};
    using Read = std::int32_t (*)(WLANPROFILE*, const char*);
    if (machine.Entry<Read>("QEWL_ReadProfileData")(&stored, "Kind") != QEWL_ERROR_SUCCESS) {
      return "(none)";
    }
    return TextOf(stored.chPassword);
  }

  static std::string TextOf(const char (&field)[128]) {
    return std::string(BoundedText(field, sizeof field));
  }

  // Answers the credential prompt with `password` when it comes up; its description and
  // identity as shown go to `promptSeen`.
  void AnswerCredentialPrompt(const std::string& password, bool* done) {
    auto seen = std::make_shared<Lines>();
    machine.SetModalIdleHook([this, seen, password, done] {
      const plat::Hwnd prompt = window->View(7).GetHwnd();
      if (*done || !plat::IsWindowVisible(prompt)) return false;
      *done = true;
      for (int id : {C::IDC_DESCRIPTION, C::IDC_IDENTITY}) {
        seen->push_back(plat::GetWindowText(plat::GetDlgItem(prompt, id)));
      }
      plat::SetWindowText(plat::GetDlgItem(prompt, C::IDC_PASSWORD), password.c_str());
      plat::PostMessage(prompt, WM_COMMAND, plat::MakeWParam(C::IDC_OK, BN_CLICKED),
                        reinterpret_cast<plat::LParam>(plat::GetDlgItem(prompt, C::IDC_OK)));
      return true;
    });
    promptSeen = seen;
  }

  int starts = 0;
  int shownBefore = 0;
  AppMachine machine;
  std::unique_ptr<plat::UiDriver> ui = headless::MakeUiDriver(machine);
  std::optional<headless::Process> utility;
  Q* window = nullptr;
  P* page = nullptr;
  std::shared_ptr<Lines> promptSeen;
};

TEST_F(EverySecurityTest, TheRightKeyOrCredentialsConnectEveryKind) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    ASSERT_NO_FATAL_FAILURE(Start(kind.right));
    Activate();
    ASSERT_TRUE(machine.AdvanceUntil([&] { return Connected(); }, 30000));
    machine.AdvanceBy(3000);
    EXPECT_TRUE(Connected());
    EXPECT_FALSE(g_pHideDlg->G_bWepError);
    EXPECT_NE(window->LowerView(), 10);
    EXPECT_EQ(Head(Shown(), kind.rightLines.size()), kind.rightLines);
    // The status record tells the network and the security asked for.
    const WLAN_STATUS status = machine.LinkStatus();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(status.ssid), status.ssidLength),
              std::string(reinterpret_cast<const char*>(kind.right.SSID.Ssid),
                          kind.right.SSID.SsidLength));
    EXPECT_EQ(status.authMode, static_cast<std::uint32_t>(kind.right.enumAuthenMode));
    EXPECT_EQ(status.encrypt, static_cast<std::uint32_t>(kind.right.enumEncryStatus));
  }
}

TEST_F(EverySecurityTest, AWrongKeyOrCredentialShowsWhatWentWrongAndTheRightOneConnects) {
  const LanguageTable& L = g_Language;
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    ASSERT_NO_FATAL_FAILURE(Start(kind.wrong));
    Activate();
    machine.AdvanceBy(30000);
    // Open WEP lets any key associate; its frames then fail to decrypt.
    EXPECT_EQ(machine.LinkStatus().status, kind.failure == Failure::kWepError ? 3u : 2u);
    EXPECT_EQ(g_pHideDlg->G_bWepError, kind.failure == Failure::kWepError);
    EXPECT_EQ(Head(Shown(), kind.wrongLines.size()), kind.wrongLines);
    if (kind.failure != Failure::kInvalidIdentity) {
      EXPECT_NE(window->LowerView(), 10);
      continue;
    }
    ASSERT_EQ(window->LowerView(), 10);
    EXPECT_EQ(ui->Text(Item(10, V::IDC_MESSAGE)), L.IDS_INVALID_IDPW);
    const std::int32_t method = kind.right.enumAuthenProtocol;
    EXPECT_TRUE(ui->Visible(Item(10, V::IDC_IDENTITY)));
    EXPECT_EQ(ui->Visible(Item(10, V::IDC_PASSWORD)), method != kEapTls);
    EXPECT_EQ(ui->Visible(Item(10, V::IDC_DOMAIN)), method == kEapFast || method == kEapLeap);
    EXPECT_FALSE(Connected());

    // The right credentials typed into the prompt connect, and the agent keeps them for
    // its retries and resumes.
    const std::string identity = TextOf(kind.right.chID);
    const std::string password = TextOf(kind.right.chPassword);
    ui->TypeText(Item(10, V::IDC_IDENTITY), identity);
    if (method != kEapTls) ui->TypeText(Item(10, V::IDC_PASSWORD), password);
    ui->Click(Item(10, V::IDC_OK));
    EXPECT_TRUE(machine.AdvanceUntil([&] { return Connected(); }, 30000));
    EXPECT_EQ(TextOf(g_pHideDlg->m_pActionProfile->chID), identity);
    EXPECT_EQ(TextOf(g_pHideDlg->m_pActionProfile->chPassword), password);
  }
}

// A server that does not answer: the prompt says so for the method and asks nothing; its OK
// tries the same profile again.
TEST_F(EverySecurityTest, AnAuthenticationTimeOutIsToldAndOkTriesAgainUnchanged) {
  const WLANPROFILE peap =
      Eap("University-Roam", kAuthWpa2, kEncryAes, kEapPeap, "alice", "Correct-Horse-7");
  ASSERT_NO_FATAL_FAILURE(Start(peap));
  Activate();
  ASSERT_TRUE(machine.AdvanceUntil([&] { return window->LowerView() == 10; }, 40000));
  EXPECT_EQ(ui->Text(Item(10, V::IDC_MESSAGE)), g_Language.IDS_PEAP_TIMEOUT);
  for (int id : {V::IDC_IDENTITY, V::IDC_PASSWORD, V::IDC_DOMAIN}) {
    EXPECT_FALSE(ui->Visible(Item(10, id))) << id;
  }
  EXPECT_EQ(Head(Shown(), 4),
            (Lines{kStart, kConnecting, "PEAP Authenticating ...", "Authenticating Timeout."}));
  machine.ClearCallLog();
  ui->Click(Item(10, V::IDC_OK));
  EXPECT_EQ(machine.CountCalls("QEWL_WriteIDnPasswd"), 0u);
  EXPECT_EQ(machine.CountCalls("QEWL_SetWLANProfile"), 1u);
  EXPECT_EQ(TextOf(g_pHideDlg->m_pActionProfile->chPassword), "Correct-Horse-7");
}

// A one-time password is asked for before each connection; an expired password is replaced
// while the server waits. The answer connects and stays the agent's.
TEST_F(EverySecurityTest, TheCredentialPromptAsksForOneTimeAndNewPasswords) {
  WLANPROFILE peapOtp =
      Eap("Corp-Secure", kAuthWpa2, kEncryAes, kEapPeap, "alice", "");
  peapOtp.enumTunnel = kInnerGtc;
  peapOtp.nPasswordMode = 0;
  WLANPROFILE fastOtp = Eap("Corp-Secure", kAuthWpa2, kEncryAes, kEapFast, "alice", "");
  fastOtp.enumProvisioningTunnel = kInnerGtc;
  fastOtp.nPasswordMode = 0;
  const WLANPROFILE expired =
      Eap("Corp-Secure", kAuthWpa2, kEncryAes, kEapTtls, "carol", "Staple-Battery-3");
  struct Case {
    const char* name;
    WLANPROFILE profile;
    std::string description;
    std::string answer;
  };
  const Case cases[] = {
      {"PEAP one-time password", peapOtp, "Description : Peap Setting - One Time Password",
       "Correct-Horse-7"},
      {"EAP-FAST one-time password", fastOtp,
       "Description : EapFast Setting - One Time Password", "Correct-Horse-7"},
      {"expired password", expired, "Description : Enter your new password", "Staple-Battery-4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Start(c.profile));
    bool done = false;
    AnswerCredentialPrompt(c.answer, &done);
    Activate();
    ASSERT_TRUE(machine.AdvanceUntil([&] { return done; }, 30000));
    machine.SetModalIdleHook({});
    const std::string identity = TextOf(c.profile.chID);
    EXPECT_EQ(*promptSeen, (Lines{c.description, identity}));
    EXPECT_TRUE(machine.AdvanceUntil([&] { return Connected(); }, 30000));
    EXPECT_NE(window->LowerView(), 10);
    EXPECT_EQ(TextOf(g_pHideDlg->m_pActionProfile->chPassword), c.answer);
    // A new password replaces the stored one; a one-time password is never kept.
    EXPECT_EQ(StoredPassword(), c.profile.nPasswordMode == 0 ? "" : c.answer);
  }
}

// Provisioning leaves a PAC file for the identity, which a new start of the library finds.
TEST_F(EverySecurityTest, EapFastProvisioningWritesAPacFileThatOutlivesTheLibrary) {
  ASSERT_NO_FATAL_FAILURE(
      Start(Eap("Corp-Secure", kAuthWpa2, kEncryAes, kEapFast, "alice", "Correct-Horse-7")));
  using Load = std::int32_t (*)(char*, std::int32_t, const char*, std::int32_t);
  char path[256] = {};
  EXPECT_EQ(machine.Entry<Load>("QEWL_FastPacLoad")(path, sizeof path, "alice", 1), 0);
  Activate();
  ASSERT_TRUE(machine.AdvanceUntil([&] { return Connected(); }, 30000));
  machine.Exit(*utility);
  machine.RestartLibrary();
  EXPECT_EQ(machine.Entry<Load>("QEWL_FastPacLoad")(path, sizeof path, "alice", 1),
            QEWL_ERROR_SUCCESS);
  EXPECT_STRNE(path, "");
}

// The credentials the invalid identity prompt took are the ones the agent reconnects with,
// after a lost link (its retry) and after a resume.
TEST_F(EverySecurityTest, RetryAndResumeUseTheCredentialsThePromptTook) {
  for (const bool resume : {false, true}) {
    SCOPED_TRACE(resume ? "resume" : "retry");
    ASSERT_NO_FATAL_FAILURE(
        Start(Eap("Corp-Secure", kAuthWpa2, kEncryAes, kEapPeap, "alice", "Wrong-Horse-7")));
    Activate();
    ASSERT_TRUE(machine.AdvanceUntil([&] { return window->LowerView() == 10; }, 30000));
    ui->TypeText(Item(10, V::IDC_IDENTITY), "alice");
    ui->TypeText(Item(10, V::IDC_PASSWORD), "Correct-Horse-7");
    ui->Click(Item(10, V::IDC_OK));
    ASSERT_TRUE(machine.AdvanceUntil([&] { return Connected(); }, 30000));
    machine.AdvanceBy(20000);

    if (resume) {
      ASSERT_TRUE(machine.Suspend());
      machine.AdvanceBy(5000);
      ASSERT_TRUE(machine.Resume(2000));
    } else {
      ASSERT_TRUE(machine.LoseLink());
    }
    machine.ClearCallLog();
    EXPECT_TRUE(machine.AdvanceUntil([&] { return Connected(); }, 150000));
    EXPECT_GE(machine.CountCalls("QEWL_SetWLANProfile"), 1u);
    EXPECT_NE(window->LowerView(), 10);
  }
  // The stored profile keeps them over a new start of the library.
  machine.Exit(*utility);
  machine.RestartLibrary();
  EXPECT_EQ(StoredPassword(), "Correct-Horse-7");
}

}  // namespace
