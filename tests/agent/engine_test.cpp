// The connection engine with the configuration window open: actions the
// pages queue, the credential prompt, the password change, the management
// frame protection of older systems and the WEP watch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "agent/action_queue.h"
#include "agent/agent_globals.h"
#include "agent/agent_messages.h"
#include "agent/hide_dlg.h"
#include "agent/status_lines.h"
#include "agent/tray_commands.h"
#include "app/language_table.h"
#include "driver/shared_state.h"
#include "tests/support/app_machine.h"
#include "tests/support/log_order.h"
#include "tests/support/profiles.h"

namespace {

using qe::test::AppMachine;
using qe::test::FakeConfigWindow;
using qe::test::LinesInOrder;

// Shared world appended to every scenario. It has one adapter section, four networks (open, WEP,
// WPA-PSK and WPA2-Enterprise) and two accounts, the second flagged with an expired password.
// Scenario splices adapter keys in right after the adapter name line, so that line must keep its
// exact text.
constexpr const char* kWorld = R"(
[adapter]
name = Qentra 802.11n Wireless LAN Card

[network]
bssid = 0A:1A:2B:00:00:03
ssid = "Guest WiFi"
channel = 11
security = open

[network]
bssid = 0A:1A:2B:00:00:09
ssid = Lab-AP
channel = 3
security = wep
wep_key = LabP1

[network]
bssid = 0A:1A:2B:00:00:04
ssid = Cafe
channel = 1
security = wpa-psk
passphrase = "croissant&coffee"

[network]
bssid = 0A:1A:2B:00:00:02
ssid = Qentra-Office-5G
channel = 36
security = wpa2-enterprise
subnet = 10.20.5.0/24

[account]
identity = jsmith
password = "Summer-2026"
methods = peap fast

[account]
identity = visitor
password = "expired-1"
password_expired = yes
)";

// Builds a scenario for OS number `os`, with admin rights, followed by the shared world. Any
// `adapterKeys` go just after the "Wireless LAN Card" line. For example, "radio = off\n" becomes a
// key of the [adapter] section rather than of [machine]. An empty string leaves the text as built.
std::string Scenario(int os, const std::string& adapterKeys = "") {
  std::string text = "[machine]\nos = " + std::to_string(os) + "\nadmin = yes\n" + kWorld;
  if (!adapterKeys.empty()) {
    const std::size_t at = text.find("Wireless LAN Card\n") + std::strlen("Wireless LAN Card\n");
    text.insert(at, adapterKeys);
  }
  return text;
}

// Matches whole entries of the window call log, not prefixes, so the expected text must include
// any argument the call was logged with.
bool Called(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Fixture for the engine tests. Each test begins with debug mode written to the settings, because
// the assertions read the agent's "[QeUI]" trace lines.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { machine.WriteSettings("[Settings]\nDebugMode=1\n"); }

  // Starts the utility with its window open and nothing stored to connect;
  // `shape` may take pages or views away from the window first.
  FakeConfigWindow::Setup& StartWithWindow(
      const std::string& scenario,
      const std::function<void(FakeConfigWindow::Setup&)>& shape = nullptr) {
    // The test window must be chosen before the scenario loads and the utility starts. `shape`
    // runs in between, so pages or views it removes are already gone at start-up.
    FakeConfigWindow::Setup& state = machine.UseTestWindow();
    if (shape) shape(state);
    machine.LoadScenario(scenario);
    // The process handle is held by the fixture so the utility keeps running for the whole test.
    utility_ = machine.Start();
    machine.RunStartUp();
    // Start-up traces and calls are cleared so later assertions only see what the test itself
    // triggers.
    machine.ClearDebugLines();
    machine.ClearCallLog();
    return state;
  }

  // The profile page asks the agent to connect `profile`.
  void ConnectFromProfilePage(FakeConfigWindow::Setup& state, const WLANPROFILE& profile) {
    // The action is parked in the profile page's pending slot first. The posted ACTION_INSERT_EXEC
    // carries only the sender code, and the agent takes the action from that slot.
    ACTION_DATA action;
    ACTION_DATA::Make(actionTypeProfile, &profile, action);
    state.pending[SEND_BY_PROFILE_DLG] = action;
    machine.Post(machine.Agent(), ACTION_INSERT_EXEC, SEND_BY_PROFILE_DLG, 0);
  }

  // Simulated machine the utility runs in; each test gets a fresh one from the fixture.
  AppMachine machine;
  std::optional<headless::Process> utility_;
};

TEST_F(EngineTest, AConnectionFromTheSiteSurveyForgetsTheActiveProfile) {
  FakeConfigWindow::Setup& state = StartWithWindow(Scenario(9));
  // Cleared beforehand so the later check shows that a site-survey connection turns automatic
  // connecting back on.
  G_bAllowAutoConnect = false;
  const WLANPROFILE guest = qe::test::OpenProfile("", "Guest WiFi");
  ACTION_DATA action;
  ACTION_DATA::Make(actionTypeProfile, &guest, action);
  state.pending[SEND_BY_SITESURVEY_DLG] = action;
  machine.Post(machine.Agent(), ACTION_INSERT_EXEC, SEND_BY_SITESURVEY_DLG, 0);
  EXPECT_TRUE(LinesInOrder(machine.DebugLines(),
                           {"[QeUI] Receive ACTION_INSERT_EXEC message\n",
                            "[QeUI] wParam: SEND_BY_SITESURVEY_DLG\n", "[QeUI] call InsertAction()\n",
                            "[QeUI] ACTION TYPE is actionTypeProfile and SW Radio ON\n",
                            "[QeUI] call QEWL_SetWLANProfile()\n",
                            "[QeUI] call SetTimer(), TIMER_HIDE_DLG_RETRY_CON, 60000ms\n"}));
  EXPECT_TRUE(G_bAllowAutoConnect);
  // The call log must record a write of the CurProfile value with type 1.
  EXPECT_NE(machine.CallLog().find("QEWL_WriteRegValue(\"CurProfile\", 1, &, 0)"),
            std::string::npos);
  const auto calls = machine.WindowCalls();
  EXPECT_TRUE(Called(calls, "ProfilePage.ClearActiveProfile"));
  EXPECT_TRUE(Called(calls, "ProfilePage.MarkSiteSurveyConnection"));
  // Five simulated seconds later the link status must read 3.
  machine.AdvanceBy(5000);
  EXPECT_EQ(machine.LinkStatus().status, 3u);

  // Another sender code is not the agent's.
  machine.ClearDebugLines();
  // Sender code 3 is none of the three known senders, so the agent does not even log receiving the
  // message.
  machine.Post(machine.Agent(), ACTION_INSERT_EXEC, 3, 0);
  EXPECT_FALSE(machine.HasDebugLine("[QeUI] Receive ACTION_INSERT_EXEC message\n"));
}

// Runs six cases, each of the three senders with and without a queued action. Receipt, sender name
// and the InsertAction call must be logged in that order every time.
TEST_F(EngineTest, EachOfTheThreeSendersIsNamedBeforeItsActionIsInserted) {
  FakeConfigWindow::Setup& state = StartWithWindow(Scenario(9));
  struct Case {
    int sender;
    const char* name;
    bool pending;  // the page has an action to queue
  };
  const Case cases[] = {
      {SEND_BY_SITESURVEY_DLG, "SEND_BY_SITESURVEY_DLG", true},
      {SEND_BY_PROFILE_DLG, "SEND_BY_PROFILE_DLG", true},
      {SEND_BY_ADVANCE_DLG, "SEND_BY_ADVANCE_DLG", true},
      {SEND_BY_SITESURVEY_DLG, "SEND_BY_SITESURVEY_DLG", false},
      {SEND_BY_PROFILE_DLG, "SEND_BY_PROFILE_DLG", false},
      {SEND_BY_ADVANCE_DLG, "SEND_BY_ADVANCE_DLG", false},
  };
  for (const Case& c : cases) {
    machine.ClearDebugLines();
    // Only the pending cases put a scan action into that sender's slot before posting.
    if (c.pending) ACTION_DATA::Make(actionTypeBssidListScan, nullptr, state.pending[c.sender]);
    machine.Post(machine.Agent(), ACTION_INSERT_EXEC, static_cast<plat::WParam>(c.sender), 0);
    EXPECT_TRUE(LinesInOrder(machine.DebugLines(),
                             {"[QeUI] Receive ACTION_INSERT_EXEC message\n",
                              std::string("[QeUI] wParam: ") + c.name + "\n",
                              "[QeUI] call InsertAction()\n"}))
        << c.name << (c.pending ? " with an action" : " without an action");
    // "call InsertAction()" is logged in every case, but CHideDlg::InsertAction is entered only
    // when the page had an action to queue.
    EXPECT_EQ(machine.HasDebugLine("[QeUI] --> CHideDlg::InsertAction\n"), c.pending) << c.name;
  }
}

// With the software radio off, the profile action is taken in but dropped. There is no profile
// branch, no library call and no retry timer, and the queue stays empty.
TEST_F(EngineTest, WithTheRadioOffAProfileIsDroppedSilently) {
  FakeConfigWindow::Setup& state = StartWithWindow(Scenario(9, "radio = off\n"));
  ConnectFromProfilePage(state, qe::test::OpenProfile("Guest", "Guest WiFi"));
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] call InsertAction()\n"));
  EXPECT_FALSE(machine.HasDebugLine("[QeUI] ACTION TYPE is actionTypeProfile and SW Radio ON\n"));
  EXPECT_EQ(machine.CountCalls("QEWL_SetWLANProfile"), 0u);
  EXPECT_FALSE(machine.HasDebugLine("[QeUI] call SetTimer(), TIMER_HIDE_DLG_RETRY_CON, 60000ms\n"));
  EXPECT_TRUE(g_pHideDlg->Queue().Empty());
}

// An open-system WEP profile in infrastructure mode sets m_bWepErrorDetect, arms a 10-second timer
// and reads the receive counter at once.
TEST_F(EngineTest, AnOpenWepInfrastructureProfileArmsTheWepWatch) {
  FakeConfigWindow::Setup& state = StartWithWindow(Scenario(9));
  ConnectFromProfilePage(state, qe::test::WepProfile("Lab", "Lab-AP", "LabP1", 1, false));
  EXPECT_TRUE(machine.HasDebugLine(
      "[QeUI] Open or WEP and Infrastructure, set m_bWepErrorDetect as TRUE\n"));
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] call SetTimer(), TIMER_HIDE_DLG_WEP_ERROR, 10sec\n"));
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] WepError Check: OID_GEN_RCV_OK Oid = 00020102\n"));
  EXPECT_TRUE(g_pHideDlg->m_bWepErrorDetect);
  // Its counters are looked at every 10 seconds while connected.
  machine.AdvanceBy(10000);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] ProcDetectICVError() - WepErrorDetect PreInP=0\n"));

  // Connecting a WPA2-PSK profile clears the flag again, so the watch follows each connection
  // rather than staying on.
  ConnectFromProfilePage(state, qe::test::Wpa2PskProfile("Cafe", "Cafe", "croissant&coffee"));
  EXPECT_FALSE(g_pHideDlg->m_bWepErrorDetect);
}

// With the window open, turning the radio on leads within 12 seconds to a rescan click on the site
// survey page, and the library is never asked to scan.
TEST_F(EngineTest, ScansGoToTheSiteSurveyPageOrStraightToTheLibrary) {
  StartWithWindow(Scenario(10));
  machine.Post(machine.Agent(), WM_TURN_ON_RADIO, 0, 0);
  machine.AdvanceBy(12000);
  EXPECT_TRUE(Called(machine.WindowCalls(), "SiteSurvey.ClickRescan"));
  EXPECT_EQ(machine.CountCalls("QEWL_SiteSurveyScan"), 0u);

  // A second machine started with "-S" has no window, so its start-up scan goes to the library
  // exactly once.
  AppMachine closed;
  closed.LoadScenario(Scenario(10));
  closed.Start("-S");
  closed.RunStartUp();
  // The scan at start had no window to go to.
  EXPECT_EQ(closed.CountCalls("QEWL_SiteSurveyScan"), 1u);
}

// The profile is switched to WPA-PSK with kEncryTkipMfp, then stored and connected on OS 9 and OS
// 10 in turn, each on its own machine.
TEST_F(EngineTest, OlderSystemsSendManagementFrameProtectionInTheCcxWord) {
  WLANPROFILE cafe = qe::test::Wpa2PskProfile("Cafe", "Cafe", "croissant&coffee");
  cafe.enumAuthenMode = kAuthWpaPsk;
  cafe.enumEncryStatus = kEncryTkipMfp;
  for (const int os : {9, 10}) {
    AppMachine each;
    each.WriteSettings("[Settings]\nDebugMode=1\n");
    each.LoadScenario(Scenario(os));
    each.StoreProfile(cafe, true);
    each.Start("-S");
    each.AdvanceBy(15000);
    // OS 9 counts as the older system here; 10 does not.
    const bool older = os < 10;
    // The encryption status traced for the library differs between the two systems. Only the older
    // one writes CCX2Control.
    EXPECT_EQ(each.HasDebugLine("[QeUI] \tenumEncryStatus = 4\n"), older) << os;
    EXPECT_EQ(each.HasDebugLine("[QeUI] \tenumEncryStatus = 10\n"), !older) << os;
    EXPECT_EQ(each.HasDebugLine("[QeUI] call QEWL_WriteRegValue(), write \"CCX2Control\"\n"), older);
    std::uint32_t type = 0;
    std::string data;
    ASSERT_TRUE(each.RegValue("CCX2Control", type, data));
    std::uint32_t word = 0;
    // At most four bytes of the registry data are copied; shorter data leaves the upper bytes of
    // `word` at zero.
    std::memcpy(&word, data.data(), std::min(data.size(), sizeof word));
    // Bit 0x04000000 of the stored word must be set exactly when the system is the older one.
    EXPECT_EQ((word & 0x04000000u) != 0, older) << os;
    if (older) {
      // The connection is only checked on the older system.
      EXPECT_EQ(each.LinkStatus().status, 3u);
    }
  }
}

// The profile carries its own word, 0x00000001. A different word is written into CCX2Control
// through the library entry before start-up.
TEST_F(EngineTest, TheStoredCcxWordAndStationOptionsWinOverTheProfilesOwn) {
  WLANPROFILE guest = qe::test::OpenProfile("Guest", "Guest WiFi");
  guest.CCX2Control.word = 0x00000001;
  machine.LoadScenario(Scenario(9));
  machine.StoreProfile(guest, true);
  CCX2_CONTROL stored{0x00460021};
  // The write entry returns 1 on success in this call.
  ASSERT_EQ(machine.Entry<int32_t (*)(const char*, uint32_t, const void*, uint32_t)>(
                "QEWL_WriteRegValue")("CCX2Control", REG_DWORD, &stored.word, 4),
            1);
  machine.Start("-S");
  machine.AdvanceBy(5000);
  // The profile as it goes to the library carries the stored word.
  EXPECT_TRUE(LinesInOrder(machine.DebugLines(), {"[QeUI] Before call QEWL_SetWLANProfile()...\n",
                                                  "[QeUI] --> DumpCCX2Ctrl\n",
                                                  "[QeUI] \tFastRoamEnable = 1\n"}));
}

// A PEAP profile with an empty password, a GTC inner tunnel and password mode 0 makes the agent
// ask for credentials before connecting.
TEST_F(EngineTest, AOneTimePasswordIsAskedForBeforeTheProfileConnects) {
  FakeConfigWindow::Setup& state = StartWithWindow(Scenario(9));
  WLANPROFILE otp = qe::test::PeapProfile("Office 5G", "Qentra-Office-5G", "jsmith", "");
  otp.enumTunnel = kInnerGtc;
  otp.nPasswordMode = 0;
  // The fake prompt is preset to answer with this identity and password.
  state.credentialPrompt->identity = "jsmith";
  state.credentialPrompt->password = "Summer-2026";
  ConnectFromProfilePage(state, otp);
  EXPECT_TRUE(Called(machine.WindowCalls(), "CredentialPrompt.Prepare jsmith"));
  // The answered password reaches the profile dump, and the main window receives
  // MSG_SHOW_PEAPSETTING exactly once.
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] \tchPassword = Summer-2026\n"));
  EXPECT_EQ(machine.Received(machine.FindWindow("Qentra Wireless Utility"), MSG_SHOW_PEAPSETTING)
                .size(),
            1u);
  machine.AdvanceBy(20000);
  EXPECT_EQ(machine.LinkStatus().status, 3u);
  EXPECT_TRUE(G_bAllowAutoConnect);

  // Cancelled: the profile goes, nothing connects, automatic connecting stops.
  state.credentialPrompt->result = 2;
  machine.ClearCallLog();
  ConnectFromProfilePage(state, otp);
  EXPECT_EQ(machine.CountCalls("QEWL_SetWLANProfile"), 0u);
  EXPECT_FALSE(G_bAllowAutoConnect);
  EXPECT_TRUE(g_pHideDlg->Queue().Empty());

  // After a time-out the next prompt is skipped once.
  g_nPromptCounter = 0;
  state.credentialPrompt->result = 1;
  const auto before = machine.WindowCalls();
  // Prompt runs counted before the third attempt, to compare with the count after it.
  const auto prompts = std::count(before.begin(), before.end(), "CredentialPrompt.Run");
  ConnectFromProfilePage(state, otp);
  const auto calls = machine.WindowCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "CredentialPrompt.Run"), prompts);
  EXPECT_EQ(g_nPromptCounter, kPromptNormal);
}

TEST_F(EngineTest, AWindowClosedWhileItsPromptRunsIsFreedAfterThePrompt) {
  FakeConfigWindow::Setup& state = StartWithWindow(Scenario(9));
  WLANPROFILE otp = qe::test::PeapProfile("Office 5G", "Qentra-Office-5G", "jsmith", "");
  otp.enumTunnel = kInnerGtc;
  otp.nPasswordMode = 0;
  // A result of 0 keeps the prompt open, so the connection is still waiting when the adapter goes.
  state.credentialPrompt->result = 0;  // the prompt waits for the user
  ConnectFromProfilePage(state, otp);
  ASSERT_TRUE(state.credentialPrompt->visible);
  // The adapter goes while the prompt is open: the tick destroys the window.
  ASSERT_TRUE(machine.SetAdapterPresent(0, false));
  machine.AdvanceBy(3000);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] ProcDetectDeviceRemoval() - delete m_pQeUI\n"));
  EXPECT_EQ(machine.FindWindow("Qentra Wireless Utility"), nullptr);
  EXPECT_TRUE(Called(machine.WindowCalls(), "delete"));
  EXPECT_EQ(machine.CountCalls("QEWL_SetWLANProfile"), 0u);
}

TEST_F(EngineTest, AnExpiredPasswordIsChangedThroughThePrompt) {
  FakeConfigWindow::Setup& state = StartWithWindow(Scenario(9));
  state.credentialPrompt->identity = "visitor";
  // The prompt is preset to answer the server's change request with a new password.
  state.credentialPrompt->password = "New-2027";
  ConnectFromProfilePage(
      state, qe::test::PeapProfile("Office 5G", "Qentra-Office-5G", "visitor", "expired-1"));
  machine.AdvanceBy(20000);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] >>QS_CBS_CHANGE_PASSWORD_REQUEST<<\n"));
  // The new credentials go to the library through QEWL_WriteIDnPasswd and replace the password in
  // the agent's action profile.
  EXPECT_NE(machine.CallLog().find("QEWL_WriteIDnPasswd("), std::string::npos);
  EXPECT_EQ(std::string(g_pHideDlg->m_pActionProfile->chPassword), "New-2027");
  EXPECT_EQ(machine.LinkStatus().status, 3u);

  // Cancelled, the library hears "no new password" and the server refuses.
  AppMachine cancelled;
  cancelled.WriteSettings("[Settings]\nDebugMode=1\n");
  FakeConfigWindow::Setup& other = cancelled.UseTestWindow();
  cancelled.LoadScenario(Scenario(9));
  cancelled.StoreProfile(
      qe::test::PeapProfile("Office 5G", "Qentra-Office-5G", "visitor", "expired-1"), true);
  // Result 2 cancels the prompt.
  other.credentialPrompt->result = 2;
  cancelled.Start();
  cancelled.AdvanceBy(30000);
  EXPECT_TRUE(cancelled.HasDebugLine("[QeUI] >>QS_CBS_CHANGE_PASSWORD_REQUEST<<\n"));
  EXPECT_TRUE(cancelled.HasDebugLine("[QeUI] >>QS_CBS_AU_STATUS_CLIENT_IDENTITY_REJECTED<<\n"));
  EXPECT_NE(cancelled.LinkStatus().status, 3u);
}

TEST_F(EngineTest, WithoutACredentialPromptNoNewPasswordIsGivenAndTheStoredOneStays) {
  // `shape` removes the credential prompt before start-up, so the change request has nothing to
  // ask.
  FakeConfigWindow::Setup& state = StartWithWindow(
      Scenario(9), [](FakeConfigWindow::Setup& window) { window.credentialPrompt = nullptr; });
  ConnectFromProfilePage(
      state, qe::test::PeapProfile("Office 5G", "Qentra-Office-5G", "visitor", "expired-1"));
  machine.AdvanceBy(20000);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] >>QS_CBS_CHANGE_PASSWORD_REQUEST<<\n"));
  EXPECT_EQ(machine.CountCalls("QEWL_WriteIDnPasswd"), 0u);
  EXPECT_EQ(std::string(g_pHideDlg->m_pActionProfile->chPassword), "expired-1");
  // As after a cancel: the server hears no new password and refuses.
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] >>QS_CBS_AU_STATUS_CLIENT_IDENTITY_REJECTED<<\n"));
  // As after a cancel, automatic connecting is switched off and the link is not up.
  EXPECT_FALSE(G_bAllowAutoConnect);
  EXPECT_NE(machine.LinkStatus().status, 3u);
}

TEST_F(EngineTest, AfterAnAuthenticationTheAddressIpxAndTheDomainAreChecked) {
  // Prepares the domain checks: a logon domain in the registry, a reachable domain controller with
  // a NETLOGON file, and IPX not installed.
  machine.Registry().SetString(plat::RegistryRoot::LocalMachine,
                               "Software\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon\\Qentra",
                               "WinlogonDomain", "CORP");
  machine.AddDomainController("corp", "\\\\dc01.corp.qentra.example");
  machine.WriteFile("\\\\dc01.corp.qentra.example\\NETLOGON\\readme.txt", "logon scripts");
  machine.SetIpxSupport(plat::IpxSupport::NotInstalled);
  FakeConfigWindow::Setup& state = StartWithWindow(Scenario(9));
  g_AuthStatusLines.Reset();
  ConnectFromProfilePage(
      state, qe::test::PeapProfile("Office 5G", "Qentra-Office-5G", "jsmith", "Summer-2026"));
  machine.AdvanceBy(30000);
  std::vector<std::string> lines;
  // Collects lines until the first empty one or the buffer's capacity, whichever comes first.
  for (std::size_t i = 0; i < AuthStatusLines::kLines; ++i) {
    const std::string line = g_AuthStatusLines.Line(i);
    if (line.empty()) break;
    lines.push_back(line);
  }
  // Lines are matched by prefix because they end in run-dependent text, such as the rest of the
  // address.
  const auto has = [&](const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.starts_with(prefix); });
  };
  EXPECT_TRUE(has("Static IP address is 10.20.5."));
  EXPECT_TRUE(has("IPX protocol is not installed on this machine."));
  EXPECT_TRUE(has("Finding Domain Controller - CORP"));
  EXPECT_TRUE(has("Domain Controller Name = \\\\dc01.corp.qentra.example"));
  // A file known not to exist is opened first and its return code logged. Reading the real file
  // then succeeds.
  EXPECT_TRUE(has("Create File - \\\\dc01.corp.qentra.example\\NETLOGON\\NonExist, returned - 2"));
  EXPECT_TRUE(has("Access remote file is succeed."));
  // The run ends with "OK" and the next starts at line 0.
  EXPECT_EQ(g_AuthStatusLines.WriterIndex(), 0u);
}

// Add reports whether the line was written. It is true only while a window with a status view
// exists.
TEST_F(EngineTest, StatusLinesAreWrittenOnlyWhileTheWindowsStatusViewExists) {
  StartWithWindow(Scenario(9));
  EXPECT_TRUE(g_AuthStatusLines.Add("with the window"));
  // The adapter goes: the tick destroys the window and its view.
  ASSERT_TRUE(machine.SetAdapterPresent(0, false));
  machine.AdvanceBy(3000);
  ASSERT_TRUE(Called(machine.WindowCalls(), "delete"));
  EXPECT_FALSE(g_AuthStatusLines.Add("after the window"));

  // The window opens again: its new view takes the lines.
  ASSERT_TRUE(machine.SetAdapterPresent(0, true));
  machine.AdvanceBy(20000);
  machine.Post(machine.Agent(), WM_COMMAND, ID_TRAY_LAUNCH, 0);
  ASSERT_NE(machine.FindWindow("Qentra Wireless Utility"), nullptr);
  EXPECT_TRUE(g_AuthStatusLines.Add("with the new window"));
}

TEST_F(EngineTest, AnEapFastProfileIsProvisionedOnceAndReusesItsPac) {
  // EAP-FAST with PAC use and provisioning enabled, inner MS-CHAPv2 for the provisioning tunnel.
  WLANPROFILE fast = qe::test::PeapProfile("Office 5G", "Qentra-Office-5G", "jsmith", "Summer-2026");
  fast.enumAuthenProtocol = kEapFast;
  fast.enumProvisioningTunnel = kInnerMsChapV2;
  fast.bPAC = 1;
  fast.bProvision = 1;
  machine.WriteSettings("[Settings]\nDebugMode=1\n[Advance]\nRetryConnectTimer=5\n");
  machine.LoadScenario(Scenario(9));
  machine.StoreProfile(fast, true);
  utility_ = machine.Start("-S");
  machine.AdvanceBy(30000);
  // First connection order: load PAC, receive the authority ID, provisioning success, save PAC,
  // then authenticated.
  EXPECT_TRUE(LinesInOrder(machine.DebugLines(),
                           {"[QeUI] >>QS_CBS_FAST_LOAD_PAC<<\n", "[QeUI] >>QS_CBS_FAST_PAC_AID_INFO<<\n",
                            "[QeUI] >>QS_CBS_AU_STATUS_FAST_PROVISIONING_SUCCESS<<\n",
                            "[QeUI] >>QS_CBS_FAST_SAVE_PAC<<\n",
                            "[QeUI] >>QS_CBS_AU_STATUS_AUTHENTICATED<<\n"}));
  // The authority ID from provisioning is kept in a global.
  EXPECT_STREQ(g_chPacAuthorityId, "Qentra-AAA-01");
  EXPECT_EQ(machine.LinkStatus().status, 3u);

  // The next connection finds the saved PAC and is not provisioned again.
  machine.ClearDebugLines();
  // Dropping the link forces a second connection with the same profile.
  ASSERT_TRUE(machine.LoseLink());
  machine.AdvanceBy(30000);
  EXPECT_EQ(machine.LinkStatus().status, 3u);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] >>QS_CBS_FAST_LOAD_PAC<<\n"));
  // No authority-ID exchange on the second connection means no second provisioning. The PAC path
  // global points at the saved per-identity file.
  EXPECT_FALSE(machine.HasDebugLine("[QeUI] >>QS_CBS_FAST_PAC_AID_INFO<<\n"));
  EXPECT_STREQ(g_chPacFilePath, "C:\\ProgramData\\Qentra\\PAC\\jsmith.pac");
}

TEST_F(EngineTest, ALongCcxMessageFillsOneStatusLine) {
  StartWithWindow(Scenario(9));
  g_AuthStatusLines.Reset();
  const std::string message(1000, 'M');
  ASSERT_TRUE(machine.SendAironetMessage(message));
  machine.AdvanceBy(1000);
  EXPECT_EQ(g_AuthStatusLines.Line(0), std::string(255, 'M'));
  EXPECT_EQ(g_AuthStatusLines.WriterIndex(), 1u);
}

TEST_F(EngineTest, TheTwoHundredAndFirstStatusLineGoesToLineZero) {
  StartWithWindow(Scenario(9));
  g_AuthStatusLines.Reset();
  for (int i = 0; i < 200; ++i) g_AuthStatusLines.Add("line " + std::to_string(i));
  EXPECT_EQ(g_AuthStatusLines.WriterIndex(), 0u);
  g_AuthStatusLines.Add("line 200");
  EXPECT_EQ(g_AuthStatusLines.Line(0), "line 200");
  EXPECT_EQ(g_AuthStatusLines.Line(199), "line 199");
}

TEST_F(EngineTest, AHostedNetworkThatFailsAtStartPutsTheDriverBackInStationMode) {
  // The adapter starts in AP-client mode with a hosted network that fails to set up.
  machine.LoadScenario(Scenario(12, "op_mode = ap-client\nhosted_network = fails\n"));
  EXTAP_CONFIG config{};
  // A complete external AP configuration is stored through the library beforehand, so the read at
  // start-up succeeds and the failure comes from the setup step.
  config.ssidLength = 5;
  std::memcpy(config.ssid, "QeHot", 5);
  config.keyLength = 12;
  std::memcpy(config.key, "hotspot-2026", 12);
  config.channel = 6;
  config.maxPeers = 8;
  ASSERT_EQ(machine.Entry<int32_t (*)(EXTAP_CONFIG)>("QEWL_WriteExtAPConfig")(config), 1);
  machine.Start("-S");
  machine.RunUntilIdle();
  // The failure is shown in a box titled QeUI, with the mode-switch failure text in item 1032.
  const plat::Hwnd box = machine.FindWindow("QeUI");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(machine.Text(machine.Item(box, 1032)), g_Language.IDS_MSG_SWITCH_APCLIENT_MODE_FAIL);
  EXPECT_TRUE(LinesInOrder(
      machine.DebugLines(),
      {"[QeUI] Driver OP Mode is OP_MODE_APCLIENT or OP_MODE_AP\n",
       "[QeUI] QEWL_ReadExtAPConfig() return QEWL_ERROR_SUCCESS\n",
       "[QeUI] QEWL_HostedNetworkSetup() return not QEWL_ERROR_SUCCESS, set m_bHideAPButton as "
       "TRUE, call QEWL_SetAndWriteOPMode(OP_MODE_STATION)\n"}));
  // Confirming the box lets start-up finish. The AP button stays hidden, and the stored operating
  // mode reads back as 0.
  machine.Click(machine.Item(box, IDOK));
  machine.RunStartUp();
  EXPECT_TRUE(g_pHideDlg->m_bHideAPButton);
  EXPECT_EQ(machine.Entry<int32_t (*)()>("QEWL_QueryOPMode")(), 0);
}

TEST_F(EngineTest, TheInstallersChoiceTakesTheAdapterBackWithoutASecondCardInitialisation) {
  // Wireless Zero Configuration starts running with automatic start, and the installer's choice is
  // config tool 1.
  machine.SetService("WZCSVC", {SERVICE_RUNNING, SERVICE_AUTO_START});
  machine.LoadScenario("[machine]\nos = 9\nadmin = yes\nzero_config = yes\n"
                       "installer_config_tool = 1\n" +
                       std::string(kWorld));
  machine.Start("-S");
  machine.RunStartUp();
  EXPECT_TRUE(LinesInOrder(machine.DebugLines(),
                           {"[QeUI] --> CHideDlg::InitCard\n",
                            "[QeUI] QEWL_RunOnceInitConfigTool() return not QEWL_ERROR_SUCCESS\n",
                            "[QeUI] ConfigToolSelect is 1, call OnTraySwitchQeconfig()\n",
                            "[QeUI] --> CHideDlg::OnTraySwitchQeconfig\n",
                            "[QeUI] --> StopXpZeroConfig\n", "[QeUI] ChangeServiceConfig SUCCESS\n",
                            "[QeUI] <-- CHideDlg::OnTraySwitchQeconfig\n",
                            "[QeUI] <-- CHideDlg::InitCard\n"}));
  // The switch's own card initialisation returns at once.
  EXPECT_EQ(machine.CountDebugLines("[QeUI] --> CHideDlg::CheckConfigToolForXP\n"), 1u);
  const auto service = machine.GetService("WZCSVC");
  ASSERT_TRUE(service.has_value());
  // After the switch the zero-configuration service is stopped and set to start on demand.
  EXPECT_EQ(service->state, SERVICE_STOPPED);
  EXPECT_EQ(service->startType, SERVICE_DEMAND_START);
}

TEST_F(EngineTest, TimerPeriodsFromTheSettingsFileStayInRange) {
  // A huge RetryConnectTimer and a zero WPS rotation period are read from the settings file.
  machine.WriteSettings(
      "[Settings]\nDebugMode=1\nWPSRotatePeriod=0\n[Advance]\nRetryConnectTimer=5000000\n");
  machine.LoadScenario(Scenario(9));
  machine.StoreProfile(qe::test::OpenProfile("Guest", "Guest WiFi"), true);
  machine.Start("-S");
  machine.RunStartUp();
  // The retry timer is clamped to 2147483647 ms, the largest 32-bit signed value. The stored
  // WPSRotatePeriod itself stays 0.
  EXPECT_TRUE(
      machine.HasDebugLine("[QeUI] call SetTimer(), TIMER_HIDE_DLG_RETRY_CON, 2147483647ms\n"));
  EXPECT_EQ(DAZEDUD.WPSRotatePeriod, 0);

  // A rotation period that is not positive rotates the WPS credentials
  // every 60 seconds.
  for (const char* period : {"0", "-5"}) {
    // Fresh machine for each period. One WPS credential and the WPS flag are stored so the
    // rotation timer gets armed at start-up.
    AppMachine wps;
    wps.WriteSettings(std::string("[Settings]\nDebugMode=1\nWPSRotatePeriod=") + period + "\n");
    wps.LoadScenario(Scenario(9));
    WPS_CREDENTIAL_TABLE table{};
    table.count = 1;
    table.credentials[0].ssidLength = 7;
    std::memcpy(table.credentials[0].ssid, "Nowhere", 7);
    table.credentials[0].authType = 0x0001;
    table.credentials[0].encrType = 0x0001;
    ASSERT_EQ(wps.Entry<int32_t (*)(WPS_CONFIG, const WPS_CREDENTIAL_TABLE*)>(
                  "QEWL_WriteWPSProfile")(WPS_CONFIG{}, &table),
              QEWL_ERROR_SUCCESS);
    ASSERT_EQ(wps.Entry<int32_t (*)(int32_t)>("QEWL_WriteWPSFlag")(1), QEWL_ERROR_SUCCESS);
    wps.Start("-S");
    wps.RunStartUp();
    EXPECT_TRUE(wps.HasDebugLine("[QeUI] call SetTimer(), TIMER_HIDE_DLG_WPS_ROTATE, 60000ms\n"))
        << "WPSRotatePeriod=" << period;
  }
}

}  // namespace
